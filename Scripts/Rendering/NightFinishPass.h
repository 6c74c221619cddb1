#pragma once

#include "Engine/Graphics/Gpu/Gpu.h"
#include "Engine/Graphics/RenderSettings.h"

#include <array>

namespace Kovalune::Rendering {

/// Draws the night finish. The glow is cut from the picture at a quarter of its size, shrunk twice by four and grown
/// back; the last step adds it to the picture on its way to the screen.
class NightFinishPass final : public Engine::DrawPass {
public:
    explicit NightFinishPass(const Engine::DrawContext& context);

    void Draw(const Engine::RenderSettings& settings) override;

    static Engine::PixelSize GlowSize(Engine::PixelSize source, std::size_t level);
    /// How much of each wider level is mixed into the one above it.
    static float Spread(float scatter);

private:
    enum class Step { Highlights, Shrink, Grow, Finish };

    const Engine::Texture& DrawGlow(const Engine::Bloom& bloom);
    /// Readies a step that replaces the whole of `target`.
    const Engine::Shader& Begin(Step step, const Engine::RenderTarget& source, const Engine::RenderTarget& target);

    Engine::DrawContext _context;
    std::array<Engine::Shader, 4> _shaders; // by step
    Engine::Texture _toneCurve;
    Engine::Mesh _screen;
    std::array<Engine::RenderTarget, 3> _glow;
    std::array<Engine::RenderTarget, 2> _grownGlow;
    Engine::RenderTarget _noGlow;
};

}
