#pragma once

#include "Engine/Graphics/AtlasCell.h"

#include <string>

namespace Baker {

struct BakedCell {
    Engine::PixelSize Size; ///< Of the picture, without its border.
    std::string Packed;     ///< The atlas cell, compressed.
};

/// Rasterises an SVG file into an atlas cell. A drawing that is already in `cache` is not rasterised again.
BakedCell BakeCell(const std::filesystem::path& svg, Engine::AtlasCell::Wrap wrap, const std::filesystem::path& cache);

}
