#pragma once

#include "platform/controls/core/TControl.h"
#include "platform/controls/core/TWinControl.h"

#include <functional>

namespace skelda::grid {

// The grid's hook in front of an editor link's control: while the grid's options hold goTabs
// the control is asked for no dialog code and answers that it wants characters, Tab and the
// arrows (0x83), so that the dialog keys reach it; every other message goes to the control's own
// window procedure. After the control's own handling of its exit (the focus went elsewhere),
// Exited runs. One control at a time; freeing the hook gives the control its procedure back.
class TEditControlHook {
public:
    TEditControlHook(std::function<bool()> WantsTabs, std::function<void()> Exited)
        : FWantsTabs(std::move(WantsTabs)), FExited(std::move(Exited))
    {
    }
    ~TEditControlHook() { Restore(); }
    TEditControlHook(const TEditControlHook&) = delete;
    TEditControlHook& operator=(const TEditControlHook&) = delete;

    // Another control routed before is restored first.
    void Route(plat::TWinControl& Control);
    // Nothing when no control is routed or it was freed meanwhile.
    void Restore();
    plat::TWinControl* Routed() const { return FControl.Get(); }

    void EditControlWndProc(plat::TMessage& Message);

private:
    std::function<bool()> FWantsTabs;
    std::function<void()> FExited;
    plat::TControlRef<plat::TWinControl> FControl;
    // The control's procedure before the hook (the grid's FGridControlWndProc).
    plat::TControl::TWndMethod FSaved;
    // Without a procedure of its own the control gets none back: it runs WndProc directly again.
    bool FHadProc = false;
};

}  // namespace skelda::grid
