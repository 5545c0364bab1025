#pragma once

#include "grid/data/office/files/TSheetCells.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The cells of a legacy .xls workbook that freexl does not hand out as they are: booleans (a
// number to freexl), error values, the cached results of formulas (numbers, dates by their cell's
// format, texts, booleans, errors) and the texts of the shared-string table, whole also where they
// go on in CONTINUE records, read from the BIFF8 records of the compound document's "Workbook"
// stream (in regular sectors or in the mini stream). One entry per worksheet, in the workbook's
// order; worksheets that a damaged file starts at one place share their entry. Nothing (no entry)
// for what cannot be read this way: another BIFF version, a damaged container; the caller then
// keeps what freexl gave.
//
// Time and memory grow linearly with the file: every sector chain is walked once, every record
// read once, and the cells kept stay within MaxWorkbookCells over the whole workbook.
struct TXlsCellRecords {
    std::vector<std::shared_ptr<const TSheetCells>> Sheets;
    // The first shared text whose characters go on across more than one CONTINUE record, which
    // freexl reads past its buffers on: the cell that shows it ("B1 of sheet 1"; empty when no
    // cell does) and its length in characters (0: there is none).
    std::string LongTextCell;
    std::size_t LongTextLength = 0;
    // A damaged file: the first worksheet that starts where an earlier one starts ("sheet 2
    // starts where sheet 1 starts"); empty when each starts at its own place.
    std::string SharedStart;
};
TXlsCellRecords ReadXlsCellRecords(std::string_view FileBytes);

}  // namespace skelda::grid
