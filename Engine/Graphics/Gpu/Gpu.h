#pragma once

#include "Engine/Graphics/Gpu/Mesh.h"
#include "Engine/Graphics/Gpu/Shader.h"
#include "Engine/Graphics/Gpu/Texture.h"

namespace Engine {

enum class Blend { Replace, Premultiplied, Add };

/// What drawing one frame cost.
struct DrawStats {
    int DrawCalls = 0;
    /// Processor time that the main thread spent inside the graphics driver; the rest is the engine's own.
    double DriverSeconds = 0;
};

/// Gives orders to the graphics device, and counts them.
class Gpu {
public:
    /// Books the time until it is destroyed to the driver. Scopes may nest.
    class DriverTime {
    public:
        explicit DriverTime(Gpu& gpu);
        DriverTime(const DriverTime&) = delete;
        DriverTime& operator=(const DriverTime&) = delete;
        ~DriverTime();

    private:
        Gpu& _gpu;
        double _start = 0; // of the outermost scope
    };

    explicit Gpu(std::filesystem::path shaderFolder);

    /// `name` is a file of the shader folder, without its ".glsl".
    Shader LoadShader(std::string_view name, std::string_view variant = {}) const;

    /// Sends the next draws to the whole of `target`.
    void DrawInto(const RenderTarget& target, Blend blend);
    /// Sends the next draws to a rectangle of the window, and paints the rest of it black.
    void DrawIntoWindow(int left, int bottom, PixelSize size);
    void Clear(Color linear);

    void Draw(const Mesh& mesh) { Draw(mesh, 0, mesh.IndexCount()); }
    void Draw(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount);
    /// Three vertices without data, from which the shader makes a triangle that covers the target.
    void DrawFullScreen();

    const DrawStats& Stats() const { return _stats; }
    void ResetStats() { _stats = {}; }
    bool IsInDriver() const { return _driverScopes > 0; }

private:
    std::filesystem::path _shaderFolder;
    GpuName _noVertices{GpuName::Kind::VertexArray};
    DrawStats _stats;
    int _driverScopes = 0;
};

}
