#pragma once

#include "Engine/Base/Rect.h"

#include <optional>
#include <vector>

namespace Kovalune::Village {

enum class ObstacleKind { Water, Rock };

/// Ground that the guardian cannot cross.
struct Obstacle {
    Engine::Rect Area;
    ObstacleKind Kind = ObstacleKind::Water;
};

/// The plan of one night's village, in world units.
class VillageLayout {
public:
    VillageLayout(std::vector<Engine::Vec2> housePositions, std::vector<Obstacle> obstacles, Engine::Rect bounds,
                  Engine::Vec2 plaza, float houseSize);

    /// The centre of each house.
    const std::vector<Engine::Vec2>& HousePositions() const { return _housePositions; }
    const std::vector<Obstacle>& Obstacles() const { return _obstacles; }

    /// The playable area.
    const Engine::Rect& Bounds() const { return _bounds; }

    /// Where the guardian starts.
    Engine::Vec2 Plaza() const { return _plaza; }

    /// The side of every house's square footprint.
    float HouseSize() const { return _houseSize; }
    Engine::Rect HouseRect(std::size_t index) const;

    /// The water along the south of a waterside village.
    std::optional<Engine::Rect> WaterBand() const;

    /// The top of the water band, or else the bottom of the bounds.
    float ShoreLine() const;

    /// Whether a point lies in a house or an obstacle, each grown by `margin`.
    bool IsBlocked(Engine::Vec2 point, float margin) const;

    /// A point of the bounds' edge, clockwise from the top-left corner; each side takes a quarter, and 1 wraps to 0.
    Engine::Vec2 EdgePoint(float unit) const;

    static Engine::Rect Expand(const Engine::Rect& rect, float margin) { return rect.Grown(margin); }

private:
    std::vector<Engine::Vec2> _housePositions;
    std::vector<Obstacle> _obstacles;
    Engine::Rect _bounds;
    Engine::Vec2 _plaza;
    float _houseSize;
};

}
