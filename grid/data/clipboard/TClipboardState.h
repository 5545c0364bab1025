#pragma once

#include "grid/data/clipboard/TClipOperation.h"
#include "grid/data/clipboard/TOwnCopy.h"
#include "platform/core/Types.h"

#include <map>

namespace plat {
class IMimeSource;
}  // namespace plat

namespace skelda::grid {

// What the clipboard keeps between operations of one grid.
struct TClipboardState {
    // The top-left cell of the range rendered last, which a paste of this grid's cells reports
    // as their source; (-1, -1) before the first.
    plat::TPoint ClipTopLeft{-1, -1};
    TClipOperation LastOperation = coCopy;
    // Set while the whole-grid paste runs: its rows are new rows, not the selection's.
    bool PasteAll = false;
    // The last copy put on each clipboard (the desktop's, the grip's own) that holds cells its
    // text does not give back; a clipboard is known by its identity and never read through it.
    std::map<const plat::IMimeSource*, TOwnCopy> OwnCopies;
};

}  // namespace skelda::grid
