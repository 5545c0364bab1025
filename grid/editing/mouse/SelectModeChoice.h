#pragma once

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMouseState.h"

#include <optional>

namespace skelda::grid {

// What a press at the point would start, for the cursor to show it: msResize over the selection
// grip, msAll on the corner cells, msColumn on a header, msRow on a fixed-column cell, each as
// MouseActions allows; msNormal otherwise. ScrolledUp lets the row choice take the row the
// pointer just scrolled into.
struct TSelectModeChoice {
    TMouseSelectMode Mode = msNormal;
    // Whether the choice names a cursor of its own (msAll, msColumn, msRow).
    bool ChoosesCursor = false;
};
TSelectModeChoice ChooseSelectMode(TMouseMoveHost& Host, const std::optional<TShownCell>& Cell, int X, int Y,
                                   bool GripHover, bool ScrolledUp);

}  // namespace skelda::grid
