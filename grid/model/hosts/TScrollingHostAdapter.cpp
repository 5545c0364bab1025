/*
 * Gives the scrolling code the grid's geometry, scroll settings, native window scroll bars and
 * drag-scroll event. Moving the top row or left column runs through FireAlive and returns its
 * result, unlike the direct calls of the scroll-control adapter. Column and row positions are
 * 64-bit values taken from the grid's column and row axes.
 */
#include "grid/model/hosts/TScrollingHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/core/WindowHandles.h"

namespace skelda::grid {

bool TScrollingHostAdapter::SetTopRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetTopRow(ARow.Index()); });
}
bool TScrollingHostAdapter::SetLeftCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] { FGrid.SetLeftCol(ACol.Index()); });
}
std::int64_t TScrollingHostAdapter::ColPosition(TShownCol ACol) const { return FGrid.ColAxis().Position(ACol.Index()); }
std::int64_t TScrollingHostAdapter::RowPosition(TShownRow ARow) const { return FGrid.RowAxis().Position(ARow.Index()); }
int TScrollingHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
int TScrollingHostAdapter::GridLineWidth() const { return FGrid.GetGridLineWidth(); }
int TScrollingHostAdapter::ControlWidth() const { return FGrid.GetWidth(); }
int TScrollingHostAdapter::ControlHeight() const { return FGrid.GetHeight(); }

// Builds a fresh snapshot on each call, so a caller holding an earlier one does not see later
// changes to the state or the grid.
TScrollingSettings TScrollingHostAdapter::ScrollingSettings() const
{
    TScrollingSettings Settings;
    Settings.ScrollType = FState.ScrollType;
    Settings.ScrollBars = FState.ScrollBars;
    Settings.ScrollBarAlways = FState.ScrollBarAlways;
    Settings.ScrollColor = FState.ScrollColor;
    Settings.ScrollWidth = FState.ScrollWidth;
    Settings.ScrollProportional = FState.ScrollProportional;
    Settings.Loading = FGrid.IsLoading();
    Settings.Designing = FGrid.ComponentState().Contains(plat::csDesigning);
    Settings.Locked = FState.ScrollLock;
    return Settings;
}

plat::HWND TScrollingHostAdapter::ScrollWindow() { return plat::WindowHandleOf(FGrid); }
plat::TGridScrollInfo TScrollingHostAdapter::WindowScrollInfo(int ABar) const { return FGrid.GetScrollInfo(ABar); }

void TScrollingHostAdapter::SetWindowScrollInfo(int ABar, const plat::TGridScrollInfo& AInfo)
{
    FGrid.SetScrollInfo(ABar, AInfo);
}

void TScrollingHostAdapter::HideWindowScrollBar(int ABar) { FGrid.SetScrollBarForced(ABar, false, true); }
// Dereferences FState.DragScrollOptions, so that object must be set before this is called.
const TDragScrollOptions& TScrollingHostAdapter::DragScrollOptions() const { return *FState.DragScrollOptions; }

// With no OnDragScroll handler it returns true at once and leaves ADirection and ACanScroll as
// given; otherwise it returns FireAlive's result.
bool TScrollingHostAdapter::DragScroll(TShownRow ATopRow, TShownCol ALeftCol, TDragScrollDirection& ADirection,
                                       bool& ACanScroll)
{
    return !FGrid.OnDragScroll || FGrid.FireAlive([&] {
        FGrid.OnDragScroll(&FGrid, ATopRow.Index(), ALeftCol.Index(), ADirection, ACanScroll);
    });
}

}  // namespace skelda::grid
