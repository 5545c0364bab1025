#pragma once

#include "platform/controls/core/Messages.h"
#include "platform/core/Types.h"

namespace plat {

class TWinControl;

// Sizing a window by its bottom-right corner with the mouse, as the window system sizes a
// frame. A left press where the window's hit test (WM_NCHITTEST) answers HTBOTTOMRIGHT, or
// WM_NCLBUTTONDOWN with HTBOTTOMRIGHT and the screen point sent to it (as a size grip does),
// starts the drag; the window holds the layer's mouse capture until the release ends it where
// the last move left it (so does losing the capture). Each move proposes the rectangle the drag
// started from with its corner moved as far as the pointer, in screen coordinates, to WM_SIZING
// (WParam WMSZ_BOTTOMRIGHT, LParam the TRect, which the window may change) and then gives the
// window the rectangle that WM_SIZING left, within its Constraints. The corner never passes the
// top-left one.
class TFormSizing {
public:
    explicit TFormSizing(TWinControl& Window) : FWindow(Window) {}

    void Begin(TPoint ScreenPos);
    bool Active() const { return FActive; }
    // Takes the moves and the release of a running drag (true: the message was the drag's).
    bool Intercept(TMessage& Message);

private:
    void Step(TPoint ScreenPos);
    void End();

    TWinControl& FWindow;
    bool FActive = false;
    TPoint FStartPos;
    TRect FStartRect;
    // The window's screen position less its bounds' position (non-zero inside a parent).
    TPoint FScreenOffset;
};

}  // namespace plat
