#pragma once

#include "Engine/Graphics/CellLoader.h"
#include "Engine/Graphics/Gpu/Gpu.h"
#include "Engine/Graphics/ShelfPacker.h"

#include <optional>

namespace Engine {

/// Where a sprite lies in the atlas. Coordinates run from 0 to 65535 across the page.
struct AtlasRegion {
    std::uint16_t Left = 0;
    std::uint16_t Bottom = 0;
    std::uint16_t Right = 0;
    std::uint16_t Top = 0;
    std::uint16_t Page = 0;
};

/// One texture array that holds every picture being shown, so that any run of sprites is a single draw. Its size
/// follows the screen's. Pictures come in when first wanted, in the place of those that were drawn longest ago.
class SpriteAtlas {
public:
    explicit SpriteAtlas(Gpu& gpu);

    /// Takes the size that a world on that screen calls for, if it is smaller: it starts with one page. That is slow,
    /// and empties it.
    void GrowFor(PixelSize screen);
    void BeginFrame();

    /// Null when the sprite cannot be drawn. The place holds for this frame only, and the pointer until the next call.
    const AtlasRegion* Place(const Sprite& sprite, AtlasCell::Detail detail = AtlasCell::Detail::Full) {
        const std::size_t index = SlotOf(sprite, detail);
        if (index < _slots.size() && _slots[index].Spot && _packer.Keep(*_slots[index].Spot))
            return &_slots[index].Region;
        return Admit(sprite, detail);
    }

    /// Ends an attempt at a frame. True in the rare case that the frame's own pictures left no room for one of them:
    /// the atlas has then been emptied, or enlarged if that was not enough, so draw the frame again.
    bool MakeRoomIfFull();

    /// sRGB texels, premultiplied in linear light.
    const Texture& Contents() const { return _texture; }

private:
    struct Slot {
        std::optional<ShelfPacker::Spot> Spot;
        AtlasRegion Region;
        bool IsUnusable = false;
    };

    static std::size_t SlotOf(const Sprite& sprite, AtlasCell::Detail detail) {
        return sprite.Id() * AtlasCell::Details.size() + static_cast<std::size_t>(detail);
    }

    const AtlasRegion* Admit(const Sprite& sprite, AtlasCell::Detail detail);
    /// Of the cell that is in the loader.
    AtlasRegion Upload(PixelSize picture, const ShelfPacker::Spot& spot);
    void Allocate(std::size_t pages);

    Gpu& _gpu;
    Texture _texture;
    ShelfPacker _packer;
    CellLoader _loader;
    std::vector<Slot> _slots;
    bool _isFull = false;
    bool _wasEmptied = false; // in this frame
};

}
