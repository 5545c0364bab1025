// The drop-down's side of its popup: creating the popup form and the drop button, sizing, laying
// out, placing, showing and hiding the popup, and relaying the popup's keys to the edit.
#include "dropdowns/base/TVezCustomDropDown.h"

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TSizeConstraints.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/system/TickCount.h"

#include <algorithm>

namespace skelda::dropdowns {

namespace {

// A click on the drop button this soon after the popup lost the activation is the click that
// closed it, and must not open it again.
constexpr std::uint32_t ReopenDelayMs = 250;
// The popup never gets smaller than this, also when the user sizes it.
constexpr int MinPopupWidthPx = 80;
constexpr int MinPopupHeightPx = 50;

bool Designing(const plat::TComponent& Component)
{
    return Component.ComponentState().Contains(plat::csDesigning);
}

}  // namespace

void TVezCustomDropDown::CreateDropDownForm()
{
    if (Designing(*this) || FDropDownForm)
        return;
    FDropDownForm = plat::CreateForm<TDropDownForm>(this);
    TDropDownForm& form = *FDropDownForm;
    form.SetVezDropDown(this);
    form.SetVisible(false);
    form.SetBounds(form.GetLeft(), form.GetTop(), FDropDownWidth, FDropDownHeight);
    form.OnHide = [this](plat::TObject*) { AfterDropUp(); };
    form.OnKeyPress = [this](plat::TObject*, char32_t& Key) { DropDownKeyPress(Key); };
    form.OnKeyDown = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) { DropDownKeyDown(Key, Shift); };
    form.OnKeyUp = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) { DropDownKeyUp(Key, Shift); };
    form.OnMouseWheel = [this](plat::TObject*, plat::TShiftState, int WheelDelta, plat::TPoint, bool& Handled) {
        if (WheelDelta < 0)
            DropDownMouseWheelDown();
        else if (WheelDelta > 0)
            DropDownMouseWheelUp();
        Handled = true;
    };
    form.OnDestroy = [this](plat::TObject*) { DropDownDestroyed(); };
    form.OnSizing = [this](plat::TObject*) { DropDownSizing(); };
    form.SetDoubleBuffered(true);
}

void TVezCustomDropDown::CreateDropDownButton()
{
    if (!FButton) {
        FButton = new TDropDownEditButton(this);
        FButton->SetParent(this);
        FButton->OnClick = [this](plat::TObject* Sender) { DropDownButtonClick(Sender); };
        if (Designing(*this))
            FButton->SetColor(plat::clBtnFace);
    }
    UpdateDropDownButton();
}

void TVezCustomDropDown::UpdateDropDownButton()
{
    if (!FButton)
        return;
    FButton->SetBWidth(FButtonWidth);
    FButton->SetBounds(FButton->GetLeft(), FButton->GetTop(), FButtonWidth, 17);
    FButton->SetVisible(true);
    FButton->SetFocusControl(this);
}

void TVezCustomDropDown::BeforeDropDown()
{
    if (OnBeforeDropDown)
        OnBeforeDropDown(this);
}

void TVezCustomDropDown::FocusDropDownControl()
{
    if (FFocusControl && FFocusControl->GetTabStop() && FFocusControl->CanFocus() && !FFocusControl->Focused())
        FFocusControl->SetFocus();
}

void TVezCustomDropDown::DoShowDropDown()
{
    if (Designing(*this) || !FDropDownForm || FDropDownForm->GetVisible() || !GetEnabled() || GetReadOnly())
        return;
    const plat::TControlRef<> alive(this);
    BeforeDropDown();
    if (!alive || !FDropDownForm)
        return;
    TDropDownForm& form = *FDropDownForm;
    // The popup's window is owned by the form the drop-down was on when it was made; a drop-down
    // moved to another form since makes it anew, owned by that one, so that the activation
    // passes between them as before and the popup does not go with a form it is not on.
    if (form.HandleAllocated() && form.OwnerWindow() != plat::GetParentForm(this))
        form.RecreateWnd();
    form.SetShadow(FDropDownShadow);
    form.InitializeAndUpdate();

    form.Constraints().SetMinWidth(MinPopupWidthPx);
    form.Constraints().SetMinHeight(MinPopupHeightPx);
    form.SetBounds(GetLeft(), GetTop(), form.GetWidth(), form.GetHeight());
    UpdateDropDownSize();
    // The user's size from the last closing wins over the computed one, and the placement below
    // works with the size the popup will show at.
    int width = FUserDropDownWidth != -1 ? FUserDropDownWidth : form.GetWidth();
    int height = FUserDropDownHeight != -1 ? FUserDropDownHeight : form.GetHeight();
    form.SetBounds(form.GetLeft(), form.GetTop(), width, height);
    LayoutDropDownControl();
    width = form.GetWidth();
    height = form.GetHeight();

    if (auto* control = dynamic_cast<plat::TWinControl*>(FControl)) {
        control->OnKeyDown = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) {
            ControlKeyDown(Key, Shift);
        };
        control->OnKeyUp = [this](plat::TObject*, unsigned& Key, plat::TShiftState Shift) { ControlKeyUp(Key, Shift); };
        control->OnKeyPress = [this](plat::TObject*, char32_t& Key) { ControlKeyPress(Key); };
    }

    const plat::TPoint anchor =
        GetParent() ? GetParent()->ClientToScreen({GetLeft(), GetTop()}) : ClientToScreen({0, 0});
    const plat::TRect workArea = [&anchor] {
        const std::optional<plat::TMonitor> monitor = plat::Screen->MonitorNearest(anchor);
        return monitor ? monitor->WorkareaRect : plat::Screen->WorkAreaRect();
    }();
    FWantedDropDownSize = {width, height};
    const int below = anchor.Y + GetHeight() - 1;
    // The side asked for when the popup fits there, else the other side when it fits there;
    // else the side with more room, shortened to it, so that no part of the popup is off the
    // screen. dpAuto asks for below.
    const int roomBelow = workArea.Bottom - below;
    const int roomAbove = anchor.Y - workArea.Top;
    const bool upFirst = FDropPosition == dpUp;
    if (height > roomBelow && height > roomAbove)
        height = std::max(roomBelow, roomAbove);
    const bool fitsFirst = height <= (upFirst ? roomAbove : roomBelow);
    const bool up = fitsFirst ? upFirst : !upFirst;
    const int top = up ? anchor.Y - height : below;
    // Sideways the popup stays on the anchor's monitor: moved left by what overhangs its right
    // edge, then right by what overhangs its left edge.
    width = std::min(width, workArea.Width());
    int left = anchor.X;
    left = std::min(left, workArea.Right - width);
    left = std::max(left, workArea.Left);

    bool accept = true;
    if (OnDropDown)
        OnDropDown(this, accept);
    if (!alive || !FDropDownForm || !accept)
        return;

    // What shows now is what a cancel puts back.
    FOldText = GetText();
    FValueAtDropDown = FOldText;
    FRawTextAtDropDown = plat::TCustomMaskEdit::GetText();

    FDroppedDown = true;
    FDropDownForm->SetBounds(left, top, width, height);
    FPlacedDropDownSize = {FDropDownForm->GetWidth(), FDropDownForm->GetHeight()};
    FDropDownForm->Show();
    if (!alive)
        return;
    FocusDropDownControl();
    // The edit formats its number as the focus leaves it for the popup; that write belongs to
    // the opening and does not move what a cancel puts back.
    FValueAtDropDown = FOldText;
}

void TVezCustomDropDown::UpdateDropDownSize()
{
    if (!FDropDownForm)
        return;
    const bool control = FControl && FControl->GetVisible();
    int width = GetWidth();
    if (FDropDownWidth > 0)
        width = FDropDownWidth;
    else if (control)
        // The content keeps its width inside the border, as it keeps its height.
        width = FControlSize.cx + 2 * FDropDownBorderWidth;
    int height = 2 * FDropDownBorderWidth;
    if (FDropDownHeight > 0) {
        height = FDropDownHeight;
    } else {
        if (FDropDownHeader->GetVisible())
            height += FDropDownHeader->GetHeight();
        if (FDropDownFooter->GetVisible())
            height += FDropDownFooter->GetHeight();
        if (control)
            height += FControlSize.cy;
    }
    FDropDownForm->SetBounds(FDropDownForm->GetLeft(), FDropDownForm->GetTop(), width, height);
}

void TVezCustomDropDown::LayoutDropDownControl()
{
    if (!FDropDownForm || !FControl || !FDropDownHeader)
        return;
    if (FControl->GetParent() != FDropDownForm)
        FControlSize = {FControl->GetWidth(), FControl->GetHeight()};
    FControl->SetParent(FDropDownForm);
    FControl->SetTop(FDropDownHeader->GetVisible() ? FDropDownHeader->GetHeight() + 2 : FDropDownBorderWidth);
    FControl->SetAlign(plat::alClient);
}

void TVezCustomDropDown::DoHideDropDown(bool Cancelled)
{
    if (Designing(*this) || !FDropDownForm || !FDropDownForm->GetVisible())
        return;
    const plat::TControlRef<> alive(this);
    if (OnBeforeDropUp)
        OnBeforeDropUp(this);
    if (!alive || !FDropDownForm || !FDropDownForm->GetVisible())
        return;
    // A popup cut to the work area and not sized since keeps the size it was to have, for an
    // opening where there is room.
    plat::TSize size{FDropDownForm->GetWidth(), FDropDownForm->GetHeight()};
    if (size == FPlacedDropDownSize)
        size = FWantedDropDownSize;
    FUserDropDownWidth = size.cx;
    FUserDropDownHeight = size.cy;
    FDropDownForm->Hide();
    if (!alive)
        return;
    plat::Application->CancelHint();
    if (Cancelled) {
        // Unless a write moved the value while the popup was open, the text goes back exactly as
        // it stood: typed or unformatted text is not formatted on the way back.
        if (FOldText == FValueAtDropDown) {
            if (plat::TCustomMaskEdit::GetText() != FRawTextAtDropDown)
                plat::TCustomMaskEdit::SetText(FRawTextAtDropDown);
        } else {
            SetText(FOldText);
        }
    }
    if (alive && OnDropUp)
        OnDropUp(this, Cancelled);
}

void TVezCustomDropDown::AfterDropUp()
{
    FDroppedDown = false;
    if (IsDestroying() || !GetTabStop() || !CanFocus() || Focused())
        return;
    // The edit takes the focus back unless the popup closed because another form took over.
    plat::TCustomForm* active = plat::Screen->ActiveForm();
    if (active && active != FDropDownForm && active != plat::GetParentForm(this))
        return;
    SetFocus();
}

void TVezCustomDropDown::DropDownMouseWheelDown()
{
    WheelDown();
}

void TVezCustomDropDown::DropDownMouseWheelUp()
{
    WheelUp();
}

void TVezCustomDropDown::DropDownKeyPress(char32_t& Key)
{
    Perform(plat::WM_CHAR, Key, 0);
}

void TVezCustomDropDown::DropDownKeyDown(unsigned& Key, plat::TShiftState)
{
    Perform(plat::WM_KEYDOWN, Key, 0);
}

void TVezCustomDropDown::DropDownKeyUp(unsigned& Key, plat::TShiftState)
{
    Perform(plat::WM_KEYUP, Key, 0);
}

void TVezCustomDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState)
{
    Perform(plat::WM_KEYDOWN, Key, 0);
}

void TVezCustomDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState)
{
    Perform(plat::WM_KEYUP, Key, 0);
}

void TVezCustomDropDown::ControlKeyPress(char32_t& Key)
{
    Perform(plat::WM_CHAR, Key, 0);
}

void TVezCustomDropDown::ClickDropDown()
{
    if (Designing(*this) || !FDropDownForm || FDropDownForm->GetVisible())
        return;
    if (FDropDownForm->HasDeActivated() && plat::TickCountMs() - FDropDownForm->GetDeActivateTime() <= ReopenDelayMs)
        return;
    DoShowDropDown();
}

void TVezCustomDropDown::DropDownButtonClick(plat::TObject*)
{
    ClickDropDown();
}

void TVezCustomDropDown::SetControl(plat::TControl* Control)
{
    if (Control == FControl)
        return;
    FControl = Control;
    if (!Designing(*this))
        LayoutDropDownControl();
}

void TVezCustomDropDown::HeaderChanged(plat::TObject*)
{
    if (FDropDownForm && FDroppedDown)
        FDropDownForm->InitializeAndUpdate();
}

void TVezCustomDropDown::FooterChanged(plat::TObject*)
{
    if (FDropDownForm && FDroppedDown)
        FDropDownForm->InitializeAndUpdate();
}

void TVezCustomDropDown::HeaderButtonClicked(int ButtonIndex)
{
    if (OnDropDownHeaderButtonClick)
        OnDropDownHeaderButtonClick(this, ButtonIndex);
}

void TVezCustomDropDown::FooterButtonClicked(int ButtonIndex)
{
    if (OnDropDownFooterButtonClick)
        OnDropDownFooterButtonClick(this, ButtonIndex);
}

}  // namespace skelda::dropdowns
