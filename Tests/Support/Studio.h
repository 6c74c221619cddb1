#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Tests/Support/Stage.h"

#include <gmock/gmock.h>

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

}

namespace Tests {

/// Matches a pixel of that colour, give or take the driver's rounding.
MATCHER_P3(IsRgb, red, green, blue, "") {
    constexpr int Tolerance = 3;
    return std::max({std::abs(arg.R - red), std::abs(arg.G - green), std::abs(arg.B - blue)}) <= Tolerance;
}

/// A stage that is drawn on a square screen, where a world unit is a pixel and the origin is the bottom-left corner.
class Studio : public Stage {
public:
    explicit Studio(float side = 64);

    Engine::Camera& Camera() { return *Engine::Camera::Main(Scene()); }
    Engine::Renderer& Renderer() { return _renderer; }

    /// A plain rectangle.
    Engine::SpriteRenderer& AddBlock(const Engine::Rect& area, Engine::Color color,
                                     Engine::Material material = Engine::Material::Unlit, int order = 0);
    Engine::SpriteRenderer& AddSprite(const Engine::Sprite& sprite, Engine::Vec2 position);

    Engine::Image Shot() { return Host().Screenshot(Scene()); }

private:
    Engine::Renderer& _renderer;
};

}
