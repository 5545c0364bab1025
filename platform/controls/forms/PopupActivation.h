#pragma once

namespace plat {

class TCustomForm;
class TWinControl;

// Who is the active form while an owned popup (TWinControl::IsOwnedPopup) shows: the layer,
// not the window system. The window system never activates such a popup and keeps its owner
// active, so it never tells when the user leaves the popup for the owner; the layer decides on
// the user's input instead, alike on every window system and under the input simulator
// (docs/popup-activation.md).
class PopupActivation {
public:
    // The layer's active form when it is an owned popup that Window's top-level window owns
    // (through the owner chain); else nullptr. Keys arriving at such a window belong to that
    // popup.
    static TCustomForm* ActivePopupOwnedBy(const TWinControl& Window);
    // Whether the layer follows the window system when it activates Window's window
    // (QEvent::WindowActivate) or gives Qt's focus to Window: not while Window owns the active
    // popup (the window system keeps the owner active all along), nor while a modal form
    // blocks it (it takes no input, as the platform disabled it).
    static bool FollowsWindowSystemActivation(const TWinControl& Window);
    // A mouse press reaches Window, before any control hears it: the form of Window's top-level
    // window becomes the active form (the form active until then hears WM_ACTIVATE WA_INACTIVE
    // with that window in LParam), unless it is the active form or owned by it (through the
    // owner chain), never takes the activation, is disabled or is blocked by a modal form.
    static void MousePressed(TWinControl& Window);
    // The application lost the window system's activation: an owned popup that is the active
    // form stops being it (WM_ACTIVATE WA_INACTIVE with no window); no form is active then.
    static void ApplicationDeactivated();
    // Whether Window is Owner or, following parents and owners, belongs to it.
    static bool IsWithin(const TWinControl& Window, const TWinControl& Owner);
};

}  // namespace plat
