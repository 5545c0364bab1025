/*
 * Runs a mouse drag that resizes a window by an edge or a corner. Begin records the start point,
 * the start rectangle on screen and the offset between the screen and bounds positions, then takes
 * the capture. Intercept, fed the window's messages, calls Step on each move and End on release,
 * Escape or WM_CANCELMODE. Step builds a proposal from the start rectangle, lets WM_SIZING change
 * it, fits it to the constraints and sets the bounds through SetScreenRect.
 */
#include "platform/controls/forms/FormSizing.h"

#include "platform/controls/core/TSizeConstraints.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"

#include <algorithm>

namespace plat {

namespace {

// The WM_SIZING code of a sizing hit-test code: the same order, from the left edge on.
unsigned SizingCode(int Edge)
{
    // Begin starts only for codes that pass SizesFrom, so Edge is always within
    // HTLEFT..HTBOTTOMRIGHT here.
    return WMSZ_LEFT + static_cast<unsigned>(Edge - HTLEFT);
}

// Corners count for both of their edges, so HTTOPLEFT drags both the left and the top.
bool DragsLeft(int Edge)
{
    return Edge == HTLEFT || Edge == HTTOPLEFT || Edge == HTBOTTOMLEFT;
}

bool DragsRight(int Edge)
{
    return Edge == HTRIGHT || Edge == HTTOPRIGHT || Edge == HTBOTTOMRIGHT;
}

bool DragsTop(int Edge)
{
    return Edge == HTTOP || Edge == HTTOPLEFT || Edge == HTTOPRIGHT;
}

bool DragsBottom(int Edge)
{
    return Edge == HTBOTTOM || Edge == HTBOTTOMLEFT || Edge == HTBOTTOMRIGHT;
}

}  // namespace

void TFormSizing::Begin(TPoint ScreenPos, int Edge)
{
    if (!SizesFrom(Edge))
        return;
    FEdge = Edge;
    FStartPos = ScreenPos;
    FStartRect = ScreenBoundsOf(FWindow);
    // Subtracted again in SetScreenRect, which turns screen rectangles back into bounds in the
    // parent's coordinates.
    FScreenOffset = {FStartRect.Left - FWindow.GetLeft(), FStartRect.Top - FWindow.GetTop()};
    FActive = true;
    SetCaptureControl(&FWindow);
}

bool TFormSizing::Intercept(TMessage& Message)
{
    if (!FActive)
        return false;
    switch (Message.Msg) {
    case WM_MOUSEMOVE:
        Step(FWindow.ClientToScreen(TWMMouse(Message).Pos()));
        return true;
    case WM_LBUTTONUP:
        End();
        return true;
    // Losing the capture stops the drag where it stands, and the message still goes on to the
    // window.
    case WM_CAPTURECHANGED:
        FActive = false;
        return false;
    // Ends the drag but lets the window see the message as well.
    case WM_CANCELMODE:
        End();
        return false;
    case WM_KEYDOWN:
        // The drag takes every key, and Escape puts the rectangle back; a code of 0 tells the
        // keyboard that the key is swallowed.
        if (Message.WParam == VK_ESCAPE) {
            End();
            SetScreenRect(FStartRect);
        }
        Message.WParam = 0;
        return true;
    // The key-ups and characters of the swallowed keys are taken too.
    case WM_KEYUP:
    case WM_CHAR:
        return true;
    default:
        return false;
    }
}

void TFormSizing::Step(TPoint ScreenPos)
{
    const int dx = ScreenPos.X - FStartPos.X;
    const int dy = ScreenPos.Y - FStartPos.Y;
    TRect proposed = FStartRect;
    if (DragsLeft(FEdge))
        proposed.Left = std::min(FStartRect.Left + dx, FStartRect.Right);
    if (DragsRight(FEdge))
        proposed.Right = std::max(FStartRect.Right + dx, FStartRect.Left);
    if (DragsTop(FEdge))
        proposed.Top = std::min(FStartRect.Top + dy, FStartRect.Bottom);
    if (DragsBottom(FEdge))
        proposed.Bottom = std::max(FStartRect.Bottom + dy, FStartRect.Top);
    const TControlRef<TWinControl> alive(&FWindow);
    FWindow.Perform(WM_SIZING, SizingCode(FEdge), reinterpret_cast<LPARAM>(&proposed));
    // A WM_SIZING handler may free the window or end the drag, and then nothing more is set.
    if (!alive || !FActive)
        return;
    // The constraints are met here, so that a dragged left or top edge stops where they stop
    // the size and the facing edge does not move.
    const TSizeConstraints& limits = FWindow.Constraints();
    // A Max of 0 or less means no upper limit, and Min wins when the two conflict: a size of 500
    // with Min 100 and Max 400 gives 400.
    const auto within = [](int Size, int Min, int Max) {
        if (Max > 0)
            Size = std::min(Size, Max);
        return std::max(Size, Min);
    };
    const int width = within(proposed.Width(), limits.GetMinWidth(), limits.GetMaxWidth());
    const int height = within(proposed.Height(), limits.GetMinHeight(), limits.GetMaxHeight());
    // The size is measured from the edge that is not dragged, which stays put: a width held to 400
    // while dragging the left edge puts Left at Right - 400.
    if (DragsLeft(FEdge))
        proposed.Left = proposed.Right - width;
    else
        proposed.Right = proposed.Left + width;
    if (DragsTop(FEdge))
        proposed.Top = proposed.Bottom - height;
    else
        proposed.Bottom = proposed.Top + height;
    SetScreenRect(proposed);
}

void TFormSizing::SetScreenRect(const TRect& Rect)
{
    FWindow.SetBounds(Rect.Left - FScreenOffset.X, Rect.Top - FScreenOffset.Y, Rect.Width(), Rect.Height());
}

void TFormSizing::End()
{
    FActive = false;
    if (GetCaptureControl() == &FWindow)
        ReleaseCapture();
}

}  // namespace plat
