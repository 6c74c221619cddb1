#pragma once

#include "Engine/Graphics/Gpu/GpuName.h"
#include "Engine/Graphics/Image.h"

namespace Engine {

enum class TextureFormat {
    Srgb,        ///< 8 bits a channel, read and blended as linear light.
    Bytes,       ///< 8 bits a channel, stored as written.
    Coverage,    ///< One channel of 8 bits.
    HalfFloat,   ///< For light brighter than white.
    PackedFloat, ///< Floats of 11, 11 and 10 bits, without alpha.
};

/// A picture in the graphics device's memory, filtered and clamped.
class Texture {
public:
    Texture() = default;

    static Texture Flat(PixelSize size, TextureFormat format);
    /// Square sRGB pictures, all sampled in one draw, from the nearest mip level.
    static Texture Array(int side, int layers, int levels);
    /// A cube of `side` bytes-format texels along each axis, x running fastest.
    static Texture Volume(int side, std::span<const Pixel> texels);

    void Bind(int unit) const;
    unsigned Name() const { return _name.Get(); }

private:
    Texture(unsigned target, bool hasMipLevels);

    GpuName _name;
    unsigned _target = 0;
};

/// A texture that can be drawn into. It starts without a size.
class RenderTarget {
public:
    /// Makes the texture anew, with undefined contents, unless it already has that size and format.
    void Resize(PixelSize size, TextureFormat format);

    PixelSize Size() const { return _size; }
    const Texture& Contents() const { return _texture; }
    unsigned Framebuffer() const { return _framebuffer.Get(); }

private:
    Texture _texture;
    GpuName _framebuffer;
    PixelSize _size;
    TextureFormat _format = TextureFormat::Bytes;
};

}
