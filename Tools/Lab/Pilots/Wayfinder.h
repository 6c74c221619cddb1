#pragma once

#include "Engine/Base/Rect.h"

#include <vector>

namespace Kovalune::Village {
class VillageLayout;
}

namespace Kovalune::Lab {

/// The ways that a player sees at a glance between a village's houses, rocks and water, worked out on a coarse grid.
class Wayfinder {
public:
    void Survey(const Village::VillageLayout& layout);

    /// The unit vector along which to leave `from`, to come as near to `to` as the guardian can.
    Engine::Vec2 Heading(Engine::Vec2 from, Engine::Vec2 to);

private:
    int CellAt(Engine::Vec2 point) const;
    Engine::Vec2 Center(int cell) const;
    int NearestFreeCell(Engine::Vec2 point) const;

    void CountStepsTo(int goal);

    /// The neighbour that is nearest to the goal, or the cell itself.
    int Downhill(int cell) const;

    Engine::Rect _area; // the outermost cells are never free, so a free cell has all its neighbours
    int _columns = 0;
    int _goal = -1; // the cell that was asked for, free or not
    std::vector<bool> _free;
    std::vector<int> _steps; // to the goal
    std::vector<int> _queue;
};

}
