#pragma once

#include "Engine/Graphics/Gpu/GpuName.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine {

/// One input of a vertex shader, which reads it as floats. Its location is its place in the mesh's list.
struct VertexAttribute {
    enum class Storage {
        Float,
        UnitByte,  ///< 0 to 255, read as 0 to 1.
        UnitShort, ///< 0 to 65535, read as 0 to 1.
        Short,     ///< 0 to 65535, read as it is.
    };

    Storage Type;
    int Components;
    std::size_t Offset;
};

/// Triangles in the graphics device's memory.
class Mesh {
public:
    Mesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    /// Replaces the contents; cheap enough to do every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    void Bind() const;
    std::size_t IndexCount() const { return _indexCount; }

private:
    GpuName _layout{GpuName::Kind::VertexArray};
    GpuName _vertices{GpuName::Kind::Buffer};
    GpuName _indices{GpuName::Kind::Buffer};
    std::size_t _indexCount = 0;
};

}
