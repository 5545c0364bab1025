/*
 * An edit box that owns a TVeeEditButton child at its right edge, routes the button's click and F4
 * to ClickBtn, and narrows the edit's formatting rectangle so text stays clear of the button and
 * the unit area. Resize places the button through PlaceEditButton and resets the rectangle when
 * that reports a change; CreateWnd resets it once a window exists, since SetEditRect does nothing
 * without a handle. Dispatch drops typed characters, paste and cut according to EditorEnabled and
 * ReadOnly.
 */
#include "grid/editing/controls/TVeeEditBtn.h"

#include "grid/editing/controls/EditButtonLayout.h"
#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

TVeeEditBtn::TVeeEditBtn(plat::TComponent* AOwner) : plat::TCustomEdit(AOwner)
{
    plat::TControlStyle style = GetControlStyle();
    SetControlStyle(style.Exclude(plat::csSetCaption));
    FButton = new TVeeEditButton(this);
    FButton->SetBounds(0, 0, FButtonWidth, 18);
    FButton->SetVisible(true);
    FButton->SetParent(this);
    FButton->SetFocusControl(this);
    FButton->OnClick = [this](plat::TObject* Sender) { ClickBtn(Sender); };
    SetText("0");
}

TVeeEditBtn::~TVeeEditBtn()
{
    // The button part goes with the children; nothing may reach it through this field meanwhile.
    FButton = nullptr;
}

void TVeeEditBtn::ClickBtn(plat::TObject* Sender)
{
    if (OnClickBtn)
        OnClickBtn(Sender);
}

void TVeeEditBtn::SetRightAlign(bool Value)
{
    if (Value == FRightAlign)
        return;
    FRightAlign = Value;
    // An existing window is rebuilt after the alignment change.
    SetAlignment(Value ? plat::taRightJustify : plat::taLeftJustify);
    if (HandleAllocated())
        RecreateWnd();
}

void TVeeEditBtn::SetButtonWidth(int Value)
{
    FButtonWidth = Value;
    FButton->SetWidth(Value);
    NudgeLayout();
}

void TVeeEditBtn::SetIsWinXP(bool Value)
{
    FIsWinXP = Value;
    FButton->Button().SetIsWinXP(Value);
}

void TVeeEditBtn::SetCtl3D(bool Value)
{
    FCtl3D = Value;
    NudgeLayout();
}

plat::TBitmap& TVeeEditBtn::Glyph() const
{
    return FButton->Glyph();
}

void TVeeEditBtn::SetGlyph(const plat::TBitmap* Value)
{
    FButton->SetGlyph(Value);
}

std::string TVeeEditBtn::GetButtonCaption() const
{
    return FButton->GetButtonCaption();
}

void TVeeEditBtn::SetButtonCaption(const std::string& Value)
{
    FButton->SetButtonCaption(Value);
}

void TVeeEditBtn::SetUnitSize(int Value)
{
    // The text area is narrowed at once for the new unit width.
    FUnitSize = Value;
    SetEditRect();
    Invalidate();
}

void TVeeEditBtn::NudgeLayout()
{
    Resize();
}

void TVeeEditBtn::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    plat::TCustomEdit::KeyDown(Key, Shift);
    // The base KeyDown may run handlers that free the edit; F4 with Ctrl or Alt in Shift does
    // nothing.
    if (!alive || Key != plat::VK_F4 || Shift.Contains(plat::ssCtrl) || Shift.Contains(plat::ssAlt))
        return;
    // GetKeyState is negative while a key is down, so either Alt key held also blocks F4, whatever
    // Shift reported.
    if (plat::GetKeyState(plat::VK_LMENU) < 0 || plat::GetKeyState(plat::VK_RMENU) < 0)
        return;
    ClickBtn(this);
}

void TVeeEditBtn::Dispatch(plat::TMessage& Message)
{
    switch (Message.Msg) {
    case plat::WM_CHAR:
        if (!FEditorEnabled)
            return;
        break;
    case plat::WM_PASTE:
    case plat::WM_CUT:
        // Paste and cut are also refused on a read-only edit; typed characters only on
        // EditorEnabled.
        if (!FEditorEnabled || GetReadOnly())
            return;
        break;
    default:
        break;
    }
    plat::TCustomEdit::Dispatch(Message);
}

int TVeeEditBtn::MinHeightPx() const
{
    return EditMinHeightPx(Font());
}

void TVeeEditBtn::Resize()
{
    plat::TCustomEdit::Resize();
    const bool bordered = GetBorderStyle() == plat::bsSingle;
    // FButton is null before the constructor creates it and after the destructor clears it.
    if (FButton && PlaceEditButton(*this, *FButton, MinHeightPx(), FCtl3D, bordered))
        SetEditRect();
}

void TVeeEditBtn::SetEditRect()
{
    if (!HandleAllocated() || !FButton)
        return;
    // The margin is 1 with a single border, else 3.
    const int m = GetBorderStyle() == plat::bsSingle ? 1 : 3;
    // Client 100 and button 18 leave 77 without a unit area; a unit of 20 leaves 57, less 3 more,
    // 54.
    int right = GetClientWidth() - FButton->GetWidth() - 5 - FUnitSize;
    if (FUnitSize > 0)
        right -= 3;
    SetFormatRect(plat::Rect(m, m, right, GetClientHeight() + 1));
}

void TVeeEditBtn::CreateWnd()
{
    plat::TCustomEdit::CreateWnd();
    SetEditRect();
}

}  // namespace skelda::grid
