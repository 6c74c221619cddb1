/*
 * Cuts the bright parts out of the rendered picture, blurs them into a glow and joins both on the
 * screen with the tone curve and the vignette. DrawGlow goes down through the levels of _glow and
 * back up through _grownGlow, each step reading what the one before it drew. Every step starts
 * with Begin, which sets the target and binds the source, and ends with a draw call before the
 * next Begin.
 */
#include "Scripts/Rendering/NightFinishPass.h"

#include "Scripts/Rendering/ToneCurve.h"

namespace Kovalune::Rendering {

using namespace Engine;

namespace {

constexpr std::string_view ShaderName = "NightFinish";

/// A grid of tiles over the unit square.
Mesh BuildScreen() {
    constexpr std::uint32_t Columns = 12;
    constexpr std::uint32_t Rows = 24;
    constexpr std::uint32_t Stride = Columns + 1;

    std::vector<Vec2> corners;
    // A row has one more corner than it has tiles, so 12 by 24 tiles need 13 by 25 corners, 325 in
    // all.
    for (std::uint32_t i = 0; i < Stride * (Rows + 1); ++i)
        corners.push_back(Vec2(i % Stride, i / Stride) / Vec2(Columns, Rows));
    std::vector<std::uint32_t> indices;
    for (std::uint32_t cell = 0; cell < Columns * Rows; ++cell) {
        // Cell 13 is column 1 of row 1, so low is 1 + 13 * 1 = 14 and high, the corner one row
        // further, is 27.
        const std::uint32_t low = cell % Columns + Stride * (cell / Columns);
        const std::uint32_t high = low + Stride;
        indices.insert(indices.end(), {low, low + 1, high, high, low + 1, high + 1});
    }

    Mesh screen(sizeof(Vec2), {{VertexAttribute::Storage::Float, 2, 0}});
    screen.Upload(std::as_bytes(std::span(corners)), indices);
    return screen;
}

}

// The shaders must stand in the order of Step, because Begin uses the step's value as the index.
NightFinishPass::NightFinishPass(const DrawContext& context)
    : _context(context), _shaders{context.Gpu.LoadShader(ShaderName, "HIGHLIGHTS"),
                                  context.Gpu.LoadShader(ShaderName, "SHRINK"),
                                  context.Gpu.LoadShader(ShaderName, "GROW"),
                                  context.Gpu.LoadShader(ShaderName, "FINISH")},
      _toneCurve(Texture::Volume(ToneCurve::Side, ToneCurve::Make())), _screen(BuildScreen()) {
    // One black texel takes the place of the glow when bloom is off, so that the last step has a
    // texture to read either way.
    _noGlow.Resize({1, 1}, TextureFormat::PackedFloat);
    _context.Gpu.DrawInto(_noGlow, Blend::Replace);
    _context.Gpu.Clear(Color::Black());
}

PixelSize NightFinishPass::GlowSize(PixelSize source, std::size_t level) {
    // Levels 0, 1 and 2 divide by 4, 16 and 64: a picture of 1920 by 1080 gives 480 by 270, 120 by
    // 67 and 30 by 16. The minimum of 1 keeps a tiny picture from giving a side of 0.
    const int divisor = 4 << (2 * level);
    return {std::max(1, source.Width / divisor), std::max(1, source.Height / divisor)};
}

float NightFinishPass::Spread(float scatter) {
    // Scatters of 0, 0.5 and 1 give spreads of 0.0025, 0.25 and 0.9025, so neither end of the
    // setting shuts a level out completely.
    const float root = Lerp(0.05f, 0.95f, scatter);
    return root * root;
}

void NightFinishPass::Draw(const RenderSettings& settings) {
    const Texture& glow = settings.Bloom.Intensity > 0 ? DrawGlow(settings.Bloom) : _noGlow.Contents();

    // From the centre of the cube's first texel to the centre of its last.
    constexpr float Texel = 1.0f / ToneCurve::Side;
    // With 33 texels to a side, the fit takes a root of 0 to 1/66 and a root of 2 to 65/66.
    Begin(Step::Finish, _context.World, _context.Screen)
        .Set("detailTexture", glow, 1)
        .Set("toneCurve", _toneCurve, 2)
        .Set("toneCurveFit", (1 - Texel) / ToneCurve::Reach, Texel / 2, 0, 0)
        .Set("vignetteColor", settings.Vignette.Color.Linear())
        .Set("vignetteShape", 3 * settings.Vignette.Intensity, 5 * settings.Vignette.Smoothness, 0, 0);
    _context.Gpu.Draw(_screen);
}

const Texture& NightFinishPass::DrawGlow(const Bloom& bloom) {
    // Sizes are set again on each call, so the levels follow the picture when its size changes.
    for (std::size_t level = 0; level < _glow.size(); ++level)
        _glow[level].Resize(GlowSize(_context.World.Size(), level), TextureFormat::PackedFloat);

    const float cut = SrgbToLinear(bloom.Threshold);
    Begin(Step::Highlights, _context.World, _glow[0])
        .Set("glowCut", cut, cut / 2, 0, 0)
        .Set("glowTint", bloom.Tint.Linear() * bloom.Intensity);
    _context.Gpu.DrawFullScreen();

    for (std::size_t level = 1; level < _glow.size(); ++level) {
        Begin(Step::Shrink, _glow[level - 1], _glow[level]);
        _context.Gpu.DrawFullScreen();
    }

    const RenderTarget* wider = &_glow.back();
    // Runs for level 1, then 0. The test comes before the decrement, so the unsigned index never
    // wraps inside the loop.
    for (std::size_t level = _grownGlow.size(); level-- > 0;) {
        _grownGlow[level].Resize(_glow[level].Size(), TextureFormat::PackedFloat);
        Begin(Step::Grow, *wider, _grownGlow[level])
            .Set("detailTexture", _glow[level].Contents(), 1)
            .Set("glowSpread", Spread(bloom.Scatter));
        _context.Gpu.DrawFullScreen();
        wider = &_grownGlow[level];
    }
    return wider->Contents();
}

const Shader& NightFinishPass::Begin(Step step, const RenderTarget& source, const RenderTarget& target) {
    _context.Gpu.DrawInto(target, Blend::Replace);
    return _shaders[static_cast<std::size_t>(step)].Use().Set("blitTexture", source.Contents(), 0);
}

}
