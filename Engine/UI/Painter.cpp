/*
 * Collects a path and turns it into polygons for a mesher, all in pixels. Points are converted as
 * they are added, so `Reset` has to set the transform before the path begins, while the line width
 * is scaled only when stroking. A stroke is one outline per segment; a fill goes from sides to
 * levels to bands, and then fades the edges. Neither clears the path, so the same one can be
 * filled and then stroked.
 */
#include "Engine/UI/Painter.h"

#include "Engine/UI/Drawing/Mesher.h"

namespace Engine::UI {

namespace {

Vec2 Perpendicular(Vec2 direction) {
    return {direction.y, -direction.x};
}

}

void Painter::Reset(const Affine& toPixels, float opacity) {
    _toPixels = toPixels;
    _opacity = opacity;
    _strokeColor = _fillColor = Color::Black();
    _lineWidth = 1;
    _lineCap = LineCap::Butt;
    BeginPath();
}

void Painter::BeginPath() {
    _points.clear();
    _contours.clear();
}

void Painter::MoveTo(Vec2 point) {
    // `First` is read before the point is pushed, which makes it that point's index. Every contour
    // thus holds at least one point.
    _contours.push_back({.First = _points.size(), .Count = 1});
    _points.push_back(_toPixels.Point(point));
}

void Painter::LineTo(Vec2 point) {
    if (_contours.empty())
        return MoveTo(point);
    ++_contours.back().Count;
    _points.push_back(_toPixels.Point(point));
}

void Painter::ClosePath() {
    // Only `Stroke` looks at this flag; filling joins the last point to the first in any case.
    if (!_contours.empty())
        _contours.back().IsClosed = true;
}

std::span<const Vec2> Painter::PointsOf(const Contour& contour) const {
    return std::span(_points).subspan(contour.First, contour.Count);
}

void Painter::Stroke() {
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float width = _lineWidth * _toPixels.Magnification();
    const float radius = std::max(width, 1.0f) / 2;
    // At 0.25 pixels the radius is 0.5 and the opacity is multiplied by 0.25; at 3 pixels these
    // are 1.5 and 1.
    const Color paint = ToPaint(_strokeColor, _opacity * std::min(width, 1.0f));
    // An even number of steps puts one direction exactly on the quarter turn, the tip of the round
    // end.
    const int steps = 2 * std::max(QuarterSegments(radius), 1);
    _halfTurn.clear();
    for (int i = 0; i <= steps; ++i)
        _halfTurn.push_back(Direction(Pi * static_cast<float>(i) / static_cast<float>(steps)));

    for (const Contour& contour : _contours) {
        const std::span<const Vec2> points = PointsOf(contour);
        const bool roundEnds = contour.IsClosed || _lineCap == LineCap::Round;
        // Four points make four segments when closed, the last leading back to the first, and
        // three when open. A single open point makes none; a closed one makes a segment of no
        // length, drawn as a dot.
        const std::size_t segments = contour.IsClosed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % points.size()];
            // Coinciding points have no direction, and normalizing a zero vector would divide by
            // zero.
            const Vec2 along = from == to ? Vec2(1, 0) : glm::normalize(to - from);
            _outline.clear();
            // Inner ends are round whatever the cap, so that neighbouring segments overlap into a
            // join. The second end is traced with the opposite direction, which carries the
            // outline on around the segment instead of crossing it.
            TraceEnd(to, along, radius, roundEnds || i + 1 < segments);
            TraceEnd(from, -along, radius, roundEnds || i > 0);
            _mesher.Fill(_outline, paint);
        }
    }
}

void Painter::TraceEnd(Vec2 end, Vec2 outward, float radius, bool isRound) {
    const Vec2 side = Perpendicular(outward);
    if (!isRound) {
        // The sum is left longer than 1 on purpose: it reaches one unit along the normal of each
        // of the two edges that meet in the corner.
        _outline.push_back({end + side * radius, outward + side});
        _outline.push_back({end - side * radius, outward - side});
        return;
    }
    for (const Vec2& turn : _halfTurn) {
        const Vec2 normal = side * turn.x + outward * turn.y;
        _outline.push_back({end + normal * radius, normal});
    }
}

// The shape is cut into horizontal bands within which no side ends or crosses another: each band is then a few
// trapezoids, whatever the path.
void Painter::Fill() {
    const Color paint = ToPaint(_fillColor, _opacity);
    CollectSides();
    CollectLevels();
    for (std::size_t i = 1; i < _levels.size(); ++i)
        FillBand(_levels[i - 1], _levels[i], paint);
    for (const Contour& contour : _contours)
        SoftenEdge(PointsOf(contour), paint);
}

// Turns every side to run downwards and remembers its original sense as 1 or -1. Horizontal sides
// are left out: they bound no band sideways, and `XAt` would divide by zero on them.
void Painter::CollectSides() {
    _sides.clear();
    for (const Contour& contour : _contours) {
        const std::span<const Vec2> points = PointsOf(contour);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % points.size()];
            if (from.y < to.y)
                _sides.push_back({from, to, 1});
            else if (from.y > to.y)
                _sides.push_back({to, from, -1});
        }
    }
}

// Gathers the heights at which the order of the sides may change: their ends and their crossings.
// Each pair is compared once, so the work grows with the square of the number of sides.
void Painter::CollectLevels() {
    _levels.clear();
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        const Side& side = _sides[i];
        _levels.insert(_levels.end(), {side.Top.y, side.Bottom.y});
        for (const Side& other : std::span(_sides).first(i)) {
            const float top = std::max(side.Top.y, other.Top.y);
            const float bottom = std::min(side.Bottom.y, other.Bottom.y);
            const float gapAbove = side.XAt(top) - other.XAt(top);
            const float gapBelow = side.XAt(bottom) - other.XAt(bottom);
            // Gaps of opposite signs mean that the sides swap places in the heights they share.
            // With gaps of 4 and -2 between heights 0 and 30, they cross at 4 / 6 of the way, at
            // 20.
            if (top < bottom && gapAbove * gapBelow < 0)
                _levels.push_back(Lerp(top, bottom, gapAbove / (gapAbove - gapBelow)));
        }
    }
    std::sort(_levels.begin(), _levels.end());
    // Equal levels would give bands of no height.
    _levels.erase(std::unique(_levels.begin(), _levels.end()), _levels.end());
}

void Painter::FillBand(float top, float bottom, Color paint) {
    const float middle = (top + bottom) / 2;
    _crossing.clear();
    for (const Side& side : _sides)
        if (side.Top.y <= top && side.Bottom.y >= bottom)
            _crossing.push_back(side);
    // Sides may meet at the top or the bottom of a band, so only its middle tells their order.
    std::sort(_crossing.begin(), _crossing.end(),
              [&](const Side& a, const Side& b) { return a.XAt(middle) < b.XAt(middle); });

    int winding = 0;
    for (std::size_t i = 0; i + 1 < _crossing.size(); ++i) {
        const Side& left = _crossing[i];
        const Side& right = _crossing[i + 1];
        // A contour inside another of the same sense gives 1, 2, 1 from left to right, and all is
        // filled; one of the opposite sense gives 1, 0, 1 and leaves a hole.
        winding += left.Winding;
        if (winding != 0)
            _mesher.Fill(std::array{Vec2(left.XAt(top), top), Vec2(right.XAt(top), top),
                                    Vec2(right.XAt(bottom), bottom), Vec2(left.XAt(bottom), bottom)},
                         paint);
    }
}

// Fading both ways spares finding out which side of each line is the outside.
void Painter::SoftenEdge(std::span<const Vec2> points, Color paint) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        // A unit normal in pixels makes each fade one pixel wide.
        const Vec2 side = Perpendicular(Normalized(to - from));
        _mesher.Fade(from, to, to + side, from + side, paint);
        _mesher.Fade(from, to, to - side, from - side, paint);
    }
}

}
