#include "grid/editing/link/TEditControlHook.h"

#include "platform/controls/core/Messages.h"

namespace skelda::grid {

void TEditControlHook::Route(plat::TWinControl& Control)
{
    Restore();
    FControl = plat::TControlRef<plat::TWinControl>(&Control);
    FHadProc = Control.HasWindowProc();
    FSaved = Control.GetWindowProc();
    Control.SetWindowProc([this](plat::TMessage& Message) { EditControlWndProc(Message); });
}

void TEditControlHook::Restore()
{
    if (plat::TWinControl* Control = FControl.Get())
        Control->SetWindowProc(FHadProc ? FSaved : nullptr);
    FControl = {};
    FSaved = nullptr;
}

void TEditControlHook::EditControlWndProc(plat::TMessage& Message)
{
    if (Message.Msg == plat::WM_GETDLGCODE && FWantsTabs && FWantsTabs()) {
        Message.Result |= plat::DLGC_WANTCHARS | plat::DLGC_WANTTAB | plat::DLGC_WANTARROWS;
        return;
    }
    // Copies: the saved procedure may end the routing while it runs, and ending the edit on the
    // exit may free the grid and this hook with it.
    const plat::TControl::TWndMethod Saved = FSaved;
    const std::function<void()> Exited = FExited;
    if (Saved)
        Saved(Message);
    if (Message.Msg == plat::CM_EXIT && Exited)
        Exited();
}

}  // namespace skelda::grid
