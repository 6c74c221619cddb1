#pragma once

#include "Engine/Base/Rect.h"
#include "Engine/UI/Text/Fonts.h"

#include <map>
#include <span>

namespace Engine::UI {

/// Where the coverage of every glyph drawn lately lies, each rasterised at the very size at which it is shown. The
/// coverage itself is only on the graphics device; this keeps what has not gone there yet.
class GlyphAtlas {
public:
    static constexpr int Side = 1024;
    /// Texture coordinates at which coverage is full, so that plain shapes can share a batch with text.
    static constexpr float SolidCoordinate = 1.0f / Side;

    struct Entry {
        Rect Pixels; ///< From the pen on the baseline. Empty for a blank.
        Rect Uv;
    };

    /// A glyph stored since the last upload, in texels from the atlas's first row.
    struct NewGlyph {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        std::span<const std::uint8_t> Coverage; ///< Row after row.
    };

    explicit GlyphAtlas(Fonts& fonts);

    /// A blank once the atlas is full.
    Entry Find(const GlyphRequest& request);
    bool IsFull() const { return _isFull; }
    void Clear();

    /// The glyphs stored since the last call, for the graphics device's copy of the atlas: there is no other. Valid
    /// until the next change.
    std::span<const NewGlyph> TakeNewGlyphs();

private:
    struct Shelf {
        int Top, Height, Used;
    };

    Shelf* ShelfFor(int width, int height);
    Entry Store(const GlyphBitmap& bitmap);

    Fonts& _fonts;
    std::map<GlyphRequest, Entry> _entries;
    std::vector<Shelf> _shelves;
    GlyphBitmap _bitmap;
    std::vector<NewGlyph> _new;
    std::vector<std::uint8_t> _newCoverage;
    std::vector<NewGlyph> _taken;
    bool _isFull = false;
};

}
