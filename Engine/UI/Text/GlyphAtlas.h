#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/UI/Text/Fonts.h"

#include <map>

namespace Engine::UI {

/// The coverage of every glyph drawn lately, each rasterised at the very size at which it is shown.
class GlyphAtlas {
public:
    static constexpr int Side = 1024;
    /// Texture coordinates at which coverage is full, so that plain shapes can share a batch with text.
    static constexpr float SolidCoordinate = 1.0f / Side;

    struct Entry {
        Rect Pixels; ///< From the pen on the baseline. Empty for a blank.
        Rect Uv;
    };

    /// Rows `first` to `end` (excluded) of the picture.
    struct Rows {
        int First = Side, End = 0;
    };

    explicit GlyphAtlas(Fonts& fonts);

    /// A blank once the atlas is full.
    Entry Find(const GlyphRequest& request);
    bool IsFull() const { return _isFull; }
    void Clear();

    const std::uint8_t* Pixels() const { return _pixels.data(); }
    /// The rows written since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int Top, Height, Used;
    };

    Shelf* ShelfFor(int width, int height);
    Entry Store(const GlyphBitmap& bitmap);

    Fonts& _fonts;
    std::map<GlyphRequest, Entry> _entries;
    std::vector<Shelf> _shelves;
    std::vector<std::uint8_t> _pixels;
    GlyphBitmap _bitmap;
    Rows _changed;
    bool _isFull = false;
};

}
