#include "Engine/UI/Text/GlyphAtlas.h"

#include <utility>

namespace Engine::UI {

namespace {

/// Shelves come in heights that are multiples of this, so that glyphs of nearly one height share them.
constexpr int ShelfStep = 4;

}

GlyphAtlas::GlyphAtlas(Fonts& fonts) : _fonts(fonts) {
    Clear();
}

void GlyphAtlas::Clear() {
    _entries.clear();
    _shelves.clear();
    _isFull = false;
    _new.clear();
    _newCoverage.clear();
    Store({.Width = 2, .Height = 2, .Coverage = {255, 255, 255, 255}});
}

GlyphAtlas::Entry GlyphAtlas::Find(const GlyphRequest& request) {
    if (const auto known = _entries.find(request); known != _entries.end())
        return known->second;
    _fonts.Rasterise(request, _bitmap);
    return _entries[request] = _bitmap.Width > 0 ? Store(_bitmap) : Entry{};
}

std::span<const GlyphAtlas::NewGlyph> GlyphAtlas::TakeNewGlyphs() {
    // The coverage is pointed at only now, as its buffer may have moved while it grew.
    _taken.clear();
    std::size_t offset = 0;
    for (const NewGlyph& glyph : _new) {
        const auto bytes = static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Height);
        _taken.push_back(glyph);
        _taken.back().Coverage = std::span(_newCoverage).subspan(offset, bytes);
        offset += bytes;
    }
    _new.clear();
    _newCoverage.clear();
    return _taken;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.Height == height && shelf.Used + width <= Side)
            return &shelf;
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    return top + height <= Side && width <= Side ? &_shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    Shelf* shelf = ShelfFor(bitmap.Width, bitmap.Height);
    if (!shelf) {
        _isFull = true;
        return {};
    }
    const int left = std::exchange(shelf->Used, shelf->Used + bitmap.Width);
    _new.push_back({left, shelf->Top, bitmap.Width, bitmap.Height, {}});
    _newCoverage.insert(_newCoverage.end(), bitmap.Coverage.begin(),
                        bitmap.Coverage.begin() + std::ptrdiff_t{bitmap.Width} * bitmap.Height);

    // The quad stops halfway through the glyph's empty margin, where filtering cannot reach its neighbours.
    const Vec2 size(bitmap.Width, bitmap.Height);
    const Vec2 onScreen(bitmap.Left, bitmap.Top);
    const Vec2 inAtlas(left, shelf->Top);
    return {.Pixels = Rect::FromCorners(onScreen + 0.5f, onScreen + size - 0.5f),
            .Uv = Rect::FromCorners((inAtlas + 0.5f) / float{Side}, (inAtlas + size - 0.5f) / float{Side})};
}

}
