/*
 * Steers around obstacles on a grid of free and blocked cells. Survey must come first, as it sizes
 * the grid that the rest reads. Heading then floods step counts outwards from the goal's cell, and
 * follows them downhill from the guardian. The counts are kept until the goal moves to another
 * cell.
 */
#include "Tools/Lab/Pilots/Wayfinder.h"

#include "Scripts/Village/VillageLayout.h"

#include <utility>

namespace Kovalune::Lab {

using Engine::Vec2;

namespace {

constexpr float CellSize = 0.5f;
constexpr float Clearance = 0.55f; // just under the guardian's radius
constexpr int CellsAhead = 3;
constexpr int Unreached = std::numeric_limits<int>::max();

}

void Wayfinder::Survey(const Village::VillageLayout& layout) {
    _area = layout.Bounds().Grown(CellSize);
    _columns = Engine::CeilToInt(_area.Width / CellSize);
    const int cells = _columns * Engine::CeilToInt(_area.Height / CellSize);
    const Engine::Rect walkable = layout.Bounds().Grown(-Clearance);
    _free.resize(cells);
    for (int cell = 0; cell < cells; ++cell)
        _free[cell] = walkable.Contains(Center(cell)) && !layout.IsBlocked(Center(cell), Clearance);
    _queue.reserve(cells);
    // Matches no cell, so the next Heading counts afresh on the new grid, even for the same goal.
    _goal = -1;
}

Vec2 Wayfinder::Heading(Vec2 from, Vec2 to) {
    if (std::exchange(_goal, CellAt(to)) != CellAt(to))
        CountStepsTo(NearestFreeCell(to));
    int cell = CellAt(from);
    for (int step = 0; step < CellsAhead; ++step)
        cell = Downhill(cell);
    // A count of 0 means the goal is within three steps, and Unreached that no counted cell is
    // near. Either way there is nothing left to follow, so the heading is straight to the target.
    const bool isLastStretch = _steps[cell] == 0 || _steps[cell] == Unreached;
    return Engine::Normalized((isLastStretch ? to : Center(cell)) - from);
}

int Wayfinder::CellAt(Vec2 point) const {
    // Keeps the cell off the grid's border, even for a point outside, so Downhill can read all
    // eight neighbours.
    const Engine::Rect inner = _area.Grown(-1.5f * CellSize);
    const Vec2 place = (glm::clamp(point, inner.Min(), inner.Max()) - _area.Min()) / CellSize;
    return Engine::ToInt(place.y) * _columns + Engine::ToInt(place.x);
}

Vec2 Wayfinder::Center(int cell) const {
    return _area.Min() + (Vec2(cell % _columns, cell / _columns) + 0.5f) * CellSize;
}

int Wayfinder::NearestFreeCell(Vec2 point) const {
    int nearest = CellAt(point);
    if (_free[nearest])
        return nearest;
    float shortest = Engine::Infinity;
    for (int cell = 0; cell < std::ssize(_free); ++cell) {
        if (const float distance = Engine::LengthSquared(Center(cell) - point); _free[cell] && distance < shortest) {
            shortest = distance;
            nearest = cell;
        }
    }
    return nearest;
}

void Wayfinder::CountStepsTo(int goal) {
    _steps.assign(_free.size(), Unreached);
    _steps[goal] = 0;
    _queue.assign(1, goal);
    // Breadth first, so the first count a cell gets is its shortest, and it is queued only once.
    for (std::size_t next = 0; next < _queue.size(); ++next) {
        const int cell = _queue[next];
        for (const int neighbour : {cell - 1, cell + 1, cell - _columns, cell + _columns}) {
            if (_free[neighbour] && _steps[neighbour] == Unreached) {
                _steps[neighbour] = _steps[cell] + 1;
                _queue.push_back(neighbour);
            }
        }
    }
}

int Wayfinder::Downhill(int cell) const {
    int lowest = cell;
    // Counts spread in four directions but are followed in eight: from a 6, a diagonal 4 beats a 5
    // alongside.
    for (const int row : {cell, cell - _columns, cell + _columns})
        for (const int neighbour : {row, row - 1, row + 1})
            if (_steps[neighbour] < _steps[lowest])
                lowest = neighbour;
    return lowest;
}

}
