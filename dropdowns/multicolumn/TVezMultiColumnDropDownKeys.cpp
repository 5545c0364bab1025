// The multi-column drop-down's keys: the edit's completion and stepping keys (shared with the grid
// drop-down) and the search of characters typed into the open list.
#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"

#include "dropdowns/columns/LookupEditing.h"
#include "dropdowns/multicolumn/TVezColGrid.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Utf8.h"

namespace skelda::dropdowns::multicolumn {

// --- the edit ---

void TVezMultiColumnDropDown::Change()
{
    // The alive reference covers an OnChange handler in the base that frees this control;
    // TextChanged then runs only while the control still exists.
    FKeys.TextChanging();
    const plat::TControlRef<> alive(this);
    TVezCustomDropDown::Change();
    if (alive)
        FKeys.TextChanged();
}

void TVezMultiColumnDropDown::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    // When FKeys.KeyDown returns false the key never reaches the base, and KeyDownDone is skipped
    // as well.
    if (!FKeys.KeyDown(Key))
        return;
    TVezCustomDropDown::KeyDown(Key, Shift);
    if (alive)
        FKeys.KeyDownDone(Key);
}

void TVezMultiColumnDropDown::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    const plat::TControlRef<> alive(this);
    if (FKeys.BaseKeyUpRuns(Key))
        TVezCustomDropDown::KeyUp(Key, Shift);
    // KeyUpDone runs whether or not the base saw the key, as long as the control survived.
    if (alive)
        FKeys.KeyUpDone();
}

void TVezMultiColumnDropDown::KeyPress(char32_t& Key)
{
    if (FKeys.SwallowsCharacter(Key)) {
        // Clearing Key keeps the swallowed character out of the base and out of the edit's text.
        Key = 0;
        return;
    }
    TVezCustomDropDown::KeyPress(Key);
}

void TVezMultiColumnDropDown::Dispatch(plat::TMessage& Message)
{
    // The edit reports Enter to OnKeyPress on its own; with ReturnIsTab Enter is not typed.
    if (Message.Msg == plat::WM_CHAR && FKeys.SwallowsCharacter(static_cast<char32_t>(Message.WParam))) {
        Message.Result = 0;
        return;
    }
    const plat::TControlRef<> alive(this);
    const bool keyDown = Message.Msg == plat::WM_KEYDOWN;
    // The key code is taken before dispatch so that StepKey can get it after the base has handled
    // the key down, and only if the control is still alive.
    const unsigned key = keyDown ? plat::TWMKey(Message).CharCode() : 0;
    TVezCustomDropDown::Dispatch(Message);
    if (alive && keyDown)
        FKeys.StepKey(key);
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
    // Keys that ListKeeps claims stay with the open list and never reach the base handler.
    if (!columns::TColumnKeys::ListKeeps(Key, Shift, false))
        TVezCustomDropDown::ControlKeyDown(Key, Shift);
}

void TVezMultiColumnDropDown::ControlKeyUp(unsigned& Key, plat::TShiftState Shift)
{
    if (!FKeys.ListKeyUp(Key, Shift, false))
        TVezCustomDropDown::ControlKeyUp(Key, Shift);
}

void TVezMultiColumnDropDown::ControlKeyPress(char32_t& Key)
{
    TVezColGrid* grid = FVezColGrid.Get();
    const bool editing = grid && grid->GetOptions().Contains(plat::goEditing);
    const bool altHeld = plat::GetKeyState(plat::VK_MENU) < 0;
    // The list is searched only when the grid exists and either Alt is held, or the grid is not
    // editing and the key is neither Enter nor Escape; otherwise the typed search restarts.
    if (!grid || !((!editing && Key != U'\r' && Key != U'\x1B') || altHeld)) {
        FKeys.Search().clear();
        return;
    }
    const plat::TControlRef<TVezColGrid> gridAlive(grid);
    const int index = LookupKey(Key);
    if (index < 0 || !gridAlive)
        return;
    // The item index is offset by the fixed rows, so with one fixed row item 2 is grid row 3.
    const int target = index + grid->GetFixedRows();
    if (target >= grid->GetRowCount())
        return;
    // The grid scrolls only when the target is outside the visible rows: top row 5, 10 visible,
    // target 20 gives 15 < 20, so row 20 becomes the top.
    if (grid->GetTopRow() + grid->GetVisibleRowCount() < target || target < grid->GetTopRow())
        grid->SetTopRow(target);
    grid->SetRow(target);
    // SetRow can run handlers that free the grid, so the column is set only if it survived.
    if (gridAlive)
        grid->SetCol(0);
}

int TVezMultiColumnDropDown::LookupKey(char32_t Ch)
{
    const plat::TControlRef<> alive(this);
    std::u32string& search = FKeys.Search();
    // Backspace and Tab are not added to the search text.
    if (Ch != U'\b' && Ch != U'\t')
        search += Ch;
    if (Ch == U'\b') {
        columns::EraseBackward(*this, search);
        return -1;
    }
    // Without the popup's list (at design time) nothing is searched.
    if (!FVezColGrid) {
        search.clear();
        return -1;
    }
    // The whole accumulated search is tried first; on a match the text past the typed part is
    // selected.
    int index = FKeys.FirstItemBeginning(search, FCaseSensitive);
    if (index >= 0) {
        const std::string line = ItemLine(index, FLookupColumn);
        FItemIndex = index;
        SetText(line);
        if (!alive)
            return -1;
        columns::SelectBeyondEntry(*this, line, static_cast<int>(search.size()));
        return index;
    }
    // If that fails, the search restarts from this character alone: "ab" with no match, then "b"
    // matching, leaves the search as "b".
    const std::u32string single(1, Ch);
    index = FKeys.FirstItemBeginning(single, FCaseSensitive);
    if (index >= 0) {
        FItemIndex = index;
        SetText(ItemLine(index, FLookupColumn));
        if (alive)
            FKeys.Search() = single;
        return index;
    }
    search.clear();
    return -1;
}

}  // namespace skelda::dropdowns::multicolumn
