#pragma once

#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "grid/editing/keyboard/TKeyboardState.h"

#include <optional>

namespace skelda::grid {

// The grid's keys: WM_KEYDOWN decides, key by key, what runs before the library's navigation,
// whether it runs at all, and what follows it (clipboard and row keys, disjunct selections, the
// selection-changed notice); the KeyDown override wraps the cursor at the edges and steps over
// disabled rows; the KeyUp override opens the editor on arrival and keeps the disjunct cell list.
//
// Any event may free the grid: each step returns at once when the host says it is gone, and
// touches neither the state nor the host afterwards.
class TKeyNavigation {
public:
    TKeyNavigation(TKeyNavigationHost& AHost, TKeyboardState& AState)
        : FHost(AHost), FState(AState)
    {
    }

    // WM_KEYDOWN with the modifiers held; answers the message's result: 1 for a key the grid
    // consumed.
    int WMKeyDown(unsigned Key, plat::TShiftState Shift);
    void KeyDown(unsigned& Key, plat::TShiftState Shift);
    void KeyUp(unsigned& Key, plat::TShiftState Shift);

private:
    enum class TStep { Next, Done, Dead };
    struct TPress;

    TStep EditingKeys(TPress& P);
    TStep ControlCellKeys(const TPress& P);
    TStep RowSelectScroll(TPress& P);
    TStep SkipFixedCells(TPress& P);
    // The library's navigation with the search footer's and KeepHorizScroll's view rules around it.
    TStep Navigate(TPress& P);
    TStep KeysAfterNavigation(const TPress& P);
    // The selection-changed notice when the key changed the selection.
    [[nodiscard]] bool NotifySelectionChange();
    [[nodiscard]] bool WrapCursor(unsigned Key);
    [[nodiscard]] bool SkipDisabledRows(unsigned Key);
    [[nodiscard]] bool DisjunctCellSpace(plat::TShiftState Shift);
    // Lists or unlists the shown cells of a rectangle in the disjunct cell selection, but Except.
    void ListCells(const plat::TGridRect& AShownCells, bool Listed, std::optional<TShownCell> Except);

    TKeyNavigationHost& FHost;
    TKeyboardState& FState;
};

}  // namespace skelda::grid
