#pragma once

#include "Engine/UI/Text/Fonts.h"

#include <span>
#include <string>

namespace Engine::UI {

/// A text turned into glyphs and broken into lines. Each of the two steps is redone only when its input changes.
class ShapedText {
public:
    struct Line {
        std::size_t First, End; ///< Glyphs. The spaces at a break belong to no line.
        float Width;
    };

    void Update(Fonts& fonts, std::string_view text, const Typeface& typeface, float width);

    const Typeface& GetTypeface() const { return _typeface; }
    /// None for an empty text.
    std::span<const Line> Lines() const { return _lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const;
    std::string_view TextOf(const Line& line) const;
    float LineHeight() const { return _typeface.Size * Fonts::LineHeight; }
    Vec2 Size() const { return _size; }

    /// In a text of one line, how far from its start the character at that byte stands.
    float XOf(std::size_t byte) const;
    /// In a text of one line, the byte of the boundary between characters that is nearest to `x`.
    std::size_t ByteAt(float x) const;

private:
    void Break(float width);
    /// The first glyph that does not go on the line that starts at `first`.
    std::size_t EndOfLine(std::size_t first, float width) const;
    void AddLine(std::size_t first, std::size_t end);
    bool MayStartLine(std::size_t glyph) const;
    bool MayCutBefore(std::size_t glyph) const;
    /// Whether the glyph is a closing mark or follows an opening one, which a line end would part from their word.
    bool HoldsOnToMark(std::size_t glyph) const;
    std::size_t ByteOf(std::size_t glyph) const;
    char CharacterOf(std::size_t glyph) const { return _text[_glyphs[glyph].Cluster]; }

    std::string _text;
    Typeface _typeface;
    std::vector<Glyph> _glyphs;
    std::optional<float> _brokenAt;
    std::vector<Line> _lines;
    Vec2 _size{0, 0};
};

}
