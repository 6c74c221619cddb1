/*
 * Samples the edge of a box, corner by corner, into points in pixels. The number of points depends
 * on `segments` alone and not on the radii, so two boxes traced with the same value can be joined
 * point by point.
 */
#include "Engine/UI/Drawing/Outline.h"

#include <array>

namespace Engine::UI {

int QuarterSegments(float radiusInPixels) {
    // The chords then stay within a tenth of a pixel of the arc.
    constexpr float SegmentsPerRootPixel = 1.7f;
    constexpr int MostSegments = 24;
    // A radius of 16 gives 7 pieces, as 1.7 times 4 is rounded up.
    return radiusInPixels >= 0.75f ? std::min(CeilToInt(SegmentsPerRootPixel * std::sqrt(radiusInPixels)), MostSegments)
                                   : 0;
}

void TraceBox(const Rect& box, Vec2 radii, int segments, const Affine& toPixels, Outline& outline) {
    static const std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const Affine turn{Normalized(toPixels.AxisX), Normalized(toPixels.AxisY), {0, 0}};
    const Vec2 half = box.Size() / 2.0f;
    outline.clear();
    for (const Vec2& corner : Corners) {
        if (segments == 0) {
            outline.push_back({toPixels.Point(box.Center() + corner * half), turn.Vector(corner)});
            continue;
        }
        const Vec2 center = box.Center() + corner * (half - radii);
        // The normal of an ellipse leans towards its shorter axis, hence the swapped radii.
        const Vec2 flattening = radii.x > 0 && radii.y > 0 ? Vec2(radii.y, radii.x) : Vec2(1, 1);
        for (int i = 0; i <= segments; ++i) {
            // Every other corner is walked backwards, so that the loop runs one way round without
            // jumps.
            const int step = corner.x == corner.y ? i : segments - i;
            const Vec2 outward = corner * Direction(Pi / 2 * static_cast<float>(step) / static_cast<float>(segments));
            outline.push_back(
                {toPixels.Point(center + outward * radii), turn.Vector(Normalized(outward * flattening))});
        }
    }
}

}
