#pragma once

#include "grid/data/office/files/WorkbookContent.h"

#include <string>
#include <string_view>

namespace skelda::grid {

// Whether Bytes start like a compound document, the container of legacy .xls workbooks.
bool LooksLikeCompoundDocument(std::string_view Bytes);

// A legacy .xls workbook (BIFF5/BIFF8, read by freexl): the worksheets' names and cells in order,
// the first sheet active (the legacy reader does not tell the window's active tab). Texts are
// UTF-8, numbers as they are, booleans, error values and formula results as the records hold
// them (XlsCellRecords.h), dates and times as dates of their serial numbers (1900 system; the
// 1904 system shifted onto it). No package is kept: a save writes a new .xlsx package. Raises
// plat::Exception naming the file for a file freexl refuses (damaged, encrypted), for one with a
// shared text cut by more than one CONTINUE record, which freexl cannot read safely (the message
// names that text's cell and length), for one whose worksheets share a start (damaged), and
// beyond MaxWorkbookCells. Texts cut once, as other
// programs cut the shared-string table of an ordinary workbook, load.
TWorkbookContent ReadXlsWorkbook(const std::string& FileName);

// A date "YYYY-MM-DD", a time "HH:MM:SS" or both, as the serial number of the 1900 system; false
// when the text is none of these.
bool DateTextToSerial(std::string_view Text, double& Serial);

}  // namespace skelda::grid
