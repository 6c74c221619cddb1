#pragma once

#include "Engine/Base/FileDescriptor.h"
#include "Engine/Graphics/Sprite.h"

#include <memory>
#include <optional>

struct ZSTD_DCtx_s;
struct ZSTD_outBuffer_s;

namespace Engine {

/// Gets sprites' atlas cells. A baked cell is unpacked as it is read, a strip at a time, so that even a page-sized one
/// is never whole in memory. It keeps its buffers, so that baked pictures can come in every frame without allocating.
class CellLoader {
public:
    CellLoader();

    /// Takes the memory for reads of that many texels now, rather than in the frame that first shows a picture.
    void Reserve(std::size_t texelsPerRead);

    /// Starts on a sprite's cell. Throws when the sprite is empty, or its sheet missing.
    void Load(const Sprite& sprite, AtlasCell::Detail detail);
    /// The cell's next texels, which it must have. Valid until the next call. Throws when the sheet is damaged.
    std::span<const Pixel> Read(std::size_t count);

private:
    void StartUnpacking(const Sprite::Baked& baked, AtlasCell::Detail detail);
    /// Fills `into` with the next bytes of the cell.
    void Unpack(std::span<std::uint8_t> into);
    void EndUnpacking();
    /// A step of the decompressor, which reads the sheet when it has used what was read.
    void Decompress(ZSTD_outBuffer_s& out);
    [[noreturn]] void Fail() const;

    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> _decompressor;
    std::optional<FileDescriptor> _sheet; // while a baked cell is read
    std::filesystem::path _sheetPath;
    std::size_t _packedAt = 0;  // in the sheet: the next byte to read
    std::size_t _packedEnd = 0; // and the cell's end
    std::vector<std::uint8_t> _packed;
    std::size_t _packedRead = 0; // into `_packed`, by the decompressor
    std::size_t _packedHeld = 0; // bytes in `_packed`
    bool _isFrameDone = false;   // the decompressor has given the cell's last byte
    std::array<Pixel, AtlasCell::PaletteSize> _palette{};
    std::vector<std::uint8_t> _indexes;
    std::vector<Pixel> _colored;
    std::vector<Pixel> _made; // empty when the cell is a baked one
    std::size_t _texelsRead = 0;
    std::size_t _texelCount = 0;
};

}
