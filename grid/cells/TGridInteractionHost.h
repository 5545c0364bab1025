#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace skelda::grid {

class TControlLook;
class TMouseActions;
class TNavigation;

// What the grid's mouse and keyboard handling all ask of their grid: its lines and cells, the
// current cell and selection, the options and settings they read, repaints and the in-place
// editor. Each worker asks the rest through a host of its own that extends this one.
//
// Columns and rows are display indexes unless a name says real; coordinates are client pixels.
// An operation that fires an owner's event answers whether the grid is still alive afterwards:
// an event may free the grid or its form, and the caller then returns at once.
class TGridInteractionHost {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    // Fixed rows at the bottom (the floating footer's last row) and fixed columns at the right.
    virtual int FixedFooters() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int LeftCol() const = 0;
    virtual int TopRow() const = 0;
    virtual void SetLeftCol(int Value) = 0;
    virtual void SetTopRow(int Value) = 0;
    // Scrolled columns (rows) from LeftCol (TopRow) on that show whole.
    virtual int VisibleColCount() const = 0;
    virtual int VisibleRowCount() const = 0;
    virtual int ColWidth(int ACol) const = 0;
    virtual int RowHeight(int ARow) const = 0;
    virtual int GridLineWidth() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's rectangle without its grid lines; empty when it is not in view.
    virtual plat::TRect CellRect(int ACol, int ARow) const = 0;
    // The cell at a client point; (-1, -1) outside the cells.
    virtual plat::TGridCoord MouseToCell(int X, int Y) const = 0;
    // The base cell of a merged block holding the cell; the cell itself otherwise.
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    virtual bool IsMergedCell(int ACol, int ARow) const = 0;
    virtual int RealCol(int ACol) const = 0;
    virtual int RealRow(int ARow) const = 0;
    // Fixed lines, footer rows, right fixed columns and cells fixed by OnIsFixedCell.
    virtual bool IsFixed(int ACol, int ARow) = 0;
    virtual std::string CellText(int ACol, int ARow) const = 0;
    virtual bool RightToLeft() const = 0;

    // ---- Current cell and selection ---------------------------------------------------------------
    virtual int Col() const = 0;
    virtual int Row() const = 0;
    virtual plat::TGridRect Selection() const = 0;
    virtual void SetSelection(const plat::TGridRect& Value) = 0;
    virtual plat::TGridState GridState() const = 0;
    virtual void SetGridState(plat::TGridState Value) = 0;

    // ---- Settings and condition -------------------------------------------------------------------
    virtual plat::TGridOptions Options() const = 0;
    virtual void SetOptions(plat::TGridOptions Value) = 0;
    virtual const TMouseActions& MouseActions() const = 0;
    virtual const TNavigation& Navigation() const = 0;
    virtual const TControlLook& ControlLook() const = 0;
    virtual bool Designing() const = 0;
    virtual plat::TPoint ClientToScreen(plat::TPoint P) const = 0;

    // ---- Repaints and the editor --------------------------------------------------------------------
    virtual void InvalidateCell(int ACol, int ARow) = 0;
    virtual void InvalidateRow(int ARow) = 0;
    virtual void InvalidateCol(int ACol) = 0;
    virtual void InvalidateGrid() = 0;
    virtual void HideInplaceEdit() = 0;
    virtual void ShowInplaceEdit() = 0;
    virtual bool IsEditable(int ACol, int ARow) = 0;
    // The cell's own answer whether it may be edited (OnCanEditCell), starting from CanEdit;
    // whether the grid is still alive.
    virtual bool CellEditQuery(int ACol, int ARow, bool& CanEdit) = 0;
    virtual bool EditMode() const = 0;
    // Makes the selection check accept a cell it would otherwise refuse, while the mouse selects
    // it itself.
    virtual void SetForceSel(bool Value) = 0;

    // ---- Moves and clicks ---------------------------------------------------------------------------
    // Each moves the current cell through the selection check, which fires the owner's events.
    virtual bool SetCol(int ACol) = 0;
    virtual bool SetRow(int ARow) = 0;
    virtual bool FocusCell(int ACol, int ARow) = 0;
    // The grid's own handling of a press and a release of a mouse button at a client point.
    virtual bool MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    virtual bool MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;

protected:
    ~TGridInteractionHost() = default;
};

}  // namespace skelda::grid
