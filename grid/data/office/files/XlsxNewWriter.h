#pragma once

#include "grid/data/office/files/WorkbookContent.h"

#include <string>
#include <vector>

namespace skelda::grid {

// A new .xlsx package, and the cells of each sheet (in the content's order) that the library
// could not take and are left empty in it: texts whose escapes in the file ("_xHHHH_" for NUL,
// U+FFFE, U+FFFF and an "_x" of the text) take them past the 32,767 characters the library counts
// in what it is given, while a cell's limit counts the text's own characters. PatchXlsxPackage
// writes them in, as it writes an existing workbook's cells.
struct TNewXlsx {
    std::string Bytes;
    std::vector<std::vector<TSheetArea>> LeftOut;
};

// The package is made by libxlsxwriter one row at a time, so that the library's memory does not
// grow with the cells: texts as inline strings (cells with line feeds wrap, so that the breaks
// show; bytes that are not UTF-8 written as U+FFFD, which XML can carry), numbers, dates as
// numbers in a date or time format, booleans, errors as their texts; the active sheet active.
// Raises plat::Exception naming Origin when the library refuses.
TNewXlsx WriteNewXlsx(const TWorkbookContent& Content, const std::string& Origin);

}  // namespace skelda::grid
