#pragma once

#include <memory>

namespace Engine {

class Gpu;
class RenderTarget;
class SpriteAtlas;
struct RenderSettings;

/// What a pass draws with. All of it belongs to the renderer, and outlives the pass.
struct DrawContext {
    Engine::Gpu& Gpu;
    SpriteAtlas& Atlas;
    /// The finished picture: sRGB, blended in linear light, row 0 at the bottom.
    const RenderTarget& Screen;
    /// The camera's picture, in linear light that may be brighter than white. Only the finish may read it.
    const RenderTarget& World;
};

/// Drawing that is added to the renderer's own. It may hold objects of the graphics device, since the renderer makes,
/// runs and destroys it with its context current. It leaves the scissor test off, and may run twice for one frame.
class DrawPass {
public:
    virtual ~DrawPass() = default;
    virtual void Draw(const RenderSettings& settings) = 0;
};

/// Asks for a pass from the scene's side, where there may be no renderer at all. The pass may refer to its feature
/// while it draws, but not from its destructor: the feature can be the first to go.
class RenderFeature {
public:
    virtual ~RenderFeature() = default;
    virtual std::unique_ptr<DrawPass> CreatePass(const DrawContext& context) = 0;
};

}
