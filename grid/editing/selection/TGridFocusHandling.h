#pragma once

#include "grid/editing/selection/TSelectingState.h"
#include "grid/editing/selection/TSelectionHost.h"

namespace skelda::grid {

// The grid's answers to focus arriving and leaving and to the library's enter and exit
// notifications: the editor opens when focus arrives with Navigation.AlwaysEdit, and while a
// special editor commits its value the grid does not react to the focus going.
class TGridFocusHandling {
public:
    TGridFocusHandling(TSelectionHost& Host, TSelectingState& State) : FHost(Host), FState(State) {}

    // The one WM_SETFOCUS that follows an editor popup form's deactivation is ignored; asking
    // spends it, so that later arrivals are handled again.
    [[nodiscard]] bool IgnoresFocusArrival()
    {
        const bool Ignored = FState.InvokedFocusChange;
        FState.InvokedFocusChange = false;
        return Ignored;
    }
    // After the library's handling of WM_SETFOCUS; FromEditor: the focus came from the in-place
    // editor. True when the editor was opened and the message's result is 0, or when the owner
    // freed the grid on the way.
    [[nodiscard]] bool FocusArrived(bool FromEditor);
    // WM_KILLFOCUS is swallowed (result 1) while a special editor commits.
    bool KillBlocked() const { return FState.BlockKill; }
    // After the library's handling of WM_KILLFOCUS.
    void FocusLeft();
    void Enter();
    void Exit();

private:
    // CanEditCellCheck of the cell, and the cell among the columns and rows in view; false, with
    // Alive cleared, when the owner's answer freed the grid.
    [[nodiscard]] bool EditableInView(TShownCol ACol, TShownRow ARow, bool& Alive);

    TSelectionHost& FHost;
    TSelectingState& FState;
};

}  // namespace skelda::grid
