#pragma once

#include "Engine/Graphics/Camera.h"

namespace Kovalune::Festival {

/// The lines of the square, for the shape of the screen. World units from the centre of the stage.
struct StageFrame {
    static constexpr float Horizon = 1.4f; ///< The foot of the houses.
    static constexpr float Wings = 6.8f;   ///< Where dancers wait, on either side.

    float HalfHeight = 8;

    /// Shows at least 9 units across and 14 up.
    static StageFrame For(const Engine::Camera& camera) {
        const float aspect = camera.Aspect() > 0 ? camera.Aspect() : 9.0f / 16;
        return {std::max(4.5f / aspect, 7.0f)};
    }

    /// The near edge of the dancing ground.
    float Front() const { return -0.36f * HalfHeight; }
    /// Where the musicians sit.
    float Band() const { return -0.56f * HalfHeight; }
    float Bottom() const { return -HalfHeight; }

    /// The perspective: how much larger what stands at `y` is than at the back of the square.
    float ScaleAt(float y) const {
        constexpr float FarScaleY = 0.4f;
        return 1 + 0.6f * Engine::InverseLerp(FarScaleY, Front(), y);
    }
};

}
