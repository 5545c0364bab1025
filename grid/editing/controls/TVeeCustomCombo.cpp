/*
 * Draws a flat look, coloured borders and a coloured drop-down button over a combo box's native
 * face, and keeps a caption label in step with its bounds, parent, font, visibility and enabled
 * state. Mouse messages, presses and focus changes set the hover, pressed and focus flags that
 * PaintWindow reads through ButtonState, NeedsFocusBorder and IsActiveLook. The colour is juggled
 * through several fields: FLoadedColor from loading, FOldColor and FOldParentColor saved while a
 * flat combo is disabled, and FNormalColor taken by Init at the end of Loaded to restore when the
 * focus leaves. Calls whose handlers may free the combo (DropDown, CloseUp, a visibility change)
 * check a control reference before touching it again.
 */
#include "grid/editing/controls/TVeeCustomCombo.h"

#include "foundation/drawing/ThemedParts.h"
#include "grid/editing/controls/PlatformProbes.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/ChangeValue.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/system/SystemMetrics.h"

namespace skelda::grid {

using namespace foundation;

// The button starts at the vertical scroll bar's width plus 2, e.g. 17 gives 19; this start is not
// held to SetButtonWidth's 14 to 32 range.
TVeeCustomCombo::TVeeCustomCombo(plat::TComponent* AOwner)
    : plat::TComboBox(AOwner), FButtonWidth(plat::GetSystemMetrics(plat::SM_CXVSCROLL) + 2), FLabel(*this)
{
    // A label font chosen in the designer is the combo's own choice of fonts too.
    FLabel.OnFontChanged = [this] {
        // At run time or while loading, a label font change leaves the combo's ParentFont as it
        // is.
        if (Designing() && !Loading())
            SetParentFont(false);
    };
}

TVeeCustomCombo::~TVeeCustomCombo() = default;

bool TVeeCustomCombo::Designing() const
{
    return ComponentState().Contains(plat::csDesigning);
}

bool TVeeCustomCombo::Loading() const
{
    return ComponentState().Contains(plat::csLoading);
}

plat::TColor TVeeCustomCombo::ParentBrushColor() const
{
    // Without a parent, clBtnFace stands in for the parent's colour.
    return GetParent() ? GetParent()->GetColor() : plat::clBtnFace;
}

void TVeeCustomCombo::SetColor(plat::TColor Value)
{
    // Only a colour set while loading is recorded; later calls change the face but not the colour
    // SetFlat returns to.
    if (Loading())
        FLoadedColor = Value;
    plat::TComboBox::SetColor(Value);
}

void TVeeCustomCombo::SetFlat(bool Value)
{
    // Nothing happens, not even a repaint, when the value is unchanged.
    if (!plat::ChangeValue(FFlat, Value))
        return;
    // Going flat with FFlatParentColor takes the parent's colour; leaving flat, or flat without
    // it, returns to the loaded colour. The base setter is used so FLoadedColor stays as it is.
    if (FFlat && FFlatParentColor)
        plat::TComboBox::SetColor(ParentBrushColor());
    else
        plat::TComboBox::SetColor(FLoadedColor);
    Invalidate();
}

void TVeeCustomCombo::SetEtched(bool Value)
{
    FEtched = Value;
    Invalidate();
}

void TVeeCustomCombo::SetFlatLineColor(plat::TColor Value)
{
    FFlatLineColor = Value;
    Invalidate();
}

void TVeeCustomCombo::SetFlatParentColor(bool Value)
{
    FFlatParentColor = Value;
    Invalidate();
}

void TVeeCustomCombo::SetButtonWidth(int Value)
{
    // Out-of-range values are dropped silently: 40 leaves the width as it was.
    if (Value < 14 || Value > 32)
        return;
    FButtonWidth = Value;
    Invalidate();
}

void TVeeCustomCombo::SetBorderColor(plat::TColor Value)
{
    // Repaints only on a real change and only once a window exists.
    if (plat::ChangeValue(FBorderColor, Value) && HandleAllocated())
        Invalidate();
}

void TVeeCustomCombo::SetDropWidth(int Value)
{
    // Kept even when 0 or below, so Loaded can apply it once the combo is loaded; only positive
    // widths reach the list.
    FDropWidth = Value;
    if (Value > 0)
        SetDroppedWidth(Value);
}

void TVeeCustomCombo::SetEnabled(bool Value)
{
    // Taken before the base setter, after which GetEnabled already equals Value.
    const bool changed = Value != GetEnabled();
    // A flat combo shows its parent's colour while disabled and gets its own colour and
    // ParentColor back when enabled again.
    if (changed && FFlat && !Loading()) {
        if (!Value) {
            FOldColor = GetColor();
            FOldParentColor = GetParentColor();
            SetParentColor(true);
        } else {
            plat::TComboBox::SetColor(FOldColor);
            SetParentColor(FOldParentColor);
        }
    }
    plat::TComboBox::SetEnabled(Value);
    // The label follows only at run time, only once it exists and only when it is not kept always
    // enabled.
    if (changed && !Loading() && !Designing() && FLabel.Label() && !FLabel.GetAlwaysEnabled()) {
        FLabel.FollowEnabled();
        FLabel.Update();
    }
}

void TVeeCustomCombo::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    plat::TComboBox::SetBounds(ALeft, ATop, AWidth, AHeight);
    // Skipped while the combo is being destroyed, when the label may no longer be usable.
    if (!IsDestroying())
        FLabel.Update();
}

void TVeeCustomCombo::SetParent(plat::TWinControl* AParent)
{
    plat::TComboBox::SetParent(AParent);
    if (!IsDestroying())
        FLabel.FollowParent();
}

void TVeeCustomCombo::SelectItem(const std::string& AString)
{
    // An index below 0 means no item has that text, and the selection is left unchanged.
    if (const int index = Items().IndexOf(AString); index >= 0)
        SetItemIndex(index);
}

void TVeeCustomCombo::Init()
{
    // FocusLost restores this colour; Loaded calls Init last, so it captures the colour after
    // Loaded's own changes.
    FNormalColor = GetColor();
}

void TVeeCustomCombo::Loaded()
{
    plat::TComboBox::Loaded();
    if (FDropWidth > 0)
        SetDroppedWidth(FDropWidth);
    // Seeds the colour that re-enabling restores, so enabling before any disabling still has a
    // colour to return to.
    FOldColor = FLoadedColor;
    // A non-flat combo that follows the parent colour keeps whatever colour it has.
    if (FFlat || !FFlatParentColor)
        plat::TComboBox::SetColor(FLoadedColor);
    FLabel.FollowEnabled();
    FLabel.UpdateOnce(GetParentFont());
    Init();
}

void TVeeCustomCombo::FocusGained()
{
    FHasFocus = true;
    // With no focus colour set, the face keeps its colour while focused.
    if (FFocusColor != plat::clNone)
        plat::TComboBox::SetColor(FFocusColor);
    FLabel.SetFocused(true);
}

void TVeeCustomCombo::FocusLost()
{
    FHasFocus = false;
    // Both colours must be set: with a focus colour but Init not yet run, FNormalColor is clNone
    // and the focus colour stays after the focus leaves.
    if (FFocusColor != plat::clNone && FNormalColor != plat::clNone)
        plat::TComboBox::SetColor(FNormalColor);
    FLabel.SetFocused(false);
}

void TVeeCustomCombo::DoEnter()
{
    // In the designer, focus changes neither recolour nor repaint; the base DoEnter and its
    // handlers run after the recolouring.
    if (!Designing()) {
        FocusGained();
        Invalidate();
    }
    plat::TComboBox::DoEnter();
}

void TVeeCustomCombo::DoExit()
{
    if (!Designing()) {
        FocusLost();
        Invalidate();
    }
    plat::TComboBox::DoExit();
}

void TVeeCustomCombo::MouseEntered()
{
    // A disabled combo leaves the flag as it was but still repaints.
    if (GetEnabled())
        FMouseInControl = true;
    Invalidate();
    if (FAutoFocus && !Designing()) {
        const plat::TCustomForm* form = plat::GetParentForm(this);
        // Takes the focus on hover only when the form is active (or there is none) and the combo
        // can take it.
        if ((!form || form->Active()) && CanFocus())
            SetFocus();
    }
}

void TVeeCustomCombo::MouseLeft()
{
    if (GetEnabled())
        FMouseInControl = false;
    // The hover face always goes on leaving, even when disabled.
    FButtonHover = false;
    Invalidate();
}

void TVeeCustomCombo::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    // Gives the pressed face; MouseUp and CloseUp both clear it.
    FMouseDown = true;
    plat::TComboBox::MouseDown(Button, Shift, X, Y);
}

void TVeeCustomCombo::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    FMouseDown = false;
    plat::TComboBox::MouseUp(Button, Shift, X, Y);
}

void TVeeCustomCombo::MouseMove(plat::TShiftState Shift, int X, int Y)
{
    // Hover is strictly between the button's left edge and the window's right edge: width 120 and
    // button 19 make X 102 to 119 hover, 101 not.
    const bool hover = GetWidth() - FButtonWidth < X && X < GetWidth();
    if (plat::ChangeValue(FButtonHover, hover))
        Invalidate();
    plat::TComboBox::MouseMove(Shift, X, Y);
}

void TVeeCustomCombo::DropDown()
{
    // The base DropDown runs handlers that may free the combo, so the repaint waits on the
    // reference.
    const plat::TControlRef<> alive(this);
    plat::TComboBox::DropDown();
    if (alive)
        Invalidate();
}

void TVeeCustomCombo::CloseUp()
{
    const plat::TControlRef<> alive(this);
    plat::TComboBox::CloseUp();
    if (!alive)
        return;
    // The list has closed, so the pressed face ends here too; OnDropUp is skipped while
    // destroying.
    FMouseDown = false;
    Invalidate();
    if (OnDropUp && !IsDestroying())
        OnDropUp(this);
}

void TVeeCustomCombo::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::CM_MOUSEENTER:
    case plat::CM_MOUSELEAVE: {
        const bool entered = Message.Msg == plat::CM_MOUSEENTER;
        // A null Control marks the enter or leave of the combo itself, not of a control inside it;
        // the base handler runs first either way.
        const bool mine = plat::TCMMouseEnterLeave(Message).Control() == nullptr;
        plat::TComboBox::Dispatch(Message);
        if (mine)
            entered ? MouseEntered() : MouseLeft();
        return;
    }
    case plat::CM_VISIBLECHANGED: {
        // Hiding gives the focus away, and the handlers that hear of it may free the combo.
        const plat::TControlRef<> alive(this);
        plat::TComboBox::Dispatch(Message);
        if (alive)
            FLabel.Update();
        return;
    }
    case plat::CM_FONTCHANGED:
    case plat::CM_PARENTFONTCHANGED: {
        plat::TComboBox::Dispatch(Message);
        // The label shares the combo's parent, so it takes the same font the parent hands down;
        // a font change of the combo's own reaches it only while designing or loading.
        const bool follow = Message.Msg == plat::CM_PARENTFONTCHANGED || Designing() || Loading();
        // Only a label that exists and only while the combo takes its parent's font is updated.
        if (follow && GetParentFont() && FLabel.Label()) {
            FLabel.UpdateOnce(true);
        }
        return;
    }
    default:
        plat::TComboBox::Dispatch(Message);
    }
}

bool TVeeCustomCombo::NeedsFocusBorder() const
{
    // The focus border needs the option on, the mouse over or the focus in the combo, and the
    // designer not running.
    return FFocusBorder && (FMouseInControl || Focused()) && !Designing();
}

bool TVeeCustomCombo::IsActiveLook() const
{
    return FMouseInControl || Focused();
}

bool TVeeCustomCombo::UsesOwnPaint() const
{
    // With FIsVista only a button colour brings own painting; a border colour alone leaves the
    // native face.
    if (FIsVista && FButtonColors.Color == plat::clNone)
        return false;
    // Otherwise any one of flat, a button colour, a border colour, a focus border colour while
    // focused, or a themed disabled combo without DisabledBorder brings it.
    return FFlat || FButtonColors.Color != plat::clNone || FBorderColor != plat::clNone ||
           (FFocusBorderColor != plat::clNone && Focused()) ||
           (!GetEnabled() && ThemedControlsAvailable() && !FDisabledBorder);
}

TDropButtonState TVeeCustomCombo::ButtonState() const
{
    return {GetEnabled(), FButtonHover, FMouseDown, GetDroppedDown()};
}

void TVeeCustomCombo::PaintWindow(plat::TPaintContext& Context)
{
    plat::TComboBox::PaintWindow(Context);
    // The native face is painted first; without a painter nothing can be drawn over it.
    if (!Context.Painter || !UsesOwnPaint())
        return;
    // The native face is already painted: the button and the borders go over it.
    plat::TCanvas canvas(plat::MakeContextCanvasBackend(Context));
    // A csSimple combo has no drop-down button.
    if (GetStyle() != plat::csSimple)
        PaintButton(canvas);
    DrawBorders(canvas);
}

void TVeeCustomCombo::PaintButton(plat::TCanvas& Canvas)
{
    const int clientWidth = GetClientWidth();
    // Client width 116, button 19, size 120 by 21 give 99,0,120,21, inset to 100,1,119,20.
    plat::TRect b = plat::Rect(clientWidth - FButtonWidth + 2, 0, GetWidth(), GetHeight());
    b = plat::Rect(b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1);
    if (FButtonColors.Color != plat::clNone) {
        // The coloured face narrows to 101..118 with its arrow anchored at 104,8; the classic face
        // instead widens 4 pixels left, to 96.
        PaintColouredDropButton(Canvas, plat::Rect(b.Left + 1, b.Top, b.Right - 1, b.Bottom), {b.Left + 4, b.Top + 7},
                                FButtonColors, ButtonState());
    } else if (ThemedControlsAvailable()) {
        PaintThemedDropButton(Canvas, b, ButtonState());
    } else {
        b.Left -= 4;
        PaintClassicDropButton(Canvas, b, GetEnabled());
    }
}

void TVeeCustomCombo::DrawBorders(plat::TCanvas& Canvas)
{
    // An enabled, non-flat combo with no border colours keeps the native border.
    if (GetEnabled() && !FFlat && FBorderColor == plat::clNone && FFocusBorderColor == plat::clNone)
        return;
    if (FIsVista && FBorderColor == plat::clNone)
        return;
    TEditorBorderLook look;
    look.Enabled = GetEnabled();
    look.ThemedDraw = ThemedControlsAvailable();
    look.DisabledBorder = FDisabledBorder;
    look.Focused = Focused();
    look.Flat = FFlat;
    look.NeedsFocusBorder = NeedsFocusBorder();
    look.BorderColor = FBorderColor;
    look.FocusBorderColor = FFocusBorderColor;
    look.FlatLineColor = FFlatLineColor;
    look.ParentColor = ParentBrushColor();
    look.Color = GetColor();
    look.ButtonWidthPx = FButtonWidth;
    DrawEditorBorder(Canvas, plat::Rect(0, 0, GetWidth(), GetHeight()), look);
    // Under XP with themes the themed button keeps its own frame.
    if (GetStyle() != plat::csSimple && !(FIsWinXP && ThemedControlsAvailable()))
        DrawButtonFrame(Canvas);
}

void TVeeCustomCombo::DrawButtonFrame(plat::TCanvas& Canvas)
{
    const int clientWidth = GetClientWidth();
    const int clientHeight = GetClientHeight();
    // The button's interior, 4 pixels inside, is kept from the fill below: client 116 by 17 with
    // button 19 excludes 101,4,112,13.
    Canvas.ExcludeClipRect(plat::Rect(clientWidth - FButtonWidth + 4, 4, clientWidth - 4, clientHeight - 4));
    const plat::TRect frame =
        plat::Rect(clientWidth - FButtonWidth, 2, GetWidth() - 2, GetHeight() - 2);
    // Only the resting look gets the clBtnFace ring; hovered or focused, the native frame shows.
    if (!IsActiveLook()) {
        Canvas.Brush().SetColor(plat::clBtnFace);
        Canvas.Brush().SetStyle(plat::bsSolid);
        Canvas.FillRect(plat::Rect(frame.Left, frame.Top + 1, frame.Right - 1, frame.Bottom - 1));
    }
    Canvas.ExcludeClipRect(frame);
}

}  // namespace skelda::grid
