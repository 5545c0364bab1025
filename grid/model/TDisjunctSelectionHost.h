#pragma once

#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

// What the disjunct selection asks of its grid besides its lines: the range selection and the
// current cell to set, repaints of shown lines, and the owner's say on a row.
class TDisjunctSelectionHost : public virtual TGridLines {
public:
    virtual void SetCurrentCol(TShownCol ACol) = 0;
    virtual void SetCurrentRow(TShownRow ARow) = 0;
    // Shown columns and rows.
    virtual void SetSelection(const plat::TGridRect& Value) = 0;
    // The fixed column shows a row indicator, which marks the selected rows too.
    virtual bool HasRowIndicator() const = 0;
    virtual void RepaintRow(TShownRow ARow) = 0;
    virtual void RepaintCol(TShownCol ACol) = 0;
    virtual void RepaintGrid() = 0;
    // The picks of shown rows that hidden rows keep until they show again are dropped.
    virtual void ForgetPicksOfHiddenRows() = 0;
    // The owner may refuse a row's change of state (Allow arrives true), and hears of a change.
    // The row is the one the owner names the pick by: shown, or real under RowSelectPersistent.
    // Each answers whether the grid lives after the owner's handler.
    [[nodiscard]] virtual bool RowDisjunctSelect(int ARow, bool Select, bool& Allow) = 0;
    [[nodiscard]] virtual bool RowDisjunctSelected(int ARow) = 0;

protected:
    ~TDisjunctSelectionHost() = default;
};

}  // namespace skelda::grid
