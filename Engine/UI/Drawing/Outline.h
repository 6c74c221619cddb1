#pragma once

#include "Engine/Base/Affine.h"
#include "Engine/Base/Rect.h"

#include <vector>

namespace Engine::UI {

/// A point on the edge of a shape, in pixels.
struct EdgePoint {
    Vec2 Position;
    Vec2 Normal; ///< Outward. Moving along it by one moves the edge by one pixel, so it is longer at a sharp corner.

    Vec2 Moved(float pixels) const { return Position + Normal * pixels; }
};

/// The closed edge of a convex shape.
using Outline = std::vector<EdgePoint>;

/// How many straight pieces make a quarter circle of that radius look round. None for a radius too small to show.
int QuarterSegments(float radiusInPixels);

/// Replaces `outline` with that of a box. Its corners are square when `segments` is 0.
void TraceBox(const Rect& box, Vec2 radii, int segments, const Affine& toPixels, Outline& outline);

}
