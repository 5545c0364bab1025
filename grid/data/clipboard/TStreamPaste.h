#pragma once

#include "grid/support/GridLines.h"

#include <string_view>

namespace skelda::grid {

class TClipboardHost;

// Pastes the grid's binary cell stream with its first cell at a stored cell, asking the owner
// about each cell as a text paste asks about each field (CellPasteEvents.h): every cell that
// lands on a shown cell of the grid is asked before any cell changes, a refused cell keeps what
// the grid holds, the value the owner gave goes in, and the after events follow the load. A
// stream's cells in hidden columns travel along unasked, as long as any cell is stored. Nothing
// is loaded when the owner refused every cell.
class TStreamPaste {
public:
    // The cells asked, those stored, and whether the grid lives: an owner's handler that freed it
    // ended the paste there, touching nothing of it.
    struct TPasted {
        int Cells = 0;
        int Stored = 0;
        bool Alive = true;
    };

    explicit TStreamPaste(TClipboardHost& AHost) : FHost(AHost) {}

    // EditableOnly: only cells the grid's text paste stores into are asked and written (editable
    // ones, or any with AllowClipboardAlways); else every cell, as a binary paste overwrites
    // read-only cells. A damaged stream raises the stream's error before the grid changes.
    TPasted Paste(TStoredCell ATopLeft, std::string_view Bytes, bool EditableOnly);

private:
    TClipboardHost& FHost;
};

}  // namespace skelda::grid
