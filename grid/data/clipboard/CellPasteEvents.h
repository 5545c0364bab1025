#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TClipboardHost;

// What became of a value pasted into a cell: the cell took it, the owner refused it, or an
// owner's handler freed the grid.
enum class TCellPasted { Taken, Refused, Freed };

// The owner's OnClipboardBeforePasteCell, which may change or refuse the value; for a packed wide
// text OnClipboardBeforePasteWideCell, the value packed again after it.
TCellPasted AskBeforePaste(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, std::string& Value);
// OnClipboardAfterPasteCell, or the wide one for a packed wide text: whether the grid lives.
[[nodiscard]] bool TellAfterPaste(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, const std::string& Value);
// The value stored through the grid's PasteCellText between the two, as the owner allows.
TCellPasted PasteAsked(TClipboardHost& Host, TShownCol ACol, TShownRow ARow, std::string Value);

}  // namespace skelda::grid
