/*
 * Hands out a sprite's atlas cell as a run of texels, either from pixels made in memory or from a
 * compressed range of a sheet file. Load picks the source and resets the position; Read then moves
 * forward only, so cells cannot be read out of order. For a baked cell, Read pulls index bytes
 * through Unpack and Decompress, which refills the packed buffer from the sheet when it runs dry,
 * and then looks the colours up in the palette.
 */
#include "Engine/Graphics/CellLoader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t PaletteBytes = AtlasCell::PaletteSize * sizeof(Pixel);
/// Of the packed cell, read from the sheet at a time.
constexpr std::size_t PackedChunk = 64 * 1024;

/// The start of a buffer that only ever grows.
template <typename T>
std::span<T> Room(std::vector<T>& buffer, std::size_t count) {
    // Never shrinks: a buffer of 4096 that is asked for 100 keeps its 4096 and lends the first
    // 100, so a later large read needs no allocation.
    buffer.resize(std::max(buffer.size(), count));
    return {buffer.data(), count};
}

}

CellLoader::CellLoader() : _decompressor(ZSTD_createDCtx(), ZSTD_freeDCtx) {}

void CellLoader::Reserve(std::size_t texelsPerRead) {
    Room(_packed, PackedChunk);
    Room(_indexes, texelsPerRead);
    Room(_colored, texelsPerRead);
}

void CellLoader::Load(const Sprite& sprite, AtlasCell::Detail detail) {
    if (sprite.Resolution().Area() == 0)
        throw std::runtime_error("the picture is empty");
    _texelsRead = 0;
    _made.clear();
    _sheet.reset();
    if (sprite.Source().Sheet.empty()) {
        _made = AtlasCell::Make(sprite.Pixels(), {}, detail);
        _texelCount = _made.size();
    } else {
        StartUnpacking(sprite.Source(), detail);
    }
}

std::span<const Pixel> CellLoader::Read(std::size_t count) {
    const std::size_t first = std::exchange(_texelsRead, _texelsRead + count);
    // Load refuses empty pictures, so an empty `_made` means that the cell is a baked one.
    if (!_made.empty())
        return std::span(_made).subspan(first, count);

    const std::span indexes = Room(_indexes, count);
    Unpack(indexes);
    // Reached only when the counts of the reads add up to exactly the cell's texels; this last
    // read also checks the end of the packed data and closes the sheet.
    if (_texelsRead == _texelCount)
        EndUnpacking();
    const std::span texels = Room(_colored, count);
    std::ranges::transform(indexes, texels.begin(), [this](std::uint8_t color) { return _palette[color]; });
    return texels;
}

void CellLoader::StartUnpacking(const Sprite::Baked& baked, AtlasCell::Detail detail) {
    const auto index = static_cast<std::size_t>(detail);
    _sheetPath = baked.Sheet;
    _sheet.emplace(open(baked.Sheet.c_str(), O_RDONLY | O_CLOEXEC));
    if (_sheet->Number() < 0)
        Fail();
    // Each detail's cell ends where the next offset begins: Half, with index 1, runs from offset 1
    // to offset 2.
    _packedAt = baked.Offsets[index];
    _packedEnd = baked.Offsets[index + 1];
    _packedRead = _packedHeld = 0;
    _isFrameDone = false;
    _texelCount = AtlasCell::TexelCount(AtlasCell::Reduced(baked.Size, detail));
    // The cell before may have been left half read; this drops its frame but keeps the context for
    // reuse.
    ZSTD_DCtx_reset(_decompressor.get(), ZSTD_reset_session_only);
    // The palette leads the packed stream, so it has to be taken out before Read asks for the
    // first index.
    Unpack({reinterpret_cast<std::uint8_t*>(_palette.data()), PaletteBytes});
}

void CellLoader::Unpack(std::span<std::uint8_t> into) {
    ZSTD_outBuffer out{into.data(), into.size(), 0};
    while (out.pos < out.size) {
        if (_isFrameDone)
            Fail(); // the cell is shorter than its size says
        Decompress(out);
    }
}

/// Reads past the cell's last texel, which must be the end of what was packed.
void CellLoader::EndUnpacking() {
    std::uint8_t beyond = 0;
    // The decompressor can have given every texel without having reported the end of the frame, so
    // it is stepped until it does. A byte that comes out meanwhile means that the cell is longer
    // than its size says.
    while (!_isFrameDone) {
        ZSTD_outBuffer out{&beyond, 1, 0};
        Decompress(out);
        if (out.pos > 0)
            Fail();
    }
    _sheet.reset();
}

void CellLoader::Decompress(ZSTD_outBuffer& out) {
    if (_packedRead == _packedHeld) {
        const std::span chunk = Room(_packed, std::min(PackedChunk, _packedEnd - _packedAt));
        // No bytes left here means that the packed range ended before its frame did. A short read
        // counts as damage too.
        if (chunk.empty() ||
            pread(_sheet->Number(), chunk.data(), chunk.size(), static_cast<off_t>(_packedAt)) != std::ssize(chunk))
            Fail();
        _packedAt += chunk.size();
        _packedRead = 0;
        _packedHeld = chunk.size();
    }
    ZSTD_inBuffer in{_packed.data(), _packedHeld, _packedRead};
    const std::size_t hint = ZSTD_decompressStream(_decompressor.get(), &out, &in);
    if (ZSTD_isError(hint))
        Fail();
    _packedRead = in.pos;
    // Zero means that the frame is fully decoded and flushed; other values only suggest how much
    // input to give next.
    _isFrameDone = hint == 0;
}

void CellLoader::Fail() const {
    throw std::runtime_error(_sheetPath.string() + " is missing or damaged");
}

}
