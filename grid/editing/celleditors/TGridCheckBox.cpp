/*
 * Adapts the platform check box for use as a grid cell editor. Key and left-button handling
 * changes only while a host grid is attached; without one, every call falls through to the base
 * check box. The first toggle after each show stores the state as shown in FShownState, and
 * CM_VISIBLECHANGED clears it on the next show. GetToggled and Escape both work from that stored
 * state. Dispatch toggles on a press and sets FPressToggled, and DefaultHandler then swallows the
 * native handling of that press up to the button release.
 */
#include "grid/editing/celleditors/TGridCheckBox.h"

namespace skelda::grid {

TGridCheckBox::TGridCheckBox(plat::TComponent* AOwner) : TCellEditor<plat::TCheckBox>(AOwner) {}

void TGridCheckBox::ReCreate()
{
    if (HandleAllocated())
        RecreateWnd();
}

bool TGridCheckBox::GetToggled() const
{
    // This compares states, not the number of toggles, so checking and then unchecking again
    // reports no change.
    return FShownState && *FShownState != GetState();
}

void TGridCheckBox::Toggle()
{
    // Only the first toggle records a state. Later toggles keep the original, so the stored state
    // stays the one shown.
    if (!FShownState)
        FShownState = GetState();
    plat::TCheckBox::Toggle();
}

void TGridCheckBox::DoExit()
{
    ExitToGrid();
}

void TGridCheckBox::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (!GetHost()) {
        plat::TCheckBox::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case plat::VK_SPACE:
        // Clearing Key keeps the base check box from toggling a second time.
        Key = 0;
        Toggle();
        return;
    case plat::VK_ESCAPE:
        // Nothing the user did to the box reaches the cell.
        Key = 0;
        if (FShownState)
            SetState(*FShownState);
        (void)CancelToGrid();
        return;
    case plat::VK_RETURN:
    case plat::VK_PRIOR:
    case plat::VK_NEXT:
    case plat::VK_END:
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
    case plat::VK_UP:
    case plat::VK_DOWN: {
        // Move keeps the key because Key is cleared first. If LeaveToGrid refuses, the editor
        // stays. Page Up, Page Down, End, Left and Right only leave and do not move.
        unsigned Move = Key;
        Key = 0;
        if (!LeaveToGrid())
            return;
        if (Move == plat::VK_RETURN)
            (void)Host().AdvanceToNextCell(Host().CurrentCol(), Host().CurrentRow(), true, false, true, true,
                                     false);
        else if (Move == plat::VK_UP || Move == plat::VK_DOWN)
            (void)Host().GridKeyDown(Move, Shift);
        return;
    }
    default:
        plat::TCheckBox::KeyDown(Key, Shift);
    }
}

void TGridCheckBox::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::CM_VISIBLECHANGED:
        // A nonzero WParam means the box is becoming visible, so each show starts with no stored
        // state.
        if (Message.WParam != 0)
            FShownState.reset();
        break;
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
        if (GetHost()) {
            // Toggle can run handlers that destroy the editor. In that case nothing more is
            // touched, not even FPressToggled.
            const plat::TControlRef<> Alive(this);
            Toggle();
            if (!Alive)
                return;
            FPressToggled = true;
        }
        break;
    default:
        break;
    }
    plat::TCheckBox::Dispatch(Message);
}

void TGridCheckBox::DefaultHandler(plat::TMessage& Message)
{
    const bool LeftButton = Message.Msg == plat::WM_LBUTTONDOWN || Message.Msg == plat::WM_LBUTTONDBLCLK ||
                            Message.Msg == plat::WM_LBUTTONUP;
    // While the flag is set, down, double-click and up all skip the native handling. Only the up
    // clears the flag, so the next press starts fresh.
    if (FPressToggled && LeftButton) {
        if (Message.Msg == plat::WM_LBUTTONUP)
            FPressToggled = false;
        return;
    }
    plat::TCheckBox::DefaultHandler(Message);
}

}  // namespace skelda::grid
