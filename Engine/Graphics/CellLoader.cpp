#include "Engine/Graphics/CellLoader.h"

#include "Engine/Base/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>

namespace Engine {

namespace {

/// The start of a buffer that only ever grows.
template <typename T>
std::span<T> Room(std::vector<T>& buffer, std::size_t count) {
    buffer.resize(std::max(buffer.size(), count));
    return {buffer.data(), count};
}

}

CellLoader::CellLoader() : _decompressor(ZSTD_createDCtx(), ZSTD_freeDCtx) {}

void CellLoader::Reserve(PixelSize picture) {
    const std::size_t texels = AtlasCell::TexelCount(picture);
    Room(_baked, texels);
    Room(_stored, AtlasCell::PaletteSize * sizeof(Pixel) + texels);
}

std::span<const Pixel> CellLoader::Load(const Sprite& sprite, AtlasCell::Detail detail) {
    if (sprite.Resolution().Area() == 0)
        throw std::runtime_error("the picture is empty");
    if (!sprite.Source().Sheet.empty())
        return Unpack(sprite.Source(), detail);
    _made = AtlasCell::Make(sprite.Pixels(), {}, detail);
    return _made;
}

std::span<const Pixel> CellLoader::Unpack(const Sprite::Baked& baked, AtlasCell::Detail detail) {
    const auto index = static_cast<std::size_t>(detail);
    const std::size_t offset = baked.Offsets[index];
    std::array<Pixel, AtlasCell::PaletteSize> palette;
    const std::span cell = Room(_baked, AtlasCell::TexelCount(AtlasCell::Reduced(baked.Size, detail)));
    const std::span packed = Room(_packed, baked.Offsets[index + 1] - offset);
    const std::span stored = Room(_stored, sizeof(palette) + cell.size());

    const FileDescriptor sheet(open(baked.Sheet.c_str(), O_RDONLY | O_CLOEXEC));
    if (pread(sheet.Number(), packed.data(), packed.size(), static_cast<off_t>(offset)) != std::ssize(packed) ||
        ZSTD_decompressDCtx(_decompressor.get(), stored.data(), stored.size(), packed.data(), packed.size()) !=
            stored.size())
        throw std::runtime_error(baked.Sheet.string() + " is missing or damaged");

    std::copy_n(stored.begin(), sizeof(palette), reinterpret_cast<std::uint8_t*>(palette.data()));
    std::transform(stored.begin() + sizeof(palette), stored.end(), cell.begin(),
                   [&palette](std::uint8_t color) { return palette[color]; });
    return cell;
}

}
