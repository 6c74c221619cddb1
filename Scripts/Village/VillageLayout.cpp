/*
 * Answers geometric questions about a finished plan: where houses and water lie, what is blocked,
 * and which point of the edge a number stands for. The constructor only stores what the builder
 * worked out, and the queries derive the rest on each call.
 */
#include "Scripts/Village/VillageLayout.h"

namespace Kovalune::Village {

using namespace Engine;

VillageLayout::VillageLayout(std::vector<Vec2> housePositions, std::vector<Obstacle> obstacles, Rect bounds, Vec2 plaza,
                             float houseSize)
    : _housePositions(std::move(housePositions)), _obstacles(std::move(obstacles)), _bounds(bounds), _plaza(plaza),
      _houseSize(houseSize) {}

// The index is not checked; it must be below the number of houses.
Rect VillageLayout::HouseRect(std::size_t index) const {
    return Rect::Around(_housePositions[index], Vec2(_houseSize));
}

// The first water obstacle wins; rocks are passed over.
std::optional<Rect> VillageLayout::WaterBand() const {
    for (const Obstacle& obstacle : _obstacles)
        if (obstacle.Kind == ObstacleKind::Water)
            return obstacle.Area;
    return std::nullopt;
}

float VillageLayout::ShoreLine() const {
    const std::optional<Rect> water = WaterBand();
    return water ? water->YMax() : _bounds.YMin();
}

bool VillageLayout::IsBlocked(Vec2 point, float margin) const {
    for (std::size_t i = 0; i < _housePositions.size(); ++i)
        if (Expand(HouseRect(i), margin).Contains(point))
            return true;
    return std::ranges::any_of(_obstacles,
                               [&](const Obstacle& obstacle) { return Expand(obstacle.Area, margin).Contains(point); });
}

// A unit of 0.375 gives sides = 1.5: side 1, half way along, so the middle of the right edge.
// `Repeat` brings units outside 0 to 1 back into range.
Vec2 VillageLayout::EdgePoint(float unit) const {
    const float sides = 4 * Repeat(unit, 1);
    const float along = Repeat(sides, 1);
    switch (FloorToInt(sides)) {
    case 0: return {_bounds.XMin() + _bounds.Width * along, _bounds.YMax()};
    case 1: return {_bounds.XMax(), _bounds.YMax() - _bounds.Height * along};
    case 2: return {_bounds.XMax() - _bounds.Width * along, _bounds.YMin()};
    default: return {_bounds.XMin(), _bounds.YMin() + _bounds.Height * along};
    }
}

}
