/*
 * Keyboard and mouse-wheel handling of the colour picker drop-down, for its list style (through
 * FPicker and FItemSelector) and its discrete style (through the palette FColorSelector). Dispatch
 * routes key-down messages to WMKeyDown, which lets Return take a hot item, then runs the base
 * drop-down's handling, then passes the key to the active style's selector. A TControlRef is
 * checked after each step that may run handlers, since they can destroy the control. The wheel
 * moves the hot item while the popup is open and steps the selection while it is closed.
 */
#include "dropdowns/colorpicker/TCustomColorSelector.h"
#include "dropdowns/colorpicker/TVezColorPickerDropDown.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"


namespace skelda::dropdowns {

namespace {

// A negative key state means the key is held down.
bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

}  // namespace

void TVezColorPickerDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Only the base handling runs here: the picker's own key work runs in WMKeyDown, reached
    // through Dispatch.
    TVezCustomDropDown::KeyDown(Key, Shift);
}

void TVezColorPickerDropDown::Dispatch(plat::TMessage& Message)
{
    // WM_KEYDOWN returns without the base Dispatch here because WMKeyDown calls it itself, between
    // its own two steps.
    switch (Message.Msg) {
    case plat::WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    default:
        TVezCustomDropDown::Dispatch(Message);
    }
}

void TVezColorPickerDropDown::WMKeyDown(plat::TMessage& Message)
{
    // Taken before any handler can run, so that each later step can see whether the control was
    // destroyed.
    const plat::TControlRef<> alive(this);
    const unsigned key = plat::TWMKey(Message).CharCode();
    bool hotTaken = false;
    // The hot item is taken before the base handling so that Return acts on the item under the
    // mouse; hotTaken keeps the later steps from selecting or reporting it again.
    if (FColorSelectionStyle == csList) {
        hotTaken = FPicker.TakeHotItem(key);
    } else if (FColorSelectionStyle == csDiscrete && GetEnabled() && GetDroppedDown() && key == plat::VK_RETURN &&
               FColorSelector && FColorSelector->GetItemHot() >= 0) {
        // The hot box is taken as a click takes it: the selection's event closes the popup.
        FColorSelector->SetItemIndex(FColorSelector->GetItemHot());
        hotTaken = true;
    }
    if (!alive)
        return;
    // The base handling may destroy the control, hence the second check after it.
    TVezCustomDropDown::Dispatch(Message);
    // Alt combinations and a disabled control end after the base handling.
    if (!alive || !GetEnabled() || KeyHeld(plat::VK_MENU))
        return;
    if (FColorSelectionStyle == csList && FItemSelector) {
        FPicker.ListKey(key, hotTaken);
    } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
        // The palette moves its selection by the key inside InternalSelect, told whether the
        // editor is enabled and the popup dropped down.
        FPicker.InternalSelect([this, key] { FColorSelector->HandleKey(key, GetEditorEnabled(), GetDroppedDown()); });
        // Return raises OnSelect only when the hot box was not taken, since that selection's own
        // event already reported the pick.
        if (alive && key == plat::VK_RETURN && !hotTaken && OnSelect)
            OnSelect(this);
    }
}

void TVezColorPickerDropDown::LayOutHiddenPopup()
{
    // The size is settled first, then the drop-down control is laid out.
    UpdateDropDownSize();
    LayoutDropDownControl();
}

void TVezColorPickerDropDown::WheelDown()
{
    Wheel(true);
}

void TVezColorPickerDropDown::WheelUp()
{
    Wheel(false);
}

void TVezColorPickerDropDown::Wheel(bool Down)
{
    // A disabled or read-only drop-down ignores the wheel.
    if (!GetEnabled() || GetReadOnly())
        return;
    const bool dropped = GetDroppedDown();
    if (FColorSelectionStyle == csList && FItemSelector) {
        TVezCustomItemSelector& selector = *FItemSelector;
        // Open: the wheel moves only the hot item and returns; the selection stays.
        if (dropped) {
            Down ? selector.HotNext() : selector.HotPrevious();
            return;
        }
        // Closed: the selector is synced with the picker before it steps its selection inside
        // InternalSelect.
        FPicker.SyncSelector();
        FPicker.InternalSelect([&selector, Down] { Down ? selector.SelectNext() : selector.SelectPrevious(); });
    } else if (FColorSelectionStyle == csDiscrete && FColorSelector) {
        TCustomColorSelector& palette = *FColorSelector;
        if (dropped)
            Down ? palette.HotNext() : palette.HotPrevious();
        else
            FPicker.InternalSelect([&palette, Down] { Down ? palette.SelectNext() : palette.SelectPrevious(); });
    }
}

}  // namespace skelda::dropdowns
