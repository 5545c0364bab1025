/*
 * Implements a spin arrow button. With tbAllowTimer, a press starts a lazily made, ownerless
 * repeat timer that first waits FirstRepeatMs and then fires every RepeatMs. Each tick clicks only
 * while the button is down and holds the mouse capture, and MouseUp stops the timer. Painting goes
 * through PaintArrowFace, falls back to the base paint, and can add a focus rectangle.
 */
#include "grid/editing/controls/TVezTimerSpeedButton.h"

#include "grid/editing/controls/ArrowButtonFace.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/system/SystemParameters.h"

namespace skelda::grid {

TVezTimerSpeedButton::TVezTimerSpeedButton(plat::TComponent* AOwner) : plat::TSpeedButton(AOwner) {}

TVezTimerSpeedButton::~TVezTimerSpeedButton()
{
    delete FRepeatTimer;
}

void TVezTimerSpeedButton::SetTimeBtnState(TTimeBtnState Value)
{
    if (Value == FTimeBtnState)
        return;
    FTimeBtnState = Value;
    Invalidate();
}

void TVezTimerSpeedButton::SetButtonDirection(TButtonDirection Value)
{
    FButtonDirection = Value;
    Invalidate();
}

void TVezTimerSpeedButton::SetIsWinXP(bool Value)
{
    FIsWinXP = Value;
    Invalidate();
}

void TVezTimerSpeedButton::InvalidateParent()
{
    if (plat::TWinControl* parent = GetParent())
        parent->Invalidate();
}

void TVezTimerSpeedButton::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // The base MouseDown may run handlers that free the button, so alive is checked afterwards.
    const plat::TControlRef<> alive(this);
    plat::TSpeedButton::MouseDown(Button, Shift, X, Y);
    if (!alive)
        return;
    if (FTimeBtnState.Contains(tbAllowTimer)) {
        if (!FRepeatTimer) {
            // The timer has no owner; the destructor deletes it.
            FRepeatTimer = new plat::TTimer(nullptr);
            FRepeatTimer->OnTimer = [this](plat::TObject*) { TimerExpired(); };
        }
        // Every press restarts the timer at the first, longer delay.
        FRepeatTimer->SetInterval(FirstRepeatMs);
        FRepeatTimer->SetEnabled(true);
    }
    InvalidateParent();
}

void TVezTimerSpeedButton::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Stopped first: the click of the release may free the button.
    if (FRepeatTimer)
        FRepeatTimer->SetEnabled(false);
    const plat::TControlRef<> alive(this);
    plat::TSpeedButton::MouseUp(Button, Shift, X, Y);
    if (alive)
        InvalidateParent();
}

void TVezTimerSpeedButton::TimerExpired()
{
    // After the first expiry the interval drops to RepeatMs. A tick while the button is not down
    // or lacks capture does nothing, and the timer keeps running until MouseUp.
    FRepeatTimer->SetInterval(RepeatMs);
    if (State() != plat::bsDown || !GetMouseCapture())
        return;
    const plat::TControlRef<> alive(this);
    try {
        Click();
    } catch (...) {
        // The timer is stopped only if the click left the button alive, and the exception is
        // rethrown.
        if (alive)
            FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TVezTimerSpeedButton::Dispatch(plat::TMessage& Message)
{
    // Hot shows on every face, not only on a flat one; the repaint comes after MouseInControl
    // has changed.
    if (Message.Msg == plat::CM_MOUSEENTER || Message.Msg == plat::CM_MOUSELEAVE)
        Invalidate();
    plat::TSpeedButton::Dispatch(Message);
}

void TVezTimerSpeedButton::Paint()
{
    TArrowFaceState face;
    face.Direction = FButtonDirection;
    face.Pressed = State() == plat::bsDown;
    face.Hot = MouseInControl();
    face.Flat = GetFlat();
    face.Themed = FIsWinXP;
    face.HighContrast = plat::HighContrastOn();
    const TButtonColors none;
    // When PaintArrowFace reports that it drew nothing, the base speed button paints instead.
    if (!PaintArrowFace(Canvas(), GetClientRect(), face, FOwnerColors ? *FOwnerColors : none))
        plat::TSpeedButton::Paint();
    if (FTimeBtnState.Contains(tbFocusRect)) {
        const plat::TRect client = GetClientRect();
        // The focus rectangle is inset two pixels from the client area.
        Canvas().DrawFocusRect(plat::Rect(client.Left + 2, client.Top + 2, client.Right - 2, client.Bottom - 2));
    }
}

}  // namespace skelda::grid
