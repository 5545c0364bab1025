#pragma once

#include "grid/painting/CellPaintTypes.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"
#include "platform/system/DateTime.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TBackGround;

// What decides the coloured border around the grid, read once per paint.
struct TFrameBorderLook {
    TGridLook Look = glStandard;
    bool Flat = false;
    // BorderStyle is not bsNone.
    bool HasBorderStyle = true;
    plat::TColor BorderColor = plat::clNone;
    bool FitCellsInGrid = true;
    // Version 6 of the common controls is present.
    bool ComCtl6 = false;
};

// The balloon a cell shows, as the notification handler builds it and the owner may change it.
struct TCellBalloon {
    int Icon = 1;
    std::string Title = " ";
    std::string Text;
};

// What the grid's frame painting, its notifications and its design-time panel ask of the grid:
// its size and lines, the current cell, the background settings, a cell's text and selection,
// the owner's events, and the design-time settings the panel switches. Columns are display
// columns and rows display rows unless a name says otherwise.
class TFrameHost {
public:
    // ---- The control ------------------------------------------------------------------------------
    virtual int ControlWidth() const = 0;
    virtual int ControlHeight() const = 0;
    virtual plat::TRect ClientRect() const = 0;
    // The parent's brush colour; false without a parent.
    virtual bool ParentBrushColor(plat::TColor& AColor) const = 0;
    virtual TFrameBorderLook BorderLook() const = 0;
    virtual bool IsDesigning() const = 0;
    // The canvas the grid paints on, outside a paint too (sizing lines).
    virtual plat::TCanvas& GridCanvas() = 0;
    virtual void InvalidateRect(const plat::TRect& R) = 0;
    virtual plat::TPoint ClientToScreen(plat::TPoint P) const = 0;

    // ---- Lines and cells --------------------------------------------------------------------------
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int LeftCol() const = 0;
    virtual int TopRow() const = 0;
    virtual int VisibleColCount() const = 0;
    virtual int VisibleRowCount() const = 0;
    // Client pixels of a cell in view; empty out of view.
    virtual plat::TRect CellRect(int ACol, int ARow) const = 0;
    virtual int GridLineWidth() const = 0;
    virtual plat::TColor GridLineColor() const = 0;
    virtual plat::TColor GridColor() const = 0;
    virtual plat::TGridOptions Options() const = 0;
    virtual void SetOptions(plat::TGridOptions Value) = 0;
    virtual int CurrentCol() const = 0;
    virtual int CurrentRow() const = 0;
    // An in-place edit is under way.
    virtual bool Editing() const = 0;
    virtual bool HasFocus() const = 0;
    virtual plat::TGridRect Selection() const = 0;
    // The disjunct selections: on, and a line's flag (rows by the index RowSelect is kept by).
    virtual bool DisjunctRowSelect() const = 0;
    virtual bool RowSelectPersistent() const = 0;
    virtual bool RowSelected(int ARow) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    virtual bool DisjunctColSelect() const = 0;
    virtual bool ColSelected(int ACol) const = 0;
    // The text of the cell a display column shows.
    virtual std::string DisplayCellText(int ADisplCol, int ARow) = 0;
    virtual bool EnableHTML() const = 0;
    // The display cell under the mouse; (-1, -1) outside the cells.
    virtual plat::TPoint CellUnderMouse() const = 0;

    // ---- Background and look ----------------------------------------------------------------------
    virtual TBackGround& BackGround() = 0;
    virtual plat::TPoint XYOffset() const = 0;
    virtual bool SelectionRTFKeep() const = 0;
    virtual plat::TColor SelectionTextColor() const = 0;
    // The search footer panel's height while the footer shows, else 0.
    virtual int SearchFooterHeight() const = 0;
    // The floating footer panel's height while the footer shows, else 0.
    virtual int FloatingFooterHeight() const = 0;

    // ---- Balloons and the date picker -------------------------------------------------------------
    virtual bool BalloonEnabled() const = 0;
    virtual plat::TColor BalloonTextColor() const = 0;
    virtual plat::TColor BalloonBackgroundColor() const = 0;
    // The balloon a cell carries of its own, if any, over ABalloon.
    virtual void CellBalloonData(int ACol, int ARow, TCellBalloon& ABalloon) = 0;
    // OnCellBalloon; false when the owner freed the grid in it.
    virtual bool CellBalloonEvent(int ACol, int ARow, TCellBalloon& ABalloon) = 0;
    // The cell whose balloon text was asked for last, which the mouse's movement pops the
    // balloon on leaving.
    virtual void SetLastBalloonPos(plat::TPoint ACell) = 0;
    // OnDateTimeChange; false when it is not assigned.
    virtual bool DateTimeChangeEvent(int ACol, int ARow, plat::TDateTime Value) = 0;

    // ---- The design-time panel --------------------------------------------------------------------
    virtual bool ShowDesignHelper() const = 0;
    virtual void SetShowDesignHelper(bool Value) = 0;
    virtual bool ShowColNrs() const = 0;
    virtual void SetShowColNrs(bool Value) = 0;
    virtual std::string VersionText() const = 0;
    virtual TGridLook Look() const = 0;
    virtual void SetLook(TGridLook Value) = 0;
    // A 16 x 16 check box in the XP style, active.
    virtual void DrawCheck(const plat::TRect& R, bool Checked) = 0;
    // The parent form's width changed by -1 and +1, so that the designer sees the change;
    // nothing without a parent form.
    virtual void NudgeParentForm() = 0;
    virtual void Repaint() = 0;

protected:
    ~TFrameHost() = default;
};

}  // namespace skelda::grid
