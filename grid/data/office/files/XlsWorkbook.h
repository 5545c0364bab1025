#pragma once

#include "grid/data/office/files/WorkbookContent.h"

#include <string>
#include <string_view>

namespace skelda::grid {

// Whether Bytes start like a compound document, the container of legacy .xls workbooks.
[[nodiscard]] bool LooksLikeCompoundDocument(std::string_view Bytes);

// A legacy .xls workbook from the file's bytes (XlsCompoundFile.h, XlsGlobals.h,
// XlsCellRecords.h): its worksheets' names and cells in tab order, the sheet its window shows
// active. Texts are UTF-8, numbers as they are, booleans, error values and formula results as
// the records hold them, dates and times as serial numbers of the 1900 system. A text shown in
// many cells through the shared-string table is held once, however often it is shown. No
// package is kept: a save writes a new .xlsx package.
//
// Raises plat::Exception "Cannot read workbook "<FileName>": <why>" for a damaged container or
// stream (naming what is damaged), a workbook of another version than BIFF5 or BIFF8, one
// protected by a password, one whose worksheets share a start, one without worksheets, and one
// of more than MaxWorkbookCells cells.
//
// Cost: a few times the file's size (the workbook stream copied out of its sectors, the table of
// shared strings) and 12 bytes a cell held (TSheetCells), in one pass over the records.
TWorkbookContent ReadXlsWorkbook(std::string_view Bytes, const std::string& FileName);

}  // namespace skelda::grid
