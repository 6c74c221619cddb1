#pragma once

#include "Engine/UI/Drawing/Mesher.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/Text/GlyphAtlas.h"

namespace Engine::UI {

class Element;
class ShapedText;

/// Turns a tree of elements into a draw list. It needs no graphics device.
class Canvas {
public:
    explicit Canvas(Fonts& fonts) : _glyphs(fonts) {}

    const DrawList& Draw(Element& root, Vec2 screenSize, float pixelsPerUnit);
    GlyphAtlas& Glyphs() { return _glyphs; }

    // For the content of the element being drawn, in its coordinates.

    void FillBox(const Rect& box, Vec2 radii, Color color);
    void DrawText(const ShapedText& text, const TextLook& look, const Rect& box);
    void PushClip(const Rect& box, Vec2 radii);
    void PopClip() { _mesher.PopClip(); }

private:
    struct Placement {
        Affine ToPixels;
        float Opacity = 1;
    };

    /// One of the passes over a text: its shadow, its outline or its letters.
    struct TextLayer {
        Color Paint;
        Vec2 Offset{0, 0};
        float Spread = 0;
        float Blur = 0;
    };

    void DrawElement(Element& element, const Placement& parent);
    void DrawOwnBox(const Element& element);
    void DrawBorder(const Rect& box, Vec2 radii, float width, Color color);
    void DrawPicture(const Rect& box, const Sprite& sprite, Color tint);
    void DrawTextLayer(const ShapedText& text, TextAlign anchor, const Rect& box, const TextLayer& layer);

    /// Neither turned nor scaled, so that edges and baselines can be put on whole pixels.
    bool IsCrisp() const;
    /// The box moved by less than a pixel so that it is drawn sharp.
    Rect Snapped(const Rect& box, bool keepsSize) const;
    int SegmentsFor(Vec2 radii) const;

    GlyphAtlas _glyphs;
    Mesher _mesher;
    Painter _painter{_mesher};
    float _pixelsPerUnit = 1;
    Placement _current;
    Outline _outer, _inner;
};

}
