#pragma once

#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "grid/editing/keyboard/TKeyboardState.h"

#include <optional>

namespace skelda::grid {

// Tab and Enter in a data-entry sense: the current cell goes on to the next cell that can be
// entered, skipping the others, wrapping at the edges and, when the settings ask, growing the
// grid by a row (or, going down with Enter, a column).
//
// Both walks are loops that always end: a Tab that finds nothing to enter, or comes round to
// where it started, leaves the current cell where Tab was pressed; an Enter with nothing
// enterable ahead leaves it where Enter was pressed. A walk grows the grid at most once.
// A walk stops at once when an event it fires frees the grid (its host answers false).
class TCellAdvance {
public:
    TCellAdvance(TCellAdvanceHost& AHost, TKeyboardState& AState) : FHost(AHost), FState(AState) {}

    // One Tab step; Backward for Shift+Tab.
    void TabNavigation(bool Backward);
    // One Enter step from the cell. DoEdit asks for the editor at the new cell; Again marks a
    // repeated step (the start is then not recorded for OnAutoAdvance); AutoEdit allows the
    // AdvanceAutoEdit behaviour; Force runs it even with AdvanceOnEnter off.
    void AdvanceToNextCell(TShownCell From, bool DoEdit, bool Again, bool Forward, bool AutoEdit, bool Force);

private:
    // The walks run on a shown cell of their own.
    using TCursor = TShownCell;

    // One Tab step from the cursor; answers whether the walk must step again from where it
    // landed. FForceMove tells whether the landing is the grid's own choice, which the selection
    // check accepts. TabAtRowEnd answers whether the grid lives.
    [[nodiscard]] bool TabBackward(TCursor& At);
    [[nodiscard]] bool TabForwardDown(TCursor& At);
    [[nodiscard]] bool TabForwardAcross(TCursor& At);
    [[nodiscard]] bool TabAtRowEnd(TCursor& At);
    [[nodiscard]] bool TabAtLastColumn(TCursor& At);
    // With goEditing whether the cell may be edited, otherwise whether it is not fixed.
    [[nodiscard]] bool CanEnterCell(TShownCol ACol, TShownRow ARow);
    // The first and the last column of the row that can be entered; none when none can.
    std::optional<TShownCol> FirstEnterableCol(TShownRow ARow);
    std::optional<TShownCol> LastEnterableCol(TShownRow ARow);
    // The extra columns (X) and rows (Y) of the block holding the cell as it shows: a hidden
    // column inside it takes no place.
    plat::TPoint ShownSpan(TCursor At) const;
    // Whether the cell is the one the keys step onto for its block.
    bool IsShownBase(TCursor At) const;
    // The cursor on the first row; the grid goes there by its own rule once the walk ends on it.
    void FirstRow(TCursor& At);
    // The most steps a walk takes: more than the grid has cells.
    long long MaxSteps() const;
    // With TabToNextAtEnd the step ends by handing the parent a Tab, once, so that the focus
    // leaves the grid.
    void LeaveGridAtEnd();
    // The Enter walk's next cell; false when the advance ends before the entry test.
    [[nodiscard]] bool NextEnterCell(TCursor& At, bool Forward, bool& Grown);
    // The editor at the cell the advance moved to; false when the advance ends there.
    [[nodiscard]] bool EditAtTarget(TCursor Start, bool AutoEdit);

    TShownCol FirstCol();
    TShownCol LastCol();
    TShownRow LastRow() const;
    [[nodiscard]] bool HasNormalCells();
    // False, and remembered, when the grid is gone.
    bool Alive(bool HostAnswer);

    TCellAdvanceHost& FHost;
    TKeyboardState& FState;
    bool FAlive = true;
    bool FForceMove = false;
    bool FTabToParent = false;
    bool FWentToFirstRow = false;
    bool FRowAdded = false;
};

}  // namespace skelda::grid
