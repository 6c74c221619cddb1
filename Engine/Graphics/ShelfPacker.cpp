#include "Engine/Graphics/ShelfPacker.h"

#include <algorithm>

namespace Engine {

void ShelfPacker::Reset(std::size_t pages) {
    _shelves.assign(pages * RowsPerPage, {});
    for (std::size_t page = 0; page < pages; ++page)
        _shelves[page * RowsPerPage].Rows = RowsPerPage;
}

std::optional<ShelfPacker::Spot> ShelfPacker::Take(PixelSize cell) {
    const auto rows = static_cast<std::size_t>(cell.Height / AtlasCell::Alignment);
    std::optional<std::size_t> chosen = TightestShelf(rows, cell.Width);
    // A much taller shelf is a last resort: the space above the cell is lost.
    if (!chosen || _shelves[*chosen].Rows * 3 > rows * 4) {
        if (const std::optional<Run> run = StalestRun(rows))
            chosen = Open(*run, rows);
    }
    if (!chosen)
        return std::nullopt;

    Shelf& shelf = _shelves[*chosen];
    const Spot spot{static_cast<int>(*chosen / RowsPerPage), shelf.UsedWidth,
                    static_cast<int>(*chosen % RowsPerPage) * AtlasCell::Alignment, *chosen, shelf.Opening};
    shelf.UsedWidth += cell.Width;
    shelf.LastFrame = _frame;
    return spot;
}

std::optional<std::size_t> ShelfPacker::TightestShelf(std::size_t rows, int width) const {
    std::optional<std::size_t> tightest;
    for (std::size_t at = 0; at < _shelves.size(); at += _shelves[at].Rows) {
        const Shelf& shelf = _shelves[at];
        const bool fits = shelf.Opening != 0 && shelf.Rows >= rows && shelf.UsedWidth + width <= PageSide;
        if (fits && (!tightest || shelf.Rows < _shelves[*tightest].Rows))
            tightest = at;
    }
    return tightest;
}

/// Free room counts as never drawn, so it goes first; and the smallest piece of it, to keep the large ones whole.
std::optional<ShelfPacker::Run> ShelfPacker::StalestRun(std::size_t rows) const {
    std::optional<Run> stalest;
    for (std::size_t first = 0; first < _shelves.size(); first += _shelves[first].Rows) {
        if (first % RowsPerPage + rows > RowsPerPage)
            continue;
        Run run{first, 0, 0};
        while (run.Rows < rows) {
            const Shelf& shelf = _shelves[first + run.Rows];
            run.Rows += shelf.Rows;
            run.LastFrame = std::max(run.LastFrame, shelf.LastFrame);
        }
        if (run.LastFrame != _frame &&
            (!stalest || std::pair(run.LastFrame, run.Rows) < std::pair(stalest->LastFrame, stalest->Rows)))
            stalest = run;
    }
    return stalest;
}

/// Makes one empty shelf at the bottom of the run, and frees the rest of it.
std::size_t ShelfPacker::Open(const Run& run, std::size_t rows) {
    std::fill_n(&_shelves[run.First], run.Rows, Shelf{});
    _shelves[run.First] = {.Rows = rows, .Opening = ++_openings};
    if (run.Rows > rows)
        _shelves[run.First + rows].Rows = run.Rows - rows;
    return run.First;
}

}
