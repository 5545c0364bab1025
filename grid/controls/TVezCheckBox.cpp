/*
 * Draws and drives the grid's check box. BoxPlace and ThemedBoxState turn the client size,
 * alignment and state into the box's rectangle and themed part state, and Paint layers the parent
 * backdrop (when transparent), then the box, then the caption. Mouse and Space input pass through
 * FMousePressed and FDown to ToggleAndClick, which flips the state with clicks held back and then
 * clicks once. A state change repaints only the box's strip or corner. Each handler that can run
 * outside code checks through a TControlRef that the control still exists before it touches its
 * fields again.
 */
#include "grid/controls/TVezCheckBox.h"

#include "foundation/drawing/ThemedParts.h"

#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/ParentBackdrop.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/ChangeValue.h"
#include "platform/core/ScopedRestore.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/ThemeParts.h"

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr int kThemedBoxPx = 14;
constexpr int kClassicBoxPx = 13;
// The strip along the box's side that a change of state repaints.
constexpr int kBoxStripPx = 20;
constexpr int kBoxCornerPx = 16;
constexpr plat::TColor kDisabledTextGrey = 0x808080;

// Where the box goes in a client area of WidthPx x HeightPx.
plat::TRect BoxPlace(bool Themed, bool OnRight, plat::TTextLayout VertAlign, int WidthPx, int HeightPx)
{
    // The themed box is 14 px square and the classic one 13 px. With a 98 x 20 client, the themed
    // box on the right, centred, goes to x = 98 - 15 = 83 and y = 20 / 2 - 6 = 4.
    const int sizePx = Themed ? kThemedBoxPx : kClassicBoxPx;
    const int x = OnRight ? WidthPx - (Themed ? 15 : kClassicBoxPx) : 0;
    int y = 4;
    if (VertAlign == plat::tlCenter)
        y = HeightPx / 2 - 6;
    else if (VertAlign == plat::tlBottom)
        y = HeightPx - (Themed ? 14 : 17);
    return plat::Bounds(x, y, sizePx, sizePx);
}

// The themed check-box state: a group of four (normal, hot, pressed, disabled) per state.
int ThemedBoxState(plat::TCheckBoxState State, bool Enabled, bool Down, bool Hot)
{
    // The check is disabled first, then pressed, then hot. For example, a checked, enabled, hot
    // box that is not pressed gives CBS_CHECKEDNORMAL + 1, and a disabled one gives + 3 whatever
    // Down and Hot say.
    const int first = State == plat::cbChecked   ? plat::CBS_CHECKEDNORMAL
                      : State == plat::cbGrayed ? plat::CBS_MIXEDNORMAL
                                                : plat::CBS_UNCHECKEDNORMAL;
    if (!Enabled)
        return first + 3;
    if (Down)
        return first + 2;
    return Hot ? first + 1 : first;
}

}  // namespace

TVezCheckBox::TVezCheckBox(plat::TComponent* AOwner) : plat::TCustomControl(AOwner)
{
    plat::TControlStyle style = GetControlStyle();
    // Without csClickEvents the base control does not click on mouse release by itself; MouseUp
    // clicks through ToggleAndClick, and only when the release qualifies.
    style.Exclude(plat::csClickEvents);
    SetControlStyle(style);
    SetBounds(0, 0, 98, 20);
    SetColor(plat::clWindow);
    SetParentColor(true);
    SetParentFont(true);
    SetTabStop(false);
    // The caption starts as the class name until the owner sets one.
    SetText(ClassName());
}

void TVezCheckBox::SetAlignment(plat::TAlignment Value)
{
    if (plat::ChangeValue(FAlignment, Value))
        Invalidate();
}

void TVezCheckBox::SetButtonVertAlign(plat::TTextLayout Value)
{
    if (plat::ChangeValue(FButtonVertAlign, Value))
        Invalidate();
}

void TVezCheckBox::SetChecked(bool Value)
{
    // SetState repaints only the box's strip, and only when the state changed, so the whole
    // control is repainted here as well.
    SetState(Value ? plat::cbChecked : plat::cbUnchecked);
    Invalidate();
}

void TVezCheckBox::SetState(plat::TCheckBoxState Value)
{
    // No handle means nothing is on screen yet: the new state is stored and the first paint shows
    // it.
    if (!plat::ChangeValue(FState, Value) || !HandleAllocated())
        return;
    const int widthPx = GetClientWidth();
    // Repaints only the 20 px strip on the box's side, full height, which leaves the caption
    // unpainted.
    InvalidateRect(BoxOnRight() ? plat::Rect(widthPx - kBoxStripPx, 0, widthPx, GetClientHeight())
                                : plat::Rect(0, 0, kBoxStripPx, GetClientHeight()));
}

void TVezCheckBox::SetEllipsis(bool Value)
{
    if (plat::ChangeValue(FEllipsis, Value))
        Invalidate();
}

void TVezCheckBox::SetTransparent(bool Value)
{
    FTransparent = Value;
    Invalidate();
}

void TVezCheckBox::Toggle()
{
    // A grayed box reads as not checked, so it becomes checked.
    if (!FReadOnly)
        SetChecked(!GetChecked());
}

void TVezCheckBox::Click()
{
    if (!FClicksDisabled)
        plat::TCustomControl::Click();
}

void TVezCheckBox::ToggleAndClick()
{
    {
        // Any Click raised while toggling is swallowed; the flag is restored when the scope ends,
        // even on an exception, so the Click below is the only one.
        const plat::TScopedRestore<bool> quiet(FClicksDisabled, true);
        Toggle();
    }
    Click();
}

void TVezCheckBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    plat::TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FTransparent)
        Invalidate();
}

bool TVezCheckBox::Inside(int X, int Y) const
{
    // The edges count: on a 98 x 20 box, (98, 20) is still inside.
    return X >= 0 && X <= GetWidth() && Y >= 0 && Y <= GetHeight();
}

void TVezCheckBox::RepaintBoxCorner()
{
    if (!HandleAllocated())
        return;
    const int widthPx = GetClientWidth();
    InvalidateRect(BoxOnRight() ? plat::Rect(widthPx - kBoxCornerPx, 0, widthPx, kBoxCornerPx)
                                : plat::Rect(0, 0, kBoxCornerPx, kBoxCornerPx));
}

void TVezCheckBox::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // SetFocus can run focus handlers that free this control, so the control is checked after each
    // outside call.
    const plat::TControlRef<> alive(this);
    // Only the left button presses the box; the others keep their usual meaning.
    if (Button == plat::mbLeft) {
        // Marks that the press began here, so a release from a press started elsewhere does not
        // toggle.
        FMousePressed = true;
        if (!Focused() && CanFocus())
            SetFocus();
        if (!alive)
            return;
    }
    plat::TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive || Button != plat::mbLeft)
        return;
    // Capture keeps the moves coming while the pointer is outside, so FDown can follow it in and
    // out.
    SetMouseCapture(true);
    FDown = true;
    RepaintBoxCorner();
}

void TVezCheckBox::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    plat::TCustomControl::MouseMove(Shift, X, Y);
    if (!alive || !GetMouseCapture())
        return;
    // Pressed shows only while the pointer is over the control; repaints only when that changes.
    if (plat::ChangeValue(FDown, Inside(X, Y)))
        RepaintBoxCorner();
}

void TVezCheckBox::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    const plat::TControlRef<> alive(this);
    if (Button == plat::mbLeft) {
        SetMouseCapture(false);
        FDown = false;
        // Toggles only if the press began here, the release is inside and the control has focus.
        if (Inside(X, Y) && Focused() && FMousePressed) {
            ToggleAndClick();
            if (!alive)
                return;
        }
        FMousePressed = false;
    }
    plat::TCustomControl::MouseUp(Button, Shift, X, Y);
    if (alive)
        RepaintBoxCorner();
}

void TVezCheckBox::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (Key == plat::VK_RETURN && FReturnIsTab) {
        // Moves on as Tab would, once this key is done; the Enter itself goes no further, so
        // that it does not also press the form's default button.
        Key = 0;
        // The Tab is posted, not sent, so it reaches the form after this key has been handled.
        if (plat::TCustomForm* form = plat::GetParentForm(this))
            plat::PostMessage(form, plat::CM_DIALOGKEY, plat::VK_TAB, 0);
    }
    // ChangeValue keeps auto-repeated Space presses from repainting again and again.
    if (Key == plat::VK_SPACE && plat::ChangeValue(FDown, true))
        RepaintBoxCorner();
    plat::TCustomControl::KeyDown(Key, Shift);
}

void TVezCheckBox::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (Key == plat::VK_SPACE) {
        FDown = false;
        RepaintBoxCorner();
        // Releasing Space toggles and clicks whatever the focus; the click may free the control.
        ToggleAndClick();
        if (!alive)
            return;
    }
    plat::TCustomControl::KeyUp(Key, Shift);
}

void TVezCheckBox::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::CM_DIALOGCHAR:
        // The accelerator toggles without a click; the message result of 1 marks the character as
        // handled.
        if (plat::IsAccel(static_cast<char32_t>(Message.WParam), GetText()) && CanFocus()) {
            const plat::TControlRef<> alive(this);
            Toggle();
            if (alive && GetTabStop())
                SetFocus();
            Message.Result = 1;
            return;
        }
        break;
    case plat::CM_MOUSEENTER:
    case plat::CM_MOUSELEAVE:
        // The hot look applies only to the themed box, so only its corner is repainted.
        FHot = Message.Msg == plat::CM_MOUSEENTER;
        RepaintBoxCorner();
        break;
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS:
    case plat::CM_ENABLEDCHANGED:
    case plat::CM_TEXTCHANGED:
        Invalidate();
        break;
    case plat::WM_ERASEBKGND:
        // Reporting the background as erased keeps the system from filling over the parent
        // backdrop that Paint draws.
        if (FTransparent) {
            Message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    plat::TCustomControl::Dispatch(Message);
}

void TVezCheckBox::Paint()
{
    plat::TCanvas& canvas = Canvas();
    if (FTransparent)
        plat::PaintParentBackdrop(*this, canvas);
    PaintBox(canvas);
    PaintCaption(canvas);
}

void TVezCheckBox::PaintBox(plat::TCanvas& Canvas)
{
    // If the themed draw fails, the classic box is drawn instead at the classic size and place.
    const bool themed = IsThemedComCtl();
    const plat::TRect box = BoxPlace(themed, BoxOnRight(), FButtonVertAlign, GetClientWidth(), GetClientHeight());
    const bool enabled = IsEnabledInParents();
    if (themed &&
        DrawThemedPart(Canvas, "button", plat::BP_CHECKBOX, ThemedBoxState(FState, enabled, FDown, FHot), box))
        return;
    plat::TRect classic = themed ? BoxPlace(false, BoxOnRight(), FButtonVertAlign, GetClientWidth(), GetClientHeight())
                                 : box;
    unsigned state = plat::DFCS_BUTTONCHECK;
    // Grayed draws like disabled in the classic look.
    if (!enabled || FState == plat::cbGrayed)
        state |= plat::DFCS_INACTIVE;
    if (FState == plat::cbChecked)
        state |= plat::DFCS_CHECKED;
    Canvas.DrawFrameControl(classic, plat::DFC_BUTTON, state);
}

void TVezCheckBox::PaintCaption(plat::TCanvas& Canvas)
{
    plat::TRect text = GetClientRect();
    // Skips the box's side: 9 px, then 6 more on the left and 4 at the top, in whichever direction
    // the text reads.
    if (BoxOnRight())
        text.Right -= 9;
    else
        text.Left += 9;
    text.Top += 4;
    text.Left += 6;
    const std::string caption = GetText();
    unsigned format = plat::DT_LEFT | plat::DT_TOP | plat::DT_SINGLELINE | DrawTextBiDiModeFlagsReadingOnly();
    if (FEllipsis)
        format |= plat::DT_END_ELLIPSIS;
    Canvas.Font().Assign(Font());
    Canvas.Brush().SetStyle(plat::bsClear);
    if (!IsEnabledInParents()) {
        // A disabled caption is embossed: a white copy one pixel down and right, then grey text
        // over it.
        plat::TRect raised = plat::Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
        Canvas.Font().SetColor(plat::clWhite);
        Canvas.DrawText(caption, raised, format);
        Canvas.Font().SetColor(kDisabledTextGrey);
    }
    // DrawText gets a copy, so text stays as measured for the focus rectangle.
    plat::TRect drawn = text;
    Canvas.DrawText(caption, drawn, format);
    Canvas.Brush().SetStyle(plat::bsSolid);
    if (!Focused())
        return;
    const plat::TSize extent = Canvas.TextExtent(caption);
    // The focus rectangle wraps the full text extent, starting 2 px left of the text.
    Canvas.DrawFocusRect(plat::Rect(text.Left - 2, text.Top, text.Left + extent.cx + 1, text.Top + extent.cy + 1));
}

}  // namespace skelda::grid
