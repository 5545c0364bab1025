#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"

namespace skelda::grid {

// What the Tab and Enter walks ask of their grid besides the shared queries: the columns the
// keyboard may enter, merged spans, moves of the current cell, rows and columns added at the
// end, the owner's events and the editor. Columns are display indexes.
//
// An operation answering bool fires an owner's event (or moves the current cell, which fires the
// selection events) and answers whether the grid is still alive afterwards.
class TCellAdvanceHost : public virtual TGridInteractionHost {
public:
    // ---- Lines the keyboard may enter -------------------------------------------------------------
    virtual int NumLeadingFixedCols() = 0;
    virtual int NumVisibleFixedRightCols() const = 0;
    // Extra columns (X) and rows (Y) of the merged block the cell starts; (0, 0) when unmerged. The
    // columns are those the block shows in: a hidden one inside it does not count.
    virtual plat::TPoint CellSpan(int ACol, int ARow) const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual bool IsControlCell(int ACol, int ARow) = 0;
    // The editor the cell would show (OnGetEditorType); whether the grid lives.
    virtual bool CellEditorForShow(int ACol, int ARow, TEditorType& Kind) = 0;
    virtual bool HasParent() const = 0;

    // ---- Moves ------------------------------------------------------------------------------------
    // The selection check for a cell, without a move.
    virtual bool CheckSelectCell(int ACol, int ARow) = 0;
    virtual bool GotoFirstRow() = 0;

    // ---- Growing the grid -------------------------------------------------------------------------
    virtual void AddRow() = 0;
    // One row opened before the floating footer's row.
    virtual void InsertRowBeforeFooter() = 0;
    virtual void SetRowCount(int Value) = 0;
    virtual void SetColCount(int Value) = 0;

    // ---- The owner's events -------------------------------------------------------------------------
    // OnKeyDown when assigned; Key comes back as the handler left it.
    virtual bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) = 0;
    virtual bool CanAddRow(bool& CanAdd) = 0;
    virtual bool AutoAddRow(int ARow) = 0;
    virtual bool AutoInsertCol(int ACol) = 0;
    virtual bool AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow) = 0;
    virtual bool RowChanging(int OldRow, int NewRow, bool& Allow) = 0;
    virtual bool ColChanging(int OldCol, int NewCol, bool& Allow) = 0;
    virtual bool CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow) = 0;

    // ---- The editor and the focus -------------------------------------------------------------------
    // A left click on the cell without the owner's mouse events, the selection check accepting it.
    virtual bool ClickCellSilently(int ACol, int ARow) = 0;
    // The grid's own press and release at the cell's top-left plus 2 pixels.
    virtual bool PressAndRelease(int ACol, int ARow) = 0;
    // The library's in-place editor shows at the current cell; whether the grid lives.
    virtual bool OpenEditor() = 0;
    // Ends the editing under way, which checks the current cell again; whether the grid lives.
    virtual bool CloseInplaceEdit() = 0;
    virtual void FocusGrid() = 0;
    // A Tab key for the parent, so that the focus leaves the grid.
    virtual void PostTabToParent() = 0;
    virtual void ClearRowSelect() = 0;
    virtual void SetRowSelect(int ARealRow, bool Value) = 0;

protected:
    ~TCellAdvanceHost() = default;
};

}  // namespace skelda::grid
