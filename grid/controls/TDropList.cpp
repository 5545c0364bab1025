#include "grid/controls/TDropList.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/FireAlive.h"

namespace skelda::grid {

bool TDropList::CancelOutside(plat::TWinControl& List, const plat::TMessage& Message,
                              const plat::TNotifyEvent& OnCancel)
{
    if (Message.Msg != plat::CM_CANCELMODE)
        return false;
    if (List.GetClientRect().Contains(List.ScreenToClient(plat::GetCursorPos())))
        return true;
    const plat::TControlRef<> Alive(&List);
    if (OnCancel)
        OnCancel(&List);
    if (Alive)
        List.SetVisible(false);
    return true;
}

void TDropList::Dispatch(plat::TMessage& Message)
{
    if (CancelOutside(*this, Message, OnCancel))
        return;
    plat::TListBox::Dispatch(Message);
}

void TDropList::Choose()
{
    // Hiding the focused list would take the focus out of the grid, whose exit event may free the
    // grid with its list halfway through the hide: the grid takes the focus back first, which is
    // where a choice leaves it anyway.
    plat::TWinControl* Grid = GetParent();
    if (Grid && Focused() && Grid->CanFocus() && !plat::FireAlive(*this, [Grid] { Grid->SetFocus(); }))
        return;
    SetVisible(false);
    if (OnSelect)
        OnSelect(this, GetItemIndex());
}

void TDropList::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> Alive(this);
    plat::TListBox::MouseUp(Button, Shift, X, Y);
    if (Alive && Button == plat::mbLeft)
        Choose();
}

void TDropList::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> Alive(this);
    plat::TListBox::KeyDown(Key, Shift);
    if (Alive && Key == plat::VK_RETURN) {
        Key = 0;
        Choose();
    }
}

}  // namespace skelda::grid
