#include "platform/controls/forms/FormSizing.h"

#include "platform/controls/core/TWinControl.h"

#include <algorithm>

namespace plat {

void TFormSizing::Begin(TPoint ScreenPos)
{
    FStartPos = ScreenPos;
    FStartRect = ScreenBoundsOf(FWindow);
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
    case WM_CAPTURECHANGED:
        FActive = false;
        return false;
    case WM_CANCELMODE:
        End();
        return false;
    default:
        return false;
    }
}

void TFormSizing::Step(TPoint ScreenPos)
{
    TRect proposed = FStartRect;
    proposed.Right = std::max(FStartRect.Right + ScreenPos.X - FStartPos.X, FStartRect.Left);
    proposed.Bottom = std::max(FStartRect.Bottom + ScreenPos.Y - FStartPos.Y, FStartRect.Top);
    const TControlRef<TWinControl> alive(&FWindow);
    FWindow.Perform(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
    if (!alive || !FActive)
        return;
    FWindow.SetBounds(proposed.Left - FScreenOffset.X, proposed.Top - FScreenOffset.Y, proposed.Width(),
                      proposed.Height());
}

void TFormSizing::End()
{
    FActive = false;
    if (GetCaptureControl() == &FWindow)
        ReleaseCapture();
}

}  // namespace plat
