#pragma once

#include "grid/model/structure/LineIndexes.h"
#include "grid/support/GridLines.h"

namespace skelda::grid {

class TColumnOrder;
class TStructureHost;

// Columns and rows moved and swapped, from code or by the user. A move carries the records,
// the hidden lines, the recorded column order, the sort columns and the cell controls along;
// with EnhRowColMove the widths (heights) go with their lines, else they stay in place. A grid
// that follows this one's moves (SyncGrid) does each move once: the move it is handed is not
// handed back.
//
// Indexes between the two ends shift by one towards the place the line left: moving right
// (From < To), From < i <= To becomes i - 1; moving left, To <= i < From becomes i + 1.
//
// A row moved or exchanged takes its node along but not the rows the node hides, which keep
// their real places: a contracted node whose rows reach among the rows that change places is
// expanded first.
class TLineMoves {
public:
    TLineMoves(TStructureHost& AHost, TColumnOrder& AOrder) : FHost(AHost), FOrder(AOrder) {}

    // Shown columns (rows). Records the column order first when none is recorded.
    void MoveColumn(TShownCol FromIndex, TShownCol ToIndex);
    void MoveRow(TShownRow FromIndex, TShownRow ToIndex);
    // Whether a row may move to the shown row: the floating footer's last row is taken.
    bool CanMoveRowTo(TShownRow ToIndex) const;
    // The hooks the library calls once it moved the line, for a move from code or a drag.
    void ColumnMoved(TShownCol FromIndex, TShownCol ToIndex);
    void RowMoved(TShownRow FromIndex, TShownRow ToIndex);
    // Real columns, with their records and widths; shown rows over every column.
    void SwapColumns(TRealCol ACol1, TRealCol ACol2);
    void SwapRows(TShownRow ARow1, TShownRow ARow2);

private:
    // The rows ARow1 and ARow2 (with ABetween those between them too) are about to change places:
    // the contracted nodes whose rows reach among them are expanded first, so that no row stays
    // hidden without its node, and the two name again the rows they named. Whether the grid lives.
    [[nodiscard]] bool FreeRows(TShownRow& ARow1, TShownRow& ARow2, bool ABetween);
    // The sizes of the lines between the ends go back where they were before the library moved them.
    template <class TLine, typename Get, typename Set>
    static void PutSizesBack(TLine FromIndex, TLine ToIndex, Get Size, Set SetSize);
    // Cell controls keep real columns and rows.
    template <class TLine>
    void MoveControls(TLine AFrom, TLine ATo);
    template <class TLine>
    void ExchangeControls(TLine A, TLine B);
    // The grid that follows this one's moves makes the same move, once.
    template <class TLine>
    void FollowOnSyncedGrid(TLine FromIndex, TLine ToIndex);

    TStructureHost& FHost;
    TColumnOrder& FOrder;
    // Set on a grid while it does the move its synchronised grid handed it.
    bool FSyncedMove = false;
};

}  // namespace skelda::grid
