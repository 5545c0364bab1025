#pragma once

#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/editing/mouse/TMouseState.h"

namespace skelda::grid {

// A release on the sort header turns the click into a sort: the plain sort flips the direction
// (or, with UndoSort, restores the unsorted order on the click after the flip away from the
// initial direction); the index sort adds the column to the sort index list or flips it, a held
// index key keeping the other columns. None near a column edge while columns size, none on the
// filter glyph, none right after a move or a double-click fit.
class THeaderSortClick {
public:
    THeaderSortClick(TMouseReleaseHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // Cell: the release cell; Dragged: an enhanced move or the sizing of a fixed line ended
    // with this release. Answers whether the grid is still alive.
    [[nodiscard]] bool Run(int X, int Y, TShownCell Cell, bool Dragged);

private:
    // Each answers whether the grid lives after the owner heard of the sort.
    [[nodiscard]] bool Sort(TRealCol ACol);
    [[nodiscard]] bool IndexSort(TRealCol ACol);
    [[nodiscard]] bool PlainSort(TRealCol ACol);
    // Runs the sort with updates locked and LeftCol kept when rows select whole and the grid
    // keeps its horizontal scroll; the lock comes off also when the sort raises.
    template <typename F>
    [[nodiscard]] bool Locked(F Sort);

    TMouseReleaseHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
