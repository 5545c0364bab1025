// The grid drop-down's keys: the edit's completion and stepping keys (shared with the
// multi-column drop-down), the lookup and narrowing of typed characters, the grid's cell editing
// and the keys of the open popup.
#include "grid/griddropdown/TCustomVezGridDropDown.h"

#include "grid/griddropdown/TVezColGrid.h"
#include "dropdowns/columns/LookupEditing.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace dropdowns;

namespace {

using columns::EraseBackward;
using columns::SelectBeyondEntry;
using columns::UpperLetters;

bool KeyHeld(unsigned VirtualKey)
{
    return plat::GetKeyState(VirtualKey) < 0;
}

// The grid moves with Home and End too.
constexpr bool GridKeepsHomeEnd = true;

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

// --- the edit ---

void TCustomVezGridDropDown::Change()
{
    FKeys.TextChanging();
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive)
        FKeys.TextChanged();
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
        FKeys.Search().clear();
    if (!FKeys.KeyDown(Key))
        return;
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (alive)
        FKeys.KeyDownDone(Key);
}

void TCustomVezGridDropDown::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (FKeys.BaseKeyUpRuns(Key))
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
    FKeys.KeyUpDone();
}

void TCustomVezGridDropDown::KeyPress(char32_t& Key)
{
    if (FKeys.SwallowsCharacter(Key)) {
        Key = 0;
        return;
    }
    TVezCustomDropDown::KeyPress(Key);
}

void TCustomVezGridDropDown::Dispatch(plat::TMessage& Message)
{
    // The edit reports Enter to OnKeyPress on its own; with ReturnIsTab Enter is not typed.
    if (Message.Msg == plat::WM_CHAR && FKeys.SwallowsCharacter(static_cast<char32_t>(Message.WParam))) {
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
    // A stepping key ends the search: the item it chooses is the user's.
    if (FKeys.StepKey(key))
        FKeys.Search().clear();
}

bool TCustomVezGridDropDown::HomeEndChooseItems() const
{
    return FStyle == dsDropDownList && !KeyHeld(plat::VK_SHIFT);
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
    if (!columns::TColumnKeys::ListKeeps(Key, Shift, GridKeepsHomeEnd))
        TVezCustomDropDown::ControlKeyDown(Key, Shift);
    if (alive)
        GridKeyDown(this, Key, Shift);
}

void TCustomVezGridDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (!FKeys.ListKeyUp(Key, Shift, GridKeepsHomeEnd))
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
        FKeys.Search().clear();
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
        FKeys.Search().clear();
        return;
    }
    if (Grid.GetVisibleRowCount() + Grid.GetFixedRows() < Grid.GetRowCount())
        Grid.SetTopRow(row);
    Grid.SetRow(row);
    if (!alive || !gridAlive)
        return;
    // A narrowing can leave the row current without a move the grid tells of, over another item:
    // the row a close takes is the current one.
    FSelRow = Grid.GetRow();
    Grid.SetCol(0);
    if (gridAlive)
        Grid.Invalidate();
}

// --- lookup and narrowing ---

std::string TCustomVezGridDropDown::SearchText() const
{
    const auto first = std::find_if_not(FKeys.Search().begin(), FKeys.Search().end(), IsBlankOrControl);
    const auto last = std::find_if_not(FKeys.Search().rbegin(), FKeys.Search().rend(), IsBlankOrControl).base();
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
        SelectBeyondEntry(*this, Text, static_cast<int>(FKeys.Search().size()));
}

int TCustomVezGridDropDown::LookupKey(char32_t Ch, bool InPopup)
{
    if (FLookupMethod == lmNone)
        return -1;
    const plat::TControlRef<> alive(this);
    if (Ch == U'\b') {
        const std::string before = SearchText();
        if (InPopup && FStyle == dsDropDown) {
            // Backspace in the popup edits the search text the edit shows. The list style's edit
            // shows the chosen item, whatever the search.
            EraseBackward(*this, FKeys.Search());
        } else if (!FKeys.Search().empty()) {
            // The edit has already taken the character out of its text.
            FKeys.Search().pop_back();
        }
        // The rows a narrowing hid for a removed character come back. The grid narrows one step
        // per character, so an unchanged text is not narrowed again.
        if (!alive || FLookupMethod != lmNarrowDown || SearchText() == before || !FVezColGrid)
            return -1;
        NarrowGrid(SearchText());
        return FVezColGrid ? FVezColGrid->GetFixedRows() : -1;
    }
    if (Ch != U'\t')
        FKeys.Search() += Ch;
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
            // The first remaining row completes the text only when it begins with what was typed
            // (narrowing finds texts that merely contain it) and still shows an item, which is
            // then the choice before the edit shows it: the row stays current whatever it shows
            // now, so no move of the grid tells of it.
            const std::string text = LookupCell(first);
            const int item = FUseItems ? grid->RowToItem(first) : first - grid->GetFixedRows();
            if (item >= 0 &&
                UpperLetters(plat::Utf8ToCodePoints(text)).starts_with(UpperLetters(plat::Utf8ToCodePoints(search)))) {
                if (InPopup || SearchIsTyped()) {
                    FItemIndex = item;
                    ShowLookupText(text);
                }
            } else if (InPopup) {
                ShowLookupText(plat::CodePointsToUtf8(FKeys.Search()));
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
        FKeys.Search() = single;
        return index;
    }
    FKeys.Search().clear();
    return -1;
}

bool TCustomVezGridDropDown::FindLookupMatch(const std::u32string& S, std::string& Text, int& Index)
{
    Index = -1;
    if (S.empty() || FLookupColumn < 0)
        return false;
    if (FUseItems) {
        Index = FKeys.FirstItemBeginning(S, FCaseSensitive);
        if (Index < 0)
            return false;
        Text = ItemLine(Index, FLookupColumn);
        return true;
    }
    TVezColGrid* grid = FVezColGrid.Get();
    if (!grid)
        return false;
    const std::u32string key = columns::SearchKey(S, FCaseSensitive);
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row) {
        const std::string cell = LookupCell(row);
        if (columns::BeginsWithKey(cell, key, FCaseSensitive)) {
            Text = cell;
            Index = row;
            return true;
        }
    }
    return false;
}

}  // namespace skelda::grid
