#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

#include <optional>

namespace skelda::grid {

// The looks that follow the pointer over the cells: the hover row, the hovered fixed cell, the
// list-view hot cell, the hovered cell button and the shared in-cell scroll bar. Each change
// repaints the cell (row) that loses the look and the one that gains it.
class THoverTracking {
public:
    THoverTracking(TMouseMoveHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // The pointer is over a cell (none outside the cells) at a client point.
    void Follow(const std::optional<TShownCell>& Cell, int X, int Y);
    // The pointer left the grid: the looks go, except a fixed cell kept lit while its menu is open.
    void Leave();
    // Forgets the hovered fixed cell whatever keeps it, repainting it.
    void ForgetFixedCell();

private:
    void FollowRow(TShownRow ARow);
    void FollowScrollBar(TShownCell Cell);
    void FollowFixedCell(const std::optional<TShownCell>& Cell);
    void FollowHotCell(const std::optional<TShownCell>& Cell);
    void FollowButton(TShownCell Cell, plat::TPoint P);
    bool InFixedLines(const std::optional<TShownCell>& Cell) const;
    // Fixed lines and the first normal line, whose border joins the fixed cells' look.
    bool NearFixedLines(const std::optional<TShownCell>& Cell) const;
    void Invalidate(const std::optional<TShownCell>& Cell);
    void SetFixedCell(const std::optional<TShownCell>& Cell);

    TMouseMoveHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
