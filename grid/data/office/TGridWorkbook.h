#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/support/GridLines.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class TStringList;
}  // namespace plat

namespace skelda::grid {

class TOfficeHost;
class TSheetTexts;
struct TUsedRange;

// The grid's cells in a spreadsheet's workbook, through the spreadsheet application of the
// grid's office programs (OfficeServers.h); the hourglass shows while it works.
//
// Reading starts a spreadsheet, opens the workbook, and takes the used range of a sheet (the
// active one, or the last of the given name): its values are read whole and their texts built
// (TSheetTexts) within what the workbook's file may take (WorkbookLoadBudget), and the workbook is
// closed without saving and the spreadsheet quit, all before the grid changes. Then, as a whole
// load (RunWholeLoad), the grid is sized to the range (with the fixed cells not saved, behind the
// fixed columns and rows) and each text stored through LoadCell, an error value's cell left as it
// was and the other cells of the range emptied: through LoadCell with an empty text where it is
// hooked (LoadCellHooked), else without it, a block at a time, so that a stray cell far off costs
// its cells, not every place between; then CellsChanged and the footer.
//
// Writing borrows a running spreadsheet or starts one (which it quits when done) and writes the
// save range's texts to the end of the grid, footer rows and fixed right columns with them,
// each through SaveCell with its CR LF line breaks as the sheet's LF (a CR of its own stays),
// from column A of the target's first row; then the workbook is saved.
//
// Errors: "Excel OLE server not found", "Excel worksheet <name> not found", a used range beyond
// the grid's size limits (plat::MaxGridCols, MaxGridRows) or, with LoadCell hooked, of more than
// MaxHookedPlaces cells, and a load past its budget, these naming the sheet and the range or the
// bytes (the grid's error); "Incorrect XLS file" followed
// by the sheet, the range and why (plat::Exception) for a used range or values that cannot be
// read; the spreadsheet's own errors, saving and opening a workbook included, as it raised them.
// A load that fails so, or that runs out of memory while it reads, leaves the grid as it was, and
// so does one that an owner's handler (a descendant's LoadCell, OnLoadCell) stops. A spreadsheet
// started here is quit on every path, a workbook read is closed on every path, and a workbook
// that cannot be opened is never replaced.
class TGridWorkbook {
public:
    // The most cells of a range a hooked LoadCell is handed one by one (some seconds of calls).
    static constexpr std::int64_t MaxHookedPlaces = std::int64_t{1} << 26;

    explicit TGridWorkbook(TOfficeHost& AHost) : FHost(AHost) {}

    // The names of the workbook's sheets, in order.
    std::unique_ptr<plat::TStringList> GetXLSSheets(const std::string& FileName);
    // The workbook's active sheet.
    void LoadFromXLS(const std::string& FileName);
    void LoadFromXLSSheet(const std::string& FileName, const std::string& SheetName);
    // Into a new workbook; without CreateNewSheet, into the active sheet of a running
    // spreadsheet's active workbook from its active cell's row when there is one.
    void SaveToXLS(const std::string& FileName, bool CreateNewSheet);
    // Into the sheet of that name (added when missing) of the existing file, or of a new workbook
    // saved under FileName when there is no such file.
    void SaveToXLSSheet(const std::string& FileName, const std::string& SheetName);

private:
    void ReadXLS(const std::string& FileName, const std::string& SheetName);
    // Changed turns true once the grid is about to change.
    void ReadSheet(const std::string& FileName, const std::string& SheetName, bool& Changed);
    // Refuses a range that does not read or that the grid cannot hold, naming the sheet.
    void CheckRange(const ISheet& Sheet, const TUsedRange& Range, const std::string& Address, int ColOffset,
                    int RowOffset);
    // The sheet's texts from the shown column and row AFirstCol, AFirstRow on.
    void StoreTexts(TSheetTexts& Texts, TShownCol AFirstCol, TShownRow AFirstRow);
    void ReportChange();
    void WriteXLS(const std::string& FileName, const std::string& SheetName, bool CreateNewSheet);
    std::unique_ptr<ISpreadsheetApp> StartSpreadsheet();

    TOfficeHost& FHost;
};

}  // namespace skelda::grid
