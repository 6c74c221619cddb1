/*
 * Records the vertex layout once, in a vertex array, so that drawing needs only Bind; Upload then
 * swaps the data beneath it.
 */
#include "Engine/Graphics/Gpu/Mesh.h"

#include "Engine/Graphics/Gpu/Gl.h"

namespace Engine {

Mesh::Mesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes) {
    using enum VertexAttribute::Storage;
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    // The vertex array remembers this binding, so it must be bound first, and Upload need not bind
    // the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    GLuint location = 0;
    for (const auto& [type, components, offset] : attributes) {
        const GLenum storage = type == Float ? GL_FLOAT : type == UnitByte ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT;
        glEnableVertexAttribArray(location);
        // Each attribute also captures the vertex buffer bound at this moment. Short is the one
        // integer storage passed without scaling.
        glVertexAttribPointer(location++, components, storage, type == UnitByte || type == UnitShort,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(offset));
    }
}

void Mesh::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    // Allocates the store anew at the given size, so a mesh may grow or shrink between uploads.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    _indexCount = indices.size();
}

void Mesh::Bind() const {
    glBindVertexArray(_layout.Get());
}

}
