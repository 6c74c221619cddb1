#pragma once

#include <utility>

namespace Engine {

/// Owns one object of the graphics driver. Its context must be current when it is made and when it is destroyed.
class GpuName {
public:
    enum class Kind { Buffer, Framebuffer, Program, Shader, Texture, VertexArray };

    GpuName() = default;
    /// Makes a buffer, a framebuffer, a program, a texture or a vertex array.
    explicit GpuName(Kind kind);
    /// Adopts an object made by the caller.
    GpuName(Kind kind, unsigned name) : _kind(kind), _name(name) {}
    GpuName(GpuName&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GpuName& operator=(GpuName&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }
    ~GpuName();

    unsigned Get() const { return _name; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

}
