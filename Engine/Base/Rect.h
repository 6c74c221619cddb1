#pragma once

#include "Engine/Base/Affine.h"

namespace Engine {

/// An axis-aligned rectangle. It holds the points on its lower edges, not those on its upper edges.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    float XMin() const { return X; }
    float YMin() const { return Y; }
    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    bool Contains(Vec2 point) const { return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax(); }

    bool Contains(const Rect& other) const {
        return other.X >= X && other.XMax() <= XMax() && other.Y >= Y && other.YMax() <= YMax();
    }

    bool Overlaps(const Rect& other) const {
        return X < other.XMax() && other.X < XMax() && Y < other.YMax() && other.Y < YMax();
    }

    /// This rectangle grown by `margin` on every side.
    Rect Grown(float margin) const { return {X - margin, Y - margin, Width + 2 * margin, Height + 2 * margin}; }

    /// The part that both share. It has no width or no height when there is none.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    /// The smallest rectangle around this one's image.
    Rect Mapped(const Affine& transform) const {
        return Around(transform.Point(Center()),
                      glm::abs(transform.AxisX) * Width + glm::abs(transform.AxisY) * Height);
    }

    bool operator==(const Rect&) const = default;
};

}
