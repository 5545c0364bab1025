// The multi-column drop-down's keys: completion in the edit, the stepping keys, and the search
// of characters typed into the open list.
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"

#include "dropdowns/columns/LookupEditing.h"
#include "dropdowns/columns/TLookupCompletion.h"
#include "dropdowns/multicolumn/TVezColGrid.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "platform/core/Utf8.h"

#include <optional>

namespace skelda::dropdowns::multicolumn {

namespace {

// At most this many characters of a lookup line are appended to the typed part.
constexpr std::size_t MaxCompletionLength = 255;

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

std::u32string CaseKey(std::u32string_view Text, bool MatchCase)
{
    return MatchCase ? std::u32string(Text) : columns::UpperLetters(Text);
}

}  // namespace

// --- completion in the edit ---

void TVezMultiColumnDropDown::Change()
{
    FItemChange = false;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive && FTyping.TextChanged(*this))
        Complete();
}

void TVezMultiColumnDropDown::Complete()
{
    FCompletion.FollowItemCount(*FItems, FLookupColumn);
    // Without a lookup column or items the edit is a plain one, whatever lines EndUpdate kept.
    if (FCompletion.Empty() || FLookupColumn < 0 || FItems->Count() == 0)
        return;
    const auto completed = FTyping.Complete(*this, [this](const std::u32string& Typed) {
        std::optional<TTypedCompletion::TMatch> match;
        if (const auto found = FCompletion.Complete(Typed, FMatchCase, MaxCompletionLength))
            match = TTypedCompletion::TMatch{found->Index, found->Tail};
        return match;
    });
    if (!completed)
        return;
    FItemIndex = completed->ItemIndex;
    FItemIdx = completed->ItemIndex;
    FItemSel = completed->TypedLength;
    FItemChange = true;
}

void TVezMultiColumnDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    if (FLookupColumn < 0 || FItems->Count() == 0) {
        TVezCustomDropDown::KeyDown(Key, Shift);
        return;
    }
    FCompletion.FollowItemCount(*FItems, FLookupColumn);
    const unsigned key = Key;
    FTyping.KeyDown(key);
    const plat::TControlRef<> alive(this);
    if (key == plat::VK_RETURN) {
        // A text that names an item but for case becomes the item's line.
        const int index = FCompletion.IndexIgnoringCase(GetText());
        if (index >= 0) {
            SetText(FCompletion.Line(index));
            if (!alive)
                return;
            SetItemIndex(index);
            if (!alive)
                return;
        }
        if (FReturnIsTabHere) {
            plat::PostMessage(this, plat::WM_KEYDOWN, plat::VK_TAB, 0);
            Key = 0;
        }
    }
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (!alive || Key != plat::VK_ESCAPE)
        return;
    SetItemIndex(FCompletion.IndexIgnoringCase(GetText()));
}

void TVezMultiColumnDropDown::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (Key != plat::VK_RETURN || !FReturnIsTabHere)
        TVezCustomDropDown::KeyUp(Key, Shift);
    if (!alive || !FItemChange)
        return;
    // The pending completion shows the item's line as the item writes it, the tail selected.
    SetItemIndex(FItemIdx);
    if (!alive)
        return;
    columns::SelectCompletedTail(*this, FItemSel);
    FItemChange = false;
}

void TVezMultiColumnDropDown::KeyPress(char32_t& Key)
{
    if (Key == U'\r' && FReturnIsTabHere) {
        Key = 0;
        return;
    }
    TVezCustomDropDown::KeyPress(Key);
}

void TVezMultiColumnDropDown::Dispatch(plat::TMessage& Message)
{
    // The edit reports Enter to OnKeyPress on its own; with ReturnIsTab Enter is not typed.
    if (Message.Msg == plat::WM_CHAR && Message.WParam == U'\r' && FReturnIsTabHere) {
        Message.Result = 0;
        return;
    }
    const plat::TControlRef<> alive(this);
    const bool keyDown = Message.Msg == plat::WM_KEYDOWN;
    const unsigned key = keyDown ? plat::TWMKey(Message).CharCode() : 0;
    TVezCustomDropDown::Dispatch(Message);
    if (!alive || !keyDown || !GetEnabled() || KeyHeld(plat::VK_MENU))
        return;
    switch (key) {
    case plat::VK_PRIOR:
        SelectPreviousPage();
        break;
    case plat::VK_NEXT:
        SelectNextPage();
        break;
    case plat::VK_END:
        // An editable text keeps Home and End for the caret.
        if (!GetEditorEnabled())
            SelectLast();
        break;
    case plat::VK_HOME:
        if (!GetEditorEnabled())
            SelectFirst();
        break;
    case plat::VK_UP:
        SelectPrevious();
        break;
    case plat::VK_DOWN:
        SelectNext();
        break;
    default:
        break;
    }
}

void TVezMultiColumnDropDown::WheelDown()
{
    TVezCustomDropDown::WheelDown();
    SelectNext();
}

void TVezMultiColumnDropDown::WheelUp()
{
    TVezCustomDropDown::WheelUp();
    SelectPrevious();
}

// --- keys in the open list ---

void TVezMultiColumnDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const bool listKey = Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN;
    if (listKey && !Shift.Contains(plat::ssAlt))
        return;
    TVezCustomDropDown::ControlKeyDown(Key, Shift);
}

void TVezMultiColumnDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const bool listKey = Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_UP || Key == plat::VK_DOWN;
    if (listKey && !Shift.Contains(plat::ssAlt))
        return;
    TVezCustomDropDown::ControlKeyUp(Key, Shift);
}

void TVezMultiColumnDropDown::ControlKeyPress(char32_t& Key)
{
    TVezColGrid* grid = FVezColGrid.Get();
    const bool editing = grid && grid->GetOptions().Contains(plat::goEditing);
    if (!grid || !((!editing && Key != U'\r' && Key != U'\x1B') || KeyHeld(plat::VK_MENU))) {
        FLookupEntry.clear();
        return;
    }
    const plat::TControlRef<TVezColGrid> gridAlive(grid);
    const int index = LookupKey(Key);
    if (index < 0 || !gridAlive)
        return;
    const int target = index + grid->GetFixedRows();
    if (target >= grid->GetRowCount())
        return;
    if (grid->GetTopRow() + grid->GetVisibleRowCount() < target || target < grid->GetTopRow())
        grid->SetTopRow(target);
    grid->SetRow(target);
    if (gridAlive)
        grid->SetCol(0);
}

int TVezMultiColumnDropDown::LookupKey(char32_t Ch)
{
    const plat::TControlRef<> alive(this);
    if (Ch != U'\b' && Ch != U'\t')
        FLookupEntry += Ch;
    if (Ch == U'\b') {
        columns::EraseBackward(*this, FLookupEntry);
        return -1;
    }
    std::string line;
    int index = -1;
    if (FindLookupMatch(FLookupEntry, line, index)) {
        FItemIndex = index;
        SetText(line);
        if (!alive)
            return -1;
        columns::SelectBeyondEntry(*this, line, static_cast<int>(FLookupEntry.size()));
        return index;
    }
    const std::u32string single(1, Ch);
    if (FindLookupMatch(single, line, index)) {
        FItemIndex = index;
        SetText(line);
        FLookupEntry = single;
        return index;
    }
    FLookupEntry.clear();
    return -1;
}

bool TVezMultiColumnDropDown::FindLookupMatch(const std::u32string& S, std::string& Line, int& Index) const
{
    Index = -1;
    if (!FVezColGrid || S.empty() || FLookupColumn < 0)
        return false;
    const std::u32string key = CaseKey(S, FCaseSensitive);
    for (int i = 0; i < FItems->Count(); ++i) {
        const std::string text = FItems->GetItem(i).Line(FLookupColumn);
        if (CaseKey(plat::Utf8ToCodePoints(text), FCaseSensitive).starts_with(key)) {
            Line = text;
            Index = i;
            return true;
        }
    }
    return false;
}

}  // namespace skelda::dropdowns::multicolumn
