/*
 * Makes a sprite from pixels or from baked cells; both ways go through the private constructor,
 * which numbers it and turns its resolution into world units.
 */
#include "Engine/Graphics/Sprite.h"

#include <atomic>

namespace Engine {

namespace {

std::size_t NextId() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

}

Sprite::Sprite(std::string name, PixelSize resolution, Vec2 pivot, float pixelsPerUnit)
    : _id(NextId()), _size{static_cast<float>(resolution.Width) / pixelsPerUnit,
                           static_cast<float>(resolution.Height) / pixelsPerUnit},
      _pivot(pivot), _resolution(resolution), _name(std::move(name)) {}

Sprite::Sprite(std::string name, Image pixels, Vec2 pivot, float pixelsPerUnit)
    : Sprite(std::move(name), pixels.Size(), pivot, pixelsPerUnit) {
    // Only the size was read so far, so the image is still whole here.
    _pixels = std::move(pixels);
}

Sprite::Sprite(std::string name, Baked baked, Vec2 pivot, float pixelsPerUnit)
    : Sprite(std::move(name), baked.Size, pivot, pixelsPerUnit) {
    _baked = std::move(baked);
}

Rect Sprite::Bounds() const {
    // A 2 by 1 sprite with pivot (0.5, 0) gives left -1, bottom 0.
    return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

}
