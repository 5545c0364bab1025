#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TGridLines;

// Which cells a paste stores its fields into.
enum class TPasteReach {
    // Ctrl+V and the selection grip: a text's fields go into editable cells (any cell with
    // AllowClipboardAlways), a field on a covered cell of a merged block into its block's base;
    // binary cells go wherever they land, read-only cells and hidden columns too.
    Clipboard,
    // A drop: only into cells the user sees and edits (editable, or any with AllowClipboardAlways),
    // never into a fixed cell (a header or footer row, a fixed column, a cell the owner makes
    // fixed), a covered cell of a merged block nor a hidden column, so that what a
    // move takes from its source is found where it landed. A field that lands elsewhere is not
    // stored.
    Drop,
    // A drop of whole rows: as a drop, and the rows' fixed columns take the labels they came with,
    // editable or not.
    WholeRows,
    // Whole rows dropped into rows opened for them: as WholeRows, and the rows' cells in hidden
    // columns travel along unasked, as the clipboard's binary cells do. The rows are new, so
    // nothing the user had is overwritten there, and a move of rows loses none of their cells.
    OpenedRows,
};

// Whether a text's field that lands on the shown cell is stored there by a paste of the reach.
// AnyCell: the grid pastes into any cell (AllowClipboardAlways).
[[nodiscard]] bool PasteStoresAt(TGridLines& Lines, TShownCol ACol, TShownRow ARow, TPasteReach Reach, bool AnyCell);

}  // namespace skelda::grid
