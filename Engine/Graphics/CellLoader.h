#pragma once

#include "Engine/Graphics/Sprite.h"

#include <memory>

struct ZSTD_DCtx_s;

namespace Engine {

/// Gets sprites' atlas cells. It keeps its buffers, so that baked pictures can come in every frame without allocating.
class CellLoader {
public:
    CellLoader();

    /// Takes the memory for a picture of that size now, rather than in the frame that first shows one.
    void Reserve(PixelSize picture);

    /// Valid until the next call. Throws when the sprite is empty, or its sheet missing or damaged.
    std::span<const Pixel> Load(const Sprite& sprite, AtlasCell::Detail detail);

private:
    std::span<const Pixel> Unpack(const Sprite::Baked& baked, AtlasCell::Detail detail);

    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> _decompressor;
    std::vector<std::uint8_t> _packed;
    std::vector<std::uint8_t> _stored;
    std::vector<Pixel> _baked;
    std::vector<Pixel> _made;
};

}
