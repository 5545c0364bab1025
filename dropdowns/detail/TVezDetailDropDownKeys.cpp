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
        FKeySearched = LettersSearchList() &&
                       SearchChar(plat::CharOfKeyDown(key, KeyHeld(plat::VK_SHIFT), KeyHeld(plat::VK_CONTROL)));
        if (!alive)
            return;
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
    return GetDroppedDown();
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
    if (key == plat::VK_BACK || key == plat::VK_ESCAPE || key == plat::VK_DELETE)
        FWorkMode = false;
    else if (key != plat::VK_RETURN)
        FWorkMode = true;
    const plat::TControlRef<> alive(this);
    if (key == plat::VK_RETURN) {
        // The item whose caption was typed in full becomes the current one.
        const int index = FItems->IndexOf(GetText());
        if (index >= 0)
            SetItemIndex(index);
        if (!alive)
            return;
    }
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (!alive || key != plat::VK_ESCAPE)
        return;
    const int index = FItems->IndexOf(GetText());
    if (index >= 0)
        SetItemIndex(index);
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
    if (!alive || ComponentState().Contains(plat::csDesigning))
        return;
    // Text written by code (a selected item, a cell's text) is shown as it is: only what the
    // user typed is completed.
    if (!GetModified()) {
        FCompletedTail.clear();
        return;
    }
    if (!FWorkMode)
        return;
    SetIsModified(!GetText().empty());
    Complete();
}

void TVezDetailDropDown::Complete()
{
    if (FItems->Count() == 0)
        return;
    const std::u32string prefix = plat::Utf8ToCodePoints(GetPrefix());
    const std::u32string text = plat::Utf8ToCodePoints(GetText());
    const int prefixLength = static_cast<int>(prefix.size());
    const auto caret =
        static_cast<std::size_t>(std::clamp(GetSelStart() - prefixLength, 0, static_cast<int>(text.size())));
    const std::u32string typed = text.substr(0, caret);
    const std::u32string rest = text.substr(caret);
    // Behind the caret may stand what the user wrote earlier; only a tail this control added
    // there may be replaced.
    if (!rest.empty() && rest != FCompletedTail)
        return;
    const std::optional<TDetailCompletion::TMatch> match =
        FCompletion.Find(*FItems, plat::CodePointsToUtf8(typed), FMatchCase);
    const plat::TControlRef<> alive(this);
    if (!match) {
        FCompletedTail.clear();
        if (typed.empty() || rest.empty())
            return;
        SetText(plat::CodePointsToUtf8(typed));
        if (!alive)
            return;
        SetSelStart(prefixLength + static_cast<int>(typed.size()));
        SetIsModified(true);
        return;
    }
    const std::u32string completed = typed + match->Tail;
    SetText(plat::CodePointsToUtf8(completed));
    if (!alive)
        return;
    FItemIndex = match->ItemIndex;
    FItemIdx = match->ItemIndex;
    FItemChange = true;
    FCompletedTail = match->Tail;
    // The completed tail is selected with the caret behind the typed part, so that the next
    // letter replaces it.
    Perform(plat::EM_SETSEL, static_cast<plat::WPARAM>(prefixLength + completed.size()),
            static_cast<plat::LPARAM>(prefixLength + typed.size()));
    SetIsModified(true);
}

}  // namespace skelda::dropdowns
