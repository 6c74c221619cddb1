#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Base/Rect.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SpriteAtlas.h"

#include <array>

namespace Engine {

/// Gathers the visible quads of a frame, in any order, and hands them over sorted, as one mesh.
class SpriteBatch {
public:
    struct Style {
        Pixel Tint;
        Engine::Material Material;
        int Order;
    };

    /// A cut across a ribbon.
    struct RibbonEdge {
        Vec2 Center;
        Vec2 HalfWidth;
        Pixel Tint;
    };

    SpriteBatch(Gpu& gpu, SpriteAtlas& atlas);

    static Pixel Pack(const Color& color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(std::min(1.f, std::max(0.f, channel)) * 254.99f + 0.505f);
        };
        return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
    }

    /// Starts a frame that shows `view`.
    void Begin(const Rect& view, PixelSize screen);

    /// Adds the rectangle between `from` and `to` of `frame`, in which the picture is one unit wide and high, with its
    /// bottom-left corner at `from`. Tiles that share a frame share their corners exactly, so no crack shows.
    void AddSprite(const Sprite& sprite, const Affine& frame, Vec2 from, Vec2 to, const Style& style);
    /// Adds a stretch of plain ribbon with soft sides.
    void AddRibbon(const RibbonEdge& start, const RibbonEdge& end, Material material, int order);

    const Mesh& End();

private:
    struct Vertex {
        Vec2 Position;
        std::uint16_t U;
        std::uint16_t V;
        std::uint16_t Page;
        std::uint16_t Lit;
        Pixel Tint;
    };

    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<Vec2, 4>;

    bool IsVisible(const Corners& corners) const;
    void AddQuad(const Corners& corners, const AtlasRegion& region, const Style& style);
    void SortByOrder();

    Gpu& _gpu;
    SpriteAtlas& _atlas;
    Sprite _ribbon;
    Mesh _mesh;
    Rect _view;
    float _pixelsPerUnit = 1; // of the screen
    std::vector<std::array<Vertex, 4>> _quads;
    std::vector<std::uint64_t> _keys; // a quad's order above its number
    std::vector<std::uint64_t> _sortRoom;
    std::vector<std::uint32_t> _indices;
};

}
