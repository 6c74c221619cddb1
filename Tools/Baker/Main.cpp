/*
 * Runs the baker from the command line: it takes two folders, picks a third for the cache, and
 * exits with 0 on success, 1 when the bake throws and 2 on wrong usage.
 */
#include "Tools/Baker/SheetBaker.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

/// Rasterised drawings are kept between builds and shared by all of them, as a compiler cache keeps objects.
std::filesystem::path CacheFolder(const std::filesystem::path& sources) {
    // An empty variable counts as unset; otherwise the cache would land in a path relative to the
    // working folder.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0')
        return std::filesystem::path(cache) / "kovalune-baker";
    // A build account may name a home that does not exist; the cache then goes beside the sources.
    if (const char* home = std::getenv("HOME"); home != nullptr && std::filesystem::is_directory(home))
        return std::filesystem::path(home) / ".cache/kovalune-baker";
    return sources / "cache";
}

}

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: kovalune-baker SOURCES OUTPUT\n"
                           "Bakes the SVG files listed in SOURCES/sprites.json into sheets and an index in OUTPUT.\n");
        return 2;
    }
    try {
        Baker::BakeSheets(argv[1], argv[2], CacheFolder(argv[1]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kovalune-baker: {}\n", error.what());
        return 1;
    }
}
