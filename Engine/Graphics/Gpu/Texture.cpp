/*
 * Makes textures with fixed filtering and clamping, and targets that draw into them. The
 * constructor leaves the new texture bound, and the factory functions rely on that when they give
 * it storage right after. Making or resizing therefore changes the driver's current bindings.
 */
#include "Engine/Graphics/Gpu/Texture.h"

#include "Engine/Graphics/Gpu/Gl.h"

namespace Engine {

namespace {

GLenum StorageOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Srgb: return GL_SRGB8_ALPHA8;
    case TextureFormat::Coverage: return GL_R8;
    case TextureFormat::HalfFloat: return GL_RGBA16F;
    case TextureFormat::PackedFloat: return GL_R11F_G11F_B10F;
    case TextureFormat::Bytes: break;
    }
    return GL_RGBA8;
}

}

Texture::Texture(unsigned target, bool hasMipLevels) : _name(GpuName::Kind::Texture), _target(target) {
    Bind(0);
    // A texture with a single level must not ask for mip levels here: the driver's default filter
    // does, and would leave a volume incomplete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, hasMipLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(target, axis, GL_CLAMP_TO_EDGE);
}

Texture Texture::Flat(PixelSize size, TextureFormat format) {
    Texture texture(GL_TEXTURE_2D, false);
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.Width, size.Height);
    return texture;
}

Texture Texture::Array(int side, int layers, int levels) {
    Texture texture(GL_TEXTURE_2D_ARRAY, levels > 1);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_SRGB8_ALPHA8, side, side, layers);
    return texture;
}

Texture Texture::Volume(int side, std::span<const Pixel> texels) {
    Texture texture(GL_TEXTURE_3D, false);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, side, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texture;
}

// Leaves this unit active, so later texture calls act on it too.
void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(_target, _name.Get());
}

void RenderTarget::Resize(PixelSize size, TextureFormat format) {
    // Compares with the format that was asked for, not the one that was obtained, so a fallback is
    // not tried again on every call.
    if (size == _size && format == _format)
        return;
    _size = size;
    _format = format;
    // The old framebuffer goes with the temporary after the swap. The new one stays bound when
    // this returns, so a target must be chosen again before drawing.
    _framebuffer = GpuName(GpuName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    // Drawing into floats is an extension of OpenGL ES 3.0. Without it, light is simply cut off at white.
    for (const TextureFormat candidate : {format, TextureFormat::HalfFloat, TextureFormat::Srgb}) {
        // For PackedFloat the attempts run PackedFloat, HalfFloat, Srgb, stopping at the first
        // that the driver can draw into. Each attempt replaces the texture of the one before.
        _texture = Texture::Flat(size, candidate);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
            break;
    }
}

}
