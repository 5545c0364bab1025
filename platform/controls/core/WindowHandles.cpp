/*
 * Hands out numeric window handles for windowed controls and maps handles back to their controls.
 * A single table, built on first use, keeps two maps in step with each other. A release hook owned
 * by the table drops a released control from both maps, so Find answers nullptr for it afterwards.
 * ParentOrOwnerWindow looks up the control and hands out a handle for its parent or owner.
 */
#include "platform/controls/core/WindowHandles.h"

#include "platform/controls/core/TControl.h"
#include "platform/controls/core/TWinControl.h"

#include <map>

namespace plat {

namespace {

class WindowHandleTable {
public:
    // A control's first request takes the next number and records it in both directions; every
    // later request finds that same entry.
    HWND HandleOf(TWinControl& Control)
    {
        if (const auto found = FByControl.find(&Control); found != FByControl.end())
            return found->second;
        const HWND handle = FNext++;
        FByControl.emplace(&Control, handle);
        FByHandle.emplace(handle, &Control);
        return handle;
    }

    TWinControl* Find(HWND Handle) const
    {
        const auto found = FByHandle.find(Handle);
        return found == FByHandle.end() ? nullptr : found->second;
    }

private:
    // Reached through the release hook; a control that never asked for a handle has no entry and
    // is skipped.
    void Forget(TControl& Control)
    {
        const auto found = FByControl.find(&Control);
        if (found == FByControl.end())
            return;
        FByHandle.erase(found->second);
        FByControl.erase(found);
    }

    std::map<const TControl*, HWND> FByControl;
    std::map<HWND, TWinControl*> FByHandle;
    // Small numbers look like the platform's error codes to some callers.
    HWND FNext = 0x10000;
    // Held for the table's lifetime, so the two maps are cleared of released controls for as long
    // as the table exists.
    TReleaseHookRegistration FRelease = TControl::AddReleaseHook([this](TControl& Control) { Forget(Control); });
};

WindowHandleTable& Table()
{
    static WindowHandleTable table;
    return table;
}

}  // namespace

HWND WindowHandleOf(TWinControl& Control)
{
    return Table().HandleOf(Control);
}

TWinControl* FindWindowControl(HWND Handle)
{
    return Table().Find(Handle);
}

HWND ParentOrOwnerWindow(HWND Handle)
{
    TWinControl* window = FindWindowControl(Handle);
    if (!window)
        return 0;
    // The parent wins over the owner; asking for either one's handle may hand that window a new
    // number now.
    if (TWinControl* parent = window->GetParent())
        return WindowHandleOf(*parent);
    if (TWinControl* owner = window->OwnerWindow())
        return WindowHandleOf(*owner);
    return 0;
}

}  // namespace plat
