#include "Engine/Graphics/SpriteAtlas.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Gpu/Gl.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PageSide = ShelfPacker::PageSide;

// A page takes 5.6 MB with its mip levels.
constexpr std::size_t FewestPages = 3;
constexpr std::size_t MostUsualPages = 24;
constexpr std::size_t MostPages = 64;
constexpr std::size_t PagesPerGrowth = 3;

/// Enough for a full scene with its animations; a busier one loads a few pictures again in each frame.
constexpr std::size_t TexelsPerScreenPixel = 16;

std::size_t PagesFor(PixelSize screen) {
    const std::size_t pages = screen.Area() * TexelsPerScreenPixel / PixelSize{PageSide, PageSide}.Area();
    return std::clamp(pages, FewestPages, MostUsualPages);
}

std::uint16_t Coordinate(int texel) {
    return static_cast<std::uint16_t>((texel * 65535 + PageSide / 2) / PageSide);
}

}

SpriteAtlas::SpriteAtlas(Gpu& gpu) : _gpu(gpu) {
    Allocate(1);
}

void SpriteAtlas::GrowFor(PixelSize screen) {
    if (const std::size_t pages = PagesFor(screen); pages > _packer.Pages()) {
        Allocate(pages);
        _loader.Reserve({PageSide, PageSide});
    }
}

void SpriteAtlas::BeginFrame() {
    _packer.BeginFrame();
    _wasEmptied = false;
}

bool SpriteAtlas::MakeRoomIfFull() {
    if (!std::exchange(_isFull, false))
        return false;
    if (!std::exchange(_wasEmptied, true))
        _packer.Reset(_packer.Pages());
    else if (_packer.Pages() < MostPages)
        Allocate(_packer.Pages() + PagesPerGrowth);
    else
        return false; // even the largest atlas cannot hold this frame: show what did fit
    return true;
}

std::optional<AtlasRegion> SpriteAtlas::Admit(const Sprite& sprite, AtlasCell::Detail detail) {
    _slots.resize(std::max(_slots.size(), SlotOf(sprite, detail) + 1));
    Slot& slot = _slots[SlotOf(sprite, detail)];
    if (slot.IsUnusable || _isFull)
        return std::nullopt;
    try {
        const PixelSize picture = AtlasCell::Reduced(sprite.Resolution(), detail);
        const PixelSize cell = AtlasCell::LevelSize(picture, 0);
        if (cell.Width > PageSide || cell.Height > PageSide)
            throw std::runtime_error("it is larger than a page of the atlas");
        slot.Spot = _packer.Take(cell);
        if (!slot.Spot) {
            _isFull = true;
            return std::nullopt;
        }
        slot.Region = Upload(_loader.Load(sprite, detail), picture, *slot.Spot);
        return slot.Region;
    } catch (const std::runtime_error& error) {
        Log::Error("The sprite {} cannot be drawn: {}", sprite.Name(), error.what());
        slot = {.IsUnusable = true};
        return std::nullopt;
    }
}

AtlasRegion SpriteAtlas::Upload(std::span<const Pixel> cell, PixelSize picture, const ShelfPacker::Spot& spot) {
    const Gpu::DriverTime driver(_gpu);
    _texture.Bind(0);
    const Pixel* texels = cell.data();
    for (int level = 0; level < AtlasCell::MipLevels; ++level) {
        const PixelSize size = AtlasCell::LevelSize(picture, level);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, spot.Left >> level, spot.Bottom >> level, spot.Page, size.Width,
                        size.Height, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        texels += size.Area();
    }

    const int left = spot.Left + AtlasCell::Border;
    const int bottom = spot.Bottom + AtlasCell::Border;
    return {Coordinate(left), Coordinate(bottom), Coordinate(left + picture.Width), Coordinate(bottom + picture.Height),
            static_cast<std::uint16_t>(spot.Page)};
}

void SpriteAtlas::Allocate(std::size_t pages) {
    const Gpu::DriverTime driver(_gpu);
    _texture = {}; // first, so that the two are never in memory together
    _texture = Texture::Array(PageSide, static_cast<int>(pages), AtlasCell::MipLevels);
    _packer.Reset(pages);
}

}
