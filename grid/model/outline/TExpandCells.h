#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TCellGraphic;
class TOutlineHost;

// Expand cells: a cell whose glyph switches its row between two heights. The object (ctExpand)
// keeps the expanded height, the collapsed height (the row's height when the cell was made)
// and the state. Questions go to the base cell of a merged block.
class TExpandCells {
public:
    explicit TExpandCells(TOutlineHost& AHost) : FHost(AHost) {}

    void AddExpand(TRealCol ACol, TShownRow ARow, int AExpandedHeight);
    void RemoveExpand(TRealCol ACol, TShownRow ARow);
    bool HasExpand(TRealCol ACol, TShownRow ARow) const;
    // The new state; false for a cell without an expand cell.
    [[nodiscard]] bool ToggleExpand(TRealCol ACol, TShownRow ARow);
    bool GetExpandState(TRealCol ACol, TShownRow ARow) const;

private:
    bool IsCell(TRealCol ACol, TShownRow ARow) const;
    TCellGraphic* BaseExpand(TRealCol ACol, TShownRow ARow) const;

    TOutlineHost& FHost;
};

}  // namespace skelda::grid
