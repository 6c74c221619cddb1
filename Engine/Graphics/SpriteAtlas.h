#pragma once

#include "Engine/Graphics/Gpu/Gpu.h"
#include "Engine/Graphics/Sprite.h"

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

/// One texture array that holds every picture being shown, so that any run of sprites is a single draw. Pictures come
/// in when first wanted. When no room is left the atlas is emptied and the frame drawn again, which leaves only what
/// is still in use; it grows when that happens too often.
class SpriteAtlas {
public:
    static constexpr int PageSide = 1024;

    explicit SpriteAtlas(Gpu& gpu);

    /// Empty when the sprite cannot be drawn. Ask again every frame: the place changes when the atlas is emptied.
    std::optional<AtlasRegion> Place(const Sprite& sprite, AtlasCell::Detail detail = AtlasCell::Detail::Full) {
        const std::size_t slot = SlotOf(sprite, detail);
        return slot < _slots.size() && _slots[slot].IsSettled ? _slots[slot].Region : Admit(sprite, detail);
    }

    /// Ends an attempt at a frame. True when a picture found no room: room has been made, so draw the frame again.
    bool MakeRoomIfFull();
    /// Grows to that many pages if it has fewer, which empties it. Not to be called within a frame.
    void Reserve(std::size_t pages);

    /// sRGB texels, premultiplied in linear light.
    const Texture& Contents() const { return _texture; }

private:
    struct Slot {
        std::optional<AtlasRegion> Region;
        bool IsSettled = false; // placed, or known to be unusable
    };

    /// A row of cells, filled from the left.
    struct Shelf {
        int Page;
        int Bottom;
        int Height;
        int UsedWidth;
    };

    static std::size_t SlotOf(const Sprite& sprite, AtlasCell::Detail detail) {
        return sprite.Id() * AtlasCell::Details.size() + static_cast<std::size_t>(detail);
    }

    std::optional<AtlasRegion> Admit(const Sprite& sprite, AtlasCell::Detail detail);
    Shelf* FindShelf(PixelSize cell);
    AtlasRegion Upload(std::span<const Pixel> cell, PixelSize picture, Shelf& shelf);
    void Empty();
    void Allocate(std::size_t pages);

    Gpu& _gpu;
    Texture _texture;
    std::vector<Slot> _slots;
    std::vector<Shelf> _shelves;
    std::vector<int> _usedHeights; // by page
    int _framesSinceEmptied;
    bool _isFull = false;
};

}
