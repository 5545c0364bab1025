// The grid drop-down's keys: completion in the edit, the lookup and narrowing of typed
// characters, the stepping keys and the keys of the open popup.
#include "grid/griddropdown/TCustomVezGridDropDown.h"

#include "grid/griddropdown/TVezColGrid.h"
#include "dropdowns/columns/LookupEditing.h"
#include "dropdowns/columns/TLookupCompletion.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::dropdowns::griddropdown {

namespace {

using columns::EraseBackward;
using columns::SelectBeyondEntry;
using columns::SelectCompletedTail;
using columns::UpperLetters;

// At most this many characters of a lookup line are appended to the typed part.
constexpr std::size_t MaxCompletionLength = 255;

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

// The keys that move in the open grid and end a search.
bool IsStepKey(unsigned Key)
{
    return Key == plat::VK_PRIOR || Key == plat::VK_NEXT || Key == plat::VK_END || Key == plat::VK_HOME ||
           Key == plat::VK_UP || Key == plat::VK_DOWN;
}

// Keys whose key-down is followed by a character when Ctrl and Alt are up.
bool TypesCharacter(unsigned Key)
{
    const bool character = Key == plat::VK_SPACE || (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z') ||
                           (Key >= plat::VK_NUMPAD0 && Key <= plat::VK_DIVIDE) || (Key >= 0xBA && Key <= 0xE2);
    return character && !KeyHeld(plat::VK_CONTROL) && !KeyHeld(plat::VK_MENU);
}

bool IsBlankOrControl(char32_t Ch)
{
    return Ch <= U' ';
}

}  // namespace

// --- completion in the edit ---

void TCustomVezGridDropDown::Change()
{
    FItemChange = false;
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (!alive || ComponentState().Contains(plat::csDesigning))
        return;
    // Text written by code (an item chosen, a cell's text, the completion's own write) is shown
    // as it is: only what the user typed is completed.
    if (!GetModified()) {
        FCompletedTail.clear();
        return;
    }
    if (!FWorkMode)
        return;
    SetIsModified(!GetText().empty());
    Complete();
}

void TCustomVezGridDropDown::Complete()
{
    FCompletion->FollowItemCount(*FItems, FLookupColumn);
    if (FCompletion->Empty() || FLookupColumn < 0 || FItems->Count() == 0)
        return;
    const int prefixLength = plat::Utf8Length(GetPrefix());
    const std::u32string text = plat::Utf8ToCodePoints(GetText());
    const std::size_t caret = std::clamp<std::size_t>(std::max(GetSelStart() - prefixLength, 0), 0, text.size());
    const std::u32string typed = text.substr(0, caret);
    const std::u32string behind = text.substr(caret);
    // Only a tail this control added may be replaced: behind the caret may stand the user's text.
    if (!behind.empty() && behind != FCompletedTail)
        return;
    const plat::TControlRef<> alive(this);
    const auto found = FCompletion->Complete(typed, FMatchCase, MaxCompletionLength);
    if (!found || found->Index >= FItems->Count()) {
        // The typed part alone: a tail completed for fewer letters no longer fits.
        FCompletedTail.clear();
        if (typed.empty() || behind.empty())
            return;
        SetText(plat::CodePointsToUtf8(typed));
        if (!alive)
            return;
        SetSelStart(prefixLength + static_cast<int>(typed.size()));
        SetIsModified(true);
        return;
    }
    const std::u32string shown = typed + found->Tail;
    SetText(plat::CodePointsToUtf8(shown));
    if (!alive)
        return;
    // Recorded after the write, whose own change notification ends any pending completion.
    FItemIndex = found->Index;
    FItemIdx = found->Index;
    FItemSel = static_cast<int>(typed.size());
    FItemChange = true;
    FCompletedTail = found->Tail;
    // The caret stands behind the typed part with the tail selected: the next letter replaces it.
    Perform(plat::EM_SETSEL, static_cast<plat::WPARAM>(prefixLength + shown.size()),
            static_cast<plat::LPARAM>(prefixLength + typed.size()));
    SetIsModified(true);
}

void TCustomVezGridDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (EditingGridCell() && Key == plat::VK_RETURN && !Shift.Contains(plat::ssShift)) {
        EndGridCellEdit();
        Key = 0;
        return;
    }
    if (Key == plat::VK_ESCAPE || (Key >= plat::VK_PRIOR && Key <= plat::VK_DOWN))
        FLookupEntry.clear();
    if (FLookupColumn < 0 || FItems->Count() == 0) {
        TVezCustomDropDown::KeyDown(Key, Shift);
        return;
    }
    FCompletion->FollowItemCount(*FItems, FLookupColumn);
    const unsigned key = Key;
    if (key == plat::VK_BACK || key == plat::VK_ESCAPE || key == plat::VK_DELETE)
        FWorkMode = false;
    else if (key != plat::VK_RETURN)
        FWorkMode = true;
    if (key == plat::VK_RETURN) {
        // A text that names an item but for case becomes the item's line.
        const int index = FCompletion->IndexIgnoringCase(GetText());
        if (index >= 0 && index < FItems->Count()) {
            SetText(FCompletion->Line(index));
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
    const int index = FCompletion->IndexIgnoringCase(GetText());
    SetItemIndex(index < FItems->Count() ? index : -1);
}

void TCustomVezGridDropDown::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (Key != plat::VK_RETURN || !FReturnIsTabHere)
        TVezCustomDropDown::KeyUp(Key, Shift);
    if (!alive)
        return;
    if (EditingGridCell() && Key == plat::VK_RETURN && !Shift.Contains(plat::ssShift)) {
        if (FVezColGrid->GetCol() == FLookupColumn)
            DoHideDropDown(false);
        else
            FVezColGrid->HideInplaceEdit();
        if (!alive)
            return;
    }
    if (!FItemChange)
        return;
    // The pending completion shows the item's line as the item writes it, the tail selected.
    SetItemIndex(FItemIdx);
    if (!alive)
        return;
    SelectCompletedTail(*this, FItemSel);
    FItemChange = false;
}

void TCustomVezGridDropDown::KeyPress(char32_t& Key)
{
    if (Key == U'\r' && FReturnIsTabHere) {
        Key = 0;
        return;
    }
    TVezCustomDropDown::KeyPress(Key);
}

void TCustomVezGridDropDown::Dispatch(plat::TMessage& Message)
{
    // The edit reports Enter to OnKeyPress on its own; with ReturnIsTab Enter is not typed.
    if (Message.Msg == plat::WM_CHAR && Message.WParam == U'\r' && FReturnIsTabHere) {
        Message.Result = 0;
        return;
    }
    const plat::TControlRef<> alive(this);
    if (Message.Msg == plat::WM_CHAR) {
        TVezCustomDropDown::Dispatch(Message);
        const auto ch = static_cast<char32_t>(Message.WParam);
        // The edit's own handling may have taken the character (Enter, Escape, a control key).
        if (!alive || (ch < U' ' && ch != U'\b' && ch != U'\t'))
            return;
        LookupKey(ch, false);
        if (alive && FAutoShowDropDown && !GetDroppedDown())
            ShowDropDown();
        return;
    }
    const bool keyDown = Message.Msg == plat::WM_KEYDOWN;
    const unsigned key = keyDown ? plat::TWMKey(Message).CharCode() : 0;
    if (keyDown && key == plat::VK_RETURN)
        if (TVezColGrid* grid = FVezColGrid.Get())
            grid->SetConfirmSelection(true);
    TVezCustomDropDown::Dispatch(Message);
    if (!alive || !keyDown)
        return;
    // A text that cannot be edited takes no key, and so no character would follow: the
    // character keys are let through, so that their characters reach the lookup (the edit's own
    // character handling types nothing into such a text).
    if (Message.WParam == 0 && !GetEditorEnabled() && FLookupMethod != lmNone && TypesCharacter(key))
        Message.WParam = key;
    if (!GetEnabled() || KeyHeld(plat::VK_MENU))
        return;
    if (IsStepKey(key))
        FLookupEntry.clear();
    const bool listStyle = FStyle == dsDropDownList && !KeyHeld(plat::VK_SHIFT);
    switch (key) {
    case plat::VK_PRIOR:
        SelectPreviousPage();
        break;
    case plat::VK_NEXT:
        SelectNextPage();
        break;
    case plat::VK_END:
        // An editable text keeps Home and End for the caret.
        if (listStyle)
            SelectLast();
        break;
    case plat::VK_HOME:
        if (listStyle)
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

void TCustomVezGridDropDown::WheelDown()
{
    TVezCustomDropDown::WheelDown();
    // Over the open popup the grid moves its own highlight, which the wheel never chooses.
    if (!GetDroppedDown())
        SelectNext();
}

void TCustomVezGridDropDown::WheelUp()
{
    TVezCustomDropDown::WheelUp();
    if (!GetDroppedDown())
        SelectPrevious();
}

// --- keys in the open popup ---

bool TCustomVezGridDropDown::EditingGridCell() const
{
    const TVezColGrid* grid = FVezColGrid.Get();
    return grid && grid->GetOptions().Contains(plat::goEditing) && grid->GetEditorMode();
}

void TCustomVezGridDropDown::EndGridCellEdit()
{
    TVezColGrid* grid = FVezColGrid.Get();
    const plat::TControlRef<> alive(this);
    grid->HideInplaceEdit();
    if (!alive || !FVezColGrid)
        return;
    const int row = grid->GetRow();
    SetText(LookupCell(row));
    if (alive && FVezColGrid)
        FItemIndex = FUseItems ? grid->RowToItem(row) : row - grid->GetFixedRows();
}

void TCustomVezGridDropDown::GridCellEditEnter()
{
    const plat::TControlRef<> alive(this);
    const bool lookupColumn = FVezColGrid->GetCol() == FLookupColumn;
    EndGridCellEdit();
    // The edited lookup text is the choice.
    if (alive && lookupColumn)
        DoHideDropDown(false);
}

void TCustomVezGridDropDown::ControlKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (!IsStepKey(Key) || Shift.Contains(plat::ssAlt))
        TVezCustomDropDown::ControlKeyDown(Key, Shift);
    if (alive)
        GridKeyDown(this, Key, Shift);
}

void TCustomVezGridDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (IsStepKey(Key) && !Shift.Contains(plat::ssAlt))
        FLookupEntry.clear();
    else
        TVezCustomDropDown::ControlKeyUp(Key, Shift);
    if (alive)
        GridKeyUp(this, Key, Shift);
}

void TCustomVezGridDropDown::ControlKeyPress(char32_t& Key)
{
    const plat::TControlRef<> alive(this);
    TVezColGrid* grid = FVezColGrid.Get();
    const bool editing = grid && grid->GetOptions().Contains(plat::goEditing);
    const bool ends = (Key == U'\r' || Key == U'\x1B') && !KeyHeld(plat::VK_MENU);
    if (!grid || editing || ends)
        FLookupEntry.clear();
    else
        MoveToLookup(*grid, Key);
    if (alive)
        GridKeyPress(this, Key);
}

void TCustomVezGridDropDown::MoveToLookup(TVezColGrid& Grid, char32_t Key)
{
    const plat::TControlRef<> alive(this);
    const plat::TControlRef<TVezColGrid> gridAlive(&Grid);
    int row = LookupKey(Key, true);
    // Backspace has edited the search text, which stays for the next character.
    if (!alive || !gridAlive || (Key == U'\b' && row < 0))
        return;
    // A narrowing keeps its text also when it left no row, so that Backspace brings rows back.
    if (FLookupMethod == lmNarrowDown && row >= Grid.GetRowCount())
        return;
    // A found item moves to the row that shows it, wherever a sort put that row.
    if (row >= 0 && FUseItems && FLookupMethod == lmLookup)
        row = Grid.ItemToRow(row, -1);
    if (row < Grid.GetFixedRows() || row >= Grid.GetRowCount()) {
        FLookupEntry.clear();
        return;
    }
    if (Grid.GetVisibleRowCount() + Grid.GetFixedRows() < Grid.GetRowCount())
        Grid.SetTopRow(row);
    Grid.SetRow(row);
    if (gridAlive)
        Grid.SetCol(0);
    if (gridAlive)
        Grid.Invalidate();
}

// --- lookup and narrowing ---

std::string TCustomVezGridDropDown::SearchText() const
{
    const auto first = std::find_if_not(FLookupEntry.begin(), FLookupEntry.end(), IsBlankOrControl);
    const auto last = std::find_if_not(FLookupEntry.rbegin(), FLookupEntry.rend(), IsBlankOrControl).base();
    return first < last ? plat::CodePointsToUtf8(std::u32string(first, last)) : std::string();
}

bool TCustomVezGridDropDown::SearchIsTyped() const
{
    const std::u32string text = plat::Utf8ToCodePoints(GetText());
    const int caret = GetSelStart() - plat::Utf8Length(GetPrefix());
    // Behind the caret nothing may stand but a selected tail, which the find replaces.
    if (caret < 0 || static_cast<std::size_t>(caret + GetSelLength()) != text.size())
        return false;
    // The search is trimmed: a typed part with blanks at either end does not begin the find.
    return UpperLetters(text.substr(0, static_cast<std::size_t>(caret))) ==
           UpperLetters(plat::Utf8ToCodePoints(SearchText()));
}

void TCustomVezGridDropDown::NarrowGrid(const std::string& S)
{
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid)
        return;
    if (S.empty()) {
        grid->RemoveAllFilters();
        return;
    }
    grid->SetFixedRowAlways(true);
    grid->NarrowDown(S, FLookupColumn);
}

void TCustomVezGridDropDown::ShowLookupText(const std::string& Text)
{
    const plat::TControlRef<> alive(this);
    SetText(Text);
    if (alive && FStyle == dsDropDown)
        SelectBeyondEntry(*this, Text, static_cast<int>(FLookupEntry.size()));
}

int TCustomVezGridDropDown::LookupKey(char32_t Ch, bool InPopup)
{
    if (FLookupMethod == lmNone)
        return -1;
    const plat::TControlRef<> alive(this);
    if (Ch == U'\b') {
        const std::string before = SearchText();
        if (InPopup) {
            // Backspace in the popup edits the search text the edit shows.
            EraseBackward(*this, FLookupEntry);
        } else if (!FLookupEntry.empty()) {
            // The edit has already taken the character out of its text.
            FLookupEntry.pop_back();
        }
        // The rows a narrowing hid for a removed character come back. The grid narrows one step
        // per character, so an unchanged text is not narrowed again.
        if (!alive || FLookupMethod != lmNarrowDown || SearchText() == before || !FVezColGrid)
            return -1;
        NarrowGrid(SearchText());
        return FVezColGrid ? FVezColGrid->GetFixedRows() : -1;
    }
    if (Ch != U'\t')
        FLookupEntry += Ch;
    const std::string search = SearchText();
    TVezColGrid* grid = FVezColGrid.Get();

    if (FLookupMethod == lmNarrowDown) {
        if (!grid)
            return -1;
        NarrowGrid(search);
        if (!alive)
            return -1;
        const int first = grid->GetFixedRows();
        if (FStyle == dsDropDown && !search.empty() && first < grid->GetRowCount()) {
            // The first remaining row completes the text only when it begins with what was typed:
            // narrowing finds texts that merely contain it.
            const std::string text = LookupCell(first);
            if (UpperLetters(plat::Utf8ToCodePoints(text)).starts_with(UpperLetters(plat::Utf8ToCodePoints(search)))) {
                if (InPopup || SearchIsTyped())
                    ShowLookupText(text);
            } else if (InPopup) {
                ShowLookupText(plat::CodePointsToUtf8(FLookupEntry));
            }
        }
        return first;
    }

    std::string text;
    int index = -1;
    const auto chosen = [this, grid](int Found) { return FUseItems || !grid ? Found : Found - grid->GetFixedRows(); };
    if (FindLookupMatch(plat::Utf8ToCodePoints(search), text, index)) {
        // What the user typed elsewhere in an editable text is not replaced by the search's find.
        if (!InPopup && FStyle == dsDropDown && !SearchIsTyped())
            return -1;
        FItemIndex = chosen(index);
        ShowLookupText(text);
        return index;
    }
    if (FStyle == dsDropDown)
        return -1;
    const std::u32string single(1, Ch);
    if (FindLookupMatch(single, text, index)) {
        FItemIndex = chosen(index);
        SetText(text);
        FLookupEntry = single;
        return index;
    }
    FLookupEntry.clear();
    return -1;
}

bool TCustomVezGridDropDown::FindLookupMatch(const std::u32string& S, std::string& Text, int& Index)
{
    Index = -1;
    if (S.empty() || FLookupColumn < 0)
        return false;
    const std::u32string key = FCaseSensitive ? S : UpperLetters(S);
    const auto begins = [this, &key](const std::string& Candidate) {
        const std::u32string chars = plat::Utf8ToCodePoints(Candidate);
        return (FCaseSensitive ? chars : UpperLetters(chars)).starts_with(key);
    };
    if (FUseItems) {
        for (int i = 0; i < FItems->Count(); ++i) {
            const std::string line = FItems->GetItem(i).Line(FLookupColumn);
            if (begins(line)) {
                Text = line;
                Index = i;
                return true;
            }
        }
        return false;
    }
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid)
        return false;
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row) {
        const std::string cell = LookupCell(row);
        if (begins(cell)) {
            Text = cell;
            Index = row;
            return true;
        }
    }
    return false;
}

}  // namespace skelda::dropdowns::griddropdown
