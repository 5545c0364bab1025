#pragma once

#include "grid/support/TGridLines.h"
#include "platform/grids/GridTypes.h"

#include <optional>

namespace plat {
class TObject;
}  // namespace plat

namespace skelda::grid {

class TColumnSize;
class TMouseActions;

// What column stretch, line-size notices and zoom ask of their grid besides its lines: the lines'
// sizes, the grid's condition, the settings they read, the scroll bars' and child windows' upkeep
// and the owner's sizing events.
class TStretchHost : public virtual TGridLines {
public:
    // ---- Sizes ----------------------------------------------------------------------------------
    virtual int DefaultColWidth() const = 0;
    virtual int ColWidth(TShownCol ACol) const = 0;
    // Sizing a line runs its notices, which may scroll the view and tell the owner: whether the
    // grid lives afterwards (also for the library's notices below).
    [[nodiscard]] virtual bool SetColWidth(TShownCol ACol, int AWidth) = 0;
    virtual int RowHeight(TShownRow ARow) const = 0;
    [[nodiscard]] virtual bool SetRowHeight(TShownRow ARow, int AHeight) = 0;
    // Every column (row) of positive size that stays positive grows by AStepPx, with one notice;
    // the rows include the hidden ones, whose heights wait for them to be shown again.
    virtual void AddToColWidths(int AStepPx) = 0;
    virtual void AddToRowHeights(int AStepPx) = 0;
    virtual int ClientWidth() const = 0;
    // The cell at a client point; nothing outside the cells.
    virtual std::optional<TShownCell> CellAt(int X, int Y) const = 0;

    // ---- The grid's condition -------------------------------------------------------------------
    virtual bool HasParent() const = 0;
    virtual bool Loading() const = 0;
    virtual bool Destroying() const = 0;
    virtual bool Designing() const = 0;
    virtual bool ApplicationTerminating() const = 0;
    // Where an error of a notice is reported.
    virtual plat::TObject* Sender() = 0;

    // ---- Settings ---------------------------------------------------------------------------------
    virtual const TColumnSize& ColumnSize() const = 0;
    virtual const TMouseActions& MouseActions() const = 0;
    virtual bool ScrollProportional() const = 0;
    virtual int ZoomFactor() const = 0;
    virtual void SetZoomFactor(int Value) = 0;

    // ---- Upkeep -----------------------------------------------------------------------------------
    // The library grid's own notices of new widths and heights.
    [[nodiscard]] virtual bool LibraryColWidthsChanged() = 0;
    [[nodiscard]] virtual bool LibraryRowHeightsChanged() = 0;
    virtual void SetScrollLock(bool Value) = 0;
    virtual void UpdateVScrollBar() = 0;
    virtual void UpdateHScrollBar() = 0;
    // ABar is SB_HORZ or SB_VERT.
    virtual void ShowFlatScrollBar(int ABar, bool AShow) = 0;
    virtual void SyncFlatVScrollBar() = 0;
    virtual void SyncFlatHScrollBar() = 0;
    virtual void HideScrollHint() = 0;
    // The floating footer's panel goes to the bottom again while the footer shows.
    virtual void AlignFooterPanel() = 0;
    virtual void RepaintFooter() = 0;
    // The editor that shows is moved and sized to the current cell.
    virtual void PlaceEditor() = 0;
    // A current cell that holds a check box shows no editor.
    virtual void HideEditorOnCheckBox() = 0;
    // The controls in cells are placed again.
    virtual void PlaceCellControls() = 0;

    // ---- The owner's events -----------------------------------------------------------------------
    // Each answers whether the grid lives after the owner's handler.
    [[nodiscard]] virtual bool EndColumnSize(TShownCol ACol) = 0;
    [[nodiscard]] virtual bool EndRowSize(TShownRow ARow) = 0;
    // The grid's UpdateColumnSize: the owner may change the width a column the user sized takes.
    [[nodiscard]] virtual bool ColumnSizedByUser(TShownCol ACol, int& AWidth) = 0;
    // OnColumnSize and OnRowSize: whether the line may be sized (Allow); true when unassigned.
    [[nodiscard]] virtual bool AllowColumnSize(TShownCol ACol, bool& Allow) = 0;
    [[nodiscard]] virtual bool AllowRowSize(TShownRow ARow, bool& Allow) = 0;

protected:
    ~TStretchHost() = default;
};

}  // namespace skelda::grid
