/*
 * Gives keys going down the dialog-key step, and gives posted key-downs the character that follows
 * them. FormTookDialogKey picks the DLGC_ mask the key would need and asks the control, first by
 * CM_WANTSPECIALKEY and then by WM_GETDLGCODE, before offering the key to the form. PerformPosted
 * performs the message and, for WM_KEYDOWN on a windowed control, runs that step and then sends
 * WM_CHAR from CharOfKeyDown.
 */
#include "platform/controls/forms/DialogKeys.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeyText.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"

namespace plat {

bool FormTookDialogKey(TWinControl* Target, unsigned VirtualKey, std::uint32_t KeyData)
{
    // Tab needs DLGC_WANTTAB, the arrows DLGC_WANTARROWS, and the Enter/Escape group
    // DLGC_WANTALLKEYS; every other key is never a dialog key.
    unsigned mask = 0;
    switch (VirtualKey) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        return false;
    }
    // Watches Target across each Perform, so a handler that frees it makes the step answer false.
    const TControlRef<TWinControl> target(Target);
    if (Target->Perform(CM_WANTSPECIALKEY, VirtualKey, KeyData) != 0 || !target)
        return false;
    if ((static_cast<unsigned>(Target->Perform(WM_GETDLGCODE)) & mask) != 0 || !target)
        return false;
    TCustomForm* form = GetParentForm(Target);
    return form && form->Perform(CM_DIALOGKEY, VirtualKey, KeyData) != 0;
}

void PerformPosted(TControl* Target, TMessage& Message)
{
    auto* control = dynamic_cast<TWinControl*>(Target);
    if (!control || (Message.Msg != WM_KEYDOWN && Message.Msg != WM_SYSKEYDOWN)) {
        Target->Perform(Message);
        return;
    }
    const TControlRef<TWinControl> alive(control);
    control->Perform(Message);
    const auto key = static_cast<unsigned>(Message.WParam);
    const auto keyData = static_cast<std::uint32_t>(Message.LParam);
    // A key code of 0 means a handler swallowed the key. WM_SYSKEYDOWN takes the dialog step but
    // never brings a WM_CHAR.
    if (!alive || key == 0 || FormTookDialogKey(control, key, keyData) || !alive || Message.Msg != WM_KEYDOWN)
        return;
    if (const char32_t ch = CharOfKeyDown(key, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0); ch != 0)
        control->Perform(WM_CHAR, ch, Message.LParam);
}

}  // namespace plat
