/*
 * Adds up a scene's lights in a half-float target with a quarter of the screen's width and height.
 * Draw sums the global lights into one clear colour, turns each point light in reach of the view
 * into a square, and blends the squares additively over that colour. The vertex and index vectors
 * are members, so their memory is reused from frame to frame.
 */
#include "Engine/Graphics/LightBuffer.h"

#include "Engine/Graphics/Lights.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

constexpr int PixelsPerTexel = 4;
constexpr std::size_t UsualLights = 128;

}

void SetView(const Shader& shader, const Rect& view) {
    // Clip space is two units across. A view 10 wide centred on x = 5 gives scale 0.2 and offset
    // -1, so x = 10 lands on 1.
    const Vec2 scale = 2.f / view.Size();
    const Vec2 offset = -view.Center() * scale;
    shader.Set("view", scale.x, scale.y, offset.x, offset.y);
}

LightBuffer::LightBuffer(Gpu& gpu)
    : _gpu(gpu), _shader(gpu.LoadShader("PointLight")),
      _mesh(sizeof(Vertex), {{VertexAttribute::Storage::Float, 2, offsetof(Vertex, Position)},
                             {VertexAttribute::Storage::Float, 2, offsetof(Vertex, Corner)},
                             {VertexAttribute::Storage::Float, 4, offsetof(Vertex, RadianceAndFalloff)}}) {
    _vertices.reserve(4 * UsualLights);
    _indices.reserve(6 * UsualLights);
}

const Texture* LightBuffer::Draw(Scene& scene, const Rect& view, PixelSize screen) {
    bool isAnyOn = false;
    Color ambient = Color::Clear();
    scene.System<Roster<GlobalLight>>().ForEachActive([&](const GlobalLight& light) {
        isAnyOn = true;
        ambient = ambient + light.Radiance();
    });

    _vertices.clear();
    _indices.clear();
    scene.System<Roster<PointLight>>().ForEachActive([&](const PointLight& light) {
        isAnyOn = true;
        const Vec2 center = light.Object().Position();
        // Growing the view keeps a light whose centre is outside but whose edge reaches in. A
        // light skipped here has still set `isAnyOn`, so the scene goes dark rather than unlit.
        if (light.Intensity() > 0 && view.Grown(light.Radius()).Contains(center))
            AddSquare(center, light.Radius(), light.Radiance().WithAlpha(light.Falloff()));
    });
    if (!isAnyOn)
        return nullptr;

    const Gpu::DriverTime driver(_gpu);
    // A screen 3 pixels wide would divide to 0, hence the minimum of one texel.
    _target.Resize({std::max(1, screen.Width / PixelsPerTexel), std::max(1, screen.Height / PixelsPerTexel)},
                   TextureFormat::HalfFloat);
    _gpu.DrawInto(_target, Blend::Add);
    _gpu.Clear(ambient);
    _mesh.Upload(std::as_bytes(std::span(_vertices)), _indices);
    SetView(_shader.Use(), view);
    _gpu.Draw(_mesh);
    return &_target.Contents();
}

void LightBuffer::AddSquare(Vec2 center, float radius, Color radianceAndFalloff) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Two triangles share the middle corners: the second square starts at 4 and adds 4, 5, 6 and
    // 6, 5, 7.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)})
        _vertices.push_back({center + corner * radius, corner, radianceAndFalloff});
}

}
