#pragma once

namespace skelda::grid {

class TCellGraphic;
class TOutlineHost;

// Expand cells: a cell whose glyph switches its row between two heights. The object (ctExpand)
// keeps the expanded height, the collapsed height (the row's height when the cell was made)
// and the state. Questions go to the base cell of a merged block.
class TExpandCells {
public:
    explicit TExpandCells(TOutlineHost& AHost) : FHost(AHost) {}

    // Real column, display row.
    void AddExpand(int ARealCol, int ADisplRow, int AExpandedHeight);
    void RemoveExpand(int ARealCol, int ADisplRow);
    bool HasExpand(int ACol, int ARow) const;
    // The new state; false for a cell without an expand cell.
    bool ToggleExpand(int ACol, int ARow);
    bool GetExpandState(int ACol, int ARow) const;

private:
    bool IsCell(int ARealCol, int ADisplRow) const;
    TCellGraphic* BaseExpand(int ACol, int ARow) const;

    TOutlineHost& FHost;
};

}  // namespace skelda::grid
