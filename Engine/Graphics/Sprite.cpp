#include "Engine/Graphics/Sprite.h"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace Engine {

namespace {

std::size_t NextId() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

}

Sprite::Sprite(std::string name, PixelSize resolution, Vec2 pivot, float pixelsPerUnit)
    : _id(NextId()), _size{static_cast<float>(resolution.Width) / pixelsPerUnit,
                           static_cast<float>(resolution.Height) / pixelsPerUnit},
      _pivot(pivot), _resolution(resolution), _name(std::move(name)) {}

Sprite::Sprite(std::string name, Image pixels, Vec2 pivot, float pixelsPerUnit)
    : Sprite(std::move(name), pixels.Size(), pivot, pixelsPerUnit) {
    _pixels = std::move(pixels);
}

Sprite::Sprite(std::string name, Baked baked, Vec2 pivot, float pixelsPerUnit)
    : Sprite(std::move(name), baked.Size, pivot, pixelsPerUnit) {
    _baked = std::move(baked);
}

Rect Sprite::Bounds() const {
    return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

std::vector<Pixel> Sprite::LoadCell(AtlasCell::Detail detail) const {
    if (_resolution.Area() == 0)
        throw std::runtime_error("the picture is empty");
    if (_baked.Sheet.empty())
        return AtlasCell::Make(_pixels, {}, detail);

    const auto index = static_cast<std::size_t>(detail);
    std::vector<char> packed(_baked.Offsets[index + 1] - _baked.Offsets[index]);
    std::ifstream sheet(_baked.Sheet, std::ios::binary);
    sheet.seekg(static_cast<std::streamoff>(_baked.Offsets[index]));
    sheet.read(packed.data(), std::ssize(packed));

    std::vector<Pixel> cell(AtlasCell::TexelCount(AtlasCell::Reduced(_resolution, detail)));
    std::array<Pixel, AtlasCell::PaletteSize> palette;
    std::vector<std::uint8_t> stored(sizeof(palette) + cell.size());
    if (!sheet || ZSTD_decompress(stored.data(), stored.size(), packed.data(), packed.size()) != stored.size())
        throw std::runtime_error(_baked.Sheet.string() + " is missing or damaged");
    std::copy_n(stored.begin(), sizeof(palette), reinterpret_cast<std::uint8_t*>(palette.data()));
    std::transform(stored.begin() + sizeof(palette), stored.end(), cell.begin(),
                   [&palette](std::uint8_t color) { return palette[color]; });
    return cell;
}

}
