/*
 * Points the device at a target, issues draws and clears, and keeps count of the draws and of the
 * time spent in the driver. The target, viewport and blending stay in force until the next choice,
 * so a target is chosen before drawing.
 */
#include "Engine/Graphics/Gpu/Gpu.h"

#include "Engine/Base/ThreadTime.h"
#include "Engine/Graphics/Gpu/Gl.h"

namespace Engine {

Gpu::DriverTime::DriverTime(Gpu& gpu) : _gpu(gpu) {
    // Only the outermost scope reads the clock. DrawIntoWindow calls Clear, whose nested scope
    // would otherwise book the same time twice.
    if (_gpu._driverScopes++ == 0)
        _start = ThreadSeconds();
}

Gpu::DriverTime::~DriverTime() {
    if (--_gpu._driverScopes == 0)
        _gpu._stats.DriverSeconds += ThreadSeconds() - _start;
}

Gpu::Gpu(std::filesystem::path shaderFolder) : _shaderFolder(std::move(shaderFolder)) {
    glDisable(GL_DITHER);
}

Shader Gpu::LoadShader(std::string_view name, std::string_view variant) const {
    return Shader((_shaderFolder / name).concat(".glsl"), variant);
}

void Gpu::DrawInto(const RenderTarget& target, Blend blend) {
    const DriverTime driver(*this);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, target.Size().Width, target.Size().Height);
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source counts in full. Light of 0.5 with alpha 0.5 over
    // 1 gives 1 when premultiplied, and 1.5 when added.
    glBlendFunc(GL_ONE, blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::DrawIntoWindow(int left, int bottom, PixelSize size) {
    const DriverTime driver(*this);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(left, bottom, size.Width, size.Height);
    glDisable(GL_BLEND);
    // Clearing ignores the viewport, which is how the window outside the rectangle turns black as
    // well.
    Clear({0, 0, 0, 1});
}

void Gpu::Clear(Color linear) {
    const DriverTime driver(*this);
    glClearColor(linear.R, linear.G, linear.B, linear.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount) {
    if (indexCount == 0)
        return;
    const DriverTime driver(*this);
    mesh.Bind();
    // The driver wants the start in bytes: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++_stats.DrawCalls;
}

void Gpu::DrawFullScreen() {
    const DriverTime driver(*this);
    glBindVertexArray(_noVertices.Get());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.DrawCalls;
}

}
