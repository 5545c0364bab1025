#pragma once

#include "grid/data/office/files/TSheetCells.h"

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The cells of a legacy .xls workbook that freexl does not hand out as they are: booleans (a
// number to freexl), error values, the cached results of formulas (numbers, texts, booleans, errors)
// and the texts of the shared-string table (freexl garbles or refuses one that goes on in CONTINUE
// records), read from the BIFF8 records of the compound document's "Workbook" stream. One entry
// per worksheet, in the workbook's order. Nothing (no entry) for what cannot be read this way:
// another BIFF version, a stream kept in the mini stream, a damaged container; the caller then
// keeps what freexl gave.
struct TXlsCellRecords {
    std::vector<TSheetCells> Sheets;
    // The first cell whose shared text goes on in CONTINUE records ("B1 of sheet 1") and the
    // text's length in characters; empty when there is none.
    std::string ContinuedTextCell;
    std::size_t ContinuedTextLength = 0;
};
TXlsCellRecords ReadXlsCellRecords(std::string_view FileBytes);

}  // namespace skelda::grid
