#pragma once

#include "grid/data/office/files/TSheetCells.h"

#include <string_view>
#include <vector>

namespace skelda::grid {

// The cells of a legacy .xls workbook that freexl does not hand out as they are: booleans (a
// number to freexl), error values and the cached results of formulas (numbers, texts, booleans, errors), read from the BIFF8 records
// of the compound document's "Workbook" stream. One entry per worksheet, in the workbook's order.
// Nothing (no entry) for what cannot be read this way: another BIFF version, a stream kept in the
// mini stream, a damaged container; the caller then keeps what freexl gave.
std::vector<TSheetCells> ReadXlsCellRecords(std::string_view FileBytes);

}  // namespace skelda::grid
