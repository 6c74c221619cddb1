#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Graphics/DrawPass.h"

#include <cstddef>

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

    /// The room that the scene's pictures need in the sprite atlas, in pages of 1024 x 1024; 0 for the engine's few,
    /// which hold a night or a menu. A change stalls a frame and empties the atlas, so a scene that is about to show
    /// many pictures asks for its room where the stall is not seen, and gives it back as it ends.
    std::size_t AtlasPages = 0;

    /// Takes the camera's picture to the screen. Without one the camera draws straight onto the screen.
    std::shared_ptr<RenderFeature> Finish;
    /// Draws on the screen last, whether or not a camera is on: the interface.
    std::shared_ptr<RenderFeature> Overlay;
};

}
