#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

#include <optional>

namespace skelda::grid {

// A press on a selected cell of a drag source becomes a drag out once the pointer has moved more
// than 3 pixels: a header drags its column, any other cell the selection. A refused drag turns
// the press into a range selection.
class TOleDragStart {
public:
    TOleDragStart(TMouseMoveHost& AHost, TMouseState& AState) : FHost(AHost), FState(AState) {}

    // Answers false when the grid is gone.
    [[nodiscard]] bool Follow(const std::optional<TShownCell>& Cell, int X, int Y, bool GripHover);

private:
    [[nodiscard]] bool Drag(TShownCell Cell, int X, int Y);
    [[nodiscard]] bool DragColumn(TShownCell Cell, plat::TPoint ScreenPt);
    [[nodiscard]] bool DragCells(TShownCell Cell);
    plat::TGridRect ImageCells(TShownCell Cell, bool Column) const;

    TMouseMoveHost& FHost;
    TMouseState& FState;
};

}  // namespace skelda::grid
