/*
 * Maps each control to its drop target in one table shared by the whole process, created on first
 * use. Handles are resolved to controls first, so an entry belongs to the control rather than its
 * current window, and a release hook erases it when the control is freed.
 */
#include "platform/controls/core/DropTargets.h"

#include "platform/controls/core/TControl.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/core/WindowHost.h"

#include <map>

namespace plat {

namespace {

class DropTargetTable {
public:
    HRESULT Register(TWinControl& Control, IDropTarget* Target)
    {
        // emplace leaves an existing entry as it was, so a second registration keeps the first
        // target.
        if (!FTargets.emplace(&Control, Target).second)
            return DRAGDROP_E_ALREADYREGISTERED;
        // Only a window that already exists is switched; otherwise the entry is only recorded
        // here.
        if (Control.HandleAllocated())
            Control.Host()->AcceptDrops(true);
        return S_OK;
    }

    HRESULT Revoke(TWinControl& Control)
    {
        if (FTargets.erase(&Control) == 0)
            return DRAGDROP_E_NOTREGISTERED;
        if (Control.HandleAllocated())
            Control.Host()->AcceptDrops(false);
        return S_OK;
    }

    IDropTarget* Find(const TWinControl& Control) const
    {
        const auto found = FTargets.find(&Control);
        return found == FTargets.end() ? nullptr : found->second;
    }

private:
    std::map<const TControl*, IDropTarget*> FTargets;
    TReleaseHookRegistration FRelease =
        TControl::AddReleaseHook([this](TControl& Control) { FTargets.erase(&Control); });
};

DropTargetTable& Table()
{
    static DropTargetTable table;
    return table;
}

}  // namespace

HRESULT RegisterDragDrop(HWND Handle, IDropTarget* Target)
{
    // The handle is checked before the target, so a bad handle with no target answers
    // DRAGDROP_E_INVALIDHWND.
    TWinControl* control = FindWindowControl(Handle);
    if (!control)
        return DRAGDROP_E_INVALIDHWND;
    if (!Target)
        return E_INVALIDARG;
    return Table().Register(*control, Target);
}

HRESULT RevokeDragDrop(HWND Handle)
{
    TWinControl* control = FindWindowControl(Handle);
    return control ? Table().Revoke(*control) : DRAGDROP_E_INVALIDHWND;
}

IDropTarget* RegisteredDropTarget(const TWinControl& Control)
{
    return Table().Find(Control);
}

std::uint32_t AllowedDropEffect(std::uint32_t Effect, std::uint32_t AllowedEffects)
{
    const std::uint32_t allowed = Effect & AllowedEffects;
    // Move wins over copy and copy over link: an answer of copy and move with everything allowed
    // gives move; copy and link with only move and link allowed gives link.
    for (const std::uint32_t one : {DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_LINK})
        if (allowed & one)
            return one;
    return DROPEFFECT_NONE;
}

}  // namespace plat
