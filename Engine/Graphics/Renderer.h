#pragma once

#include "Engine/Graphics/DrawPass.h"
#include "Engine/Graphics/GraphicsContext.h"
#include "Engine/Graphics/LightBuffer.h"
#include "Engine/Graphics/ScreenReader.h"
#include "Engine/Graphics/SpriteBatch.h"

namespace Engine {

class Camera;

/// Draws a scene: the lights, every sprite in one batch, the scene's finish, then its overlay. The picture stays in a
/// target of the renderer's own, the screen, from which it can be shown in a window or read.
class Renderer {
public:
    /// `context` must be current. This and `Draw` throw when one of the engine's shaders is missing or wrong.
    Renderer(std::unique_ptr<GraphicsContext> context, const std::filesystem::path& shaderFolder);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Draw(Scene& scene, PixelSize screenSize);

    /// Copies the last frame into the context's window, with its bottom-left corner at the given pixel.
    void Present(int left, int bottom);
    /// Waits until the graphics device has really drawn the last frame.
    void WaitUntilDrawn();
    /// The last frame. It waits for the device: in play, use the `Reader`.
    Image Screenshot();

    ScreenReader& Reader() { return _reader; }
    const SpriteAtlas& Atlas() const { return _atlas; }
    /// Of the last frame.
    const DrawStats& Stats() const { return _gpu.Stats(); }
    /// Whether the main thread is inside the graphics driver at this very moment.
    bool IsInDriver() const { return _gpu.IsInDriver(); }

private:
    /// The pass of a feature, made anew when the scene asks for another.
    struct FeatureSlot {
        std::weak_ptr<RenderFeature> Feature;
        std::unique_ptr<DrawPass> Pass;
    };

    void Follow(FeatureSlot& slot, const std::shared_ptr<RenderFeature>& wanted);
    void DrawWorld(Scene& scene, const Camera& camera, const RenderSettings& settings);
    const Shader& Compiled(std::optional<Shader>& shader, std::string_view name, std::string_view variant = {});

    std::unique_ptr<GraphicsContext> _context; // first, so that it outlives everything made in it
    Gpu _gpu;
    SpriteAtlas _atlas{_gpu};
    SpriteBatch _sprites{_gpu, _atlas};
    LightBuffer _lights{_gpu};
    ScreenReader _reader{_gpu};
    RenderTarget _world;
    RenderTarget _screen;
    std::optional<Shader> _litSprites;
    std::optional<Shader> _plainSprites;
    std::optional<Shader> _copy;
    FeatureSlot _finish;
    FeatureSlot _overlay;
};

}
