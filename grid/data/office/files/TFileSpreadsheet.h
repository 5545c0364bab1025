#pragma once

#include "grid/data/office/files/OfficeServers.h"
#include "grid/data/office/files/WorkbookContent.h"

#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

class TFileWorkbook;
class TFileSpreadsheet;

// A sheet of a workbook held in memory. Addresses are parsed by SheetAddress.h; a bad address,
// a range beyond MaxRangeCells and writes beyond the workbook's MaxWorkbookCells raise
// plat::Exception, and so does a written text over the 32,767 characters a spreadsheet cell holds
// (naming the cell, before any cell of the range is written). Written texts are stored as texts
// (no number guessing), an empty text empties its cell.
class TFileSheet final : public ISheet {
public:
    TFileSheet(TFileWorkbook& Owner, TWorkbookSheet& Data) : FOwner(Owner), FData(Data) {}

    std::string Name() const override { return FData.Name; }
    void SetName(const std::string& Value) override;
    std::string UsedRangeAddress() const override;
    TSheetValues RangeValue(const std::string& Address) const override;
    // Its cells where the sheet keeps them, read as they are asked for.
    std::unique_ptr<ISheetRange> RangeView(const std::string& Address) const override;
    void SetRangeValue(const std::string& Address, const TSheetValues& Values) override;
    void TakeRangeValue(const std::string& Address, TSheetValues Values) override;
    void PullRangeValue(const std::string& Address, ISheetRowSource& Rows) override;
    TSheetValue CellValue(int Row, int Col) const override;
    // The cells it keeps, and none between them.
    bool VisitKeptValues(int FirstRow, int FirstCol, int LastRow, int LastCol,
                         const std::function<void(int Row, int Col, const TSheetValueView& Value)>& Visit) const override;
    // Its cells, and the package its workbook was read from.
    std::uint64_t HeldBytes() const override;

    const TWorkbookSheet& Data() const { return FData; }

private:
    // Copies the values in, or moves them when they may be changed, freeing each row once taken.
    template <typename TValues>
    void StoreRangeValue(const std::string& Address, TValues& Values);

    TFileWorkbook& FOwner;
    TWorkbookSheet& FData;
};

// A workbook held in memory, read from a file (.xlsx by its ZIP signature, legacy .xls by its
// compound-document signature, whatever the name's extension) or new. Saving writes .xlsx content
// whatever the extension: a workbook read from an .xlsx package updates that package (the parts
// the grid did not touch are copied unchanged), any other one is written anew. Each save
// replaces the file only once it is written whole; a failure raises and leaves the old file.
// Close frees the workbook: references to it and its sheets end there.
class TFileWorkbook final : public IWorkbook {
public:
    TFileWorkbook(TFileSpreadsheet& App, TWorkbookContent Content, std::string FileName);

    int SheetCount() const override { return static_cast<int>(FSheets.size()); }
    ISheet& Sheet(int Index) override;
    ISheet& ActiveSheet() override { return *FSheets[static_cast<std::size_t>(FContent.ActiveSheet)]; }
    // Like the spreadsheet, the new sheet goes before the active one and is named "Sheet<n>"
    // with the first n free.
    ISheet& AddWorksheet() override;
    void MarkSaved() override { FSaved = true; }
    void Close(bool SaveChanges) override;
    void SaveAs(const std::string& FileName) override;
    // Raises for a workbook that has no file yet.
    void Save() override;

    int ActiveCellRow() const;
    // The names of the other sheets than Except, for the name checks.
    std::vector<std::string> OtherNames(const TWorkbookSheet* Except) const;
    // Called before cells are written: raises when the workbook would hold more than
    // MaxWorkbookCells.
    void CheckRoom(std::size_t MoreCells) const;
    void Changed() { FSaved = false; }
    // Takes up the package the last save wrote, before anything that a save of it would patch
    // changes: the sheets' areas written since, the sheets' order.
    void ReadSavedPackage();
    // The bytes the package it was read from takes, its parts unpacked.
    std::uint64_t PackageBytes() const;

private:
    // The bytes of the workbook saved as a new package.
    std::string NewPackage(const std::string& FileName);

    TFileSpreadsheet& FApp;
    TWorkbookContent FContent;
    std::vector<std::unique_ptr<TFileSheet>> FSheets;
    std::string FFileName;
    bool FSaved = true;
    // The file bytes the last save wrote, until a change or the next save needs their package.
    // Unpacked, the package of a million cells takes ten times the file, which a workbook saved
    // once and closed never needs.
    std::string FSavedPackage;
};

// The spreadsheet application answered from files: its open workbooks, the last opened or added
// being the active one.
class TFileSpreadsheet final : public ISpreadsheetApp {
public:
    // Raises plat::Exception naming the file when it cannot be read or is no workbook.
    IWorkbook& OpenWorkbook(const std::string& FileName) override;
    IWorkbook& AddWorkbook() override;
    int WorkbookCount() const override { return static_cast<int>(FWorkbooks.size()); }
    // Raises when no workbook is open.
    IWorkbook& ActiveWorkbook() override;
    // The active cell's row of the active workbook's active sheet as the file saved it; 1 when
    // none is open.
    int ActiveCellRow() const override;
    // Closes every workbook without saving.
    void Quit() override { FWorkbooks.clear(); }

    void Remove(const TFileWorkbook* Workbook);

private:
    std::vector<std::unique_ptr<TFileWorkbook>> FWorkbooks;
};

}  // namespace skelda::grid
