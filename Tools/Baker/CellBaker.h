#pragma once

#include "Engine/Graphics/AtlasCell.h"

#include <string>

namespace Baker {

struct BakedCells {
    Engine::PixelSize Size;          ///< Of the picture, without its border.
    std::vector<std::string> Packed; ///< The compressed atlas cell of each detail.
};

/// Rasterises an SVG file into atlas cells. A drawing that is already in `cache` is not rasterised again.
BakedCells BakeCells(const std::filesystem::path& svg, Engine::AtlasCell::Wrap wrap,
                     const std::filesystem::path& cache);

}
