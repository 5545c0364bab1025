#include "grid/data/office/TGridWorkbook.h"

#include "foundation/text/NumberTexts.h"
#include "grid/data/office/OfficeAddresses.h"
#include "grid/data/office/TBusyCursor.h"
#include "grid/data/office/TOfficeApplication.h"
#include "grid/data/office/TOfficeHost.h"
#include "grid/data/office/files/OfficeServers.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/grids/GridLimits.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/FloatFormat.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

namespace skelda::grid {

using namespace foundation;

namespace {

const char* const ExcelNotFound = "Excel OLE server not found";
const char* const IncorrectXLSFile = "Incorrect XLS file";

// A sheet breaks lines in a cell with LF; the grid's other readers give CR LF, and so does this
// one. A CR in the sheet is a character of the cell (written as the grid's lone CR) and stays,
// also before a break, so that every cell the grid wrote comes back as it was. Out is built in
// one allocation, the text between breaks copied whole: a million long texts take the time of
// their bytes.
void GridLineBreaks(std::string_view Text, std::string& Out)
{
    Out.clear();
    Out.reserve(Text.size() + static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')));
    for (std::size_t From = 0;;) {
        const std::size_t Break = Text.find('\n', From);
        Out.append(Text.substr(From, Break - From));
        if (Break == std::string_view::npos)
            return;
        Out += "\r\n";
        From = Break + 1;
    }
}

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

// A date cell as the grid writes dates and times (the short date format, the long time format
// after it when the time is not midnight), a time of day alone without a date.
std::string DateText(double Serial)
{
    // The sheet counts a 29 February 1900, so its first two months lie one day off the grid's.
    const plat::TDateTime Date = Serial >= 1 && Serial < 61 ? Serial + 1 : Serial;
    return plat::FormatDateTime(Serial >= 0 && Serial < 1 ? "tt" : "c", Date);
}

// The text the grid stores for a sheet value; false for an error value, which leaves the cell
// as it was.
bool StoredText(const TSheetValueView& Value, std::string& Text)
{
    switch (Value.Kind) {
    case TSheetValue::EKind::Empty:
        Text.clear();
        return true;
    case TSheetValue::EKind::Text:
        GridLineBreaks(Value.Text, Text);
        return true;
    case TSheetValue::EKind::Number:
        Text = plat::FloatToStr(Value.Number);
        return true;
    case TSheetValue::EKind::Boolean:
        Text = Value.Boolean ? "True" : "False";
        return true;
    case TSheetValue::EKind::Date:
        Text = DateText(Value.Number);
        return true;
    case TSheetValue::EKind::Error:
        break;
    }
    return false;
}

// A read of the sheet's values; whatever stops it is reported as a file the grid cannot read.
template <typename TRead>
auto ReadValues(TRead Read)
{
    try {
        return Read();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw plat::Exception(IncorrectXLSFile);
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
    try {
        ISheet* Sheet = SheetName.empty() ? &Book.ActiveSheet() : FindSheet(Book, SheetName);
        if (!Sheet)
            FHost.RaiseGridError("Excel worksheet " + SheetName + " not found");
        const std::string Address = Sheet->UsedRangeAddress();
        const TUsedRange Range = ParseUsedRange(Address);
        const int ColOffset = FHost.SaveFixedCells() || FHost.SaveFixedCols() ? 0 : FHost.FixedCols();
        const int RowOffset = FHost.SaveFixedCells() || FHost.SaveFixedRows() ? 0 : FHost.FixedRows();
        CheckRange(Range, Address, ColOffset, RowOffset);
        Changed = true;
        SizeGrid(Range, ColOffset, RowOffset);
        StoreValues(*Sheet, Range, TShownCol(ColOffset), TShownRow(RowOffset));
    } catch (...) {
        CloseQuietly(Book);
        throw;
    }
    Book.Close(false);
    App.Finish();
}

void TGridWorkbook::CheckRange(const TUsedRange& Range, const std::string& Address, int ColOffset, int RowOffset)
{
    if (!Range.Complete())
        throw plat::Exception(IncorrectXLSFile);
    const std::int64_t Cols = Range.LastCol - Range.FirstCol + 1 + ColOffset;
    const std::int64_t Rows = Range.LastRow - Range.FirstRow + 1 + RowOffset;
    if (Cols > plat::MaxGridCols || Rows > plat::MaxGridRows || Range.LastCol > INT_MAX || Range.LastRow > INT_MAX)
        FHost.RaiseGridError("Excel worksheet range " + Address + " is too large for the grid");
}

void TGridWorkbook::SizeGrid(const TUsedRange& Range, int ColOffset, int RowOffset)
{
    const int FixedC = FHost.FixedCols();
    const int FixedR = FHost.FixedRows();
    FHost.SetColCount(static_cast<int>(Range.LastCol - Range.FirstCol + 1) + ColOffset);
    FHost.SetRowCount(static_cast<int>(Range.LastRow - Range.FirstRow + 1) + RowOffset);
    // A count at or below the fixed lines took them down with it.
    if (FixedC < FHost.ColCount() && FHost.FixedCols() != FixedC)
        FHost.SetFixedCols(FixedC);
    if (FixedR < FHost.RowCount() && FHost.FixedRows() != FixedR)
        FHost.SetFixedRows(FixedR);
}

void TGridWorkbook::StoreValues(const ISheet& Sheet, const TUsedRange& Range, TShownCol AFirstCol, TShownRow AFirstRow)
{
    // Each text is built where the grid keeps it and handed over, never copied on its way.
    std::string Text;
    if (Range.SingleCell) {
        const TSheetValue Value = ReadValues(
            [&] { return Sheet.CellValue(static_cast<int>(Range.FirstRow), static_cast<int>(Range.FirstCol)); });
        if (StoredText(ViewOf(Value), Text))
            FHost.LoadCell(FHost.ToReal(AFirstCol), AFirstRow, std::move(Text));
        return;
    }
    const auto Cols = static_cast<std::size_t>(Range.LastCol - Range.FirstCol + 1);
    const auto Rows = static_cast<std::size_t>(Range.LastRow - Range.FirstRow + 1);
    // The values stay where the sheet keeps them: a million long texts are not held twice.
    const std::unique_ptr<ISheetRange> Values = ReadValues([&] {
        std::unique_ptr<ISheetRange> Read =
            Sheet.RangeView(RangeAddress(Range.FirstCol, Range.FirstRow, Range.LastCol, Range.LastRow));
        // Checked whole before the first cell is stored.
        if (Read->RowCount() < Rows)
            throw plat::Exception(IncorrectXLSFile);
        for (std::size_t I = 0; I < Rows; ++I)
            if (Read->ColCount(I) < Cols)
                throw plat::Exception(IncorrectXLSFile);
        return Read;
    });
    // The sheet's columns fill the shown columns, each at its real column.
    std::vector<TRealCol> SheetCols;
    for (TShownCol C = AFirstCol; C - AFirstCol < static_cast<int>(Cols); ++C)
        SheetCols.push_back(FHost.ToReal(C));
    for (std::size_t I = 0; I < Rows; ++I)
        for (std::size_t J = 0; J < Cols; ++J)
            if (StoredText(Values->Value(I, J), Text))
                FHost.LoadCell(SheetCols[J], AFirstRow + static_cast<int>(I), std::move(Text));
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
