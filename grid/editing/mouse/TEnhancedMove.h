#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

#include <optional>

namespace skelda::grid {

// The feedback of a column or row moved with EnhRowColMove: the line's image follows the
// pointer, arrows mark where it would land, the grid scrolls at its edges, and the screen
// cursor tells whether the owner lets it land there.
class TEnhancedMove {
public:
    TEnhancedMove(TMouseMoveHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // Whether a move under way takes this feedback at the point.
    bool Applies(int X, int Y) const;
    // Answers false when the grid is gone.
    [[nodiscard]] bool Follow(const std::optional<TShownCell>& Cell, int X, int Y);

private:
    void PlaceImage(const std::optional<TShownCell>& Cell, int X, int Y);
    void MarkColumn();
    void MarkRow();
    // Scrolls towards a pointer beyond the edge; whether the grid lives after the owner heard of it.
    [[nodiscard]] bool AutoScroll(int X, int Y);
    bool VisibleNormalCol(TShownCol ACol) const;
    bool VisibleNormalRow(TShownRow ARow) const;

    TMouseMoveHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
