#pragma once

#include <string>

namespace skelda::grid {

// What the selection check and the focus handlers keep between calls.
struct TSelectingState {
    // A selection forced by the grid itself is under way: every target is accepted.
    bool ForceSel = false;
    // The check switched editing off for the current cell; IsEditable tests the cell all the same.
    bool EditDisable = false;
    // The check changed the goEditing option.
    bool EditChange = false;
    // Set by an editor's popup form that hands the focus back to the grid: WM_SETFOCUS is ignored.
    bool InvokedFocusChange = false;
    bool CellSelectorMode = false;
    // While a special editor commits: no enter handling, no reaction to losing the focus.
    bool BlockFocus = false;
    bool BlockKill = false;
    // The check is closing the editor under way: the value it leaves is validated by that check.
    bool ClosingEditor = false;
    // The text of the cell when it became current.
    std::string OriginalCellValue;
};

}  // namespace skelda::grid
