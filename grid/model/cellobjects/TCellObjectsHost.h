#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/TCellType.h"
#include "grid/support/TIntList.h"
#include "foundation/drawing/CheckBoxTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <memory>
#include <string>

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::grid {

class TCellGraphic;

// Where a cell object lives: a cell of the grid (real column, display row), or with Parked a
// cell of a hidden row (real column, real row), kept in the hidden-row store.
struct TCellSlot {
    int Col = 0;
    int Row = 0;
    bool Parked = false;
};

// What the cell objects ask of their grid: the counts and index maps, the objects and texts of
// cells and parked cells, the grid's own answers about a cell (its kind, its object as shown,
// its check texts, whether it may be edited), repaints, the row selection behind row check
// boxes, the settings the check rules read, and the events and undo records of a change.
// Columns are real columns, rows display rows, unless a name says otherwise.
class TCellObjectsHost {
public:
    // ---- Lines and their maps -----------------------------------------------------------------
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int NumHiddenColumns() const = 0;
    virtual int NumHiddenRows() const = 0;
    virtual bool IsHiddenRow(int ARealRow) const = 0;
    virtual int DisplRowIndex(int ARealRow) const = 0;
    virtual int DisplColIndex(int ACol) const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    // The base cell of the merged block holding the cell; the cell itself when unmerged.
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;

    // ---- Objects and texts of slots -----------------------------------------------------------
    // The TCellGraphic stored in the slot; nullptr for none or an object of another class.
    virtual TCellGraphic* SlotGraphic(const TCellSlot& ASlot) const = 0;
    // Stores Value (nullptr: none) in the slot's record, freeing the object it held.
    virtual void SetSlotGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value) = 0;
    // The text the grid shows for the slot's cell, and the text written through the grid's
    // text road.
    virtual std::string SlotText(const TCellSlot& ASlot) = 0;
    virtual void SetSlotText(const TCellSlot& ASlot, const std::string& Value) = 0;

    // ---- The grid's own answers ---------------------------------------------------------------
    // The grid's (virtual) kind and object of a cell, with the shared row check box in column 0.
    virtual TCellType CellType(int ACol, int ARow) = 0;
    virtual TCellGraphic* ShownCellGraphic(int ACol, int ARow) = 0;
    virtual std::string CheckTrueText(int ACol, int ARow) = 0;
    virtual std::string CheckFalseText(int ACol, int ARow) = 0;
    // The per-cell edit query.
    virtual bool CellEditable(int ACol, int ARow) = 0;
    virtual plat::TImageList* CellImages(int ACol, int ARow) = 0;
    // The change handler a cell's image-index list reports to.
    virtual TImageChangeEvent ImageChangeHandler() = 0;
    // The grid's text-changed hook of a cell (the auto-range scroll bar measures there).
    virtual void CellTextChanged(int ACol, int ARow) = 0;

    // The outline: the display row of the node owning a row (-1 for none), and whether a
    // node's check box speaks for the rows of its span (Grouping.AutoCheckGroup).
    virtual int ParentRow(int ARow) = 0;
    virtual bool AutoCheckGroup() const = 0;

    // ---- Geometry of a cell ---------------------------------------------------------------------
    virtual plat::TRect CellRect(int ADisplCol, int ARow) const = 0;
    virtual plat::TAlignment CellHAlignment(int ACol, int ARow) = 0;
    // The width of the text in the cell's font, in pixels.
    virtual int CellTextWidth(int ACol, int ARow, const std::string& AText) = 0;

    // ---- Repaints -------------------------------------------------------------------------------
    virtual void RepaintCell(int ADisplCol, int ARow) = 0;
    virtual void RepaintRow(int ARow) = 0;
    virtual void RepaintCol(int ADisplCol) = 0;

    // ---- Row selection (row check boxes) --------------------------------------------------------
    virtual bool GetRowSelect(int ARow) const = 0;
    virtual void SetRowSelect(int ARow, bool Select) = 0;
    virtual int SelectedRowCount() const = 0;

    // ---- Settings -------------------------------------------------------------------------------
    virtual TVAlignment VAlignment() const = 0;
    virtual bool HotmailRowSelect() const = 0;
    virtual bool CheckAllCheck() const = 0;
    virtual bool PreciseCheckBoxCheck() const = 0;
    virtual bool CheckAlwaysActive() const = 0;
    virtual bool RadioAlwaysActive() const = 0;
    // ControlLook.CheckSize in pixels.
    virtual int CheckSize() const = 0;
    // ControlLook.ControlStyle is csFlat.
    virtual bool FlatControls() const = 0;
    virtual plat::TColor CommentColor() const = 0;
    // The printf-style format float cells are written with ("%.2f").
    virtual std::string CellFloatFormat() const = 0;

    // ---- Errors, events and undo ----------------------------------------------------------------
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;
    virtual void CheckBoxChange(int ACol, int ARow, bool State) = 0;
    // Records a change for undo when the grid keeps an undo store: a text, or a box's state.
    virtual void RecordTextChange(int ACol, int ARow, const std::string& OldText, const std::string& NewText) = 0;
    virtual void RecordStateChange(int ACol, int ARow, TCheckBoxState OldState, TCheckBoxState NewState) = 0;

protected:
    ~TCellObjectsHost() = default;
};

}  // namespace skelda::grid
