#pragma once

#include "grid/data/clipboard/PasteReach.h"
#include "grid/support/GridLines.h"

#include <string_view>
#include <utility>
#include <vector>

namespace skelda::grid {

class TClipboardHost;

// Pastes the grid's binary cell stream with its first cell at a stored cell, asking the owner
// about each cell as a text paste asks about each field (CellPasteEvents.h): every cell that
// lands on a cell the paste stores into is asked before any cell changes, a refused cell keeps
// what the grid holds, the value the owner gave goes in, and the after events follow the load.
// Nothing is loaded when the owner refused every cell.
//
// Where the cells go by the paste's reach (PasteReach.h): the clipboard's overwrites every shown
// cell, read-only ones too, and its cells in hidden columns travel along unasked as long as any
// cell is stored; a drop's stores only into the cells its text would be stored into, and a cell
// in a hidden column, on a covered cell of a merged block or outside the grid is not stored, save
// that whole rows dropped into rows opened for them take their hidden columns' cells along.
class TStreamPaste {
public:
    // The cells of the stream, those stored, and whether the grid lives: an owner's handler that
    // freed it ended the paste there, touching nothing of it.
    struct TPasted {
        int Cells = 0;
        int Stored = 0;
        bool Alive = true;
        // For a drop, the column and row in the stream of each cell stored, which its source may
        // give up.
        std::vector<std::pair<int, int>> StoredAt{};
    };

    explicit TStreamPaste(TClipboardHost& AHost) : FHost(AHost) {}

    // A damaged stream raises the stream's error before the grid changes.
    TPasted Paste(TStoredCell ATopLeft, std::string_view Bytes, TPasteReach Reach);

private:
    TClipboardHost& FHost;
};

}  // namespace skelda::grid
