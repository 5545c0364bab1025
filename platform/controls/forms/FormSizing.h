#pragma once

#include "platform/controls/core/Messages.h"
#include "platform/core/Types.h"

namespace plat {

class TWinControl;

// Sizing a window by an edge or a corner with the mouse, as the window system sizes a frame. A
// left press where the window's hit test (WM_NCHITTEST) answers a sizing code (HTLEFT ..
// HTBOTTOMRIGHT), or WM_NCLBUTTONDOWN with such a code and the screen point sent to it (as a
// size grip does), starts the drag of that edge or corner; the window holds the layer's mouse
// capture and the keys until the release ends it where the last move left it (so does losing
// the capture). Escape ends it with the window back at the rectangle it started from. Each move
// proposes the rectangle the drag started from with the dragged edges moved as far as the
// pointer, in screen coordinates, to WM_SIZING (WParam the WMSZ_ code, LParam the TRect, which
// the window may change) and then gives the window the rectangle that WM_SIZING left, within
// its Constraints; the edges not dragged stay put. A dragged edge never passes the one facing it.
class TFormSizing {
public:
    explicit TFormSizing(TWinControl& Window) : FWindow(Window) {}

    // Edge is the hit-test code of what is dragged; other codes start nothing.
    void Begin(TPoint ScreenPos, int Edge);
    // Whether a hit-test code names an edge or a corner that sizes.
    static bool SizesFrom(int HitTest) { return HitTest >= HTLEFT && HitTest <= HTBOTTOMRIGHT; }
    bool Active() const { return FActive; }
    // Takes the moves and the release of a running drag (true: the message was the drag's).
    bool Intercept(TMessage& Message);

private:
    void Step(TPoint ScreenPos);
    void End();
    void SetScreenRect(const TRect& Rect);

    TWinControl& FWindow;
    bool FActive = false;
    TPoint FStartPos;
    TRect FStartRect;
    int FEdge = HTBOTTOMRIGHT;
    // The window's screen position less its bounds' position (non-zero inside a parent).
    TPoint FScreenOffset;
};

}  // namespace plat
