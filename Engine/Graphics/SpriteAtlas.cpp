#include "Engine/Graphics/SpriteAtlas.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Gpu/Gl.h"

#include <algorithm>

namespace Engine {

namespace {

// A page takes 5.6 MB with its mip levels.
constexpr std::size_t FirstPages = 4;
constexpr std::size_t PagesPerGrowth = 3;
constexpr std::size_t MostPages = 64;
/// Filling up again within this many frames means that what is in use does not fit.
constexpr int CrowdedFrames = 300;

std::uint16_t Coordinate(int texel) {
    return static_cast<std::uint16_t>((texel * 65535 + SpriteAtlas::PageSide / 2) / SpriteAtlas::PageSide);
}

}

SpriteAtlas::SpriteAtlas(Gpu& gpu) : _gpu(gpu), _framesSinceEmptied(CrowdedFrames) {
    Allocate(FirstPages);
}

bool SpriteAtlas::MakeRoomIfFull() {
    if (!std::exchange(_isFull, false)) {
        _framesSinceEmptied = std::min(_framesSinceEmptied + 1, CrowdedFrames);
        return false;
    }
    if (_framesSinceEmptied < CrowdedFrames && _usedHeights.size() < MostPages)
        Allocate(_usedHeights.size() + PagesPerGrowth);
    else if (_framesSinceEmptied == 0)
        return false; // even the largest atlas cannot hold this frame: show what did fit

    Empty();
    return true;
}

void SpriteAtlas::Reserve(std::size_t pages) {
    pages = std::min(pages, MostPages);
    if (pages > _usedHeights.size()) {
        Allocate(pages);
        Empty();
    }
}

void SpriteAtlas::Empty() {
    std::ranges::fill(_slots, Slot{});
    std::ranges::fill(_usedHeights, 0);
    _shelves.clear();
    _framesSinceEmptied = 0;
}

std::optional<AtlasRegion> SpriteAtlas::Admit(const Sprite& sprite, AtlasCell::Detail detail) {
    _slots.resize(std::max(_slots.size(), SlotOf(sprite, detail) + 1));
    Slot& slot = _slots[SlotOf(sprite, detail)];
    try {
        const PixelSize picture = AtlasCell::Reduced(sprite.Resolution(), detail);
        const PixelSize cell = AtlasCell::LevelSize(picture, 0);
        if (cell.Width > PageSide || cell.Height > PageSide)
            throw std::runtime_error("it is larger than a page of the atlas");
        Shelf* shelf = _isFull ? nullptr : FindShelf(cell);
        if (shelf == nullptr) {
            _isFull = true;
            return std::nullopt;
        }
        slot.Region = Upload(sprite.LoadCell(detail), picture, *shelf);
    } catch (const std::runtime_error& error) {
        Log::Error("The sprite {} cannot be drawn: {}", sprite.Name(), error.what());
    }
    slot.IsSettled = true;
    return slot.Region;
}

SpriteAtlas::Shelf* SpriteAtlas::FindShelf(PixelSize cell) {
    Shelf* tightest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= cell.Height && shelf.UsedWidth + cell.Width <= PageSide;
        if (fits && (tightest == nullptr || shelf.Height < tightest->Height))
            tightest = &shelf;
    }
    // A much taller shelf is a last resort: the space above the cell is lost.
    if (tightest != nullptr && tightest->Height * 2 <= cell.Height * 3)
        return tightest;

    for (std::size_t page = 0; page < _usedHeights.size(); ++page) {
        int& used = _usedHeights[page];
        if (used + cell.Height <= PageSide) {
            _shelves.push_back({static_cast<int>(page), used, cell.Height, 0});
            used += cell.Height;
            return &_shelves.back();
        }
    }
    return tightest;
}

AtlasRegion SpriteAtlas::Upload(std::span<const Pixel> cell, PixelSize picture, Shelf& shelf) {
    const Gpu::DriverTime driver(_gpu);
    _texture.Bind(0);
    const Pixel* texels = cell.data();
    for (int level = 0; level < AtlasCell::MipLevels; ++level) {
        const PixelSize size = AtlasCell::LevelSize(picture, level);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, shelf.UsedWidth >> level, shelf.Bottom >> level, shelf.Page,
                        size.Width, size.Height, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        texels += size.Area();
    }

    const int left = shelf.UsedWidth + AtlasCell::Border;
    const int bottom = shelf.Bottom + AtlasCell::Border;
    shelf.UsedWidth += AtlasCell::LevelSize(picture, 0).Width;
    return {Coordinate(left), Coordinate(bottom), Coordinate(left + picture.Width), Coordinate(bottom + picture.Height),
            static_cast<std::uint16_t>(shelf.Page)};
}

void SpriteAtlas::Allocate(std::size_t pages) {
    const Gpu::DriverTime driver(_gpu);
    _texture = {}; // first, so that the two are never in memory together
    _texture = Texture::Array(PageSide, static_cast<int>(pages), AtlasCell::MipLevels);
    _usedHeights.assign(pages, 0);
}

}
