/*
 * Walks a tree of elements and turns it into one draw list, parents before their children.
 * `_current` holds the placement and opacity of the element being drawn, and the drawing methods
 * read it rather than take it as an argument. While that placement is crisp, meaning unrotated and
 * at the panel's own scale, boxes and glyphs are snapped to whole pixels; otherwise they are drawn
 * where they fall. `_outer` and `_inner` are scratch outlines that the next shape overwrites.
 */
#include "Engine/UI/Drawing/Canvas.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/Text/ShapedText.h"

namespace Engine::UI {

namespace {

constexpr float FaintestOpacity = 1.0f / 512;
/// How far outside its box, in panel units, an element may still draw: accents, shadows.
constexpr float Overhang = 32;

/// Text that is being scaled is rasterised at this many sizes per doubling, and stretched the rest of the way.
constexpr float SizesPerOctave = 4;
/// Sizes in pixels. Above the first, a whole pixel is fine enough a place for a glyph; above the second it is
/// stretched.
constexpr float LargestShiftedText = 32;
constexpr float LargestRasterisedText = 256;

// Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a shape rounds alike wherever it
// lies.
Vec2 Round(Vec2 point) {
    return glm::floor(point + 0.5f);
}

// Whole steps let nearly equal sizes and shifts share a glyph. If a pixel had 4 steps, 10.3 pixels
// would become 41.
int ToSteps(float pixels) {
    return RoundToInt(pixels * GlyphRequest::StepsPerPixel);
}

// A box of 40 by 20 with radii of 30 gets (20, 10). Radii that went negative when a border was
// taken off become 0, a square corner.
Vec2 FitRadii(Vec2 radii, const Rect& box) {
    return glm::max(glm::min(radii, box.Size() / 2.0f), 0.0f);
}

/// In linear light, the little that shows of a pale box through dimmed dark letters washes them out: they dim later.
float LetterOpacity(Color letters, float opacity) {
    constexpr float BrightestDark = 0.25f;
    constexpr float Delay = 4;
    const bool isDark = std::max({letters.R, letters.G, letters.B}) <= BrightestDark;
    // Black letters at opacity 0.5 are drawn at 1 - 0.5^4, about 0.94; both curves meet at 0 and
    // at 1.
    return isDark ? 1 - std::pow(1 - opacity, Delay) : opacity;
}

/// The shares of the free room that go to the left of a text and above it.
Vec2 SharesOf(TextAlign anchor) {
    switch (anchor) {
    case TextAlign::MiddleLeft: return {0, 0.5f};
    case TextAlign::MiddleCenter: return {0.5f, 0.5f};
    case TextAlign::MiddleRight: return {1, 0.5f};
    case TextAlign::TopLeft: break;
    }
    return {0, 0};
}

}

const DrawList& Canvas::Draw(Element& root, Vec2 screenSize, float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    auto drawAll = [&] {
        _mesher.Begin(screenSize);
        DrawElement(root, {.ToPixels = {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, {0, 0}}});
    };
    drawAll();
    // Clearing the atlas drops glyphs that the list already refers to, so the whole frame is drawn
    // anew. Painters and `DrawContent` may therefore run twice in one call.
    if (_glyphs.IsFull()) {
        _glyphs.Clear();
        drawAll();
    }
    return _mesher.List();
}

void Canvas::DrawElement(Element& element, const Placement& parent) {
    const float opacity = parent.Opacity * Clamp01(element.CurrentOpacity());
    // Opacity is a product of factors of at most 1, so no descendant can be more visible than
    // this, and the whole branch is skipped.
    if (!element.IsDisplayed() || opacity < FaintestOpacity)
        return;
    const Look& look = element.GetLook();
    _current = {parent.ToPixels * element.ToParent(), opacity};
    // Written as a negation so that NaN is turned away along with zero.
    if (!(_current.ToPixels.Magnification() > 0))
        return;
    if (IsCrisp()) {
        // Moving by whole pixels keeps the parts of a scrolling list from trembling against one another.
        const Vec2 shift = look.Translation * _pixelsPerUnit;
        _current.ToPixels.Origin += Round(shift) - shift;
    }

    const bool isInSight = element.OwnBox().Grown(Overhang).Mapped(_current.ToPixels).Overlaps(_mesher.ClipBounds());
    if (isInSight) {
        DrawOwnBox(element);
        element.DrawContent(*this);
    } else if (look.Clips) {
        // Children cannot show outside a clip that is itself out of sight. Without a clip they may
        // reach back into view, so the walk goes on.
        return;
    }
    // Painted over the element's own content and under its children, before its clip applies. A
    // painter that throws is logged, and the children are still drawn.
    if (element._paint) {
        _painter.Reset(_current.ToPixels, opacity);
        try {
            element._paint(_painter);
        } catch (...) {
            Log::Exception(std::current_exception(), "the painter of an element");
        }
    }

    // Drawing a child overwrites `_current`, so the siblings after it need this copy.
    const Placement own = _current;
    if (look.Clips)
        PushClip(element.InnerBox(), element.CornerRadii() - element.GetStyle().Border);
    for (const auto& child : element.Children())
        DrawElement(*child, own);
    if (look.Clips)
        PopClip();
}

void Canvas::DrawOwnBox(const Element& element) {
    const Look& look = element.GetLook();
    const Rect box = element.OwnBox();
    FillBox(box, element.CornerRadii(), look.Background);
    if (look.Picture)
        DrawPicture(box, *look.Picture, look.Tint);
    if (element.GetStyle().Border > 0 && look.BorderColor.A > 0)
        DrawBorder(box, element.CornerRadii(), element.GetStyle().Border, look.BorderColor);
}

void Canvas::FillBox(const Rect& box, Vec2 radii, Color color) {
    if (color.A <= 0 || box.Width <= 0 || box.Height <= 0)
        return;
    const int segments = SegmentsFor(radii);
    // Rounded boxes keep their size when snapped, square ones keep their shared edges.
    const Rect snapped = Snapped(box, segments > 0);
    const Color paint = ToPaint(color, _current.Opacity);
    TraceBox(snapped, FitRadii(radii, snapped), segments, _current.ToPixels, _outer);
    // A crisp square box has its edges on whole pixels, so its four corner positions are enough.
    if (segments == 0 && IsCrisp())
        _mesher.Fill(std::array{_outer[0].Position, _outer[1].Position, _outer[2].Position, _outer[3].Position}, paint);
    else
        _mesher.Fill(_outer, paint);
}

void Canvas::DrawBorder(const Rect& box, Vec2 radii, float width, Color color) {
    // A border thinner than a pixel is drawn a pixel wide, and fainter.
    const float drawnWidth = std::max(width, 1 / _current.ToPixels.Magnification());
    const int segments = SegmentsFor(radii);
    const Rect outer = Snapped(box, segments > 0);
    const Rect inner = outer.Grown(-drawnWidth);
    radii = FitRadii(radii, outer);
    TraceBox(outer, radii, segments, _current.ToPixels, _outer);
    // The inner radii shrink by the width, so the ring stays equally thick around the corners.
    TraceBox(inner, FitRadii(radii - drawnWidth, inner), segments, _current.ToPixels, _inner);
    _mesher.Ring(_outer, _inner, ToPaint(color, _current.Opacity * width / drawnWidth));
}

void Canvas::DrawPicture(const Rect& box, const Sprite& sprite, Color tint) {
    // The smaller ratio keeps the proportions: a 64 by 32 sprite in a 100 by 100 box is drawn 100
    // by 50, centred.
    const Vec2 fit = box.Size() / sprite.Size();
    const Rect upsideDown{0, 1, 1, -1};
    _mesher.Textured(Rect::Around(box.Center(), sprite.Size() * std::min(fit.x, fit.y)), _current.ToPixels, upsideDown,
                     &sprite, ToPaint(tint, _current.Opacity));
}

void Canvas::PushClip(const Rect& box, Vec2 radii) {
    const int segments = SegmentsFor(radii);
    const Rect snapped = Snapped(box, false);
    const Rect bounds = snapped.Mapped(_current.ToPixels);
    radii = FitRadii(radii, snapped);

    // Two bands that cross and leave out the corner squares, so what lies within either does not
    // meet the rounding. For bounds of 100 by 60 and corners of 10 they are 80 by 61 and 101 by
    // 40. They stay empty when the placement is not crisp.
    std::array<Rect, 2> untouched{};
    if (IsCrisp()) {
        const Vec2 corner = radii * _pixelsPerUnit;
        untouched = {Rect::Around(bounds.Center(), bounds.Size() - Vec2(2 * corner.x, -1)),
                     Rect::Around(bounds.Center(), bounds.Size() - Vec2(-1, 2 * corner.y))};
    }
    // The outline stays empty for a crisp clip with square corners, as the bounds alone describe
    // it.
    _outer.clear();
    if (segments > 0 || !IsCrisp())
        TraceBox(snapped, radii, segments, _current.ToPixels, _outer);
    _mesher.PushClip(bounds, _outer, untouched);
}

void Canvas::DrawText(const ShapedText& text, const TextLook& look, const Rect& box) {
    // From back to front: shadow, outline, letters. The shadow is spread by the outline's width,
    // so that it belongs to the outlined letters. A layer with no alpha costs nothing.
    const float opacity = _current.Opacity;
    DrawTextLayer(text, look.Anchor, box,
                  {ToPaint(look.ShadowColor, opacity), look.ShadowOffset, look.OutlineWidth, look.ShadowBlur});
    DrawTextLayer(text, look.Anchor, box, {.Paint = ToPaint(look.OutlineColor, opacity), .Spread = look.OutlineWidth});
    DrawTextLayer(text, look.Anchor, box, {.Paint = ToPaint(look.Fill, LetterOpacity(look.Fill, opacity))});
}

void Canvas::DrawTextLayer(const ShapedText& text, TextAlign anchor, const Rect& box, const TextLayer& layer) {
    if (layer.Paint.A <= 0)
        return;
    const Typeface& typeface = text.GetTypeface();
    const Affine& toPixels = _current.ToPixels;
    // Text that grows smoothly would otherwise need new glyphs at each size. At 1.5 times the
    // panel's scale, log2 gives 0.585, or 2.34 quarter octaves, rounded to 2: the glyphs are made
    // at 1.41 times, and stretched by the remaining 1.06.
    const float octaves = std::round(std::log2(toPixels.Magnification() / _pixelsPerUnit) * SizesPerOctave);
    const float density =
        std::min(_pixelsPerUnit * std::exp2(octaves / SizesPerOctave), LargestRasterisedText / typeface.Size);
    const bool snaps = IsCrisp();
    const bool shifts = typeface.Size * density <= LargestShiftedText;
    GlyphRequest request{.Style = StyleOf(typeface),
                         .Size = ToSteps(typeface.Size * density),
                         .Spread = ToSteps(layer.Spread * density),
                         .Blur = ToSteps(layer.Blur * density)};

    const Vec2 shares = SharesOf(anchor);
    // A text taller than its box has negative room, so when centred it overflows equally above and
    // below.
    float top = box.Y + (box.Height - text.Size().y) * shares.y;
    for (const ShapedText::Line& line : text.Lines()) {
        Vec2 pen =
            layer.Offset + Vec2(box.X + (box.Width - line.Width) * shares.x, top + typeface.Size * Fonts::Ascent);
        top += text.LineHeight();
        for (const Glyph& glyph : text.GlyphsOf(line)) {
            Vec2 origin = toPixels.Point(pen + glyph.Offset);
            pen.x += glyph.Advance;
            if (snaps) {
                // Rounded to a step before the whole pixel is split off, so that the shift stays
                // below one pixel. With 4 steps, 10.3 becomes pixel 10 and shift 1, and 10.95
                // becomes pixel 11 and shift 0.
                const float x =
                    shifts ? static_cast<float>(ToSteps(origin.x)) / GlyphRequest::StepsPerPixel : Round(origin).x;
                origin = {std::floor(x), Round(origin).y};
                request.Shift = ToSteps(x - origin.x);
            }
            request.Index = glyph.Index;
            // Atlas entries are measured in rasterised pixels; dividing the axes by the density
            // brings them back to panel units. An entry without width adds nothing.
            if (const GlyphAtlas::Entry entry = _glyphs.Find(request); entry.Pixels.Width > 0)
                _mesher.Textured(entry.Pixels, {toPixels.AxisX / density, toPixels.AxisY / density, origin}, entry.Uv,
                                 nullptr, layer.Paint);
        }
    }
}

bool Canvas::IsCrisp() const {
    // Compared exactly: even a slight turn or scale ends the snapping, so that an animation moves
    // smoothly.
    return _current.ToPixels.AxisX == Vec2(_pixelsPerUnit, 0) && _current.ToPixels.AxisY == Vec2(0, _pixelsPerUnit);
}

// Square boxes snap each edge, so that neighbours still meet; round ones keep their size, so that discs stay discs.
Rect Canvas::Snapped(const Rect& box, bool keepsSize) const {
    if (!IsCrisp())
        return box;
    // Neighbours that meet on a half pixel reach it by different sums, and must still round the same way.
    constexpr float Bias = 0.013f;
    const Affine& toPixels = _current.ToPixels;
    // Sums of 10.4999 and 10.5001 both pass 10.5 with the bias, and both round to 11.
    const Vec2 min = Round(toPixels.Point(box.Min()) + Bias);
    // From 0.4 to 10.8 pixels, a square box becomes 0 to 11, while a round one keeps its rounded
    // size of 10.
    const Vec2 max = keepsSize ? min + Round(box.Size() * _pixelsPerUnit) : Round(toPixels.Point(box.Max()) + Bias);
    // Back in panel units, so that `ToPixels` lands the corners on the whole pixels chosen above.
    return Rect::FromCorners((min - toPixels.Origin) / _pixelsPerUnit, (max - toPixels.Origin) / _pixelsPerUnit);
}

int Canvas::SegmentsFor(Vec2 radii) const {
    // Measured in pixels, so the same corner can get another count when it is scaled.
    return QuarterSegments(std::max(radii.x, radii.y) * _current.ToPixels.Magnification());
}

}
