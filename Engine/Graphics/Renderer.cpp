/*
 * Draws a scene into `_screen`, which Present and Screenshot then read. Draw delivers finished
 * read-backs, brings the feature passes up to date, draws the world and the overlay, and last
 * starts the read-backs that were asked for. With a finish pass the sprites go to the half-float
 * `_world`, which the pass takes to the screen; without one they go to the screen directly.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Gpu/Gl.h"
#include "Engine/Graphics/RenderSettings.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

Renderer::Renderer(std::unique_ptr<GraphicsContext> context, const std::filesystem::path& shaderFolder)
    : _context(std::move(context)), _gpu(shaderFolder) {}

Renderer::~Renderer() {
    // The members are destroyed after this body and release their GL objects into whichever
    // context is current, so it has to be this one.
    _context->MakeCurrent();
}

void Renderer::Draw(Scene& scene, PixelSize screenSize) {
    _context->MakeCurrent();
    _gpu.ResetStats();
    _reader.Deliver();

    const RenderSettings& settings = scene.System<RenderSettings>();
    _screen.Resize(screenSize, TextureFormat::Srgb);
    Follow(_overlay, settings.Overlay);

    const Camera* camera = Camera::Main(scene);
    const bool showsWorld = camera != nullptr && camera->IsActive();
    // What only the world needs waits for it, so that an interface alone makes a quick first picture. A scene that
    // asks for more room has it at once, even while its world is hidden.
    if (showsWorld)
        Follow(_finish, settings.Finish);
    if (showsWorld || settings.AtlasPages != 0)
        _atlas.Fit(settings.AtlasPages);
    _atlas.BeginFrame();
    // When MakeRoomIfFull returns true the whole picture is drawn again, so a round must not build
    // on the last: each starts by clearing the target it draws into.
    do {
        if (showsWorld) {
            DrawWorld(scene, *camera, settings);
        } else {
            _gpu.DrawInto(_screen, Blend::Replace);
            _gpu.Clear(Color::Black());
        }
        if (_overlay.Pass) {
            _gpu.DrawInto(_screen, Blend::Premultiplied);
            _overlay.Pass->Draw(settings);
        }
    } while (_atlas.MakeRoomIfFull());

    _reader.Capture(_screen);
}

void Renderer::Follow(FeatureSlot& slot, const std::shared_ptr<RenderFeature>& wanted) {
    // The weak pointer does not keep a dropped feature alive, and once it has expired, a new
    // feature at the same address is not mistaken for the old one.
    if (wanted && slot.Feature.lock() == wanted)
        return;
    slot.Pass.reset();
    // Remembered before the pass is made, so a feature whose CreatePass throws is logged once and
    // not tried again each frame.
    slot.Feature = wanted;
    if (!wanted)
        return;
    try {
        const Gpu::DriverTime driver(_gpu);
        slot.Pass = wanted->CreatePass({_gpu, _atlas, _screen, _world});
    } catch (const std::exception& error) {
        const auto& feature = *wanted;
        Log::Error("Drawing without {}: {}", TypeName(typeid(feature)), error.what());
    }
}

void Renderer::DrawWorld(Scene& scene, const Camera& camera, const RenderSettings& settings) {
    const Rect view = camera.View();
    _sprites.Begin(view, _screen.Size());
    scene.System<Roster<Drawable>>().ForEachActive([this](const Drawable& drawable) { drawable.Draw(_sprites); });
    const Mesh& mesh = _sprites.End();
    // This binds a target of its own, so it has to come before the DrawInto below.
    const Texture* lights = _lights.Draw(scene, view, _screen.Size());

    const Gpu::DriverTime driver(_gpu);
    if (_finish.Pass)
        _world.Resize(_screen.Size(), TextureFormat::HalfFloat);
    _gpu.DrawInto(_finish.Pass ? _world : _screen, Blend::Premultiplied);
    _gpu.Clear(camera.Background().Linear().WithAlpha(1));

    const Shader& shader = lights ? Compiled(_litSprites, "Sprite") : Compiled(_plainSprites, "Sprite", "NO_LIGHTS");
    SetView(shader.Use().Set("nightVeil", settings.Veil).Set("atlas", _atlas.Contents(), 0), view);
    if (lights != nullptr)
        shader.Set("lights", *lights, 1);
    _gpu.Draw(mesh);

    if (_finish.Pass)
        _finish.Pass->Draw(settings);
}

void Renderer::Present(int left, int bottom) {
    const Gpu::DriverTime driver(_gpu);
    _context->MakeCurrent();
    _gpu.DrawIntoWindow(left, bottom, _screen.Size());
    Compiled(_copy, "Copy").Use().Set("source", _screen.Contents(), 0);
    _gpu.DrawFullScreen();
}

void Renderer::WaitUntilDrawn() {
    const Gpu::DriverTime driver(_gpu);
    _context->MakeCurrent();
    glFinish();
}

Image Renderer::Screenshot() {
    _context->MakeCurrent();
    Image image(_screen.Size().Width, _screen.Size().Height);
    _gpu.DrawInto(_screen, Blend::Replace);
    // GL returns the bottom row first, which is also how Image stores its rows, so nothing is
    // flipped.
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // Blending may leave any alpha in the screen; the picture is made opaque.
    for (Pixel& pixel : image.Pixels())
        pixel.A = 255;
    return image;
}

/// Compiling takes a share of the start, so a program waits until it is needed.
const Shader& Renderer::Compiled(std::optional<Shader>& shader, std::string_view name, std::string_view variant) {
    // Later calls ignore the name and variant, so each optional must go with one pair of them.
    if (!shader)
        shader = _gpu.LoadShader(name, variant);
    return *shader;
}

}
