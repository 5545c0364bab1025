#pragma once

#include "grid/painting/CellPaintTypes.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"
#include "platform/system/DateTime.h"

#include <optional>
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

// What the grid's frame painting, its notifications and its design-time panel ask of the grid
// besides its lines: its size, the background settings, a cell's place, text and selection, the
// owner's events, and the design-time settings the panel switches.
class TFrameHost : public virtual TGridLines {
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

    // ---- Cells ------------------------------------------------------------------------------------
    // Client pixels of a cell in view; empty out of view.
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const = 0;
    virtual int GridLineWidth() const = 0;
    virtual plat::TColor GridLineColor() const = 0;
    virtual plat::TColor GridColor() const = 0;
    virtual plat::TGridOptions Options() const = 0;
    virtual void SetOptions(plat::TGridOptions Value) = 0;
    // An in-place edit is under way.
    virtual bool Editing() const = 0;
    virtual bool HasFocus() const = 0;
    // The disjunct selections: on, and a line's flag. The rows' flags are kept by shown row, or
    // by real row with RowSelectPersistent.
    virtual bool DisjunctRowSelect() const = 0;
    virtual bool RowSelectPersistent() const = 0;
    virtual bool RowSelected(TShownRow ARow) const = 0;
    virtual bool RowSelected(TRealRow ARow) const = 0;
    virtual bool DisjunctColSelect() const = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    // The text of the cell a column shows.
    virtual std::string DisplayCellText(TShownCol ACol, TShownRow ARow) = 0;
    virtual bool EnableHTML() const = 0;
    // The cell under the mouse; none outside the cells.
    virtual std::optional<TShownCell> CellUnderMouse() const = 0;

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
    virtual void CellBalloonData(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon) = 0;
    // OnCellBalloon, with the cell under the mouse; false when the owner freed the grid in it.
    [[nodiscard]] virtual bool CellBalloonEvent(TShownCol ACol, TShownRow ARow, TCellBalloon& ABalloon) = 0;
    // The cell whose balloon text was asked for last (none outside the cells), which the mouse's
    // movement pops the balloon on leaving.
    virtual void SetLastBalloonPos(std::optional<TShownCell> ACell) = 0;
    // OnDateTimeChange, with the cell's real column as the editors' other events give it. Whether
    // the grid lives: the owner's handler may free it.
    [[nodiscard]] virtual bool DateTimeChangeEvent(TRealCol ACol, TShownRow ARow, plat::TDateTime Value) = 0;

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
