#pragma once

#include "Engine/UI/Drawing/DrawList.h"
#include "Engine/UI/Drawing/Outline.h"

#include <array>
#include <span>

namespace Engine::UI {

/// An sRGB colour as vertices carry it.
Color ToPaint(Color color, float opacity);

/// Turns convex shapes, given in pixels, into the triangles of a draw list. Clipping is done here too, by cutting the
/// shapes, so that it never splits a batch.
class Mesher {
public:
    /// Empties the list.
    void Begin(Vec2 screenSize);
    const DrawList& List() const { return _list; }

    /// With hard edges.
    void Fill(std::span<const Vec2> polygon, Color paint);
    /// With a soft edge.
    void Fill(const Outline& outline, Color paint);
    /// The band between two outlines of as many points, soft on both sides.
    void Ring(const Outline& outer, const Outline& inner, Color paint);
    /// A strip that fades from `paint` along its first side to nothing along the opposite one.
    void Fade(Vec2 solidFrom, Vec2 solidTo, Vec2 clearTo, Vec2 clearFrom, Color paint);
    /// The `uv` part of a sprite, or of the glyph atlas when there is none, stretched over `box`.
    void Textured(const Rect& box, const Affine& toPixels, const Rect& uv, const Sprite* sprite, Color paint);

    /// Keeps what follows inside `bounds` and, unless it is empty, inside `outline` too, until `PopClip`.
    /// The outline leaves the rectangles of `untouched` whole, which spares most shapes the cutting.
    void PushClip(const Rect& bounds, const Outline& outline, const std::array<Rect, 2>& untouched);
    void PopClip() { --_clipCount; }
    /// Nothing shows outside this.
    const Rect& ClipBounds() const { return _clips[_clipCount - 1].Bounds; }

private:
    using Vertex = DrawList::Vertex;
    using Polygon = std::vector<Vertex>;

    struct Clip {
        Rect Bounds;
        Outline Edge;
        std::array<Rect, 2> Untouched;
        Polygon Piece; ///< What is left of the shape being cut.
    };

    void AddPlain(std::span<const Vertex> polygon);
    /// The quadrilaterals between two loops of as many corners.
    void AddBand(std::span<const Vertex> inner, std::span<const Vertex> outer);
    /// Small plain shapes go on with a plain batch, or else join the text's.
    void UseBlendedBatch();
    void UseBatch(DrawList::Shading kind, const Sprite* sprite);
    void AddClipped(std::span<const Vertex> polygon);
    /// Of the first `clipCount` clips, the count up to the last whose outline may cut into `bounds`.
    std::size_t RoundClipsOver(const Rect& bounds, std::size_t clipCount) const;
    /// Cuts by the outlines of the first `clipCount` clips.
    void AddRoundClipped(std::span<const Vertex> polygon, std::size_t clipCount);
    /// Keeps the side of the line through `point` that `normal` points away from.
    void Cut(Polygon& polygon, Vec2 point, Vec2 normal);
    void Triangulate(std::span<const Vertex> polygon);
    void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);

    DrawList _list;
    std::vector<Clip> _clips; // never shrinks, so that their buffers are reused
    std::size_t _clipCount = 0;
    Polygon _shape, _rim, _boxed, _cut;
};

}
