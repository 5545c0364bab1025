#pragma once

#include "grid/editing/mouse/TEnhancedMove.h"
#include "grid/editing/mouse/THoverTracking.h"
#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/editing/mouse/TOleDragStart.h"

#include <optional>
#include <string>

namespace skelda::grid {

// What the grid does as the pointer moves over it: the hover looks, the sizing of fixed lines,
// whole-row and whole-column selection drags, drags out, the feedback of moved and sized lines,
// links under the pointer, and the select mode its cursor shows. Also what the pointer leaving
// the grid and a change of its cursor undo.
class TMouseMovement {
public:
    TMouseMovement(TMouseMoveHost& AHost, TMouseState& AState);

    void MouseMove(plat::TShiftState Shift, int X, int Y);
    // After the library's handling of the pointer leaving the grid.
    void MouseLeave();
    // After the library's handling of a cursor change: the select mode stays only when the
    // grid itself changed the cursor.
    void CursorChanged();
    void ResetFixedCellHighlight();

    // The sizing hint's text for a new column width (row height) in pixels.
    static std::string SizingHintText(bool AColumn, int SizePx);

private:
    // Whether the grid lives after scrolling towards the pointer.
    [[nodiscard]] bool SelectionDrags(const std::optional<TShownCell>& Cell, int Y, bool& ScrolledUp);
    void SelectRows(TShownRow AFrom, TShownRow ARow);
    void SelectCols(TShownCol AFrom, TShownCol ACol);
    void FixedSizing(const std::optional<TShownCell>& Cell, int X, int Y);
    bool GripHover(int X, int Y) const;
    [[nodiscard]] bool LineMoves(const std::optional<TShownCell>& Cell, int X, int Y);
    [[nodiscard]] bool Links(const std::optional<TShownCell>& Cell, int X, int Y, bool& CursorChosen);
    void LinkCursor();
    void Hints(const std::optional<TShownCell>& Cell);
    [[nodiscard]] bool Sizing(int X, int Y);
    std::optional<TShownCol> ClickedCol() const;
    std::optional<TShownRow> ClickedRow() const;
    int NewColWidth(int X) const;
    int NewRowHeight(int Y) const;

    TMouseMoveHost& FHost;
    TMouseState& FState;
    THoverTracking FHover;
    TOleDragStart FOleDrag;
    TEnhancedMove FEnhancedMove;
};

}  // namespace skelda::grid
