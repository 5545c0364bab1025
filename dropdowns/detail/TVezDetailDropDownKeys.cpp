// The detail drop-down's keys: completion of typed text, the list keys and the letter search.
#include "dropdowns/detail/TVezDetailDropDown.h"

#include "dropdowns/base/TTypeAheadSearch.h"
#include "dropdowns/base/TVezCustomItemSelector.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeyText.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <utility>

namespace skelda::dropdowns {

namespace {

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

}  // namespace

void TVezDetailDropDown::Dispatch(plat::TMessage& Message)
{
    if (Message.Msg == plat::WM_KEYDOWN)
        FKeySearched = false;
    if (Message.Msg == plat::WM_KEYDOWN && GetEnabled() && !KeyHeld(plat::VK_MENU)) {
        const plat::TControlRef<> alive(this);
        const unsigned key = plat::TWMKey(Message).CharCode();
        // The character is searched for as its key goes down: without the editor the edit
        // swallows the key, and no character follows. The one that does follow is dropped.
        const bool searched =
            LettersSearchList() &&
            SearchChar(plat::CharOfKeyDown(key, KeyHeld(plat::VK_SHIFT), KeyHeld(plat::VK_CONTROL)));
        if (!alive)
            return;
        FKeySearched = searched;
        if (ListKeyDown(key)) {
            if (alive) {
                Message.WParam = 0;
                Message.Result = 0;
            }
            return;
        }
        if (!alive)
            return;
    } else if (Message.Msg == plat::WM_CHAR && LettersSearchList()) {
        const auto ch = static_cast<char32_t>(Message.WParam);
        const bool searched = std::exchange(FKeySearched, false) || SearchChar(ch);
        // While the list is open the edit shows its selection: Backspace and the clipboard's
        // keys do not edit it; Enter and Escape still close the popup.
        if (searched || (GetDroppedDown() && ch != U'\r' && ch != U'\x1B')) {
            Message.Result = 0;
            return;
        }
    }
    TVezCustomDropDown::Dispatch(Message);
}

bool TVezDetailDropDown::LettersSearchList() const
{
    return GetDroppedDown() || !GetEditorEnabled();
}

bool TVezDetailDropDown::ListKeyDown(unsigned Key)
{
    // Each move may run OnSelect, whose handler may free this drop-down: the key ends there.
    const plat::TControlRef<> alive(this);
    TVezCustomItemSelector* selector = FItemSelector.Get();
    const bool open = GetDroppedDown() && selector;
    switch (Key) {
    case plat::VK_PRIOR:
    case plat::VK_NEXT: {
        if (!selector)
            break;
        SyncHiddenSelector();
        const int page = selector->GetVisibleItemCount();
        if (page < 1)
            break;
        const int count = selector->GetItems().Count();
        const int current = selector->GetItemIndex();
        MoveSelectorTo(Key == plat::VK_PRIOR ? std::max(current - page, 0) : std::min(current + page, count - 1));
        break;
    }
    case plat::VK_END:
    case plat::VK_HOME:
        if (open)
            MoveSelectorTo(Key == plat::VK_END ? selector->GetItems().Count() - 1 : 0);
        else if (!GetEditorEnabled() && Key == plat::VK_END)
            SelectLast();
        else if (!GetEditorEnabled())
            SelectFirst();
        // The key goes on to the edit, whose caret follows it.
        return false;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
    case plat::VK_UP:
    case plat::VK_DOWN: {
        const bool back = Key == plat::VK_LEFT || Key == plat::VK_UP;
        // Left and Right step through the list only in the open list without the editor.
        if ((Key == plat::VK_LEFT || Key == plat::VK_RIGHT) && (!open || GetEditorEnabled()))
            break;
        if (open) {
            const int current = selector->GetItemIndex();
            MoveSelectorTo(current < 0 ? 0 : current + (back ? -1 : 1));
            if (!alive)
                return true;
            Invalidate();
        } else if (back) {
            SelectPrevious();
        } else {
            SelectNext();
        }
        break;
    }
    case plat::VK_DELETE:
        break;
    default:
        return false;
    }
    return alive && GetDroppedDown();
}

bool TVezDetailDropDown::SearchChar(char32_t Ch)
{
    TVezCustomItemSelector* selector = FItemSelector.Get();
    if (!selector || KeyHeld(plat::VK_CONTROL) || !FSearch->Add(Ch))
        return false;
    SyncHiddenSelector();
    const plat::TControlRef<TVezCustomItemSelector> selectorAlive(selector);
    bool found = false;
    InternalMove([&] { found = selector->LookupItem(FSearch->Text()); });
    if (found && selectorAlive)
        selector->ScrollItemInView(selector->GetItemIndex());
    return true;
}

void TVezDetailDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (FItems->Count() == 0) {
        TVezCustomDropDown::KeyDown(Key, Shift);
        return;
    }
    const unsigned key = Key;
    FTyping.KeyDown(key);
    const plat::TControlRef<> alive(this);
    if (key == plat::VK_RETURN && !TakeNamedItem())
        return;
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (!alive || key != plat::VK_ESCAPE)
        return;
    const int index = FItems->IndexOf(GetText());
    if (index >= 0)
        SetItemIndex(index);
}

bool TVezDetailDropDown::TakeNamedItem()
{
    // A caption typed in full wins over one that differs only in case; completion keeps the
    // letters as typed, so "ba" completed to "banana" names "Banana".
    int index = FItems->IndexOf(GetText());
    if (index < 0)
        index = FItems->IndexIgnoringCase(GetText());
    if (index < 0)
        return true;
    const plat::TControlRef<> alive(this);
    if (GetText() != FItems->GetItem(index).GetCaption()) {
        SetText(FItems->GetItem(index).GetCaption());
        if (!alive)
            return false;
    }
    SetItemIndex(index);
    return static_cast<bool>(alive);
}

void TVezDetailDropDown::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::KeyUp(Key, Shift);
    if (!alive || !FItemChange)
        return;
    FItemChange = false;
    SetItemIndex(FItemIdx);
}

void TVezDetailDropDown::Change()
{
    FItemChange = false;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive && FTyping.TextChanged(*this))
        Complete();
}

void TVezDetailDropDown::Complete()
{
    if (FItems->Count() == 0)
        return;
    const auto completed = FTyping.Complete(*this, [this](const std::u32string& Typed) {
        return FCompletion.Find(*FItems, plat::CodePointsToUtf8(Typed), FMatchCase);
    });
    if (!completed)
        return;
    FItemIndex = completed->ItemIndex;
    FItemIdx = completed->ItemIndex;
    FItemChange = true;
}

}  // namespace skelda::dropdowns
