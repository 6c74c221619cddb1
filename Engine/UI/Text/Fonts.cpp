/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into coverage bitmaps with FreeType,
 * both reading the same font bytes in memory. The constructor loads and checks all four faces,
 * while FreeType and its view of a face are opened when the first glyph of that face is
 * rasterised. Shaping yields glyph indices, which come back in a request to be drawn. Checking a
 * text and shaping one both refill a single shared buffer, so neither may run during the other,
 * and results must be read out before the next fill.
 */
#include "Engine/UI/Text/Fonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine::UI {

namespace {

/// In the order of `FontStyle`.
constexpr std::array FaceFiles{"Inter-Regular.otf", "Inter-Bold.otf", "Inter-Italic.otf", "Inter-BoldItalic.otf"};

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos FixedPerStep = 64 / GlyphRequest::StepsPerPixel;

// The release function is part of the type, so a handle stores nothing but its pointer, and
// `unique_ptr` skips the call for a null one.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Held = std::unique_ptr<T, Releaser<Release>>;

constexpr hb_feature_t Feature(hb_tag_t tag, bool isOn) {
    return {tag, isOn ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Clearing also forgets direction and script, so they must be set after this, not before. HarfBuzz
// numbers clusters by byte offset in the UTF-8 text, which is what `Glyph::Cluster` passes on.
void FillBuffer(hb_buffer_t* buffer, std::string_view text) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
}

/// Blurs along one axis with a bell that ends at `radius`. The bitmap must have that much margin.
void Blur(GlyphBitmap& bitmap, int radius, int stride) {
    // Reads come from a copy, since a pixel already blurred would otherwise feed into the next
    // ones.
    const std::vector<std::uint8_t> source = bitmap.Coverage;
    const int count = static_cast<int>(source.size());
    for (int i = 0; i < count; ++i) {
        float sum = 0;
        float totalWeight = 0;
        for (int step = -radius; step <= radius; ++step) {
            // Dividing by `radius + 1` keeps the outermost weights above zero. With radius 1 the
            // weights are 0.5625, 1 and 0.5625, so a lone 255 becomes 67, 120, 67.
            const float distance = static_cast<float>(step) / static_cast<float>(radius + 1);
            const float weight = (1 - distance * distance) * (1 - distance * distance);
            totalWeight += weight;
            // A horizontal step near the end of a row lands in the next row, which does no harm
            // only because the margin there is zero.
            if (const int neighbour = i + step * stride; neighbour >= 0 && neighbour < count)
                sum += weight * static_cast<float>(source[neighbour]);
        }
        bitmap.Coverage[i] = static_cast<std::uint8_t>(sum / totalWeight);
    }
}

}

struct Fonts::Libraries {
    // Members are destroyed last to first, so the FreeType face goes before the blob whose bytes
    // it reads.
    struct Face {
        Held<hb_blob_t, hb_blob_destroy> File;
        Held<hb_font_t, hb_font_destroy> Shaper;
        Held<FT_FaceRec, FT_Done_Face> Outlines; ///< Opened when first drawn.
    };

    FT_Face OutlinesOf(FontStyle style) {
        Face& face = Faces[static_cast<std::size_t>(style)];
        if (FT_Library library = nullptr; !FreeType && FT_Init_FreeType(&library) == 0)
            FreeType.reset(library);
        // FreeType does not copy the bytes: the blob must stay loaded and unchanged for as long as
        // the face is open.
        if (!face.Outlines) {
            unsigned length = 0;
            const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(face.File.get(), &length));
            FT_Face opened = nullptr;
            if (FT_New_Memory_Face(FreeType.get(), bytes, length, 0, &opened) != 0)
                throw std::runtime_error("FreeType cannot read the interface's font");
            face.Outlines.reset(opened);
        }
        return face.Outlines.get();
    }

    // Declared before the faces so that it is destroyed after them: closing the library first
    // would leave their release calls with dead handles.
    Held<FT_LibraryRec_, FT_Done_FreeType> FreeType;
    std::array<Face, FaceFiles.size()> Faces;
    Held<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
};

Fonts::Fonts(const std::filesystem::path& folder) : _libraries(std::make_unique<Libraries>()) {
    for (std::size_t i = 0; i < FaceFiles.size(); ++i) {
        const std::filesystem::path path = folder / FaceFiles[i];
        Libraries::Face& face = _libraries->Faces[i];
        face.File.reset(hb_blob_create_from_file(path.c_str()));
        const Held<hb_face_t, hb_face_destroy> tables(hb_face_create(face.File.get(), 0));
        // HarfBuzz answers a missing or unreadable file with an empty blob instead of null, so a
        // face without glyphs is the sign of failure.
        if (hb_face_get_glyph_count(tables.get()) == 0)
            throw std::runtime_error("Cannot read the font " + path.string());
        // The font takes its own reference to the face, so `tables` may let go at the end of each
        // round. Its scale stays at the default, font units, which `Shape` counts on.
        face.Shaper.reset(hb_font_create(tables.get()));
    }
}

// Defined here because `unique_ptr` needs the complete `Libraries` to delete it.
Fonts::~Fonts() = default;

bool Fonts::Has(char32_t character) const {
    return std::all_of(_libraries->Faces.begin(), _libraries->Faces.end(), [&](const Libraries::Face& face) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(face.Shaper.get(), character, &glyph) != 0;
    });
}

// The buffer is filled but not shaped, so `codepoint` still holds Unicode characters; after
// shaping it would hold glyph indices. An empty text passes.
bool Fonts::HasAll(std::string_view text) const {
    hb_buffer_t* buffer = _libraries->Buffer.get();
    FillBuffer(buffer, text);
    unsigned count = 0;
    const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer, &count);
    return std::all_of(characters, characters + count,
                       [&](const hb_glyph_info_t& info) { return info.codepoint == '\n' || Has(info.codepoint); });
}

void Fonts::Shape(std::string_view text, const Typeface& typeface, std::vector<Glyph>& glyphs) {
    hb_font_t* font = _libraries->Faces[static_cast<std::size_t>(StyleOf(typeface))].Shaper.get();
    hb_buffer_t* buffer = _libraries->Buffer.get();
    FillBuffer(buffer, text);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    // Inter's contextual forms would turn the "3X9" of a code into a product.
    const std::array features{Feature(HB_TAG('c', 'a', 'l', 't'), false)};
    hb_shape(font, buffer, features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Converts font units to panel units: at 2048 units per em and size 32, an advance of 1280
    // becomes 20.
    const float scale = typeface.Size / static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
    glyphs.clear();
    for (unsigned i = 0; i < count; ++i) {
        // A character may consist of several glyphs, and only its last one gets the spacing. The
        // last character of the text gets none, so a text's width does not end in a gap.
        const bool endsCharacter = i + 1 < count && infos[i + 1].cluster != infos[i].cluster;
        const float spacing = endsCharacter ? typeface.LetterSpacing : 0;
        glyphs.push_back({.Index = infos[i].codepoint,
                          .Cluster = infos[i].cluster,
                          .Advance = static_cast<float>(positions[i].x_advance) * scale + spacing,
                          .Offset = Vec2(positions[i].x_offset, -positions[i].y_offset) * scale});
    }
}

// The size is zeroed first, so each early return leaves a bitmap of zero width, which the atlas
// stores as a blank. A request size of 50 steps becomes 800 64ths, or 12.5 pixels; a resolution of
// 0 means 72 dpi, where a point is a pixel.
void Fonts::Rasterise(const GlyphRequest& request, GlyphBitmap& bitmap) {
    bitmap.Width = bitmap.Height = 0;
    FT_Face face = _libraries->OutlinesOf(request.Style);
    // Light hinting sharpens the horizontal strokes and leaves widths, which the layout relies on, alone.
    if (FT_Set_Char_Size(face, 0, request.Size * FixedPerStep, 0, 0) != 0 ||
        FT_Load_Glyph(face, request.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return;

    const FT_Pos spread = request.Spread * FixedPerStep;
    // Emboldening widens the outline by the whole strength and keeps its lower left in place. For
    // a spread of 6 steps it grows by 3 pixels, then the translation moves it back 1.5 left and
    // down, which leaves 1.5 on each side.
    if (spread > 0)
        FT_Outline_Embolden(&face->glyph->outline, 2 * spread);
    FT_Outline_Translate(&face->glyph->outline, request.Shift * FixedPerStep - spread, -spread);
    // Rendering fills this bitmap in the glyph slot, so its fields count only after the call
    // below.
    const FT_Bitmap& source = face->glyph->bitmap;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || source.width == 0)
        return;

    // One empty pixel all round keeps the edges soft when the glyph is drawn scaled or turned.
    const int blurRadius = (request.Blur + GlyphRequest::StepsPerPixel - 1) / GlyphRequest::StepsPerPixel;
    // A blur of 5 steps rounds up to 2 pixels and gives a margin of 3, so a glyph 10 pixels wide
    // gets a picture 16 wide.
    const int margin = blurRadius + 1;
    bitmap.Left = face->glyph->bitmap_left - margin;
    // FreeType measures the top upwards from the baseline, hence the sign: a top of 9 with a
    // margin of 3 gives -12.
    bitmap.Top = -face->glyph->bitmap_top - margin;
    bitmap.Width = static_cast<int>(source.width) + 2 * margin;
    bitmap.Height = static_cast<int>(source.rows) + 2 * margin;
    // Overwrites whatever a reused bitmap still holds; the blur needs the margin to be zero. Rows
    // are then copied one by one, as FreeType's pitch may exceed the width.
    bitmap.Coverage.assign(static_cast<std::size_t>(bitmap.Width) * bitmap.Height, 0);
    for (std::ptrdiff_t row = 0; row < source.rows; ++row)
        std::copy_n(source.buffer + row * source.pitch, source.width,
                    bitmap.Coverage.begin() + (row + margin) * bitmap.Width + margin);
    if (blurRadius > 0) {
        Blur(bitmap, blurRadius, 1);
        Blur(bitmap, blurRadius, bitmap.Width);
    }
}

}
