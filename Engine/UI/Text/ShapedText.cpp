/*
 * Keeps a text's glyphs and cuts them into lines that fit a width. An update reshapes when the
 * text or typeface changes, and breaks the lines again when that or the width does. Lines are
 * ranges of glyph indices, and each glyph's cluster leads back to its byte in the stored text, so
 * both must come from the same update. The spans and views handed out point into this object and
 * last only until it changes.
 */
#include "Engine/UI/Text/ShapedText.h"

#include <algorithm>
#include <array>

namespace Engine::UI {

namespace {

/// French sets a space before these, and that space does not break.
constexpr std::array<std::string_view, 6> ClosingMarks{":", ";", "?", "!", "%", "»"};
constexpr std::string_view OpeningMark = "«";

/// A text must fit the very width that it was measured at, after that has been through the layout's sums.
constexpr float Tolerance = 0.05f;

// Testing the first byte of a character is enough, as no byte of a multi-byte UTF-8 character
// falls in this range.
bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

}

void ShapedText::Update(Fonts& fonts, std::string_view text, const Typeface& typeface, float width) {
    if (text != _text || typeface != _typeface) {
        _text = text;
        _typeface = typeface;
        fonts.Shape(text, typeface, _glyphs);
        // An empty value differs from every width, so the new glyphs are broken even when the
        // width stays the same.
        _brokenAt.reset();
    }
    // Changes of width then cost nothing for such a text. Line feeds still break it.
    if (!typeface.Wraps)
        width = Infinity;
    if (_brokenAt != width)
        Break(width);
}

std::span<const Glyph> ShapedText::GlyphsOf(const Line& line) const {
    return std::span(_glyphs).subspan(line.First, line.End - line.First);
}

std::string_view ShapedText::TextOf(const Line& line) const {
    return std::string_view(_text).substr(ByteOf(line.First), ByteOf(line.End) - ByteOf(line.First));
}

// For advances 10, 12 and 8 in "abc", byte 2 gives 22. The text's length as `byte` gives the full
// width.
float ShapedText::XOf(std::size_t byte) const {
    float x = 0;
    for (const Glyph& glyph : _glyphs)
        if (glyph.Cluster < byte)
            x += glyph.Advance;
    return x;
}

// Each glyph's midpoint decides: with advances 10, 12 and 8, an `x` of 25 leaves 3 in the third
// glyph, below its half of 4, so byte 2 is returned. A negative `x` gives the start, one past the
// end the text's length.
std::size_t ShapedText::ByteAt(float x) const {
    for (const Glyph& glyph : _glyphs) {
        if (x < glyph.Advance / 2)
            return glyph.Cluster;
        x -= glyph.Advance;
    }
    return _text.size();
}

void ShapedText::Break(float width) {
    _brokenAt = width;
    _lines.clear();
    _size = {0, 0};
    for (std::size_t first = 0; first < _glyphs.size();) {
        const std::size_t end = EndOfLine(first, width);
        AddLine(first, end);
        // Skipping the line feed keeps the loop moving when a line is empty: "a\n\nb" gives three
        // lines, the second without glyphs. A line feed at the very end adds no line.
        first = end < _glyphs.size() && CharacterOf(end) == '\n' ? end + 1 : end;
    }
}

std::size_t ShapedText::EndOfLine(std::size_t first, float width) const {
    std::size_t lastWord = first;
    float x = 0;
    for (std::size_t i = first; i < _glyphs.size(); ++i) {
        if (CharacterOf(i) == '\n')
            return i;
        if (i > first && MayStartLine(i))
            lastWord = i;
        x += _glyphs[i].Advance;
        // The first glyph stays however narrow the width, or the loop in `Break` would never
        // advance. Spaces may stick out, since `AddLine` trims them at a break.
        if (i == first || CharacterOf(i) == ' ' || x - _typeface.LetterSpacing <= width + Tolerance)
            continue;
        if (lastWord > first)
            return lastWord;
        // What may not be cut here takes the characters before it down with it, as far as it must.
        for (std::size_t cut = i; cut > first; --cut)
            if (MayCutBefore(cut))
                return cut;
    }
    // Reached when the rest fits, or when it has no place to cut, as in a long number, which then
    // runs past the width.
    return _glyphs.size();
}

void ShapedText::AddLine(std::size_t first, std::size_t end) {
    float width = 0;
    // Only a line that is followed by more text loses its trailing spaces and last letter spacing.
    // The final line keeps its spaces, so a caret behind them has somewhere to stand.
    if (end < _glyphs.size()) {
        while (end > first && CharacterOf(end - 1) == ' ')
            --end;
        width -= end > first ? _typeface.LetterSpacing : 0;
    }
    for (std::size_t i = first; i < end; ++i)
        width += _glyphs[i].Advance;
    _lines.push_back({first, end, width});
    _size = {std::max(_size.x, width), _size.y + LineHeight()};
}

// Looks at the glyph before, so the index must be above 0; both callers' loops see to that for
// this and `MayCutBefore`.
bool ShapedText::MayStartLine(std::size_t glyph) const {
    return CharacterOf(glyph - 1) == ' ' && CharacterOf(glyph) != ' ' && !HoldsOnToMark(glyph);
}

// A word wider than the whole line is cut between characters, but a number cut in two would read as two numbers.
bool ShapedText::MayCutBefore(std::size_t glyph) const {
    return ByteOf(glyph) != ByteOf(glyph - 1) && CharacterOf(glyph - 1) != ' ' &&
           !(IsDigit(CharacterOf(glyph - 1)) && IsDigit(CharacterOf(glyph))) && !HoldsOnToMark(glyph);
}

bool ShapedText::HoldsOnToMark(std::size_t glyph) const {
    const std::string_view after = std::string_view(_text).substr(ByteOf(glyph));
    std::string_view before = std::string_view(_text).substr(0, ByteOf(glyph));
    // Looks past spaces, so that in "« mot" the word still counts as following the mark. If there
    // are only spaces, `npos + 1` wraps to 0 and leaves an empty view.
    before = before.substr(0, before.find_last_not_of(' ') + 1);
    return before.ends_with(OpeningMark) ||
           std::any_of(ClosingMarks.begin(), ClosingMarks.end(), [&](auto mark) { return after.starts_with(mark); });
}

// Accepts the index one past the last glyph, which is where the final line ends.
std::size_t ShapedText::ByteOf(std::size_t glyph) const {
    return glyph < _glyphs.size() ? _glyphs[glyph].Cluster : _text.size();
}

}
