/*
 * Forwards the stretch host's questions and requests about sizes, zoom, scrollbars, footer and
 * editor placement to the grid FGrid and its state FState. Calls that can run grid handlers, such
 * as width and height changes, size notices and user events, go through FGrid.FireAlive, and its
 * bool is passed back for the caller to check before going on. The remaining calls read or set one
 * grid property and return.
 */
#include "grid/model/hosts/TStretchHostAdapter.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/controls/forms/IFormRunner.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

int TStretchHostAdapter::DefaultColWidth() const { return FGrid.GetDefaultColWidth(); }
int TStretchHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
bool TStretchHostAdapter::SetColWidth(TShownCol ACol, int AWidth)
{
    // Changing a width can run grid code, so the change is wrapped in FireAlive and its result is
    // returned unaltered; a caller that gets false must stop touching the grid.
    return FGrid.FireAlive([&] { FGrid.SetColWidths(ACol.Index(), AWidth); });
}
int TStretchHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
bool TStretchHostAdapter::SetRowHeight(TShownRow ARow, int AHeight)
{
    return FGrid.FireAlive([&] { FGrid.SetRowHeights(ARow.Index(), AHeight); });
}
void TStretchHostAdapter::AddToColWidths(int AStepPx) { FGrid.AddToColWidths(AStepPx); }

// The parked rows grow with the shown ones, so that they come back in the same zoom.
void TStretchHostAdapter::AddToRowHeights(int AStepPx)
{
    // A zoom step of 2 px turns a shown row of 20 into 22 and, on the next line, a parked row of
    // 20 into 22 as well.
    FGrid.AddToRowHeights(AStepPx);
    FGrid.FHidden->AddToHiddenRowHeights(AStepPx);
}

int TStretchHostAdapter::ClientWidth() const { return FGrid.GetClientWidth(); }

std::optional<TShownCell> TStretchHostAdapter::CellAt(int X, int Y) const
{
    const plat::TGridCoord Cell = FGrid.MouseCoord(X, Y);
    // A negative coordinate on either axis means the point hit no cell, so a result of (-1, 3)
    // gives nullopt rather than a half-valid cell.
    if (Cell.X < 0 || Cell.Y < 0)
        return std::nullopt;
    // MouseCoord's indexes are wrapped as shown column and row with no conversion to real indexes.
    return TShownCell{TShownCol(Cell.X), TShownRow(Cell.Y)};
}

bool TStretchHostAdapter::HasParent() const { return FGrid.GetParent() != nullptr; }
bool TStretchHostAdapter::Loading() const { return FGrid.IsLoading(); }
bool TStretchHostAdapter::Destroying() const { return FGrid.IsDestroying(); }
bool TStretchHostAdapter::Designing() const { return FGrid.ComponentState().Contains(plat::csDesigning); }

bool TStretchHostAdapter::ApplicationTerminating() const
{
    const plat::IFormRunner* Runner = plat::GetFormRunner();
    // With no form runner there is nothing to ask, and the application counts as not terminating.
    return Runner && Runner->Terminated();
}

plat::TObject* TStretchHostAdapter::Sender() { return &FGrid; }
// Both settings objects are dereferenced without a check, so FState must hold them before these
// are called.
const TColumnSize& TStretchHostAdapter::ColumnSize() const { return *FState.ColumnSize; }
const TMouseActions& TStretchHostAdapter::MouseActions() const { return *FState.MouseActions; }
bool TStretchHostAdapter::ScrollProportional() const { return FGrid.GetScrollProportional(); }
int TStretchHostAdapter::ZoomFactor() const { return FGrid.GetZoomFactor(); }
void TStretchHostAdapter::SetZoomFactor(int Value) { FGrid.SetZoomFactor(Value); }
bool TStretchHostAdapter::LibraryColWidthsChanged()
{
    // The qualified call reaches TBaseGrid's own ColWidthsChanged and skips any override further
    // down, still inside FireAlive.
    return FGrid.FireAlive([this] { FGrid.TBaseGrid::ColWidthsChanged(); });
}

bool TStretchHostAdapter::LibraryRowHeightsChanged()
{
    return FGrid.FireAlive([this] { FGrid.TBaseGrid::RowHeightsChanged(); });
}
void TStretchHostAdapter::SetScrollLock(bool Value) { FGrid.SetScrollLock(Value); }
void TStretchHostAdapter::UpdateVScrollBar() { FGrid.UpdateVScrollBar(); }
void TStretchHostAdapter::UpdateHScrollBar() { FGrid.UpdateHScrollBar(); }
void TStretchHostAdapter::ShowFlatScrollBar(int ABar, bool AShow) { FGrid.ShowFlatScrollBar(ABar, AShow); }
void TStretchHostAdapter::SyncFlatVScrollBar() { FGrid.SyncFlatVScrollBar(); }
void TStretchHostAdapter::SyncFlatHScrollBar() { FGrid.SyncFlatHScrollBar(); }
void TStretchHostAdapter::HideScrollHint() { FGrid.HideScrollHint(); }

void TStretchHostAdapter::AlignFooterPanel()
{
    // The panel is docked to the bottom only while the floating footer is visible and a panel
    // exists; otherwise its alignment is left as it is.
    if (FState.FloatingFooter->GetVisible() && FState.FooterPanel)
        FState.FooterPanel->SetAlign(plat::alBottom);
}

void TStretchHostAdapter::RepaintFooter() { FGrid.RepaintFooter(); }

void TStretchHostAdapter::PlaceEditor()
{
    plat::TInplaceEdit* Editor = FGrid.InplaceEditor();
    // Only a visible editor is moved onto the current cell's rectangle; a missing or hidden one is
    // left alone.
    if (Editor && Editor->GetVisible())
        Editor->Move(FGrid.CellRect(CurrentCol().Index(), CurrentRow().Index()));
}

void TStretchHostAdapter::HideEditorOnCheckBox()
{
    const TShownCol Col = CurrentCol();
    const TShownRow Row = CurrentRow();
    // The current cell is range-checked first, because a current column or row outside the grid
    // must not reach HasCheckBox. HasCheckBox is given the real column but the shown row.
    if (Col.Index() >= 0 && Col.Index() < ColCount() && Row.Index() >= 0 && Row.Index() < RowCount() &&
        FGrid.HasCheckBox(ToReal(Col).Index(), Row.Index()))
        FGrid.HideEditor();
}

void TStretchHostAdapter::PlaceCellControls() { FGrid.CellControlsUpdate(); }

bool TStretchHostAdapter::EndColumnSize(TShownCol ACol)
{
    // With no handler assigned, the result is true and FireAlive is not entered; otherwise it is
    // FireAlive's result.
    return !FGrid.OnEndColumnSize || FGrid.FireAlive([&] { FGrid.OnEndColumnSize(&FGrid, ACol.Index()); });
}

bool TStretchHostAdapter::EndRowSize(TShownRow ARow)
{
    return !FGrid.OnEndRowSize || FGrid.FireAlive([&] { FGrid.OnEndRowSize(&FGrid, ARow.Index()); });
}

bool TStretchHostAdapter::ColumnSizedByUser(TShownCol ACol, int& AWidth)
{
    // AWidth goes in by reference, so UpdateColumnSize can change the width the caller goes on
    // with.
    return FGrid.FireAlive([&] { FGrid.UpdateColumnSize(ACol.Index(), AWidth); });
}

bool TStretchHostAdapter::AllowColumnSize(TShownCol ACol, bool& Allow)
{
    // Allow starts as true, so sizing is allowed when no handler is set; a handler may turn it to
    // false.
    Allow = true;
    return !FGrid.OnColumnSize || FGrid.FireAlive([&] { FGrid.OnColumnSize(&FGrid, ACol.Index(), Allow); });
}

bool TStretchHostAdapter::AllowRowSize(TShownRow ARow, bool& Allow)
{
    Allow = true;
    // Same scheme as columns: Allow defaults to true, and only an assigned OnRowSize can refuse.
    return !FGrid.OnRowSize || FGrid.FireAlive([&] { FGrid.OnRowSize(&FGrid, ARow.Index(), Allow); });
}

}  // namespace skelda::grid
