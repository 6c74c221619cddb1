#pragma once

#include "Engine/Graphics/AtlasCell.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// Shares square pages out among cells. A page is cut into shelves, each a row of cells filled from the left; when
/// they are all taken, those that were drawn longest ago make way.
class ShelfPacker {
public:
    static constexpr int PageSide = 1024;

    /// A cell's bottom-left texel, and its shelf.
    struct Spot {
        int Page = 0;
        int Left = 0;
        int Bottom = 0;
        std::size_t Shelf = 0;
        std::uint32_t Opening = 0; ///< Tells the shelf from those that later take its place.
    };

    std::size_t Pages() const { return _shelves.size() / RowsPerPage; }
    /// Loses every cell.
    void Reset(std::size_t pages);

    void BeginFrame() { ++_frame; }

    /// Empty when all the room is held by shelves of this frame. The cell's sides are multiples of the alignment.
    std::optional<Spot> Take(PixelSize cell);

    /// Holds a cell in its spot until the end of the frame. False when it has already made way for another.
    bool Keep(const Spot& spot) {
        Shelf& shelf = _shelves[spot.Shelf];
        if (shelf.Opening != spot.Opening)
            return false;
        shelf.LastFrame = _frame;
        return true;
    }

private:
    static constexpr std::size_t RowsPerPage = PageSide / AtlasCell::Alignment;

    struct Shelf {
        std::size_t Rows = 0; // none where no shelf starts
        int UsedWidth = 0;
        std::uint32_t Opening = 0;   // none for free room
        std::uint32_t LastFrame = 0; // likewise
    };

    /// Shelves that follow one another on a page.
    struct Run {
        std::size_t First;
        std::size_t Rows;
        std::uint32_t LastFrame;
    };

    std::optional<std::size_t> TightestShelf(std::size_t rows, int width) const;
    std::optional<Run> StalestRun(std::size_t rows) const;
    std::size_t Open(const Run& run, std::size_t rows);

    std::vector<Shelf> _shelves; // by the row at which they start, page after page
    std::uint32_t _frame = 1;
    std::uint32_t _openings = 0;
};

}
