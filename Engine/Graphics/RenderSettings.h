#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/DrawPass.h"

namespace Engine {

class JsonMapper;

/// The glow around what is bright.
struct Bloom {
    float Intensity = 0;
    float Threshold = 0.9f; ///< The sRGB brightness from which things glow.
    float Scatter = 0.7f;   ///< 0 keeps the glow tight, 1 spreads it wide.
    Color Tint{1, 1, 1, 1};

    void Map(JsonMapper& json);
};

/// The darkening of the screen's edges.
struct Vignette {
    float Intensity = 0;
    float Smoothness = 0.2f;
    Engine::Color Color{0, 0, 0, 1};

    void Map(JsonMapper& json);
};

/// How a scene is drawn as a whole: `scene.System<RenderSettings>()`.
struct RenderSettings {
    /// In linear light. Lit sprites are multiplied by its colour, as strongly as its alpha says.
    Color Veil{0, 0, 0, 0};
    Engine::Bloom Bloom;
    Engine::Vignette Vignette;

    /// Takes the camera's picture to the screen. Without one the camera draws straight onto the screen.
    std::shared_ptr<RenderFeature> Finish;
    /// Draws on the screen last, whether or not a camera is on: the interface.
    std::shared_ptr<RenderFeature> Overlay;
};

}
