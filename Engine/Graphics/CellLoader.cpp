#include "Engine/Graphics/CellLoader.h"

#include "Engine/Base/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t PaletteBytes = AtlasCell::PaletteSize * sizeof(Pixel);

/// The start of a buffer that only ever grows.
template <typename T>
std::span<T> Room(std::vector<T>& buffer, std::size_t count) {
    buffer.resize(std::max(buffer.size(), count));
    return {buffer.data(), count};
}

}

CellLoader::CellLoader() : _decompressor(ZSTD_createDCtx(), ZSTD_freeDCtx) {}

void CellLoader::Reserve(PixelSize picture, std::size_t texelsPerRead) {
    Room(_stored, PaletteBytes + AtlasCell::TexelCount(picture));
    Room(_colored, texelsPerRead);
}

void CellLoader::Load(const Sprite& sprite, AtlasCell::Detail detail) {
    if (sprite.Resolution().Area() == 0)
        throw std::runtime_error("the picture is empty");
    _texelsRead = 0;
    _made.clear();
    if (sprite.Source().Sheet.empty())
        _made = AtlasCell::Make(sprite.Pixels(), {}, detail);
    else
        Unpack(sprite.Source(), detail);
}

std::span<const Pixel> CellLoader::Read(std::size_t count) {
    const std::size_t first = std::exchange(_texelsRead, _texelsRead + count);
    if (!_made.empty())
        return std::span(_made).subspan(first, count);

    std::array<Pixel, AtlasCell::PaletteSize> palette;
    std::copy_n(_stored.begin(), PaletteBytes, reinterpret_cast<std::uint8_t*>(palette.data()));
    const std::span texels = Room(_colored, count);
    std::ranges::transform(std::span(_stored).subspan(PaletteBytes + first, count), texels.begin(),
                           [&palette](std::uint8_t color) { return palette[color]; });
    return texels;
}

void CellLoader::Unpack(const Sprite::Baked& baked, AtlasCell::Detail detail) {
    const auto index = static_cast<std::size_t>(detail);
    const std::size_t offset = baked.Offsets[index];
    const std::span packed = Room(_packed, baked.Offsets[index + 1] - offset);
    const std::span stored =
        Room(_stored, PaletteBytes + AtlasCell::TexelCount(AtlasCell::Reduced(baked.Size, detail)));

    const FileDescriptor sheet(open(baked.Sheet.c_str(), O_RDONLY | O_CLOEXEC));
    if (pread(sheet.Number(), packed.data(), packed.size(), static_cast<off_t>(offset)) != std::ssize(packed) ||
        ZSTD_decompressDCtx(_decompressor.get(), stored.data(), stored.size(), packed.data(), packed.size()) !=
            stored.size())
        throw std::runtime_error(baked.Sheet.string() + " is missing or damaged");
}

}
