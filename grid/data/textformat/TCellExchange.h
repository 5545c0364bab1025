#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/GridTypes.h"

#include <string>
#include <string_view>

namespace skelda::grid {

class TTextFormatHost;

// Whether SaveCell gives a stored text as it stands when the grid adds nothing of its own (no
// display or save hooks, no float format, no merged cells) and the cell holds no object (no
// check box): a text without "<" (every mini-HTML text and every highlighted text holds one)
// that does not begin as RTF.
[[nodiscard]] bool SavedAsStored(std::string_view Text);

// A cell's text as the writers store it by its kind: mini-HTML without its tags unless
// SaveWithHTML; RTF on one line with SaveWithRTF, else its plain text; any other text as it is.
std::string SavedTextOfKind(std::string Value, bool SaveWithHTML, bool SaveWithRTF);

// The string grid's own answers to the cell hooks every writer and reader of cells passes
// through, and two small cell services of the same group. A cell is named where the store keeps
// it: its real column and its shown row.
class TCellExchange {
public:
    explicit TCellExchange(TTextFormatHost& AHost) : FHost(AHost) {}

    // The text a writer stores for a cell: the formatted display text with SaveVirtCells, else
    // the stored text; an empty check box cell the check-true or check-false text of its state
    // (a tri-state box counts as checked only when checked); mini-HTML without its tags unless
    // SaveWithHTML; RTF on one line with SaveWithRTF, else its plain text; then OnSaveCell.
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value);
    // OnLoadCell may change Value; then it goes into the cell store as it is.
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value);
    // The bounding rectangle of the cells whose display text is not empty, fixed cells included,
    // in shown columns and rows; (0, 0, 0, 0) when every cell is empty. Reads every cell.
    plat::TGridRect UsedCells();
    // The cell's display text reduced to a plain number (NormalizeNumberText) and read; 0 for
    // an empty text. A reduced text that is no number raises the grid's error "Error at
    // position: <n> in Cell [<column>, <row>]." with n the first character, counted from 1 in
    // the reduced text, that does not fit (one past its end when the number ends too early).
    double CellToReal(TRealCol ACol, TShownRow ARow);

private:
    TTextFormatHost& FHost;
};

}  // namespace skelda::grid
