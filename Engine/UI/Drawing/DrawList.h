#pragma once

#include "Engine/Base/Color.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Engine::UI {

/// One frame of the interface as triangles, in drawing order. Antialiasing is in the geometry (edges fade out over a
/// pixel), so the shaders do next to nothing, which is what a slow rasteriser needs.
struct DrawList {
    struct Vertex {
        Vec2 Position; ///< Pixels, from the top-left corner of the screen.
        Vec2 Uv;       ///< In the glyph atlas, or across the batch's sprite from its bottom-left corner.
        Color Paint;   ///< Linear and premultiplied.
    };

    enum class Shading {
        Opaque, ///< Colour alone, without blending.
        Plain,  ///< Colour alone.
        Glyphs, ///< Colour times the glyph atlas.
        Picture ///< Colour times a sprite.
    };

    struct Batch {
        Shading Kind;
        const Sprite* Picture;
        std::size_t FirstIndex, IndexCount;
        float PictureWidth = 0; ///< In pixels of the screen, where it is shown largest.
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
};

}
