#pragma once

#include "grid/data/office/files/TSheetCells.h"

#include <cstddef>
#include <string_view>

namespace skelda::grid {

struct TXlsGlobals;

// The cells of one worksheet of a legacy workbook stream, from its BOF record at Start to its EOF
// record (a chart embedded in it, BOF to EOF of its own, is passed over) or to End, where the
// next worksheet starts: texts (LABELSST as a shared text of the workbook's table, LABEL and
// RSTRING), numbers (NUMBER, RK, MULRK; a date when the cell's XF shows one, of the 1900 system
// also in a 1904 workbook), booleans and errors (BOOLERR), and the cached results of formulas
// (FORMULA, with the STRING record that follows it for a text). Declared dimensions are no cells:
// time and memory follow the records. Cells beyond column IV, which no legacy sheet has, are
// passed over.
//
// Raises plat::Exception saying why for a sheet that does not start with a worksheet's BOF
// record, a cell that names a shared text the table does not hold, and a sheet of more than
// CellsLeft cells.
TSheetCells ReadXlsSheetCells(std::string_view Stream, std::size_t Start, std::size_t End, const TXlsGlobals& Globals,
                              std::size_t CellsLeft);

}  // namespace skelda::grid
