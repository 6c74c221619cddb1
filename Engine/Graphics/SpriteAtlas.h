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
/// follows what is shown, not the screen's height: a scene asks for the room it needs, and a frame whose pictures do
/// not fit, at the detail that the screen calls for, grows it. Pictures come in when first wanted, in the place of
/// those that were drawn longest ago.
class SpriteAtlas {
public:
    /// Room for every picture of a night or a menu, their animations' frames included, in a frame's time.
    static constexpr std::size_t UsualPages = 4;

    explicit SpriteAtlas(Gpu& gpu);

    std::size_t Pages() const { return _packer.Pages(); }

    /// Takes the room that a world asks for (0 for the usual), when it is not what was last asked: that is slow, and
    /// empties the atlas. It starts with one page, for an interface alone. The room that a frame of its own needed
    /// beyond what was asked is kept until the next request.
    void Fit(std::size_t pages);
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
        std::uint32_t MissedIn = 0; // the last attempt at a frame in which it found no room
    };

    static std::size_t SlotOf(const Sprite& sprite, AtlasCell::Detail detail) {
        return sprite.Id() * AtlasCell::Details.size() + static_cast<std::size_t>(detail);
    }

    const AtlasRegion* Admit(const Sprite& sprite, AtlasCell::Detail detail);
    /// Of the cell that is in the loader.
    AtlasRegion Upload(PixelSize picture, const ShelfPacker::Spot& spot);
    void Allocate(std::size_t pages);
    void NewAttempt();
    std::size_t PagesForTheFrame() const;

    Gpu& _gpu;
    Texture _texture;
    ShelfPacker _packer;
    CellLoader _loader;
    std::vector<Slot> _slots;
    std::size_t _asked = 0; // none until the world is first drawn
    bool _isFull = false;
    bool _wasEmptied = false; // in this frame
    std::uint32_t _attempt = 0;
    std::size_t _placedTexels = 0;  // in this attempt, in the cells that found room
    std::size_t _missingTexels = 0; // and in those that did not
};

}
