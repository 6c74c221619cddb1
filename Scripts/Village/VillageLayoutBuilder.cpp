#include "Scripts/Village/VillageLayoutBuilder.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Scripts/Village/LayoutValidator.h"

#include <stdexcept>

namespace Kovalune::Village::VillageLayoutBuilder {

using namespace Engine;

namespace {

constexpr int MaxAttempts = 40;
constexpr int AttemptSeedStep = 7919;

/// The fewest rows of a grid or of streets, so that a village stays taller than wide.
constexpr int PortraitRows = 4;

/// Staggered rows nest into each other, so they lie closer than a full pitch.
constexpr float RowPitchFactor = 0.78f;

/// How many draws may spare the top and bottom rows of a block before they too are trimmed.
constexpr int ProtectedDraws = 201;

/// How far water and rocks run past the bounds, out of sight.
constexpr float ObstacleOverrun = 10;

/// How far a house may stray from its cell, in shares of the street's width.
constexpr Vec2 GridJitter{0.18f, 0.18f};
constexpr Vec2 StreetJitter{0.15f, 0.12f};

using Points = std::vector<Vec2>;

/// Where item `index` of `count` stands in a row centred on zero, in pitches.
float Centered(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

/// The rows that a staggered block needs for `count` cells; every other row is one cell short.
int RowsFor(int count, int width) {
    int rows = 1;
    for (int total = width; total < count; ++rows)
        total += width - rows % 2;
    return rows;
}

Rect Enclosing(const Points& points, float margin) {
    Vec2 min = points.empty() ? Vec2() : points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min - margin, max + margin);
}

/// One try at a layout, with a generator of its own.
class Attempt {
public:
    Attempt(const VillageDefinition& village, int seed)
        : _village(village), _random(seed), _pitch(village.HouseSize + village.StreetWidth),
          _rowPitch(_pitch * RowPitchFactor) {}

    VillageLayout BuildOnce() {
        switch (_village.Archetype) {
        case LayoutArchetype::UrbanGrid: return UrbanGrid();
        case LayoutArchetype::OrganicStreets: return OrganicStreets();
        case LayoutArchetype::Waterside: return Waterside();
        case LayoutArchetype::Hills: return Hills();
        }
        throw std::invalid_argument(fmt::format("Archétype {} inconnu.", static_cast<int>(_village.Archetype)));
    }

private:
    VillageLayout UrbanGrid() {
        const int count = _village.HouseCount;
        const int columns = count < 15 ? 3 : 4;
        const int rows = std::max((count + columns) / columns, PortraitRows); // with room for the plaza
        const glm::ivec2 plaza(columns / 2, rows / 2);

        std::vector<glm::ivec2> cells;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                if (glm::ivec2(x, y) != plaza)
                    cells.emplace_back(x, y);

        // The corners stay, so that the bounds keep their shape.
        while (std::ssize(cells) > std::max(count, 0)) {
            const auto cell = DrawFrom(cells);
            const bool corner = (cell->x == 0 || cell->x == columns - 1) && (cell->y == 0 || cell->y == rows - 1);
            if (!corner || count <= 3)
                cells.erase(cell);
        }

        const Vec2 offset = Vec2(1 - columns, 1 - rows) * _pitch * 0.5f;
        Points houses;
        for (const glm::ivec2& cell : cells)
            houses.push_back(offset + Vec2(cell) * _pitch);
        Jitter(houses, GridJitter);
        return Layout(houses, {}, BoundsAround(houses), offset + Vec2(plaza) * _pitch);
    }

    VillageLayout OrganicStreets() {
        const int width = _village.HouseCount < 13 ? 3 : 4;
        Points houses = StaggeredCells(width, std::max(RowsFor(_village.HouseCount + 1, width), PortraitRows), 0);

        const auto closest = std::ranges::min_element(houses, {}, LengthSquared);
        const Vec2 plaza = *closest;
        houses.erase(closest);

        TrimAndJitter(houses, _village.HouseCount);
        return Layout(houses, {}, BoundsAround(houses), plaza);
    }

    /// Rows of houses above a shore at y = 0.
    VillageLayout Waterside() {
        constexpr float WaterOverrun = 20;
        const int columns = _village.HouseCount < 10 ? 3 : 4;
        const float firstRow = _village.HouseSize / 2 + _village.StreetWidth + GuardianRadius + GuardianRadius;
        const float westmost = -_pitch * static_cast<float>(columns - 1) / 2;

        Points houses;
        for (int i = 0; i < _village.HouseCount; ++i) {
            const int row = i / columns;
            const float stagger = row % 2 == 1 ? _pitch / 2 : 0;
            // Ranked nights hang on this order of sums: another would move a house of four columns by its last bit.
            houses.emplace_back(westmost + _pitch * static_cast<float>(i % columns) + stagger,
                                firstRow + _pitch * static_cast<float>(row));
        }
        Jitter(houses, {0.15f, 0.1f});

        const Rect land = BoundsAround(houses);
        const float bottom = -(_village.Margin + 2 * _village.HouseSize);
        const Rect water{land.X - ObstacleOverrun, bottom - WaterOverrun, land.Width + 2 * ObstacleOverrun,
                         WaterOverrun - bottom};
        const Rect bounds{land.X, bottom, land.Width, land.YMax() - bottom};
        const Vec2 plaza(0, (_village.StreetWidth + GuardianRadius) / 2);
        return Layout(houses, {{water, ObstacleKind::Water}}, bounds, plaza);
    }

    /// Two hamlets, and between them a ridge with a pass in its middle.
    VillageLayout Hills() {
        const float halfRidge = 0.6f * _village.HouseSize;
        const float halfPass = 0.9f * _village.StreetWidth;
        const int northCount = _village.HouseCount / 2;

        Points houses = Hamlet(northCount, 1, halfRidge);
        const Points south = Hamlet(_village.HouseCount - northCount, -1, halfRidge);
        houses.insert(houses.end(), south.begin(), south.end());

        const Rect bounds = BoundsAround(houses);
        const Rect west = Rect::FromCorners({bounds.XMin() - ObstacleOverrun, -halfRidge}, {-halfPass, halfRidge});
        const Rect east = Rect::FromCorners({halfPass, -halfRidge}, {bounds.XMax() + ObstacleOverrun, halfRidge});
        return Layout(houses, {{west, ObstacleKind::Rock}, {east, ObstacleKind::Rock}}, bounds, Vec2());
    }

    Points Hamlet(int count, float side, float halfRidge) {
        constexpr int Width = 3;
        const int rows = RowsFor(count, Width);
        const float nearestRow = _village.StreetWidth + halfRidge + _village.HouseSize / 2;
        Points houses = StaggeredCells(Width, rows, side * (nearestRow + static_cast<float>(rows - 1) * _rowPitch / 2));
        TrimAndJitter(houses, count);
        return houses;
    }

    /// From the bottom row up, each from left to right.
    Points StaggeredCells(int width, int rows, float centerY) const {
        Points cells;
        for (int row = 0; row < rows; ++row)
            for (int i = 0, count = width - row % 2; i < count; ++i)
                cells.emplace_back(Centered(i, count) * _pitch, centerY + Centered(row, rows) * _rowPitch);
        return cells;
    }

    /// Thins a staggered block down to `count` houses, sparing its top and bottom rows while it can.
    void TrimAndJitter(Points& cells, int count) {
        const float lowest = cells.front().y;
        const float highest = cells.back().y;
        int spared = 0;
        while (std::ssize(cells) > std::max(count, 0)) {
            const auto cell = DrawFrom(cells);
            if ((cell->y == lowest || cell->y == highest) && spared < ProtectedDraws)
                ++spared;
            else
                cells.erase(cell);
        }
        Jitter(cells, StreetJitter);
    }

    /// Moves each point by up to these shares of the street's width.
    void Jitter(Points& points, Vec2 shares) {
        const Vec2 amplitude = shares * _village.StreetWidth;
        for (Vec2& point : points) {
            point.x += amplitude.x * (2 * _random.Real() - 1);
            point.y += amplitude.y * (2 * _random.Real() - 1);
        }
    }

    template <typename T>
    typename std::vector<T>::iterator DrawFrom(std::vector<T>& cells) {
        return cells.begin() + _random.Next(static_cast<int>(cells.size()));
    }

    Rect BoundsAround(const Points& houses) const {
        return Enclosing(houses, _village.Margin + _village.HouseSize / 2);
    }

    VillageLayout Layout(Points houses, std::vector<Obstacle> obstacles, Rect bounds, Vec2 plaza) const {
        return {std::move(houses), std::move(obstacles), bounds, plaza, _village.HouseSize};
    }

    const VillageDefinition& _village;
    Random _random;
    float _pitch;
    float _rowPitch;
};

}

VillageLayout Build(const VillageDefinition& definition, int seed) {
    for (int attempt = 1;; ++attempt, seed = WrappingAdd(seed, AttemptSeedStep)) {
        VillageLayout layout = Attempt(definition, seed).BuildOnce();
        if (LayoutValidator::AllHousesReachable(layout, GuardianRadius))
            return layout;
        if (attempt == MaxAttempts) {
            Log::Warning(
                "[VillageLayoutBuilder] Aucune disposition valide pour {} après {} essais, la dernière est utilisée.",
                definition.FrenchName, MaxAttempts);
            return layout;
        }
    }
}

}
