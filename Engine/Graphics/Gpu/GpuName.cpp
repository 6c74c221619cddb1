/*
 * Pairs the driver's call that makes each kind of object with the one that deletes it, chosen by
 * the stored kind.
 */
#include "Engine/Graphics/Gpu/GpuName.h"

#include "Engine/Graphics/Gpu/Gl.h"

namespace Engine {

GpuName::GpuName(Kind kind) : _kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Shader: break; // needs its stage, so it is adopted
    }
}

GpuName::~GpuName() {
    // Zero marks a name that is default-made or was moved from by construction, and so owns
    // nothing. Move assignment swaps instead, leaving the old object to the other side's
    // destructor.
    if (_name == 0)
        return;
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    case Kind::Shader: glDeleteShader(_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    }
}

}
