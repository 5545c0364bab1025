#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"

namespace skelda::grid {

// What the Tab and Enter walks ask of their grid besides the shared queries: the columns the
// keyboard may enter, moves of the current cell, rows and columns added at the end, the owner's
// events and the editor. The walks step through shown cells.
//
// An operation answering bool fires an owner's event (or moves the current cell, which fires the
// selection events) and answers whether the grid is still alive afterwards.
class TCellAdvanceHost : public virtual TGridInteractionHost {
public:
    // ---- Lines the keyboard may enter -------------------------------------------------------------
    virtual int NumLeadingFixedCols() = 0;
    virtual int NumVisibleFixedRightCols() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    // The editor the cell would show (OnGetEditorType); whether the grid lives.
    [[nodiscard]] virtual bool CellEditorForShow(TShownCol ACol, TShownRow ARow, TEditorType& Kind) = 0;
    virtual bool HasParent() const = 0;

    // ---- Moves ------------------------------------------------------------------------------------
    // The selection check for a cell, without a move.
    [[nodiscard]] virtual bool CheckSelectCell(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool GotoFirstRow() = 0;

    // ---- Growing the grid -------------------------------------------------------------------------
    // Each answers whether the grid lives: a new line ends the edit under way, whose end the
    // owner hears of.
    [[nodiscard]] virtual bool AddRow() = 0;
    // One row opened before the floating footer's row.
    [[nodiscard]] virtual bool InsertRowBeforeFooter() = 0;
    [[nodiscard]] virtual bool SetRowCount(int Value) = 0;
    [[nodiscard]] virtual bool SetColCount(int Value) = 0;

    // ---- The owner's events -------------------------------------------------------------------------
    // OnKeyDown when assigned; Key comes back as the handler left it.
    [[nodiscard]] virtual bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) = 0;
    [[nodiscard]] virtual bool CanAddRow(bool& CanAdd) = 0;
    [[nodiscard]] virtual bool AutoAddRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool AutoInsertCol(TShownCol ACol) = 0;
    // OnAutoAdvance: the owner may send the advance to another cell (To) or refuse it.
    [[nodiscard]] virtual bool AutoAdvance(TShownCell From, TShownCell& To, bool& Allow) = 0;
    [[nodiscard]] virtual bool RowChanging(TShownRow OldRow, TShownRow NewRow, bool& Allow) = 0;
    [[nodiscard]] virtual bool ColChanging(TShownCol OldCol, TShownCol NewCol, bool& Allow) = 0;
    [[nodiscard]] virtual bool CellChanging(TShownCell From, TShownCell To, bool& Allow) = 0;

    // ---- The editor and the focus -------------------------------------------------------------------
    // A left click on the cell without the owner's mouse events, the selection check accepting it.
    [[nodiscard]] virtual bool ClickCellSilently(TShownCol ACol, TShownRow ARow) = 0;
    // The grid's own press and release at the cell's top-left plus 2 pixels.
    [[nodiscard]] virtual bool PressAndRelease(TShownCol ACol, TShownRow ARow) = 0;
    // The library's in-place editor shows at the current cell; whether the grid lives.
    [[nodiscard]] virtual bool OpenEditor() = 0;
    // Ends the editing under way, which checks the current cell again; whether the grid lives.
    [[nodiscard]] virtual bool CloseInplaceEdit() = 0;
    virtual void FocusGrid() = 0;
    // The parent takes a Tab key now, as the message loop delivers a posted one, so that the focus
    // leaves the grid before any key typed after this Tab is taken. Whether the grid lives.
    [[nodiscard]] virtual bool PassTabToParent() = 0;
    virtual void ClearRowSelect() = 0;
    // The row's disjunct pick.
    // A row's pick asks and tells the owner (OnRowDisjunctSelect, OnRowDisjunctSelected).
    [[nodiscard]] virtual bool SetRowSelect(TShownRow ARow, bool Value) = 0;

protected:
    ~TCellAdvanceHost() = default;
};

}  // namespace skelda::grid
