#pragma once

#include "grid/support/TGridLines.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

class TControlLook;
class TMouseActions;
class TNavigation;

// What the grid's mouse and keyboard handling all ask of their grid besides its lines: the sizes
// and places of the shown lines and cells, the cells' texts, the selection and the grid's state,
// the options and settings they read, repaints and the in-place editor. Each worker asks the rest
// through a host of its own that extends this one (virtually, so that one adapter answers these
// once for all of them).
//
// Coordinates are client pixels. An operation that fires an owner's event answers whether the
// grid is still alive afterwards: an event may free the grid or its form, and the caller then
// returns at once.
class TGridInteractionHost : public virtual TGridLines {
public:
    // ---- Lines ----------------------------------------------------------------------------------
    // A scroll tells the owner (OnTopLeftChanged).
    [[nodiscard]] virtual bool SetLeftCol(TShownCol Value) = 0;
    [[nodiscard]] virtual bool SetTopRow(TShownRow Value) = 0;
    virtual int ColWidth(TShownCol ACol) const = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    virtual int GridLineWidth() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The cell's rectangle without its grid lines; empty when it is not in view.
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const = 0;
    // The cell at a client point; none outside the cells.
    virtual std::optional<TShownCell> MouseToCell(int X, int Y) const = 0;
    // The cell the keys and the mouse step onto for a shown cell: its block's top-left as it shows.
    TShownCell ShownBase(TShownCol ACol, TShownRow ARow) const
    {
        const plat::TGridRect Block = ShownBlock(ACol, ARow);
        return {TShownCol(Block.Left), TShownRow(Block.Top)};
    }
    // The text the cell shows.
    virtual std::string CellText(TShownCol ACol, TShownRow ARow) const = 0;
    virtual bool RightToLeft() const = 0;

    // ---- Selection and state ----------------------------------------------------------------------
    // Shown columns and rows.
    virtual void SetSelection(const plat::TGridRect& Value) = 0;
    virtual plat::TGridState GridState() const = 0;
    virtual void SetGridState(plat::TGridState Value) = 0;

    // ---- Settings and condition -------------------------------------------------------------------
    virtual plat::TGridOptions Options() const = 0;
    // The library grid shows or hides its editor for the new options and, selecting rows whole,
    // moves the current cell through the selection check.
    [[nodiscard]] virtual bool SetOptions(plat::TGridOptions Value) = 0;
    virtual const TMouseActions& MouseActions() const = 0;
    virtual const TNavigation& Navigation() const = 0;
    virtual const TControlLook& ControlLook() const = 0;
    virtual bool Designing() const = 0;
    virtual plat::TPoint ClientToScreen(plat::TPoint P) const = 0;

    // ---- Repaints and the editor --------------------------------------------------------------------
    virtual void InvalidateCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void InvalidateRow(TShownRow ARow) = 0;
    virtual void InvalidateCol(TShownCol ACol) = 0;
    virtual void InvalidateGrid() = 0;
    // Each ends or starts an edit, which the owner hears of.
    [[nodiscard]] virtual bool HideInplaceEdit() = 0;
    [[nodiscard]] virtual bool ShowInplaceEdit() = 0;
    // The cell's own answer whether it may be edited (OnCanEditCell), starting from CanEdit;
    // whether the grid is still alive.
    [[nodiscard]] virtual bool CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit) = 0;
    virtual bool EditMode() const = 0;
    // Makes the selection check accept a cell it would otherwise refuse, while the mouse selects
    // it itself.
    virtual void SetForceSel(bool Value) = 0;

    // ---- Moves and clicks ---------------------------------------------------------------------------
    // Each moves the current cell through the selection check, which fires the owner's events.
    [[nodiscard]] virtual bool SetCol(TShownCol ACol) = 0;
    [[nodiscard]] virtual bool SetRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool FocusCell(TShownCol ACol, TShownRow ARow) = 0;
    // The grid's own handling of a press and a release of a mouse button at a client point.
    [[nodiscard]] virtual bool MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    [[nodiscard]] virtual bool MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;

protected:
    ~TGridInteractionHost() = default;
};

}  // namespace skelda::grid
