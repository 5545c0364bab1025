// The grid's answers to the wheel and panning (TWheelHost) that take more than a line.

#include "grid/model/hosts/TWheelHostAdapter.h"

#include "grid/cells/TBaseGrid.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/WindowTimers.h"

#include <cstdint>

namespace skelda::grid {

// Maps the pan setting to a pair of axes; ipHorizontal, for example, gives {false, true}. Any
// value outside the four cases, like ipNone, gives no axis at all.
TPanAxes TWheelHostAdapter::PanAxes() const
{
    switch (FState.IntelliPan) {
    case ipVertical: return {true, false};
    case ipHorizontal: return {false, true};
    case ipBoth: return {true, true};
    case ipNone: break;
    }
    return {false, false};
}

bool TWheelHostAdapter::ParentTakesWheel(std::uintptr_t WParam, std::intptr_t LParam, bool& Taken)
{
    plat::TWinControl* Parent = FGrid.GetParent();
    // Taken is reset first, so it reads false when there is no parent or the parent declines.
    Taken = false;
    // With no parent nothing is forwarded and the grid counts as alive; otherwise a nonzero answer
    // from the parent means it took the wheel.
    return !Parent || FGrid.FireAlive([&] { Taken = Parent->Perform(plat::CM_MOUSEWHEEL, WParam, LParam) != 0; });
}

bool TWheelHostAdapter::ZoomBy(int AStep)
{
    // Zooming and the resize of cells after it run inside one FireAlive, so a grid freed by either
    // step reports false once.
    return FGrid.FireAlive([&] {
        FGrid.Zoom(AStep);
        FGrid.AutoSizeCells(false, 4, 4);
    });
}

bool TWheelHostAdapter::MouseWheelEvent(bool TowardsUser, plat::TShiftState Shift,
                                        plat::TPoint MousePos, bool& Handled)
{
    // A turn towards the user picks the down handler and a turn away picks the up handler. Without
    // a handler the call returns true and leaves Handled as it was.
    const plat::TMouseWheelUpDownEvent& Event = TowardsUser ? FGrid.OnMouseWheelDown : FGrid.OnMouseWheelUp;
    if (!Event)
        return true;
    return FGrid.FireAlive([&] { Event(&FGrid, Shift, MousePos, Handled); });
}

bool TWheelHostAdapter::LibraryWheelStep(bool TowardsUser, plat::TShiftState Shift,
                                         plat::TPoint MousePos, bool& Result)
{
    // The qualified TBaseGrid:: calls skip any override in the grid's own class and run the base
    // wheel step directly.
    return FGrid.FireAlive([&] {
        Result = TowardsUser ? FGrid.TBaseGrid::DoMouseWheelDown(Shift, MousePos)
                             : FGrid.TBaseGrid::DoMouseWheelUp(Shift, MousePos);
    });
}

plat::TShiftState TWheelHostAdapter::KeyboardShiftState() const
{
    return plat::KeyboardStateToShiftState(plat::GetKeyboardState());
}

bool TWheelHostAdapter::NotifySelectionChanged(const plat::TGridRect& Cells)
{
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Cells.Left, Cells.Top, Cells.Right, Cells.Bottom); });
}

plat::TPoint TWheelHostAdapter::PointerPos() const
{
    // The pointer's screen position is converted to the grid's client coordinates.
    return FGrid.ScreenToClient(plat::GetCursorPos());
}

void TWheelHostAdapter::StartPanTimer()
{
    // Start and kill use the same PanTimerID, so KillPanTimer stops exactly the timer
    // StartPanTimer set.
    plat::SetTimer(&FGrid, TVezEzuzorEvadState::PanTimerID, TVezEzuzorEvadState::PanTimerMs);
}

void TWheelHostAdapter::KillPanTimer()
{
    plat::KillTimer(&FGrid, TVezEzuzorEvadState::PanTimerID);
}

bool TWheelHostAdapter::HintsShown() const
{
    // With no application object, hints count as shown, and ShowHints then changes nothing.
    return !plat::Application || plat::Application->GetShowHint();
}

void TWheelHostAdapter::ShowHints(bool Value)
{
    if (plat::Application)
        plat::Application->SetShowHint(Value);
}

void TWheelHostAdapter::DrawPanMark(TPanMark Mark, plat::TPoint Origin)
{
    // The mark and its shown flag are stored in the shared state before the square is invalidated,
    // so they are already set when that area is painted again.
    FState.PanMark = Mark;
    FState.PanMarkShown = true;
    constexpr int SidePx = TVezEzuzorEvadState::PanMarkPx;
    FGrid.InvalidateRect(plat::Bounds(Origin.X, Origin.Y, SidePx, SidePx));
}

void TWheelHostAdapter::ErasePanMark(plat::TPoint Origin)
{
    // Only the PanMarkPx square at Origin is invalidated, so the caller must pass the same Origin
    // it gave DrawPanMark, or the old mark's area is not repainted.
    FState.PanMarkShown = false;
    constexpr int SidePx = TVezEzuzorEvadState::PanMarkPx;
    FGrid.InvalidateRect(plat::Bounds(Origin.X, Origin.Y, SidePx, SidePx));
}

}  // namespace skelda::grid
