#pragma once

#include "grid/support/GridLines.h"

#include <optional>
#include <span>

namespace skelda::grid {

// Where the columns grouping cares about stand while the grid is grouped and the user puts
// columns in, removes or moves them: the place the group column comes back to and the column the
// headers show their values in. The group column comes back before the column that followed it
// (last where it was last); a column put in at that place goes after it. A move counts as the
// column taken out and put in at its new place. Where the header column is removed, no column
// holds the headers' values any more.
class TGroupedColumns {
public:
    // Starts following the columns of a grouped grid.
    void Follow(TRealCol AReturnAt, std::optional<TRealCol> AHeaderText);
    void Stop() { FFollowing = false; }

    void ColsInserted(TRealCol ACol, int ACount);
    void ColsRemoved(std::span<const TRealCol> ASortedCols);
    void ColumnMoved(TRealCol AFrom, TRealCol ATo);
    void ColsExchanged(TRealCol ACol1, TRealCol ACol2);

    TRealCol ReturnAt() const { return FReturnAt; }
    std::optional<TRealCol> HeaderText() const { return FHeaderText; }

private:
    bool FFollowing = false;
    TRealCol FReturnAt{0};
    std::optional<TRealCol> FHeaderText;
};

}  // namespace skelda::grid
