#pragma once

#include "grid/editing/selection/TSelectingState.h"
#include "grid/editing/selection/TSelectionHost.h"

namespace skelda::grid {

// The check the library runs before the current cell moves (by keys, mouse or program): keeps the
// target clear of the floating footer and the search panel, refuses what may not become current,
// switches editing on or off for the target, validates a special editor's value, fires the
// cell-changing events and lets the base grid decide; then the repaints and OnRowChanged.
class TCellSelectCheck {
public:
    TCellSelectCheck(TSelectionHost& Host, TSelectingState& State) : FHost(Host), FState(State) {}

    [[nodiscard]] bool SelectCell(TShownCol ACol, TShownRow ARow);

private:
    // False when the target row is the footer row, which never becomes current, or when the owner
    // freed the grid as it scrolled.
    [[nodiscard]] bool KeepAboveFooters(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings);
    // A cell of a merged block other than the one it shows first hands the move to that one.
    void MoveToBlockBase(TShownCell ABase, const TSelectingSettings& Settings);
    // Whether the grid lives after asking the owner whether the cell may be edited, switching the
    // options and closing an editing under way.
    [[nodiscard]] bool SwitchEditing(TShownCol ACol, TShownRow ARow, const TSelectingSettings& Settings);
    // Closes the editor, whose value this check then validates; whether the grid lives.
    [[nodiscard]] bool CloseEditor();
    // The answer of steps that fire events; false also when the grid went (Alive cleared).
    [[nodiscard]] bool Decide(TShownCol ACol, TShownRow ARow, bool WasEditing, bool EditorFocus, bool& Alive);
    // The repaints, and for an accepted move OnRowChanged and the cell's original value.
    void AfterMove(TShownCol ACol, TShownRow ARow, const plat::TGridRect& OldSel, TShownCell Old, bool Accepted,
                   bool& Alive);

    TSelectionHost& FHost;
    TSelectingState& FState;
};

}  // namespace skelda::grid
