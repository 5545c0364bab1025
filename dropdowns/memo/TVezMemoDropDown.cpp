/*
 * Keeps the drop-down's value in a string list of its own, copies it into a memo created once for
 * the popup at each opening, and copies the memo's text back after each close. The edit shows a
 * display text that MemoDisplayText builds from the first line and the edit's width. That text is
 * rebuilt on every change of the list, and on every new edit rect while the display text is what
 * the edit shows. Typing in the edit writes the edit's text into the list with the list's change
 * handler detached, so the typed text stays as typed. While the memo has the keys, only Alt
 * combinations, Escape and F4 reach the base's key handling.
 */
#include "dropdowns/memo/TVezMemoDropDown.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/memo/MemoDisplayText.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/core/ScopedRestore.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <functional>

namespace skelda::dropdowns {

namespace {

// The memo's height, set once when it is first created.
constexpr int MemoHeightPx = 100;

bool AltHeld()
{
    // A negative key state means the key is held down.
    return plat::GetKeyState(plat::VK_MENU) < 0;
}

}  // namespace

TVezMemoDropDown::TVezMemoDropDown(plat::TComponent* AOwner)
    : TVezCustomDropDown(AOwner), FMemoText(std::make_unique<plat::TStringList>())
{
    // Every change of MemoText, including the copy back from the memo after a close, rebuilds the
    // edit's display text through this handler.
    FMemoText->OnChange = [this](plat::TObject* Sender) { MemoTextChange(Sender); };
}

TVezMemoDropDown::~TVezMemoDropDown() = default;

plat::TStrings& TVezMemoDropDown::GetMemoText()
{
    return *FMemoText;
}

void TVezMemoDropDown::SetMemoText(const plat::TStrings& Value)
{
    FMemoText->Assign(Value);
}

void TVezMemoDropDown::SetMemoPopup(plat::TPopupMenu* Value)
{
    // Setting the current popup again does nothing. The old menu's notification is dropped before
    // the new one is asked for, so only the current menu's freeing clears FMemoPopup.
    if (Value == FMemoPopup)
        return;
    if (FMemoPopup)
        FMemoPopup->RemoveFreeNotification(this);
    FMemoPopup = Value;
    if (FMemoPopup)
        FMemoPopup->FreeNotification(this);
}

void TVezMemoDropDown::Notification(plat::TComponent* AComponent, plat::TOperation Operation)
{
    TVezCustomDropDown::Notification(AComponent, Operation);
    // The base's handling runs first. FMemoPopup is cleared only when it is the component being
    // removed, so a freed menu is never handed to the memo at the next opening.
    if (Operation == plat::opRemove && AComponent && AComponent == FMemoPopup)
        FMemoPopup = nullptr;
}

void TVezMemoDropDown::SetMemoReadOnly(bool Value)
{
    FMemoReadOnly = Value;
    // A closed memo takes FMemoReadOnly at the next BeforeDropDown instead.
    if (FMemo && GetDroppedDown())
        FMemo->SetReadOnly(Value);
}

void TVezMemoDropDown::CreateDropDownForm()
{
    TVezCustomDropDown::CreateDropDownForm();
    // The base may leave no form, and then there is nothing to host the memo.
    if (!FDropDownForm)
        return;
    // The memo is created once, owned by this component, and kept for later forms. SetControl and
    // SetFocusControl run every time, so a newly created form gets it too.
    if (!FMemo) {
        FMemo = new plat::TMemo(this);
        FMemo->SetHeight(MemoHeightPx);
        FMemo->SetBorderStyle(plat::bsNone);
        FMemo->OnChange = [this](plat::TObject* Sender) { MemoChange(Sender); };
    }
    SetControl(FMemo);
    SetFocusControl(FMemo);
}

void TVezMemoDropDown::BeforeDropDown()
{
    // The base may run handlers that free this drop-down; alive then turns false and nothing more
    // of this object is touched.
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::BeforeDropDown();
    if (!alive || !FDropDownForm)
        return;
    // A click elsewhere closes the popup keeping what was written in the memo.
    FDropDownForm->SetCancelOnDeActivate(false);
    // The opening's text is saved before the memo is filled, so a cancel can restore it even
    // without a memo.
    FMemoTextAtDropDown = FMemoText->GetText();
    if (!FMemo)
        return;
    // MemoText goes into the memo at every opening, together with the settings stored since the
    // last one: menu, maximum length, scroll bars and read-only.
    FMemo->Lines().Assign(*FMemoText);
    FMemo->SetPopupMenu(FMemoPopup);
    FMemo->SetMaxLength(GetMaxLength());
    FMemo->SetScrollBars(FMemoScrollBars);
    FMemo->SetReadOnly(FMemoReadOnly);
}

void TVezMemoDropDown::DoHideDropDown(bool Cancelled)
{
    // Hiding a popup that is not shown does nothing, so a second hide restores nothing.
    if (!FDropDownForm || !FDropDownForm->GetVisible())
        return;
    const plat::TControlRef<> alive(this);
    // The edit takes the focus back as the popup closes: that is no entering to open it again.
    const bool autoDrop = FAutoDrop;
    // FAutoDrop is off while the base closes the popup and the focus returns, and it is put back
    // only if this object survived the base's call.
    FAutoDrop = false;
    // On a cancel the memo is reset to the opening text before the base closes the popup, so the
    // memo no longer holds what was written while it was open.
    if (Cancelled && FMemo)
        FMemo->Lines().SetText(FMemoTextAtDropDown);
    TVezCustomDropDown::DoHideDropDown(Cancelled);
    if (!alive)
        return;
    FAutoDrop = autoDrop;
    // The base's cancel may write back an edit text (a display text, or one written while the
    // popup was open), which Change takes for typing: the value of the opening wins.
    if (Cancelled) {
        // MemoText gets the opening text back, and the edit gets its display text again, over
        // whatever the base's cancel wrote into the edit.
        FMemoText->SetText(FMemoTextAtDropDown);
        MemoTextChange(nullptr);
    }
}

void TVezMemoDropDown::AfterDropUp()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::AfterDropUp();
    // After the close, the memo's text becomes MemoText, and its change handler then refits the
    // edit.
    if (alive && FMemo)
        FMemoText->SetText(FMemo->GetText());
}

void TVezMemoDropDown::DoEnter()
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::DoEnter();
    // Only an entry while AutoDrop is on and the popup is closed opens it.
    if (alive && FAutoDrop && !GetDroppedDown())
        ShowDropDown();
}

void TVezMemoDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    // Ctrl+A is handled here and goes no further. Only Alt combinations, Escape and F4 go on to
    // the base, so Enter, the arrows and all other keys keep their memo meaning.
    if (Shift.Contains(plat::ssCtrl) && Key == 'A' && FMemo)
        FMemo->SelectAll();
    if (Shift.Contains(plat::ssAlt) || Key == plat::VK_ESCAPE || Key == plat::VK_F4)
        TVezCustomDropDown::ControlKeyDown(Key, Shift);
}

void TVezMemoDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    // Key releases pass the same filter as ControlKeyDown.
    if (Shift.Contains(plat::ssAlt) || Key == plat::VK_ESCAPE || Key == plat::VK_F4)
        TVezCustomDropDown::ControlKeyUp(Key, Shift);
}

void TVezMemoDropDown::ControlKeyPress(char32_t& Key)
{
    // A character carries no shift state, so Alt is read from the keyboard; U+001B is the Escape
    // character.
    if (AltHeld() || Key == U'\x1B')
        TVezCustomDropDown::ControlKeyPress(Key);
}

void TVezMemoDropDown::Change()
{
    // Text the drop-down writes itself runs with FInternalUpdate set and is never copied back. For
    // typing, FMemoText's OnChange is detached during the copy and restored at scope end, so the
    // copy does not replace the typed text with a display text.
    if (!FInternalUpdate) {
        // Typing makes the edit's text the value; it is shown as typed, not rebuilt.
        const plat::TScopedRestore<std::function<void(plat::TObject*)>> detached(FMemoText->OnChange, nullptr);
        FMemoText->SetText(GetText());
        // With this flag cleared, a later width change leaves the typed text alone.
        FShowsDisplayText = false;
    }
    TVezCustomDropDown::Change();
}

int TVezMemoDropDown::TextWidthPx(const std::string& Text)
{
    // A 1x1 bitmap's canvas, given the edit's font, measures text without drawing on the edit.
    plat::TBitmap probe;
    probe.SetSize(1, 1);
    probe.Canvas().Font().Assign(Font());
    return MeasureText(probe.Canvas(), Text).cx;
}

void TVezMemoDropDown::MemoTextChange(plat::TObject*)
{
    // Example: in an edit 100 pixels wide, a 150-pixel first line becomes its longest start that
    // still measures under 100 pixels with "..." added.
    const std::string display = MemoDisplayText(*FMemoText, GetEditRect().Width(),
                                                 [this](const std::string& Text) { return TextWidthPx(Text); });
    // The flag is set only while the display text is written, so Change does not take it for
    // typing.
    const plat::TScopedRestore<bool> internal(FInternalUpdate, true);
    SetTextUnformatted(display);
    FShowsDisplayText = true;
}

void TVezMemoDropDown::SetEditRect()
{
    // The base lays out the edit first, so GetEditRect already gives the new width to the rebuild.
    TVezCustomDropDown::SetEditRect();
    // Text written before the window existed was fitted to no width at all.
    if (FShowsDisplayText && !IsDestroying())
        MemoTextChange(nullptr);
}

void TVezMemoDropDown::MemoChange(plat::TObject*)
{
    // Only changes made while GetDroppedDown is true reach OnMemoChange.
    if (GetDroppedDown() && OnMemoChange)
        OnMemoChange(this);
}

}  // namespace skelda::dropdowns
