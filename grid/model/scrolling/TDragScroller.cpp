/*
 * Scrolls the grid while a drag hovers near its edges. DragOver works out which margins the
 * pointer is in and creates the timer on the first hit; each tick asks the host's drag-scroll
 * handler, then moves the view one line per chosen direction. Leaving the control, turning the
 * options off or moving back to the middle frees the timer.
 */
#include "grid/model/scrolling/TDragScroller.h"

#include "grid/settings/TDragScrollOptions.h"
#include "platform/controls/forms/TTimer.h"

#include <algorithm>

namespace skelda::grid {

TDragScroller::TDragScroller(TScrollingHost& AHost) : FHost(AHost) {}

TDragScroller::~TDragScroller() = default;

void TDragScroller::Stop()
{
    FTimer.reset();
}

void TDragScroller::DragOver(int X, int Y, plat::TDragState AState)
{
    const TDragScrollOptions& options = FHost.DragScrollOptions();
    if (!options.GetActive() || AState == plat::dsDragLeave) {
        Stop();
        return;
    }
    // The timer exists only after an event that found a direction, so on a running timer each
    // further drag-over sets the interval back to the initial delay.
    const bool wasScrolling = !FDirection.Empty();
    const TDragScrollMargins& margins = options.Margins();
    FDirection = {};
    // Top is tested before bottom, so a control shorter than both margins scrolls up only; left
    // wins over right in the same way.
    if (Y < margins.GetTopMargin())
        FDirection.Include(dsdUp);
    else if (Y > FHost.ControlHeight() - margins.GetBottomMargin())
        FDirection.Include(dsdDown);
    if (X < margins.GetLeftMargin())
        FDirection.Include(dsdLeft);
    else if (X > FHost.ControlWidth() - margins.GetRightMargin())
        FDirection.Include(dsdRight);
    if (FDirection.Empty()) {
        Stop();
        return;
    }
    // A negative delay is held at 0 before the unsigned cast, so it cannot wrap round to a huge
    // interval.
    const unsigned initialMs = static_cast<unsigned>(std::max(options.Delays().GetInitialDelay(), 0));
    if (!FTimer) {
        FTimer = std::make_unique<plat::TTimer>(nullptr);
        FTimer->OnTimer = [this](plat::TObject*) { Tick(); };
        FTimer->SetInterval(initialMs);
    } else if (wasScrolling) {
        FTimer->SetInterval(initialMs);
    }
}

void TDragScroller::Tick()
{
    const TDragScrollOptions& options = FHost.DragScrollOptions();
    if (!options.GetActive()) {
        Stop();
        return;
    }
    // Set on every tick, so only the first tick waits the initial delay and later ones the repeat
    // delay.
    FTimer->SetInterval(static_cast<unsigned>(std::max(options.Delays().GetRepeatDelay(), 0)));
    bool canScroll = true;
    // FDirection goes by reference, so the handler may narrow the directions used below; a dead
    // grid or a refusal ends the tick before any move.
    if (!FHost.DragScroll(FHost.TopRow(), FHost.LeftCol(), FDirection, canScroll) || !canScroll)
        return;
    // Each step of the view may be the last: the owner hears of it and may free the grid.
    if (FDirection.Contains(dsdUp) && FHost.TopRow().Index() > FHost.FixedRows() &&
        !FHost.SetTopRow(FHost.TopRow() - 1))
        return;
    // With TopRow 10, 20 visible rows and 30 rows, 10 + 20 is not below 30, so no step down is
    // taken.
    if (FDirection.Contains(dsdDown) && FHost.TopRow().Index() + FHost.VisibleRowCount() < FHost.RowCount() &&
        !FHost.SetTopRow(FHost.TopRow() + 1))
        return;
    if (FDirection.Contains(dsdLeft) && FHost.LeftCol().Index() > FHost.FixedCols() &&
        !FHost.SetLeftCol(FHost.LeftCol() - 1))
        return;
    if (FDirection.Contains(dsdRight) && FHost.VisibleColCount() + FHost.LeftCol().Index() < FHost.ColCount())
        (void)FHost.SetLeftCol(FHost.LeftCol() + 1);
}

}  // namespace skelda::grid
