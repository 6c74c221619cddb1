#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/Graphics/Gpu/Gpu.h"

namespace Engine {

class Scene;

/// Sets a shader's "view": the scale and the offset that take `view` to clip space.
void SetView(const Shader& shader, const Rect& view);

/// The sum of a scene's lights over the screen. Light changes slowly, so the picture is small.
class LightBuffer {
public:
    explicit LightBuffer(Gpu& gpu);

    /// Null when no light is on.
    const Texture* Draw(Scene& scene, const Rect& view, PixelSize screen);

private:
    struct Vertex {
        Vec2 Position;
        Vec2 Corner;
        Color RadianceAndFalloff;
    };

    void AddSquare(Vec2 center, float radius, Color radianceAndFalloff);

    Gpu& _gpu;
    Shader _shader;
    Mesh _mesh;
    RenderTarget _target;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}
