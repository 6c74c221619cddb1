#pragma once

#include "Engine/Base/Color.h"
#include "Engine/UI/Drawing/Outline.h"

#include <span>
#include <vector>

namespace Engine::UI {

class Mesher;

enum class LineCap { Butt, Round };

/// Draws antialiased paths of straight lines, in the coordinates of the element being painted. Joins are round.
class Painter {
public:
    explicit Painter(Mesher& mesher) : _mesher(mesher) {}

    /// Starts on an element, with an empty path and the default pen.
    void Reset(const Affine& toPixels, float opacity);

    void SetStrokeColor(Color color) { _strokeColor = color; }
    void SetFillColor(Color color) { _fillColor = color; }
    void SetLineWidth(float width) { _lineWidth = width; }
    void SetLineCap(LineCap cap) { _lineCap = cap; }

    void BeginPath();
    void MoveTo(Vec2 point);
    void LineTo(Vec2 point);
    void ClosePath();

    void Stroke();
    /// By the non-zero rule.
    void Fill();

private:
    struct Contour {
        std::size_t First = 0, Count = 0;
        bool IsClosed = false;
    };

    /// A side of the filled shape, from its upper end to its lower one.
    struct Side {
        Vec2 Top, Bottom;
        int Winding;

        float XAt(float y) const { return Top.x + (Bottom.x - Top.x) * (y - Top.y) / (Bottom.y - Top.y); }
    };

    std::span<const Vec2> PointsOf(const Contour& contour) const;
    void TraceEnd(Vec2 end, Vec2 outward, float radius, bool isRound);
    void CollectSides();
    void CollectLevels();
    void FillBand(float top, float bottom, Color paint);
    void SoftenEdge(std::span<const Vec2> points, Color paint);

    Mesher& _mesher;
    Affine _toPixels;
    float _opacity = 1;
    Color _strokeColor{0, 0, 0, 1};
    Color _fillColor{0, 0, 0, 1};
    float _lineWidth = 1;
    LineCap _lineCap = LineCap::Butt;

    std::vector<Vec2> _points; // pixels
    std::vector<Contour> _contours;
    std::vector<Side> _sides, _crossing;
    std::vector<float> _levels;
    std::vector<Vec2> _halfTurn; // the directions of a round end of the stroke under way
    Outline _outline;
};

}
