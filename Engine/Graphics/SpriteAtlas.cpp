#include "Engine/Graphics/SpriteAtlas.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Gpu/Gl.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int PageSide = ShelfPacker::PageSide;

// A page takes 5.6 MB with its mip levels.
constexpr std::size_t MostPages = 64;

/// A large picture goes to the device a strip at a time, so that it is never whole in memory beside the atlas.
constexpr int StripRows = 256;

std::uint16_t Coordinate(int texel) {
    return static_cast<std::uint16_t>((texel * 65535 + PageSide / 2) / PageSide);
}

}

SpriteAtlas::SpriteAtlas(Gpu& gpu) : _gpu(gpu) {
    Allocate(1);
}

void SpriteAtlas::Fit(std::size_t pages) {
    pages = std::clamp(pages == 0 ? UsualPages : pages, std::size_t{1}, MostPages);
    if (std::exchange(_asked, pages) == pages)
        return;
    Allocate(pages);
    _loader.Reserve(PixelSize{PageSide, StripRows}.Area());
}

void SpriteAtlas::BeginFrame() {
    _packer.BeginFrame();
    _wasEmptied = false;
    NewAttempt();
}

void SpriteAtlas::NewAttempt() {
    ++_attempt;
    _placedTexels = _missingTexels = 0;
}

bool SpriteAtlas::MakeRoomIfFull() {
    if (!std::exchange(_isFull, false))
        return false;
    if (!std::exchange(_wasEmptied, true))
        _packer.Reset(_packer.Pages());
    else if (_packer.Pages() < MostPages) {
        Allocate(PagesForTheFrame());
        Log::Info("The sprite atlas takes {} pages, for a frame that needed more.", _packer.Pages());
    } else
        return false; // even the largest atlas cannot hold this frame: show what did fit
    NewAttempt();
    return true;
}

/// After an attempt that started from an empty atlas: its pages, in the proportion of the cells that had no room to
/// those that did, so that the room lost between cells is counted too. Should that fall short, the next attempt grows
/// the atlas again.
std::size_t SpriteAtlas::PagesForTheFrame() const {
    const std::size_t pages = _packer.Pages();
    if (_placedTexels == 0)
        return std::min(pages + 1, MostPages);
    const std::size_t wanted = (pages * (_placedTexels + _missingTexels) + _placedTexels - 1) / _placedTexels;
    return std::clamp(wanted, pages + 1, MostPages);
}

const AtlasRegion* SpriteAtlas::Admit(const Sprite& sprite, AtlasCell::Detail detail) {
    _slots.resize(std::max(_slots.size(), SlotOf(sprite, detail) + 1));
    Slot& slot = _slots[SlotOf(sprite, detail)];
    if (slot.IsUnusable)
        return nullptr;
    const PixelSize picture = AtlasCell::Reduced(sprite.Resolution(), detail);
    const PixelSize cell = AtlasCell::LevelSize(picture, 0);
    try {
        if (cell.Width > PageSide || cell.Height > PageSide)
            throw std::runtime_error("it is larger than a page of the atlas");
        if (!_isFull)
            slot.Spot = _packer.Take(cell);
        if (_isFull || !slot.Spot) {
            _isFull = true;
            if (std::exchange(slot.MissedIn, _attempt) != _attempt)
                _missingTexels += cell.Area();
            return nullptr;
        }
        _placedTexels += cell.Area();
        _loader.Load(sprite, detail);
        slot.Region = Upload(picture, *slot.Spot);
        return &slot.Region;
    } catch (const std::runtime_error& error) {
        Log::Error("The sprite {} cannot be drawn: {}", sprite.Name(), error.what());
        slot = {.IsUnusable = true};
        return nullptr;
    }
}

AtlasRegion SpriteAtlas::Upload(PixelSize picture, const ShelfPacker::Spot& spot) {
    for (int level = 0; level < AtlasCell::MipLevels; ++level) {
        const PixelSize size = AtlasCell::LevelSize(picture, level);
        for (int row = 0; row < size.Height; row += StripRows) {
            const PixelSize strip{size.Width, std::min(StripRows, size.Height - row)};
            const std::span<const Pixel> texels = _loader.Read(strip.Area());
            const Gpu::DriverTime driver(_gpu);
            _texture.Bind(0);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, spot.Left >> level, (spot.Bottom >> level) + row, spot.Page,
                            strip.Width, strip.Height, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        }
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
    for (Slot& slot : _slots)
        slot.Spot.reset(); // which may be on a page that is gone
}

}
