#pragma once

#include "grid/data/office/files/TSheetCells.h"
#include "grid/data/office/files/XlsNumberFormats.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The readers of a workbook's XML parts, as pure functions over the parts' bytes (no package):
// the shared-string table and a worksheet. Both raise plat::Exception naming Origin for XML that
// is not well-formed, and for more entries than CellsLeft allows (which they count down, so
// that a workbook's sheets share one budget of MaxWorkbookCells).

// The shared strings in order, each held once however many cells show it; a rich-text entry is
// its runs' texts joined, phonetic hints left out, "_xHHHH_" escapes decoded.
std::shared_ptr<const TSharedTexts> ReadSharedStrings(std::string_view Xml, const std::string& Origin,
                                                      std::size_t& CellsLeft);

struct TWorksheetXml {
    TSheetCells Cells;
    // The row of the active cell of the sheet's first view; 1 when none is given.
    int ActiveCellRow = 1;
};

// How the cell formats of a styles part (its cellXfs, by index) show a number: as a date or a
// time for the built-in date and time formats and custom ones whose code holds date or time
// letters outside quotes and brackets ([h] of elapsed time counts).
std::vector<TNumberShown> ReadDateStyles(std::string_view Xml, const std::string& Origin);

// A worksheet's cells: shared strings (shown from SharedStrings, not copied), inline strings, numbers (dates where DateStyles says their
// cell format shows a date), booleans, errors (their text) and the cached results of formulas. A cell without a reference follows the one before it in its row,
// a row without a number the row before it; cells outside the sheet limits, and shared-string
// indexes outside the table, make the part invalid. Cells without a value are not kept.
TWorksheetXml ReadWorksheetXml(std::string_view Xml,
                               const std::shared_ptr<const TSharedTexts>& SharedStrings,
                               const std::string& Origin,
                               std::size_t& CellsLeft,
                               const std::vector<TNumberShown>& DateStyles = {},
                               bool Date1904 = false);

// "_x000D_"-style escapes of office XML texts decoded to their characters (as UTF-8), and the
// other way: control characters other than tab and LF (XML cannot carry them, and it turns CR
// into LF), the noncharacters U+FFFE and U+FFFF, which XML bars as well, and an underscore
// before an "x", which could read as the start of an escape. LeftToWriter leaves the control
// characters but NUL as they are, for a writer that escapes them itself (libxlsxwriter, which
// counts a text's length before it does, so that the escapes do not count against the
// 32,767 characters of a cell; NUL would end its C string).
enum class TControlEscapes { Written, LeftToWriter };
std::string DecodeOfficeEscapes(std::string_view Text);
std::string EncodeOfficeEscapes(std::string_view Text, TControlEscapes Controls = TControlEscapes::Written);

}  // namespace skelda::grid
