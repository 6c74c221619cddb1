#include "Engine/UI/Text/GlyphAtlas.h"

#include <utility>

namespace Engine::UI {

namespace {

/// Shelves come in heights that are multiples of this, so that glyphs of nearly one height share them.
constexpr int ShelfStep = 4;

}

GlyphAtlas::GlyphAtlas(Fonts& fonts) : _fonts(fonts), _pixels(static_cast<std::size_t>(Side) * Side) {
    Clear();
}

void GlyphAtlas::Clear() {
    _entries.clear();
    _shelves.clear();
    _isFull = false;
    Store({.Width = 2, .Height = 2, .Coverage = {255, 255, 255, 255}});
}

GlyphAtlas::Entry GlyphAtlas::Find(const GlyphRequest& request) {
    if (const auto known = _entries.find(request); known != _entries.end())
        return known->second;
    _fonts.Rasterise(request, _bitmap);
    return _entries[request] = _bitmap.Width > 0 ? Store(_bitmap) : Entry{};
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    return std::exchange(_changed, {});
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
    for (std::ptrdiff_t row = 0; row < bitmap.Height; ++row)
        std::copy_n(bitmap.Coverage.begin() + row * bitmap.Width, bitmap.Width,
                    _pixels.begin() + (shelf->Top + row) * Side + left);
    _changed = {std::min(_changed.First, shelf->Top), std::max(_changed.End, shelf->Top + bitmap.Height)};

    // The quad stops halfway through the glyph's empty margin, where filtering cannot reach its neighbours.
    const Vec2 size(bitmap.Width, bitmap.Height);
    const Vec2 onScreen(bitmap.Left, bitmap.Top);
    const Vec2 inAtlas(left, shelf->Top);
    return {.Pixels = Rect::FromCorners(onScreen + 0.5f, onScreen + size - 0.5f),
            .Uv = Rect::FromCorners((inAtlas + 0.5f) / float{Side}, (inAtlas + size - 0.5f) / float{Side})};
}

}
