#pragma once

#include "foundation/drawing/CheckBoxTypes.h"
#include "grid/model/cellobjects/TCellObjectsHost.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

class TCellGraphic;
class TCellObjectStore;

// The check box kinds of cell objects and their rules. Where each keeps its state: a check box
// in CellBoolean, a tri-state box in CellCheckBoxState, a data or virtual check box in the cell
// text (checked when it is the cell's check-true text), a row check box in the row's selection.
//
// Rows: the adds and the state reading and setting take real rows (a hidden row's box is
// reached in its parked row); the toggle, ApplyCheckBoxState, the column forms and the queries
// take shown rows. Errors: an add outside the grid (column past TotalColCount, row past
// TotalRowCount) raises plat::Exception "Invalid cell" and makes nothing; other operations on
// cells without a check box answer false and change nothing.
//
// Undo: a toggle records the box's state (check boxes, tri-state and row check boxes) or, for
// data and virtual check boxes, whose state is the text, the texts; undoing restores the box.
class TCheckBoxCells {
public:
    explicit TCheckBoxCells(TCellObjectStore& AStore);

    // ctCheckBox, or with Data a ctDataCheckBox, whose text becomes the check text of State
    // unless it is one of the two check texts already.
    void AddCheckBox(TRealCol ACol, TRealRow ARow, bool State, bool Data);
    void AddCheckBox(TRealCol ACol, TRealRow ARow, TCheckBoxState State);
    // Rows from FixedRows (from 0 with CheckAllCheck) to the last: summary rows are skipped and
    // node rows get an unchecked tri-state box.
    void AddCheckBoxColumn(TRealCol ACol, bool DefaultState, bool DataCheckBox);
    void AddTriStateCheckBoxColumn(TRealCol ACol, TCheckBoxState State);
    void RemoveCheckBoxColumn(TRealCol ACol);
    // Check boxes, data check boxes and tri-state boxes, with any balloon they carry; repaints.
    void RemoveCheckBox(TRealCol ACol, TShownRow ARow);
    // Of the base cell: any check box kind (the second: those whose state is not their own).
    [[nodiscard]] bool HasCheckBox(TRealCol ACol, TShownRow ARow);
    [[nodiscard]] bool HasDataCheckBox(TRealCol ACol, TShownRow ARow);

    // A tri-state box reads as checked exactly at cbChecked.
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State);
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State);
    [[nodiscard]] bool IsChecked(TRealCol ACol, TRealRow ARow);
    bool SetCheckBoxState(TRealCol ACol, TRealRow ARow, bool State);
    // Tri-state boxes only; repaints the row.
    bool SetCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState State);
    // The next state: flipped, or for a tri-state box unchecked, grayed, checked, unchecked.
    // From a click only when the cell may be edited or CheckAlwaysActive is on. Repaints, fires
    // CheckBoxChange and records the undo entry; whether a box was toggled. With
    // Grouping.AutoCheckGroup a node row's box switches between unchecked and checked and hands
    // its state to every real row of its span, hidden ones too; a child row's change sets its
    // node's tri-state box to grayed, or to checked or unchecked when all rows of the span agree.
    [[nodiscard]] bool ToggleCellCheckBox(TRealCol ACol, TShownRow ARow, bool FromClick);
    // Sets a box (not a tri-state one) and fires CheckBoxChange when its state changed; whether
    // the cell has such a box.
    [[nodiscard]] bool ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State);
    // ApplyCheckBoxState on rows FixedRows .. RowCount - 1, then the column repaints; a handler
    // that frees the grid ends the pass there.
    void CheckAll(TRealCol ACol);
    void UnCheckAll(TRealCol ACol);
    // Whether client point (XPos, YPos) hits the check glyph of a check box or radio button
    // cell; any point of the cell without PreciseCheckBoxCheck.
    [[nodiscard]] bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int XPos, int YPos);
    // The undo of a toggle: the box takes State back without events.
    void RestoreState(TRealCol ACol, TShownRow ARow, TCheckBoxState State);

    static TCheckBoxState BoolToCheckBoxState(bool bChecked) { return bChecked ? cbChecked : cbUnchecked; }

private:
    // A cell's box as the grid shows it: its object and kind (column 0 a row check box under
    // HotmailRowSelect); parked cells show their own object.
    struct TBox {
        TCellSlot Slot;
        TCellGraphic* Graphic = nullptr;
        TCellType Kind = ctEmpty;
    };
    TBox BoxAt(const TCellSlot& ASlot);
    // What ApplyCheckBoxState did: no box of its kinds there, the box set, or the owner freed the
    // grid as it heard of the change.
    enum class TApplied { NoBox, Set, GridFreed };
    [[nodiscard]] TApplied Apply(TRealCol ACol, TShownRow ARow, bool State);
    bool ReadState(const TBox& Box, TCheckBoxState& State);
    bool WriteState(const TBox& Box, bool State);
    [[nodiscard]] bool TextIsCheckTrue(const TBox& Box);
    void WriteCheckText(const TBox& Box, bool State);
    // Whether a box was made: for a cell inside the grid, whether the grid lives (the store's
    // CreateCellGraphic).
    [[nodiscard]] bool AddBox(const TCellSlot& ASlot, bool State, bool Data);
    [[nodiscard]] bool AddTriState(const TCellSlot& ASlot, TCheckBoxState State);
    void CheckRealCell(TRealCol ACol, TRealRow ARow) const;
    // The rows the column forms visit.
    TShownRow FirstColumnRow() const;
    // The node object in column 0 of a shown row; nullptr for other rows.
    TCellGraphic* NodeOf(TShownRow ARow) const;
    void CheckSpan(TRealCol ACol, TRealRow ANodeRow, const TCellGraphic& ANode, bool AChecked);
    void ReflectInParent(TRealCol ACol, TShownRow AParentRow);

    TCellObjectStore& FStore;
    TCellObjectsHost& FHost;
};

}  // namespace skelda::grid
