#pragma once

#include <filesystem>

namespace Baker {

/// Bakes the sprites listed in `sources`/sprites.json, and replaces `output` with what `Engine::SpriteLibrary` reads:
/// one file per sheet, a run of compressed atlas cells, and index.json, which says where each sprite is.
void BakeSheets(const std::filesystem::path& sources, const std::filesystem::path& output,
                const std::filesystem::path& cache);

}
