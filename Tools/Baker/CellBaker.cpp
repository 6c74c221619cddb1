/*
 * Turns an SVG drawing into compressed atlas cells. The drawing is rasterised to a PNG by
 * rsvg-convert unless the cache already has it; the picture then becomes one cell for each detail,
 * which is palettised and compressed. The cache goes by the drawing's contents and not its path,
 * so an edited drawing gets a new entry and equal drawings share one.
 */
#include "Tools/Baker/CellBaker.h"

#include "Tools/Baker/Palette.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zstd.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

namespace Baker {

namespace {

constexpr int CompressionLevel = 3;
/// The game unpacks a cell as it goes to the atlas, keeping only this much of it behind: 128 KiB.
constexpr int WindowLog = 17;

std::string Read(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // Inserting a stream buffer fails when it yields no characters, so an empty file throws just
    // as a missing one does.
    if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return std::move(bytes).str();
}

void Rasterise(const std::filesystem::path& svg, const std::filesystem::path& png) {
    // The spawn call wants writable words and a null at the end, hence strings held here. An
    // absolute path starts with a slash, so it cannot be taken for an option.
    std::array<std::string, 4> words{"rsvg-convert", "--output", png, std::filesystem::absolute(svg)};
    const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start rsvg-convert");
    int status = 0;
    // The status is 0 only for an exit with code 0, so a child killed by a signal throws too.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("rsvg-convert failed on " + svg.string());
}

std::string Compress(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> compressor(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_compressionLevel, CompressionLevel);
    ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_windowLog, WindowLog);
    // Room for the worst case, cut to the real size below.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(compressor.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size) != 0)
        throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

}

BakedCells BakeCells(const std::filesystem::path& svg, Engine::AtlasCell::Wrap wrap,
                     const std::filesystem::path& cache) {
    const std::string drawing = Read(svg);
    // Sixteen hex digits of hash, then the length: a drawing of 5120 bytes ends in "-5120.png".
    const auto png = cache / fmt::format("{:016x}-{}.png", std::hash<std::string>{}(drawing), drawing.size());
    if (!std::filesystem::exists(png)) {
        // Under a name of its own until it is whole, since other bakers may be at work on the same drawing.
        const auto unfinished = std::filesystem::path(png).concat(fmt::format(".{}", gettid()));
        Rasterise(svg, unfinished);
        // Both names are in one folder, so the rename happens at once. If two bakers made the same
        // picture, the later one replaces the earlier.
        std::filesystem::rename(unfinished, png);
    }
    const Engine::Image picture = Engine::Image::LoadPng(png);
    BakedCells cells{picture.Size(), {}};
    for (const Engine::AtlasCell::Detail detail : Engine::AtlasCell::Details)
        cells.Packed.push_back(Compress(Palettise(Engine::AtlasCell::Make(picture, wrap, detail))));
    return cells;
}

}
