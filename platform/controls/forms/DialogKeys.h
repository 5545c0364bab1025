#pragma once

#include "platform/controls/core/Messages.h"

#include <cstdint>

namespace plat {

class TControl;
class TWinControl;

// The dialog-key step of a key going down that its control did not swallow: Tab, the arrows,
// Enter, Escape (and Execute, Cancel) that the control claims neither by CM_WANTSPECIALKEY nor
// by WM_GETDLGCODE go to its form as CM_DIALOGKEY. True when the form took the key (the key then
// types no character). Answers false at once when a handler freed Target.
bool FormTookDialogKey(TWinControl* Target, unsigned VirtualKey, std::uint32_t KeyData);

// Performs a message taken from the queue as the message loop did: a posted WM_KEYDOWN that
// its control lets through takes the dialog-key step too, so a posted Tab moves the focus as a
// typed one does, and then, unless the form took it, brings the WM_CHAR the key types with the
// present Shift and Ctrl (CharOfKeyDown) and the key-down's key data. Every message queue
// delivers through here.
void PerformPosted(TControl* Target, TMessage& Message);

}  // namespace plat
