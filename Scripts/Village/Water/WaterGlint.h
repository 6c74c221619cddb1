#pragma once

#include "Engine/Base/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kovalune::Village {

/// One short-lived light on the water, which fades in and out. It is used again and again.
class WaterGlint {
public:
    struct Look {
        Engine::Color Tint;
        float Flatness = 0.13f; ///< Height over width.
        Engine::Vec2 Drift{};   ///< World units per second.
        float Growth = 1;       ///< The last width over the first.
    };

    /// Hides the renderer until the glint first appears.
    WaterGlint(Engine::SpriteRenderer& renderer, const Look& look);

    bool IsOver() const;
    void Appear(Engine::Vec2 position, float width, float lifetime);

    /// Brings the sprite up to date; call it every frame.
    void Shine();

private:
    Engine::SpriteRenderer* _renderer;
    Look _look;
    Engine::Vec2 _birthplace{};
    float _width = 0;
    float _bornAt = 0; // game time
    float _lifetime = 0;
};

}
