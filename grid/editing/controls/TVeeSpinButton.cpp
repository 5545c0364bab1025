/*
 * Builds a spin pair from two repeating speed buttons that fill the control, and relays their
 * clicks to OnUpClick and OnDownClick with the pair as Sender. CreateButton routes each button's
 * left mouse press to ButtonMouseDown, which moves the focus mark through SetFocusBtn and then
 * calls FocusAfterPress. SetBounds, Loaded and SetDirection each end in AdjustButtons, which waits
 * until both buttons exist and loading has finished. FFocusedButton is shared by the key, enter
 * and exit handlers, and it is the button that gains tbFocusRect on entry and loses it on exit.
 */
#include "grid/editing/controls/TVeeSpinButton.h"

#include "grid/editing/controls/ArrowButtonFace.h"
#include "grid/editing/controls/ButtonFocus.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TBitmap.h"

#include <algorithm>

namespace skelda::grid {

TVeeSpinButton::TVeeSpinButton(plat::TComponent* AOwner)
    : plat::TWinControl(AOwner), TButtonColorSetters({.BorderColor = 0})
{
    // Removes csAcceptsControls and csSetCaption from the style and adds csOpaque.
    plat::TControlStyle style = GetControlStyle();
    style.Exclude(plat::csAcceptsControls).Exclude(plat::csSetCaption).Include(plat::csOpaque);
    SetControlStyle(style);
    // Both buttons exist before the SetBounds call below, so that call already clamps the width
    // and lays the buttons out.
    FUpButton = CreateButton();
    FUpButton->SetButtonDirection(bdUp);
    // The lambda passes the pair, not the button, as Sender, so handlers never see the inner
    // buttons.
    FUpButton->OnClick = [this](plat::TObject*) {
        if (OnUpClick)
            OnUpClick(this);
    };
    FDownButton = CreateButton();
    FDownButton->SetButtonDirection(bdDown);
    FDownButton->OnClick = [this](plat::TObject*) {
        if (OnDownClick)
            OnDownClick(this);
    };
    // nullptr draws the built-in arrows and sets one glyph per button.
    SetUpGlyph(nullptr);
    SetDownGlyph(nullptr);
    // This gives a vertical pair: the width stays 15 (the vertical minimum), the up button gets
    // 0,0,15,12, and the down button starts at y 11 with height 14.
    SetBounds(0, 0, 15, 25);
    // The up button holds the focus mark until a press or an arrow key moves it.
    FFocusedButton = FUpButton;
}

TVeeSpinButton::~TVeeSpinButton() = default;

TVezTimerSpeedButton* TVeeSpinButton::CreateButton()
{
    auto* button = new TVezTimerSpeedButton(this);
    // The button is captured so that ButtonMouseDown knows which one was pressed; the shift state
    // and coordinates are ignored.
    button->OnMouseDown = [this, button](plat::TObject*, plat::TMouseButton MouseButton, plat::TShiftState, int, int) {
        ButtonMouseDown(button, MouseButton);
    };
    // The state starts as tbAllowTimer alone, so a new button carries no focus mark.
    button->SetTimeBtnState(TTimeBtnState{tbAllowTimer});
    // Both buttons read the pair's FColors, so FaceColorChanged only has to repaint them.
    button->SetOwnerColors(&FColors);
    button->SetVisible(true);
    button->SetEnabled(true);
    button->SetParent(this);
    return button;
}

int TVeeSpinButton::MinWidthPx() const
{
    return FDirection == spHorizontal ? MinHorizontalWidthPx : MinVerticalWidthPx;
}

void TVeeSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // While the buttons are missing or the control is loading, the width is taken as given; Loaded
    // applies the minimum later. For example, a horizontal pair asked for width 10 gets 20.
    const bool built = FUpButton && FDownButton;
    if (built && !ComponentState().Contains(plat::csLoading))
        AWidth = std::max(AWidth, MinWidthPx());
    plat::TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    AdjustButtons();
}

void TVeeSpinButton::Loaded()
{
    plat::TWinControl::Loaded();
    // Applies the minimum width that SetBounds skipped while the control was loading.
    SetWidth(std::max(GetWidth(), MinWidthPx()));
    AdjustButtons();
}

void TVeeSpinButton::AdjustButtons()
{
    // Each button's SetBounds may run before both buttons exist or during loading, so layout waits
    // until then.
    if (!FUpButton || !FDownButton || ComponentState().Contains(plat::csLoading))
        return;
    const int w = GetWidth();
    const int h = GetHeight();
    if (FDirection == spHorizontal) {
        // Horizontal: down on the left and up on the right, each half the width.
        FDownButton->SetBounds(0, 0, w / 2, h);
        FUpButton->SetBounds(w / 2 + 1, 0, w / 2, h);
    } else {
        FUpButton->SetBounds(0, 0, w, h / 2);
        // The down button starts one pixel above the up button's bottom edge, so the two overlap
        // by one row; for h 25 the up button is 12 high and the down button is 14 high from y 11.
        const int downTop = FUpButton->GetHeight() - 1;
        FDownButton->SetBounds(0, downTop, w, h - downTop);
    }
}

void TVeeSpinButton::SetDirection(TSpinDirection Value)
{
    if (Value == FDirection)
        return;
    FDirection = Value;
    const bool horizontal = Value == spHorizontal;
    FUpButton->SetButtonDirection(horizontal ? bdRight : bdUp);
    FDownButton->SetButtonDirection(horizontal ? bdLeft : bdDown);
    // Sets the width to the minimum for the new direction, which replaces any wider width set
    // earlier.
    SetWidth(horizontal ? MinHorizontalWidthPx : MinVerticalWidthPx);
    AdjustButtons();
    // Recreates the window so that the new layout takes effect when a handle already exists.
    if (HandleAllocated())
        RecreateWnd();
}

void TVeeSpinButton::SetIsWinXP(bool Value)
{
    FIsWinXP = Value;
    FUpButton->SetIsWinXP(Value);
    FDownButton->SetIsWinXP(Value);
}

// The buttons take their colours through the shared FColors pointer, so a repaint is enough.
void TVeeSpinButton::FaceColorChanged()
{
    FUpButton->Invalidate();
    FDownButton->Invalidate();
}

// Returns the button's own bitmap, so any change made through this reference shows on the button.
plat::TBitmap& TVeeSpinButton::UpGlyph() const
{
    return FUpButton->Glyph();
}

plat::TBitmap& TVeeSpinButton::DownGlyph() const
{
    return FDownButton->Glyph();
}

void TVeeSpinButton::SetUpGlyph(const plat::TBitmap* Value)
{
    // A given bitmap is copied and leaves NumGlyphs as it was; only nullptr resets it to 1.
    if (Value) {
        FUpButton->Glyph().Assign(*Value);
        return;
    }
    DrawSpinGlyph(FUpButton->Glyph(), true);
    FUpButton->SetNumGlyphs(1);
}

void TVeeSpinButton::SetDownGlyph(const plat::TBitmap* Value)
{
    if (Value) {
        FDownButton->Glyph().Assign(*Value);
        return;
    }
    DrawSpinGlyph(FDownButton->Glyph(), false);
    FDownButton->SetNumGlyphs(1);
}

int TVeeSpinButton::GetUpNumGlyphs() const
{
    return FUpButton->GetNumGlyphs();
}

void TVeeSpinButton::SetUpNumGlyphs(int Value)
{
    FUpButton->SetNumGlyphs(Value);
}

int TVeeSpinButton::GetDownNumGlyphs() const
{
    return FDownButton->GetNumGlyphs();
}

void TVeeSpinButton::SetDownNumGlyphs(int Value)
{
    FDownButton->SetNumGlyphs(Value);
}

void TVeeSpinButton::SetFocusBtn(TVezTimerSpeedButton* Button)
{
    // Ignored when the pair is not a tab stop, cannot take the focus, or the button already holds
    // the mark.
    if (!GetTabStop() || !CanFocus() || Button == FFocusedButton)
        return;
    // The old button always loses the mark; the new one gains it only while the pair is focused,
    // and otherwise DoEnter adds it later.
    FFocusedButton->SetTimeBtnState(FFocusedButton->GetTimeBtnState().Exclude(tbFocusRect));
    FFocusedButton = Button;
    if (Focused()) {
        FFocusedButton->SetTimeBtnState(FFocusedButton->GetTimeBtnState().Include(tbFocusRect));
        Invalidate();
    }
}

void TVeeSpinButton::ButtonMouseDown(TVezTimerSpeedButton* Button, plat::TMouseButton MouseButton)
{
    // Other mouse buttons neither move the mark nor change the focus.
    if (MouseButton != plat::mbLeft)
        return;
    SetFocusBtn(Button);
    FocusAfterPress(*this, FFocusControl);
}

void TVeeSpinButton::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Handled keys return without reaching the base handler; Up and Down move the mark before the
    // click, so Space then repeats that direction.
    switch (Key) {
    case plat::VK_SPACE:
        FFocusedButton->Click();
        return;
    case plat::VK_UP:
        SetFocusBtn(FUpButton);
        FUpButton->Click();
        return;
    case plat::VK_DOWN:
        SetFocusBtn(FDownButton);
        FDownButton->Click();
        return;
    default:
        plat::TWinControl::KeyDown(Key, Shift);
    }
}

void TVeeSpinButton::DoEnter()
{
    FFocusedButton->SetTimeBtnState(FFocusedButton->GetTimeBtnState().Include(tbFocusRect));
    plat::TWinControl::DoEnter();
}

void TVeeSpinButton::DoExit()
{
    FFocusedButton->SetTimeBtnState(FFocusedButton->GetTimeBtnState().Exclude(tbFocusRect));
    plat::TWinControl::DoExit();
}

void TVeeSpinButton::Dispatch(plat::TMessage& Message)
{
    // Asks the dialog manager to pass the arrow keys on to KeyDown instead of using them for
    // navigation; the base handler never sees this message.
    if (Message.Msg == plat::WM_GETDLGCODE) {
        Message.Result = plat::DLGC_WANTARROWS;
        return;
    }
    plat::TWinControl::Dispatch(Message);
}

}  // namespace skelda::grid
