/*
 * Gathers plain and textured polygons into one list of triangles and batches, cutting them to the
 * current clips on the way. `Begin` has to come first: it empties the list and lays down the
 * screen as the lowest clip, which `ClipBounds` counts on. A shape first gets a batch, then goes
 * through `AddClipped` for the rectangle and `AddRoundClipped` for the outlines, until
 * `Triangulate` writes it out. Only the bands that no clip cuts are written directly, by
 * `AddBand`.
 */
#include "Engine/UI/Drawing/Mesher.h"

#include "Engine/UI/Text/GlyphAtlas.h"

namespace Engine::UI {

namespace {

using Shading = DrawList::Shading;

/// A soft edge fades over one pixel, half of it on each side of the true edge.
constexpr float HalfPixel = 0.5f;
/// From this many pixels on, a plain shape is worth a draw call of its own with a cheaper shader.
constexpr float LargeArea = 20000;

// Aimed at the atlas's solid coordinate, a plain vertex can join a batch of glyphs without
// breaking it up.
DrawList::Vertex Solid(Vec2 position, Color paint) {
    return {position, Vec2(GlyphAtlas::SolidCoordinate), paint};
}

Rect BoundsOf(std::span<const DrawList::Vertex> polygon) {
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const DrawList::Vertex& vertex : polygon) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return Rect::FromCorners(min, max);
}

/// The unit vector across the line from `from` to `to`, on the side of `hint`. Zero when the points coincide.
Vec2 Across(Vec2 from, Vec2 to, Vec2 hint) {
    constexpr float ShortestSquared = 1e-3f;
    const Vec2 normal(to.y - from.y, from.x - to.x);
    if (LengthSquared(normal) < ShortestSquared)
        return {0, 0};
    // `hint` settles the side, so it does not matter which way round an outline runs.
    return Normalized(glm::dot(normal, hint) < 0 ? -normal : normal);
}

}

// All four channels are scaled together: an alpha of 0.5 at an opacity of 0.5 leaves a quarter of
// the linear colour and an alpha of 0.25.
Color ToPaint(Color color, float opacity) {
    return color.Linear().WithAlpha(1) * Clamp01(color.A * opacity);
}

void Mesher::Begin(Vec2 screenSize) {
    _list.Vertices.clear();
    _list.Indices.clear();
    _list.Batches.clear();
    _clipCount = 0;
    PushClip(Rect::FromCorners({0, 0}, screenSize), {}, {});
}

void Mesher::PushClip(const Rect& bounds, const Outline& outline, const std::array<Rect, 2>& untouched) {
    // Narrowed by the clip below, so that the top clip alone answers for all the rectangles.
    // Outlines are not merged like this and are cut by one at a time.
    const Rect visible = _clipCount > 0 ? bounds.Intersection(ClipBounds()) : bounds;
    if (_clipCount == _clips.size())
        _clips.emplace_back();
    Clip& clip = _clips[_clipCount++];
    clip.Bounds = visible;
    clip.Edge = outline;
    clip.Untouched = untouched;
}

void Mesher::Fill(std::span<const Vec2> polygon, Color paint) {
    _shape.clear();
    for (const Vec2& point : polygon)
        _shape.push_back(Solid(point, paint));
    AddPlain(_shape);
}

// The body stops half a pixel inside the edge and the band fades out half a pixel outside it, so
// the true edge gets half the paint.
void Mesher::Fill(const Outline& outline, Color paint) {
    _shape.resize(outline.size());
    _rim.resize(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        _shape[i] = Solid(outline[i].Moved(-HalfPixel), paint);
        _rim[i] = Solid(outline[i].Moved(HalfPixel), Color::Clear());
    }
    AddPlain(_shape);
    AddBand(_shape, _rim);
}

// Points are paired by index, so both outlines need the same count and order. A border 3 pixels
// wide gets a solid core of 2 and a one-pixel fade centred on each edge.
void Mesher::Ring(const Outline& outer, const Outline& inner, Color paint) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        const std::array core{outer[i].Moved(-HalfPixel), outer[next].Moved(-HalfPixel), inner[next].Moved(HalfPixel),
                              inner[i].Moved(HalfPixel)};
        Fill(core, paint);
        Fade(core[0], core[1], outer[next].Moved(HalfPixel), outer[i].Moved(HalfPixel), paint);
        Fade(core[3], core[2], inner[next].Moved(-HalfPixel), inner[i].Moved(-HalfPixel), paint);
    }
}

void Mesher::Fade(Vec2 solidFrom, Vec2 solidTo, Vec2 clearTo, Vec2 clearFrom, Color paint) {
    AddPlain(std::array{Solid(solidFrom, paint), Solid(solidTo, paint), Solid(clearTo, Color::Clear()),
                        Solid(clearFrom, Color::Clear())});
}

void Mesher::Textured(const Rect& box, const Affine& toPixels, const Rect& uv, const Sprite* sprite, Color paint) {
    auto corner = [&](Vec2 shares) {
        return Vertex{toPixels.Point(box.Min() + shares * box.Size()), uv.Min() + shares * uv.Size(), paint};
    };
    UseBatch(sprite ? Shading::Picture : Shading::Glyphs, sprite);
    if (sprite) {
        // Quads in a row with the same sprite share a batch, which keeps the largest width: 100
        // units under an axis of length 2 count as 200 pixels.
        float& widest = _list.Batches.back().PictureWidth;
        widest = std::max(widest, box.Width * glm::length(toPixels.AxisX));
    }
    AddClipped(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Mesher::AddPlain(std::span<const Vertex> polygon) {
    const Rect visible = BoundsOf(polygon).Intersection(ClipBounds());
    if (visible.Width <= 0 || visible.Height <= 0)
        return;
    if (visible.Width * visible.Height >= LargeArea) {
        // An outline fades the paint near its edge, so under one even an opaque shape is blended,
        // whether or not the outline reaches it.
        const bool isSoftClipped =
            std::any_of(_clips.data(), _clips.data() + _clipCount, [](const Clip& clip) { return !clip.Edge.empty(); });
        const bool isOpaque =
            std::all_of(polygon.begin(), polygon.end(), [](const Vertex& vertex) { return vertex.Paint.A >= 1; });
        UseBatch(isOpaque && !isSoftClipped ? Shading::Opaque : Shading::Plain, nullptr);
    } else {
        UseBlendedBatch();
    }
    AddClipped(polygon);
}

void Mesher::AddBand(std::span<const Vertex> inner, std::span<const Vertex> outer) {
    const Rect bounds = BoundsOf(outer);
    if (!bounds.Overlaps(ClipBounds()))
        return;
    UseBlendedBatch();
    const auto count = static_cast<std::uint32_t>(inner.size());
    if (!ClipBounds().Contains(bounds) || RoundClipsOver(bounds, _clipCount) > 0) {
        // Starting from the last corner closes the loop: 4 corners give the pairs 3-0, 0-1, 1-2
        // and 2-3.
        for (std::uint32_t from = count - 1, to = 0; to < count; from = to++)
            AddClipped(std::array{inner[from], inner[to], outer[to], outer[from]});
        return;
    }

    // Most bands are whole, and their pieces then share their corners.
    const auto in = static_cast<std::uint32_t>(_list.Vertices.size());
    const std::uint32_t out = in + count;
    _list.Vertices.insert(_list.Vertices.end(), inner.begin(), inner.end());
    _list.Vertices.insert(_list.Vertices.end(), outer.begin(), outer.end());
    for (std::uint32_t from = count - 1, to = 0; to < count; from = to++) {
        AddTriangle(in + from, in + to, out + to);
        AddTriangle(out + to, out + from, in + from);
    }
}

void Mesher::UseBlendedBatch() {
    if (_list.Batches.empty() || _list.Batches.back().Kind != Shading::Plain)
        UseBatch(Shading::Glyphs, nullptr);
}

void Mesher::UseBatch(Shading kind, const Sprite* sprite) {
    std::vector<DrawList::Batch>& batches = _list.Batches;
    // A batch whose shapes were all clipped away is dropped first, so glyphs, a hidden picture and
    // more glyphs still make one batch.
    if (!batches.empty() && batches.back().IndexCount == 0)
        batches.pop_back();
    if (batches.empty() || batches.back().Kind != kind || batches.back().Picture != sprite)
        batches.push_back({kind, sprite, _list.Indices.size(), 0});
}

void Mesher::AddClipped(std::span<const Vertex> polygon) {
    const Rect& clip = ClipBounds();
    if (const Rect bounds = BoundsOf(polygon); !clip.Contains(bounds)) {
        if (!clip.Overlaps(bounds))
            return;
        _boxed.assign(polygon.begin(), polygon.end());
        Cut(_boxed, clip.Min(), {-1, 0});
        Cut(_boxed, clip.Min(), {0, -1});
        Cut(_boxed, clip.Max(), {1, 0});
        Cut(_boxed, clip.Max(), {0, 1});
        // Only now, as the cuts may have reallocated `_boxed`.
        polygon = _boxed;
    }
    AddRoundClipped(polygon, _clipCount);
}

// Looks from the top clip down and stops at the first that may cut. Those below it are not
// examined yet.
std::size_t Mesher::RoundClipsOver(const Rect& bounds, std::size_t clipCount) const {
    auto cuts = [&](const Clip& clip) {
        return !clip.Edge.empty() && !clip.Untouched[0].Contains(bounds) && !clip.Untouched[1].Contains(bounds);
    };
    while (clipCount > 0 && !cuts(_clips[clipCount - 1]))
        --clipCount;
    return clipCount;
}

// Deals with the topmost clip that matters and passes the pieces down to the rest. Each clip has
// its own `Piece`, so the calls below do not overwrite the one in use here.
void Mesher::AddRoundClipped(std::span<const Vertex> polygon, std::size_t clipCount) {
    if (polygon.size() < 3)
        return;
    clipCount = RoundClipsOver(BoundsOf(polygon), clipCount);
    if (clipCount == 0)
        return Triangulate(polygon);

    // The shape falls into what lies well inside the outline, and a sliver under each piece of its soft edge.
    Clip& clip = _clips[clipCount - 1];
    auto forEachSide = [&](auto visit) {
        for (std::size_t i = 0; i < clip.Edge.size(); ++i) {
            const EdgePoint& from = clip.Edge[i];
            const EdgePoint& to = clip.Edge[(i + 1) % clip.Edge.size()];
            // Points less than about 0.03 pixels apart give no direction, and their side is
            // skipped.
            const Vec2 outward = Across(from.Moved(-HalfPixel), to.Moved(-HalfPixel), from.Normal + to.Normal);
            if (outward != Vec2(0, 0))
                visit(from, to, outward);
        }
    };

    clip.Piece.assign(polygon.begin(), polygon.end());
    forEachSide([&](const EdgePoint& from, const EdgePoint&, Vec2 outward) {
        Cut(clip.Piece, from.Moved(-HalfPixel), outward);
    });
    AddRoundClipped(clip.Piece, clipCount - 1);

    forEachSide([&](const EdgePoint& from, const EdgePoint& to, Vec2 outward) {
        const Vec2 start = from.Moved(-HalfPixel);
        const Vec2 forward = to.Moved(-HalfPixel) - start;
        // Each sliver starts again from the whole shape and is held between the inner line and a
        // parallel one a pixel farther out.
        clip.Piece.assign(polygon.begin(), polygon.end());
        Cut(clip.Piece, start, -outward);
        Cut(clip.Piece, start + outward, outward);
        // Neighbouring slivers are cut along the same normal where they meet, so they do not
        // overlap there.
        Cut(clip.Piece, from.Position, Across(from.Position, from.Moved(1), -forward));
        Cut(clip.Piece, to.Position, Across(to.Position, to.Moved(1), forward));
        // The paint is whole on the inner line, half at the true edge and gone one pixel out.
        for (Vertex& vertex : clip.Piece)
            vertex.Paint = vertex.Paint * Clamp01(1 - glm::dot(vertex.Position - start, outward));
        AddRoundClipped(clip.Piece, clipCount - 1);
    });
}

// Walks round the polygon, keeping corners on the near side or on the line and adding one where a
// side crosses it. Distances of -1 and 3 put the crossing at a share of 0.25. Texture coordinates
// and paint are interpolated too, so pictures and fades do not shift.
void Mesher::Cut(Polygon& polygon, Vec2 point, Vec2 normal) {
    auto beyond = [&](const Vertex& vertex) { return glm::dot(vertex.Position - point, normal); };
    _cut.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[i + 1 < polygon.size() ? i + 1 : 0];
        if (beyond(from) <= 0)
            _cut.push_back(from);
        if (beyond(from) * beyond(to) < 0) {
            const float share = beyond(from) / (beyond(from) - beyond(to));
            _cut.push_back({Lerp(from.Position, to.Position, share), Lerp(from.Uv, to.Uv, share),
                            Lerp(from.Paint, to.Paint, share)});
        }
    }
    polygon = _cut;
}

void Mesher::Triangulate(std::span<const Vertex> polygon) {
    const auto base = static_cast<std::uint32_t>(_list.Vertices.size());
    const auto count = static_cast<std::uint32_t>(polygon.size());
    _list.Vertices.insert(_list.Vertices.end(), polygon.begin(), polygon.end());
    // Lopping off every other corner, again and again, gives a few large triangles where a fan gives many slivers.
    for (std::uint32_t stride = 1; 2 * stride < count; stride *= 2) {
        // With 8 corners the first round cuts off 1, 3, 5 and 7, and the second adds 0-2-4 and
        // 4-6-0, six triangles in all. A `last` past the end wraps to corner 0.
        for (std::uint32_t i = 0; i + stride < count; i += 2 * stride) {
            const std::uint32_t last = i + 2 * stride < count ? i + 2 * stride : 0;
            AddTriangle(base + i, base + i + stride, base + last);
        }
    }
}

// Needs a batch to be chosen already. Indices are appended only here, and a new batch starts at
// their end, so each batch is one unbroken run.
void Mesher::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    _list.Indices.push_back(first);
    _list.Indices.push_back(second);
    _list.Indices.push_back(third);
    _list.Batches.back().IndexCount += 3;
}

}
