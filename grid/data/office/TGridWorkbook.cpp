#include "grid/data/office/TGridWorkbook.h"

#include "foundation/text/NumberTexts.h"
#include "grid/data/office/OfficeAddresses.h"
#include "grid/data/office/TBusyCursor.h"
#include "grid/data/office/TOfficeApplication.h"
#include "grid/data/office/TOfficeHost.h"
#include "grid/data/office/TSheetTexts.h"
#include "grid/data/office/files/OfficeServers.h"
#include "grid/support/ImportRun.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/grids/GridLimits.h"
#include "platform/system/FloatFormat.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

const char* const ExcelNotFound = "Excel OLE server not found";
const char* const IncorrectXLSFile = "Incorrect XLS file";

// The grid's CR LF line breaks as the sheet's LF; any other CR is kept, so that a cell comes back
// as it was.
void SheetLineBreaks(std::string& Text)
{
    std::size_t Kept = 0;
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (!(Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n'))
            Text[Kept++] = Text[I];
    Text.resize(Kept);
}

// A cell goes out as a number, which a spreadsheet sums and sorts, when the grid reads it as one
// and the number loads back as the same text; any other text ("007", "1e3", " 12") stays text,
// as it would change on its way back.
TSheetValue SheetValue(std::string Text)
{
    TSheetValue Value;
    double Number = 0;
    if (TryCellTextToFloat(Text, Number) && plat::FloatToStr(Number) == Text) {
        Value.Kind = TSheetValue::EKind::Number;
        Value.Number = Number;
        return Value;
    }
    SheetLineBreaks(Text);
    Value.Kind = TSheetValue::EKind::Text;
    Value.Text = std::move(Text);
    return Value;
}

// The rows from the save start on, read as the sheet asks for them, with the export events the
// grid gives while it reads them: the start before the first row, each row before its cells, the
// end after the last row. A cell goes as a number where its text comes back as it was, else as
// a text with LF line breaks.
class TGridRows final : public ISheetRowSource {
public:
    explicit TGridRows(TOfficeHost& Host)
        : FHost(Host),
          FStartCol(Host.SaveStartCol()),
          FRow(Host.SaveStartRow()),
          FColCount(Host.ColCount()),
          FRowCount(Host.RowCount())
    {
    }

    std::int64_t Rows() const { return std::max(0, FRowCount - FRow.Index()); }
    std::int64_t Cols() const { return std::max(0, FColCount - FStartCol.Index()); }

    bool NextRow(std::vector<TSheetValue>& Row) override
    {
        if (!FStarted) {
            FHost.ExportNotification(esExportStart, FRow.Index());
            FStarted = true;
        }
        if (FRow.Index() >= FRowCount) {
            if (!FDone)
                FHost.ExportNotification(esExportDone, -1);
            FDone = true;
            return false;
        }
        FHost.ExportNotification(esExportNextRow, FRow.Index());
        Row.clear();
        for (TShownCol C = FStartCol; C.Index() < FColCount; ++C) {
            FText.clear();
            FHost.SaveCell(FHost.ToReal(C), FRow, FText);
            Row.push_back(SheetValue(FText));
        }
        ++FRow;
        return true;
    }

    // The events alone, for a grid with nothing to write.
    void ReadAll()
    {
        std::vector<TSheetValue> Row;
        while (NextRow(Row)) {
        }
    }

private:
    TOfficeHost& FHost;
    const TShownCol FStartCol;
    TShownRow FRow;
    const int FColCount;
    const int FRowCount;
    bool FStarted = false;
    bool FDone = false;
    std::string FText;
};

// A read of the sheet's values; whatever stops it is reported as a file the grid cannot read,
// naming the sheet, the range and what went wrong.
template <typename TRead>
auto ReadValues(const ISheet& Sheet, const std::string& Address, TRead Read)
{
    try {
        return Read();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& Error) {
        throw plat::Exception(std::string(IncorrectXLSFile) + ": worksheet " + Sheet.Name() + ", range " + Address +
                              ": " + Error.what());
    }
}

// The last sheet of that name, as the spreadsheet's own lookup by name finds it; null for none.
ISheet* FindSheet(IWorkbook& Book, const std::string& Name)
{
    ISheet* Found = nullptr;
    const int Count = Book.SheetCount();
    for (int I = 1; I <= Count; ++I) {
        ISheet& Sheet = Book.Sheet(I);
        if (Sheet.Name() == Name)
            Found = &Sheet;
    }
    return Found;
}

// Closes a workbook that an error leaves open; the error stays the one reported.
void CloseQuietly(IWorkbook& Book) noexcept
{
    try {
        Book.Close(false);
    } catch (...) {
    }
}

bool FileExists(const std::string& FileName)
{
    std::error_code Error;
    return std::filesystem::exists(FileName, Error);
}

// 0 for a file the spreadsheet did not read from disk.
std::uint64_t FileBytes(const std::string& FileName)
{
    std::error_code Error;
    const std::uintmax_t Bytes = std::filesystem::file_size(FileName, Error);
    return Error ? 0 : Bytes;
}

}  // namespace

std::unique_ptr<plat::TStringList> TGridWorkbook::GetXLSSheets(const std::string& FileName)
{
    TBusyCursor Busy(FHost);
    TOfficeApplication<ISpreadsheetApp> App(nullptr, StartSpreadsheet());
    IWorkbook& Book = App->OpenWorkbook(FileName);
    auto Names = std::make_unique<plat::TStringList>();
    const int Count = Book.SheetCount();
    for (int I = 1; I <= Count; ++I)
        Names->Add(Book.Sheet(I).Name());
    Book.MarkSaved();
    App.Finish();
    return Names;
}

void TGridWorkbook::LoadFromXLS(const std::string& FileName) { ReadXLS(FileName, {}); }
void TGridWorkbook::LoadFromXLSSheet(const std::string& FileName, const std::string& SheetName)
{
    ReadXLS(FileName, SheetName);
}
void TGridWorkbook::SaveToXLS(const std::string& FileName, bool CreateNewSheet)
{
    WriteXLS(FileName, {}, CreateNewSheet);
}
void TGridWorkbook::SaveToXLSSheet(const std::string& FileName, const std::string& SheetName)
{
    WriteXLS(FileName, SheetName, false);
}

std::unique_ptr<ISpreadsheetApp> TGridWorkbook::StartSpreadsheet()
{
    std::unique_ptr<ISpreadsheetApp> App = FHost.OfficeServers().CreateSpreadsheet();
    if (!App)
        FHost.RaiseGridError(ExcelNotFound);
    return App;
}

void TGridWorkbook::ReadXLS(const std::string& FileName, const std::string& SheetName)
{
    TBusyCursor Busy(FHost);
    bool Changed = false;
    try {
        ReadSheet(FileName, SheetName, Changed);
    } catch (...) {
        // The cells stored before the failure stay, and the grid must show them.
        if (Changed)
            ReportChange();
        throw;
    }
    ReportChange();
}

void TGridWorkbook::ReadSheet(const std::string& FileName, const std::string& SheetName, bool& Changed)
{
    TOfficeApplication<ISpreadsheetApp> App(nullptr, StartSpreadsheet());
    IWorkbook& Book = App->OpenWorkbook(FileName);
    TUsedRange Range;
    int ColOffset = 0;
    int RowOffset = 0;
    std::optional<TSheetTexts> Texts;
    try {
        ISheet* Sheet = SheetName.empty() ? &Book.ActiveSheet() : FindSheet(Book, SheetName);
        if (!Sheet)
            FHost.RaiseGridError("Excel worksheet " + SheetName + " not found");
        const std::string Address = Sheet->UsedRangeAddress();
        Range = ParseUsedRange(Address);
        ColOffset = FHost.SaveFixedCells() || FHost.SaveFixedCols() ? 0 : FHost.FixedCols();
        RowOffset = FHost.SaveFixedCells() || FHost.SaveFixedRows() ? 0 : FHost.FixedRows();
        CheckRange(*Sheet, Range, Address, ColOffset, RowOffset);
        const std::uint64_t Bytes = FileBytes(FileName);
        const std::uint64_t Budget = WorkbookLoadBudget(Bytes);
        Texts.emplace(ReadValues(*Sheet, Address, [&] { return TSheetTexts(*Sheet, Range, Budget); }));
        if (!Texts->Fits())
            FHost.RaiseGridError("Excel worksheet " + Sheet->Name() + " would take " +
                                 std::to_string(Texts->NeedBytes()) + " bytes in the grid; a workbook of " +
                                 std::to_string(Bytes) + " bytes may take " + std::to_string(Budget));
    } catch (...) {
        CloseQuietly(Book);
        throw;
    }
    // Every value is read and its text built: the workbook goes before the grid changes.
    Book.Close(false);
    App.Finish();
    Changed = true;
    RunWholeLoad(FHost, [&] {
        const int Cols = static_cast<int>(Range.LastCol - Range.FirstCol + 1) + ColOffset;
        const int Rows = static_cast<int>(Range.LastRow - Range.FirstRow + 1) + RowOffset;
        const int FixedC = FHost.FixedCols();
        const int FixedR = FHost.FixedRows();
        GrowForLoad(FHost, Cols, Rows);
        StoreTexts(*Texts, TShownCol(ColOffset), TShownRow(RowOffset));
        CutToLoaded(FHost, Cols, Rows);
        // A count at or below the fixed lines took them down with it.
        if (FixedC < FHost.ColCount() && FHost.FixedCols() != FixedC)
            FHost.SetFixedCols(FixedC);
        if (FixedR < FHost.RowCount() && FHost.FixedRows() != FixedR)
            FHost.SetFixedRows(FixedR);
    });
}

void TGridWorkbook::CheckRange(const ISheet& Sheet, const TUsedRange& Range, const std::string& Address, int ColOffset,
                               int RowOffset)
{
    if (!Range.Complete())
        throw plat::Exception(std::string(IncorrectXLSFile) + ": worksheet " + Sheet.Name() + " names its used range " +
                              Address);
    const std::int64_t Cols = Range.LastCol - Range.FirstCol + 1 + ColOffset;
    const std::int64_t Rows = Range.LastRow - Range.FirstRow + 1 + RowOffset;
    if (Cols > plat::MaxGridCols || Rows > plat::MaxGridRows || Range.LastCol > INT_MAX || Range.LastRow > INT_MAX)
        FHost.RaiseGridError("Excel worksheet " + Sheet.Name() + " range " + Address + " is too large for the grid");
    // A handler hears every place of the range, an empty one too: a stray cell far off would have
    // it called billions of times.
    const std::int64_t Places = (Range.LastCol - Range.FirstCol + 1) * (Range.LastRow - Range.FirstRow + 1);
    if (FHost.LoadCellHooked() && Places > MaxHookedPlaces)
        FHost.RaiseGridError("Excel worksheet " + Sheet.Name() + " range " +
                             RangeAddress(Range.FirstCol, Range.FirstRow, Range.LastCol, Range.LastRow) + " holds " +
                             std::to_string(Places) + " cells, each handed to the grid's LoadCell hooks; a load hands at most " +
                             std::to_string(MaxHookedPlaces));
}

void TGridWorkbook::StoreTexts(TSheetTexts& Texts, TShownCol AFirstCol, TShownRow AFirstRow)
{
    // The sheet's columns fill the shown columns, each at its real column.
    std::vector<TRealCol> SheetCols;
    SheetCols.reserve(Texts.Cols());
    for (TShownCol C = AFirstCol; C - AFirstCol < static_cast<int>(Texts.Cols()); ++C)
        SheetCols.push_back(FHost.ToReal(C));
    // The owner hears every place, an empty one too; the grid's own store empties a block at once.
    const bool Hooked = FHost.LoadCellHooked();
    Texts.MoveOut(
        [&](std::size_t Row, std::size_t Col, std::string&& Text) {
            FHost.LoadCell(SheetCols[Col], AFirstRow + static_cast<int>(Row), std::move(Text));
        },
        [&](std::size_t FirstRow, std::size_t LastRow, std::size_t FirstCol, std::size_t LastCol) {
            if (Hooked) {
                for (std::size_t Row = FirstRow; Row <= LastRow; ++Row)
                    for (std::size_t Col = FirstCol; Col <= LastCol; ++Col)
                        FHost.LoadCell(SheetCols[Col], AFirstRow + static_cast<int>(Row), std::string());
                return;
            }
            FHost.ClearTexts({AFirstCol + static_cast<int>(FirstCol), AFirstRow + static_cast<int>(FirstRow)},
                             {AFirstCol + static_cast<int>(LastCol), AFirstRow + static_cast<int>(LastRow)});
        });
}

void TGridWorkbook::ReportChange()
{
    FHost.CellsChanged({0, 0, FHost.ColCount(), FHost.RowCount()});
    FHost.CalcFooterColumns();
}

void TGridWorkbook::WriteXLS(const std::string& FileName, const std::string& SheetName, bool CreateNewSheet)
{
    TBusyCursor Busy(FHost);
    IOfficeServers& Servers = FHost.OfficeServers();
    ISpreadsheetApp* const Running = Servers.RunningSpreadsheet();
    TOfficeApplication<ISpreadsheetApp> App(Running, Running ? nullptr : StartSpreadsheet());
    IWorkbook* Book = nullptr;
    ISheet* Sheet = nullptr;
    int FirstRow = 1;
    bool SaveAs = true;
    if (!SheetName.empty()) {
        // A workbook that cannot be opened raises here: a new one saved under its name would
        // take the place of the user's file.
        if (FileExists(FileName)) {
            Book = &App->OpenWorkbook(FileName);
            SaveAs = false;
        } else
            Book = &App->AddWorkbook();
        Sheet = FindSheet(*Book, SheetName);
        if (!Sheet) {
            Sheet = &Book->AddWorksheet();
            Sheet->SetName(SheetName);
        }
    } else if (CreateNewSheet || App->WorkbookCount() == 0) {
        Book = &App->AddWorkbook();
        Sheet = &Book->Sheet(1);
    } else {
        Book = &App->ActiveWorkbook();
        Sheet = &Book->ActiveSheet();
        FirstRow = App->ActiveCellRow();
    }
    TGridRows Rows(FHost);
    if (Rows.Rows() > 0 && Rows.Cols() > 0)
        Sheet->PullRangeValue(RangeAddress(1, FirstRow, Rows.Cols(), FirstRow + Rows.Rows() - 1), Rows);
    else
        Rows.ReadAll();
    if (SaveAs)
        Book->SaveAs(FileName);
    else
        Book->Save();
    App.Finish();
}

}  // namespace skelda::grid
