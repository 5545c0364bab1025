#pragma once

#include "grid/data/clipboard/TClipOperation.h"
#include "platform/core/Types.h"

namespace skelda::grid {

// What the clipboard keeps between operations of one grid.
struct TClipboardState {
    // The top-left cell of the range rendered last, which a paste of this grid's cells reports
    // as their source; (-1, -1) before the first.
    plat::TPoint ClipTopLeft{-1, -1};
    TClipOperation LastOperation = coCopy;
    // Set while the whole-grid paste runs: its rows are new rows, not the selection's.
    bool PasteAll = false;
};

}  // namespace skelda::grid
