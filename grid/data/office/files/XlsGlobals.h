#pragma once

#include "grid/data/office/files/TSheetCells.h"
#include "grid/data/office/files/XlsNumberFormats.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

class TXlsCodePage;

// What the global records of a legacy workbook stream (BIFF8, or BIFF5 of Excel 5 and 95) tell
// its sheets: the worksheets (BOUNDSHEET of kind worksheet, hidden ones too, in tab order; chart
// and macro sheets are no worksheets), the one the window shows (WINDOW1), the shared-string
// table (SST with every CONTINUE), how each XF record shows its number (a date or a time by its
// FORMAT, or a built-in date or time format), the date system (DATEMODE) and, for BIFF5, the code page
// of the byte texts (CODEPAGE).
struct TXlsGlobals {
    struct TSheet {
        std::string Name;
        std::size_t Start = 0;  // where its BOF record lies in the stream
    };
    std::vector<TSheet> Sheets;
    std::size_t ActiveSheet = 0;  // of Sheets; 0 when the window shows no worksheet
    std::shared_ptr<const TSharedTexts> Strings;
    std::vector<TNumberShown> NumberShown;  // by XF index
    bool Date1904 = false;
    // BIFF5 only: the byte texts' code page.
    std::shared_ptr<const TXlsCodePage> CodePage;
};

// Raises plat::Exception saying why for a stream that does not start with a workbook's BOF
// record, of another BIFF version than 5 or 8, or protected by a password (FILEPASS). Cost: one pass over the global records; the table of
// shared strings holds no more than the records' texts.
TXlsGlobals ReadXlsGlobals(std::string_view Stream);

}  // namespace skelda::grid
