#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/Graphics/AtlasCell.h"

#include <string>

namespace Engine {

class JsonMapper;

/// An unchanging picture with a size in the world. It belongs to no renderer, so one sprite serves any number of
/// them. Passed around as `const Sprite*`, null for none; it must outlive whatever shows it.
class Sprite {
public:
    /// Where the baker left a sprite's atlas cells: compressed, one for each detail, from one offset to the next.
    struct Baked {
        std::filesystem::path Sheet;
        std::array<std::size_t, AtlasCell::Details.size() + 1> Offsets{};
        PixelSize Size;
    };

    /// `pivot` is in fractions of the picture, from its bottom-left corner.
    Sprite(std::string name, Image pixels, Vec2 pivot, float pixelsPerUnit);
    Sprite(std::string name, Baked baked, Vec2 pivot, float pixelsPerUnit);

    const std::string& Name() const { return _name; }
    PixelSize Resolution() const { return _resolution; }
    Vec2 Pivot() const { return _pivot; }
    /// In world units, at scale 1.
    Vec2 Size() const { return _size; }
    /// The picture's rectangle around its pivot, in world units.
    Rect Bounds() const;

    /// The pixels that it was made from; empty for baked art.
    const Image& Pixels() const { return _pixels; }
    /// It names no sheet for a sprite made from pixels.
    const Baked& Source() const { return _baked; }

    /// A small number that no other picture has.
    std::size_t Id() const { return _id; }

private:
    Sprite(std::string name, PixelSize resolution, Vec2 pivot, float pixelsPerUnit);

    std::size_t _id;
    Vec2 _size;
    Vec2 _pivot;
    PixelSize _resolution;
    std::string _name;
    Image _pixels;
    Baked _baked;
};

/// In a data file a sprite is written as its name, and a list of frames as their folder's name or as a list of names.
void MapJson(JsonMapper& json, const Sprite*& sprite);
void MapJson(JsonMapper& json, std::vector<const Sprite*>& frames);

}
