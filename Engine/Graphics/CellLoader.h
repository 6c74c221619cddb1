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
    void Reserve(PixelSize picture, std::size_t texelsPerRead);

    /// Starts on a sprite's cell. Throws when the sprite is empty, or its sheet missing or damaged.
    void Load(const Sprite& sprite, AtlasCell::Detail detail);
    /// The cell's next texels, which it must have. Valid until the next call.
    std::span<const Pixel> Read(std::size_t count);

private:
    void Unpack(const Sprite::Baked& baked, AtlasCell::Detail detail);

    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> _decompressor;
    std::vector<std::uint8_t> _packed;
    std::vector<std::uint8_t> _stored;
    std::vector<Pixel> _colored;
    std::vector<Pixel> _made; // empty when the cell is a baked one
    std::size_t _texelsRead = 0;
};

}
