#pragma once

#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/support/TCellGraphic.h"

#include <initializer_list>

namespace skelda::grid {

// How cell objects are attached to cells: made, replaced, looked up and removed, and the grid's
// shared row check box, which column 0 shows under HotmailRowSelect.
//
// Model: a cell owns its TCellGraphic whatever the kind, and the object owns what it created;
// the shared row check box is the store's and is never stored in a cell. A cell is a stored
// cell (real column, shown row); the operations that take a real row reach a hidden row's cell
// in its parked row. Cost: O(1) per cell besides the grid's own record lookup; the all-cells
// walks are ColCount x RowCount. Errors: cells outside the grid have no object and take none
// (nullptr, false); nothing raises here.
class TCellObjectStore {
public:
    explicit TCellObjectStore(TCellObjectsHost& AHost);

    TCellObjectsHost& Host() const { return FHost; }

    // Real column 0 .. TotalColCount - 1, shown row 0 .. RowCount - 1.
    bool IsGridCell(TRealCol ACol, TShownRow ARow) const;
    // Real column as above, real row 0 .. TotalRowCount - 1.
    bool IsRealCell(TRealCol ACol, TRealRow ARow) const;
    // The slot of a real row's cell: its parked cell while the row is hidden, else its stored
    // cell.
    TCellSlot RealRowSlot(TRealCol ACol, TRealRow ARow) const;

    // The cell's own object, no substitution; nullptr outside the grid.
    TCellGraphic* Own(TRealCol ACol, TShownRow ARow) const;
    TCellGraphic* Own(const TCellSlot& ASlot) const;
    // The cell's own object when it is of kind Kind.
    TCellGraphic* OwnOfType(TRealCol ACol, TShownRow ARow, TCellType Kind) const;
    // The object of the cell's merged block's base cell when it is one of Kinds.
    TCellGraphic* BaseOfType(TRealCol ACol, TShownRow ARow, std::initializer_list<TCellType> Kinds) const;

    // A new object of kind ctNone replaces the cell's own object (the old one freed with what
    // it owned); the shared row check box is never replaced. No text is written. nullptr, and
    // nothing made, outside the grid, and also when the grid went: the grid's own object in the
    // cell (a contracted node) gave way first, and the owner may free the grid on hearing of it.
    TCellGraphic* CreateCellGraphic(TRealCol ACol, TShownRow ARow);
    TCellGraphic* CreateCellGraphic(const TCellSlot& ASlot);
    // Frees the cell's own object and repaints the cell; whether there was one (false also when
    // the grid went, as above).
    bool RemoveCellGraphic(TRealCol ACol, TShownRow ARow);
    bool RemoveCellGraphic(const TCellSlot& ASlot);
    // RemoveCellGraphic when the grid reports the cell of kind Kind.
    bool RemoveCellGraphicOfType(TRealCol ACol, TShownRow ARow, TCellType Kind);
    // The cell's object as the grid shows it: the shared row check box in column 0 under
    // HotmailRowSelect, else the cell's own.
    TCellGraphic* GetCellGraphic(TRealCol ACol, TShownRow ARow);
    // The kind of the base cell's object is one of Kinds (the grid's answer, so column 0 under
    // HotmailRowSelect is a row check box); false for a negative index.
    [[nodiscard]] bool HasCellTypeIn(TRealCol ACol, TShownRow ARow, std::initializer_list<TCellType> Kinds);

    // The shared row check box, its state made that of row ARow: for row 0 checked when every
    // normal row is selected, CellAngle 1 when some but not all are; for other rows the row's
    // selection.
    TCellGraphic& SharedRowCheckBox(TShownRow ARow);
    TCellGraphic& SharedRowCheckBox() { return FShared; }

    // Where the grid places the check boxes and radio buttons it makes, from its VAlignment.
    TCellVAlign CheckVAlign() const;

    // Repaints the cell's shown column, for a cell of the grid; a parked cell shows nowhere.
    void Repaint(TRealCol ACol, TShownRow ARow);
    void Repaint(const TCellSlot& ASlot);

    // Every cell of ColCount x RowCount, the shown columns by their real ones.
    template <typename F>
    void ForEachCell(F Visit)
    {
        for (TShownRow R(0); R.Index() < FHost.RowCount(); ++R)
            for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
                Visit(FHost.ToReal(C), R);
    }

private:
    TCellObjectsHost& FHost;
    TCellGraphic FShared;
};

}  // namespace skelda::grid
