#pragma once

#include "platform/core/Types.h"

namespace plat {

class TWinControl;

// Window handles as the platform's interfaces pass them around: a number that names a windowed
// control, given on the first request and kept for the control's life, whether or not its Qt
// widget exists at the moment. Numbers are never reused, so a handle kept after its control was
// freed names nothing. User-interface thread only; other threads may hold and pass handles.
HWND WindowHandleOf(TWinControl& Control);
// The control a handle names, or nullptr when it is freed or the handle is unknown.
TWinControl* FindWindowControl(HWND Handle);
// The window a window belongs to: a child window's parent, a top-level window's owner
// (TWinControl::OwnerWindow); 0 for an unowned top-level window and an unknown handle.
// Following it from a window up to 0 passes every window that holds or owns it.
HWND ParentOrOwnerWindow(HWND Handle);

}  // namespace plat
