#pragma once

#include "Engine/Base/Maths.h"

namespace Engine {

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0, 0};

    Vec2 Vector(Vec2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    Vec2 Point(Vec2 point) const { return Origin + Vector(point); }

    /// By how much lengths grow, on average.
    float Magnification() const { return std::sqrt(std::abs(AxisX.x * AxisY.y - AxisY.x * AxisX.y)); }

    /// Applies `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.AxisX), Vector(inner.AxisY), Point(inner.Origin)};
    }

    /// A transform that flattens the plane has no inverse: the result then takes every point to zero.
    Affine Inverse() const {
        const float determinant = AxisX.x * AxisY.y - AxisY.x * AxisX.y;
        const float scale = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2(AxisY.y, -AxisX.y) * scale, Vec2(-AxisY.x, AxisX.x) * scale, Vec2()};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};

}
