/*
 * Reads the live keyboard state for the mouse code. Each key has its own query, and one combined
 * shift state reports at most one modifier: Alt wins over Shift, and Shift wins over Ctrl.
 */
#include "grid/editing/mouse/MouseModifiers.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

namespace {

bool KeyDown(unsigned VirtualKey)
{
    // A negative key state marks the key as held down at the moment of the call.
    return plat::GetKeyState(VirtualKey) < 0;
}

}  // namespace

plat::TShiftState SingleModifier()
{
    if (KeyDown(plat::VK_MENU))
        return {plat::ssAlt};
    if (KeyDown(plat::VK_SHIFT))
        return {plat::ssShift};
    if (KeyDown(plat::VK_CONTROL))
        return {plat::ssCtrl};
    return {};
}

bool ShiftDown()
{
    return KeyDown(plat::VK_SHIFT);
}

bool CtrlDown()
{
    return KeyDown(plat::VK_CONTROL);
}

bool AltDown()
{
    return KeyDown(plat::VK_MENU);
}

}  // namespace skelda::grid
