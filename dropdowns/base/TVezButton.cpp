/*
 * Drives the bar button's face state. Mouse and key handlers move FState between up, down,
 * exclusive and disabled and invalidate, and Paint settles that state against Enabled before
 * drawing. Group exclusivity travels as a CM_BUTTONPRESSED broadcast to the parent's children, and
 * each peer lowers itself. Hover rests on enter and leave notices plus a timer that polls the
 * cursor. Messages and clicks run inside a TEventScope, and after calls that can run user code the
 * button checks that it still lives.
 */
#include "dropdowns/base/TVezButton.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/FreeNotifiedReference.h"
#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/TVezButtonAppearance.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ParentBackdrop.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"

#include <algorithm>

namespace skelda::dropdowns {

// Counts the button as busy while it handles something and tells OnEventOver when the
// outermost handling ends; a handler may free the button, so the count is only touched while it
// lives.
class TVezButton::TEventScope {
public:
    // Scopes nest: a click handled inside WndProc makes two, and only the outer one's end fires
    // OnEventOver.
    explicit TEventScope(TVezButton& Button) : FButton(&Button) { ++Button.FEventDepth; }
    ~TEventScope()
    {
        TVezButton* button = FButton.Get();
        if (button && --button->FEventDepth == 0 && button->OnEventOver)
            button->OnEventOver(button);
    }
    TEventScope(const TEventScope&) = delete;
    TEventScope& operator=(const TEventScope&) = delete;

private:
    plat::TControlRef<TVezButton> FButton;
};

TVezButton::TVezButton(plat::TComponent* AOwner)
    : plat::TCustomControl(AOwner), FUnHotTimer(new plat::TTimer(this))
{
    SetBounds(0, 0, 22, 23);
    SetControlStyle(plat::TControlStyle{plat::csCaptureMouse, plat::csClickEvents, plat::csDoubleClicks});
    SetShowHint(false);
    SetDoubleBuffered(true);
    // Polls the cursor each tick while the button is hot: MouseEnter enables it, while MouseLeave
    // and a tick that finds the cursor outside disable it.
    FUnHotTimer->SetInterval(1);
    FUnHotTimer->SetEnabled(false);
    FUnHotTimer->OnTimer = [this](plat::TObject*) { UnHotTimerTick(); };
}

TVezButton::~TVezButton()
{
    FUnHotTimer->OnTimer = nullptr;
    SetImages(nullptr);
}

void TVezButton::SetAppearance(TVezButtonAppearance* Value)
{
    FAppearance = Value;
    Invalidate();
}

void TVezButton::SetImages(plat::TImageList* Value)
{
    SetFreeNotified(*this, FImages, Value);
}

void TVezButton::SetImageIndex(int Value)
{
    FImageIndex = Value;
    Invalidate();
}

void TVezButton::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    plat::TCustomControl::Notification(AComponent, Operation);
    if (Operation == plat::opRemove && AComponent == FImages)
        FImages = nullptr;
}

void TVezButton::Loaded()
{
    plat::TCustomControl::Loaded();
    // A SetDown during loading only stored the value; it is applied now through the full rules.
    if (FInitialDown != FDown)
        SetDown(FInitialDown);
}

void TVezButton::SetDown(bool Value)
{
    if (ComponentState().Contains(plat::csLoading)) {
        FInitialDown = Value;
        return;
    }
    if (FGroupIndex == 0 && FStyle == tasButton)
        Value = false;
    // Check buttons skip the group logic: Down and the face follow Value directly, with no
    // broadcast even when GroupIndex is set.
    if (FStyle == tasCheck) {
        FDown = Value;
        FState = Value ? absDown : absUp;
        Invalidate();
        return;
    }
    // Nothing to do on no change, or for a down member that AllowAllUp forbids raising. In a group
    // without AllowAllUp, the selection only moves when another member's broadcast lowers this
    // one.
    if (Value == FDown || (FDown && !FAllowAllUp))
        return;
    FDown = Value;
    if (!Value) {
        FState = absUp;
        Invalidate();
        return;
    }
    if (FState == absUp)
        Invalidate();
    FState = absExclusive;
    // FDown is already set, so peers see this button as down when they handle the broadcast.
    UpdateExclusive();
}

void TVezButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !GetParent())
        return;
    // WParam carries the group index and LParam the sender as a TControl pointer, which
    // CMButtonPressed casts back.
    plat::TMessage message{plat::CM_BUTTONPRESSED, static_cast<plat::WPARAM>(FGroupIndex),
                           reinterpret_cast<plat::LPARAM>(static_cast<plat::TControl*>(this)), 0};
    GetParent()->Broadcast(message);
}

void TVezButton::CMButtonPressed(const plat::TMessage& Message)
{
    // Other kinds of buttons broadcast the same notice; only these buttons are peers.
    auto* sender = dynamic_cast<TVezButton*>(reinterpret_cast<plat::TControl*>(Message.LParam));
    if (!sender || sender == this || static_cast<int>(Message.WParam) != FGroupIndex)
        return;
    // The peer lowers itself directly instead of through SetDown, so it sends no broadcast of its
    // own.
    if (sender->FDown && FDown) {
        FDown = false;
        FState = absUp;
        Invalidate();
    }
    // Every peer takes the sender's AllowAllUp, so the member pressed last sets that rule for the
    // group.
    FAllowAllUp = sender->FAllowAllUp;
}

void TVezButton::SizeToContent()
{
    if (!FAppearance)
        return;
    plat::TCanvas& canvas = Canvas();
    canvas.Font().Assign(FAppearance->Font());
    plat::TSize size = MeasureText(canvas, GetText());
    if (FImages && FImageIndex >= 0) {
        size.cx = std::max(size.cx, FImages->GetWidth());
        size.cy = std::max(size.cy, FImages->GetHeight());
    }
    // Example: a caption of 40 by 13 with a 16 by 16 image gives 40 by 16, so the button becomes
    // 48 by 20 where it stands.
    SetBounds(GetLeft(), GetTop(), size.cx + 8, size.cy + 4);
}

void TVezButton::CloseDropDown()
{
    switch (FModalResult) {
    case plat::mrOk:
    case plat::mrYes:
    case plat::mrAll:
    case plat::mrYesToAll:
        FVezDropDown->DoHideDropDown(false);
        break;
    case plat::mrCancel:
    case plat::mrAbort:
    case plat::mrIgnore:
    case plat::mrNo:
    case plat::mrNoToAll:
        FVezDropDown->DoHideDropDown(true);
        break;
    default:
        break;
    }
}

void TVezButton::Click()
{
    const TEventScope scope(*this);
    const plat::TControlRef<TVezButton> alive(this);
    // The form gets the result even without a drop-down, and before the popup closes.
    if (plat::TCustomForm* form = plat::GetParentForm(this))
        form->SetModalResult(FModalResult);
    if (FVezDropDown) {
        CloseDropDown();
        // Hiding the popup can run user code that frees the button; then nothing more may run.
        if (!alive)
            return;
    }
    // Only key clicks set FInternalClick, so mouse and accelerator clicks reach the inherited
    // Click and its OnClick.
    if (!FInternalClick)
        plat::TCustomControl::Click();
}

void TVezButton::WndProc(plat::TMessage& Message)
{
    const TEventScope scope(*this);
    plat::TCustomControl::WndProc(Message);
}

void TVezButton::UpdateTracking()
{
    if (!GetEnabled())
        return;
    // The change is sent through Perform, so it takes the same Dispatch path as the window
    // system's notices.
    const bool over = plat::GetHoverControl() == this;
    if (over != FMouseInControl)
        Perform(over ? plat::CM_MOUSEENTER : plat::CM_MOUSELEAVE);
}

void TVezButton::MouseEnter()
{
    if (ComponentState().Contains(plat::csDesigning))
        return;
    FMouseInControl = true;
    if (GetEnabled())
        Invalidate();
    FUnHotTimer->SetEnabled(true);
}

void TVezButton::MouseLeave()
{
    FUnHotTimer->SetEnabled(false);
    FMouseInControl = false;
    if (GetEnabled())
        Invalidate();
}

void TVezButton::UnHotTimerTick()
{
    // Repairs a leave the window system did not report.
    if (GetClientRect().Contains(ScreenToClient(plat::GetCursorPos())))
        return;
    FUnHotTimer->SetEnabled(false);
    FMouseInControl = false;
    if (GetEnabled())
        Invalidate();
}

void TVezButton::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<TVezButton> alive(this);
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    // This runs after the inherited handler, which can run user code; only an enabled left press
    // at run time starts a press.
    if (!alive || Button != plat::mbLeft || !GetEnabled() || ComponentState().Contains(plat::csDesigning))
        return;
    FMouseDownInControl = true;
    FPressedInside = true;
    // A group member that is already down keeps its exclusive face while pressed.
    if (!FDown || FStyle == tasCheck) {
        FState = absDown;
        Invalidate();
    }
    // FDragging marks a press this button saw; with csCaptureMouse set, the move and release
    // handlers follow it even outside.
    FDragging = true;
}

void TVezButton::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<TVezButton> alive(this);
    plat::TCustomControl::MouseMove(Shift, X, Y);
    if (!alive)
        return;
    if (!FDragging) {
        if (!FMouseInControl)
            UpdateTracking();
        return;
    }
    // Example: on a 22-wide button X = 21 is inside and X = 22 outside, which shows the up face
    // for a fresh press.
    FPressedInside = X >= 0 && X < GetClientWidth() && Y >= 0 && Y <= GetClientHeight();
    TVezButtonState state = FPressedInside ? absDown : absUp;
    if (FDown)
        state = FStyle == tasCheck ? absDown : absExclusive;
    if (state != FState) {
        FState = state;
        Invalidate();
    }
}

void TVezButton::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<TVezButton> alive(this);
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
    if (!alive)
        return;
    FMouseDownInControl = false;
    Invalidate();
    if (FDragging) {
        FDragging = false;
        const bool inside = X >= 0 && X < GetClientWidth() && Y >= 0 && Y <= GetClientHeight();
        // Group members toggle only on a release inside; a down member released outside is set
        // back to absExclusive.
        if (FGroupIndex != 0) {
            if (inside) {
                SetDown(!FDown);
                if (FDown)
                    Invalidate();
            } else if (FDown) {
                FState = absExclusive;
                Invalidate();
            }
        } else {
            FState = absUp;
            // UpdateTracking below sends CM_MOUSEENTER again if the cursor is still over the
            // button, which restarts the polling.
            FMouseInControl = false;
            if (FStyle == tasCheck && inside) {
                SetDown(!FDown);
                // The face goes back to absUp for now; the next Paint's SettleState restores
                // absDown for a down check button.
                FState = absUp;
            }
            Invalidate();
        }
    }
    UpdateTracking();
}

void TVezButton::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (Key == plat::VK_RETURN || Key == plat::VK_SPACE) {
        const plat::TControlRef<TVezButton> alive(this);
        if (!FDown || FStyle == tasCheck) {
            FState = absDown;
            Invalidate();
        }
        // The flag lets the key click do everything but call the inherited Click.
        FInternalClick = true;
        Click();
        if (!alive)
            return;
        FInternalClick = false;
        // The face shows the press only while the click runs.
        FState = FDown ? (FStyle == tasCheck ? absDown : absExclusive) : absUp;
        Invalidate();
    }
    plat::TCustomControl::KeyDown(Key, Shift);
}

void TVezButton::Dispatch(plat::TMessage& Message)
{
    // CM_BUTTONPRESSED, a matched accelerator and WM_ERASEBKGND stop here; the other cases handled
    // here also reach the inherited handler.
    switch (Message.Msg) {
    case plat::CM_BUTTONPRESSED:
        CMButtonPressed(Message);
        return;
    case plat::CM_DIALOGCHAR:
        if (GetEnabled() && plat::IsAccel(static_cast<char32_t>(Message.WParam), GetText())) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    case plat::CM_MOUSEENTER:
        MouseEnter();
        break;
    case plat::CM_MOUSELEAVE:
        MouseLeave();
        break;
    case plat::WM_ERASEBKGND:
        // The face and the parent's backdrop cover everything.
        Message.Result = 1;
        return;
    case plat::CM_ENABLEDCHANGED:
        // A change of Enabled settles the face at once, then repaints as the focus notices do.
        SettleState();
        [[fallthrough]];
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS: {
        const plat::TControlRef<TVezButton> alive(this);
        plat::TCustomControl::Dispatch(Message);
        if (alive)
            Invalidate();
        return;
    }
    default:
        break;
    }
    plat::TCustomControl::Dispatch(Message);
}

void TVezButton::SettleState()
{
    if (!GetEnabled()) {
        FState = absDisabled;
        return;
    }
    if (FState == absDisabled)
        FState = FDown && FGroupIndex != 0 ? absExclusive : absUp;
    if (FStyle == tasCheck && FDown)
        FState = absDown;
}

void TVezButton::Paint()
{
    SettleState();
    plat::TCanvas& canvas = Canvas();
    PaintParentBackdrop(*this, canvas);
    DrawButton();
}

void TVezButton::DrawButton()
{
    if (!FAppearance)
        return;
    const TVezButtonAppearance& look = *FAppearance;
    plat::TColor fill = look.GetColor();
    plat::TColor fillTo = look.GetColorTo();
    plat::TColor border = look.GetBorderColor();
    // The colours read Enabled, the press flags, Down and hover directly, not FState.
    if (!GetEnabled()) {
        fill = look.GetColorDisabled();
        fillTo = look.GetColorDisabledTo();
        border = look.GetBorderColorDisabled();
    } else if (FMouseDownInControl && FPressedInside) {
        fill = fillTo = look.GetColorDown();
        border = look.GetBorderColorDown();
    } else if (FDown) {
        fill = fillTo = look.GetColorChecked();
        border = look.GetBorderColorChecked();
    } else if (FMouseInControl || Focused()) {
        fill = fillTo = look.GetColorHot();
        border = look.GetBorderColorHot();
    }
    plat::TCanvas& canvas = Canvas();
    // The gradient from fill to fillTo shows only in the normal and disabled faces; the others set
    // both to one colour.
    DrawItemBackground(canvas, GetClientRect(), fill, fillTo, border, 1, look.GetGradient());
    canvas.Brush().SetStyle(plat::bsClear);
    canvas.Font().Assign(look.Font());
    DrawImageAndText(canvas, GetClientRect(), GetText(), FImages, FImageIndex);
}

}  // namespace skelda::dropdowns
