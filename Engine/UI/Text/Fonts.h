#pragma once

#include "Engine/UI/Style.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class FontStyle : std::uint8_t { Regular, Bold, Italic, BoldItalic };

constexpr FontStyle StyleOf(const Typeface& typeface) {
    return static_cast<FontStyle>((typeface.IsBold ? 1 : 0) + (typeface.IsItalic ? 2 : 0));
}

/// One sign of a shaped text. Lengths are panel units.
struct Glyph {
    std::uint32_t Index;   ///< In its font.
    std::uint32_t Cluster; ///< The byte of the text at which its character starts.
    float Advance;         ///< Kerning and letter spacing included.
    Vec2 Offset;
};

/// A glyph as it is to be rasterised. Lengths are in quarters of a pixel, so that near-equal requests share a picture.
struct GlyphRequest {
    static constexpr int StepsPerPixel = 4;

    std::uint32_t Index = 0;
    FontStyle Style = FontStyle::Regular;
    int Size = 0;
    int Shift = 0;  ///< To the right, less than a pixel.
    int Spread = 0; ///< By how much the shape is thickened on each side.
    int Blur = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    int Left = 0, Top = 0; ///< From the pen on the baseline to the top-left pixel, y down.
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// The interface's font family, Inter. No other font is ever looked for: a character that it lacks shows as a box.
class Fonts {
public:
    /// Inter's line, as shares of the font size.
    static constexpr float Ascent = 0.969f;
    static constexpr float LineHeight = 1.21f;

    /// Throws if the folder lacks one of the faces.
    explicit Fonts(const std::filesystem::path& folder);
    ~Fonts();

    /// Whether every face can show the character.
    bool Has(char32_t character) const;
    /// Whether every face can show the whole UTF-8 text. Line breaks need no glyph.
    bool HasAll(std::string_view text) const;

    /// Replaces `glyphs` with those of the text on a single line.
    void Shape(std::string_view text, const Typeface& typeface, std::vector<Glyph>& glyphs);
    void Rasterise(const GlyphRequest& request, GlyphBitmap& bitmap);

private:
    struct Libraries;
    std::unique_ptr<Libraries> _libraries;
};

}
