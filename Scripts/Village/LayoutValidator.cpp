/*
 * Decides whether a layout can be walked by trying it on a coarse grid. Cells are marked blocked
 * or free for a guardian of the given radius, a flood fill spreads from a free cell near the
 * plaza, and each house then needs a reached cell close by. The order matters: the fill turns free
 * marks into reached ones, and the house test reads only those. The grid lasts for one call, and
 * the layout is left unchanged.
 */
#include "Scripts/Village/LayoutValidator.h"

namespace Kovalune::Village::LayoutValidator {

using namespace Engine;

namespace {

/// How far from the plaza's own cell the walk may start, in cells.
constexpr int StartSearchRadius = 5;

/// How near to a house the guardian's edge must come: a cell and a half.
constexpr float ReachSlack = 0.525f;

/// The bounds cut into cells, and how far a guardian gets in them.
class WalkGrid {
public:
    using Cell = glm::ivec2;

    WalkGrid(const VillageLayout& layout, float guardianRadius, Cell size)
        : _origin(layout.Bounds().Min()), _size(size) {
        _marks.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                _marks.push_back(layout.IsBlocked(CenterOf({x, y}), guardianRadius) ? Mark::Blocked : Mark::Free);
    }

    // Widens a square around the plaza's cell, so that a plaza which is itself blocked can still
    // give a start. Each pass scans the whole square again, but the inner cells have already
    // failed, so a hit lies on the new outline: ring 2 covers 25 cells, 16 of them new.
    std::optional<Cell> FindStart(Vec2 plaza) const {
        const Cell center = CellAt(plaza);
        for (int ring = 0; ring <= StartSearchRadius; ++ring)
            for (int x = center.x - ring; x <= center.x + ring; ++x)
                for (int y = center.y - ring; y <= center.y + ring; ++y)
                    if (Is({x, y}, Mark::Free))
                        return Cell(x, y);
        return std::nullopt;
    }

    void FloodFill(Cell start) {
        std::vector<Cell> queue;
        const auto reach = [&](Cell cell) {
            if (!Is(cell, Mark::Free))
                return;
            // Marking a cell before it is queued keeps it from being queued twice.
            _marks[IndexOf(cell)] = Mark::Reached;
            queue.push_back(cell);
        };
        reach(start);
        // Uses an index, since reach grows the vector during the loop and would invalidate
        // iterators. Only the four sides are tried, so the walk can't slip diagonally between two
        // blocked cells.
        for (std::size_t next = 0; next < queue.size(); ++next)
            for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)})
                reach(queue[next] + step);
    }

    bool AnyReachedNear(Vec2 point, float distance) const {
        const Cell first = CellAt(point - distance);
        const Cell last = CellAt(point + distance);
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                if (Is({x, y}, Mark::Reached) && LengthSquared(CenterOf({x, y}) - point) <= distance * distance)
                    return true;
        return false;
    }

private:
    enum class Mark : char { Blocked, Free, Reached };

    Vec2 CenterOf(Cell cell) const { return _origin + (Vec2(cell) + 0.5f) * CellSize; }
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    /// The nearest cell, for a point outside the grid.
    Cell CellAt(Vec2 point) const {
        const Vec2 place = (point - _origin) / CellSize;
        return glm::clamp(Cell(FloorToInt(place.x), FloorToInt(place.y)), Cell(0), _size - 1);
    }

    bool Is(Cell cell, Mark mark) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y && _marks[IndexOf(cell)] == mark;
    }

    Vec2 _origin;
    Cell _size;
    std::vector<Mark> _marks;
};

}

bool AllHousesReachable(const VillageLayout& layout, float guardianRadius) {
    const int columns = CeilToInt(layout.Bounds().Width / CellSize);
    const int rows = CeilToInt(layout.Bounds().Height / CellSize);
    if (columns <= 0 || rows <= 0)
        return false;

    WalkGrid grid(layout, guardianRadius, {columns, rows});
    const std::optional<WalkGrid::Cell> start = grid.FindStart(layout.Plaza());
    if (!start)
        return false;
    grid.FloodFill(*start);

    // Measured from centre to centre: a house of size 2 and a radius of 0.4 give 1 + 0.4 + 0.525 =
    // 1.925.
    const float reach = layout.HouseSize() / 2 + guardianRadius + ReachSlack;
    return std::ranges::all_of(layout.HousePositions(), [&](Vec2 house) { return grid.AnyReachedNear(house, reach); });
}

}
