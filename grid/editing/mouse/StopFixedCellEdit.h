#pragma once

#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "platform/controls/core/TWinControl.h"

namespace skelda::grid {

// Ends an edit over a fixed cell: the value is validated; a refused value brings the grid to the
// cell and keeps the editor open and focused (false); an accepted one is written to the cell and
// the editor hides (true). Without a host the editor only hides.
[[nodiscard]] bool StopFixedCellEdit(plat::TWinControl& Editor, TFixedCellEditHost* Host, TStoredCell ACell);

}  // namespace skelda::grid
