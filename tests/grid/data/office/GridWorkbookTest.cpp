// The grid's cells in a spreadsheet's workbook on a fake grid and recording office programs:
// the calls and their order, where the used range lands, the values as texts, and that every
// path quits the spreadsheet it started and puts the cursor back.

#include "tests/grid/data/office/FakeOfficeGrid.h"
#include "tests/grid/data/office/files/HeapUse.h"
#include "tests/grid/data/office/files/LegacyWorkbookFixture.h"
#include "tests/grid/data/office/files/XlsxWorkbookFixture.h"

#include "grid/data/office/OfficeAddresses.h"
#include "grid/data/office/files/TFileOfficeServers.h"
#include "grid/data/office/files/TSheetCells.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "tests/platform/core/TempFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeOfficeGrid;
using testing::TOfficeGridError;
using testing::TRecordingOfficeServers;
using Calls = std::vector<std::string>;

TSheetValue Value(TSheetValue::EKind Kind, const std::string& Text = {}, double Number = 0, bool Boolean = false)
{
    return {Kind, Text, Number, Boolean};
}
TSheetValue TextValue(const std::string& Text) { return Value(TSheetValue::EKind::Text, Text); }

// Rows x Cols text values "r,c", 1-based as the sheet counts.
TSheetValues TextValues(int Rows, int Cols)
{
    TSheetValues Values(static_cast<std::size_t>(Rows));
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Cols; ++C)
            Values[static_cast<std::size_t>(R)].push_back(
                TextValue(std::to_string(R + 1) + "," + std::to_string(C + 1)));
    return Values;
}

void ExpectCursorBack(const FakeOfficeGrid& Grid)
{
    EXPECT_EQ(Grid.Cursors, (std::vector<plat::TCursor>{plat::crHourGlass, plat::crCross}));
}

TEST(GridWorkbook, ListsTheSheetsInOrderAndQuits)
{
    FakeOfficeGrid Grid;
    Grid.Servers.Sheets = {{"Log"}, {"Summary"}};
    const std::unique_ptr<plat::TStringList> Names = Grid.Office.Workbook.GetXLSSheets("log.xlsx");

    ASSERT_EQ(Names->Count(), 2);
    EXPECT_EQ(Names->GetStrings(0), "Log");
    EXPECT_EQ(Names->GetStrings(1), "Summary");
    EXPECT_EQ(Grid.Servers.Calls,
              (Calls{"CreateSpreadsheet", "Excel.OpenWorkbook log.xlsx", "Book.SheetCount", "Book.Sheet 1",
                     "Sheet.Name", "Book.Sheet 2", "Sheet.Name", "Book.MarkSaved", "Excel.Quit"}));
    ExpectCursorBack(Grid);
}

TEST(GridWorkbook, ReadsTheActiveSheetsUsedRangeAndClosesWithoutSaving)
{
    FakeOfficeGrid Grid;
    Grid.Servers.Sheets = {{"Log", "$B$3:$C$4", TextValues(2, 2)}};
    Grid.Office.Workbook.LoadFromXLS("log.xlsx");

    EXPECT_EQ(Grid.Servers.Calls,
              (Calls{"CreateSpreadsheet", "Excel.OpenWorkbook log.xlsx", "Book.ActiveSheet", "Sheet.UsedRangeAddress",
                     "Sheet.RangeValue B3:C4", "Book.Close false", "Excel.Quit"}));
    EXPECT_EQ(Grid.Text(1, 1), "2,2");
    EXPECT_EQ(Grid.Changed, (std::vector<plat::TRect>{{0, 0, 2, 2}}));
    EXPECT_EQ(Grid.FooterCalcs, 1);
    ExpectCursorBack(Grid);
}

TEST(GridWorkbook, UsedRangesSizeTheGridFromTheSaveRangesFirstCell)
{
    struct TCase {
        const char* Name;
        const char* UsedRange;
        bool FixedCells;
        int Cols, Rows;
        const char* Read;
        int FirstCol, FirstRow;
        int FixedC, FixedR;
    };
    const TCase Cases[] = {
        {"fixed cells saved", "$B$3:$E$7", true, 4, 5, "Sheet.RangeValue B3:E7", 0, 0, 1, 1},
        {"behind the fixed lines", "$B$3:$E$7", false, 5, 6, "Sheet.RangeValue B3:E7", 1, 1, 1, 1},
        // One column and row take the fixed lines down with them.
        {"one cell", "$A$1", true, 1, 1, "Sheet.CellValue 1,1", 0, 0, 0, 0},
        {"one cell behind the fixed lines", "$C$2", false, 2, 2, "Sheet.CellValue 2,3", 1, 1, 1, 1},
        {"whole rows", "$3:$7", true, 256, 5, "Sheet.RangeValue A3:IV7", 0, 0, 1, 1},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeOfficeGrid Grid;
        Grid.Fill(3, 3);
        Grid.Fixed = {1, 1};
        Grid.FixedCells = Case.FixedCells;
        Grid.Servers.Sheets = {{"Log", Case.UsedRange, TextValues(Case.Rows, Case.Cols), TextValue("only")}};
        Grid.Office.Workbook.LoadFromXLSSheet("log.xlsx", "Log");

        EXPECT_EQ(Grid.Cols, Case.Cols);
        EXPECT_EQ(Grid.Rows, Case.Rows);
        EXPECT_EQ(Grid.FixedCols(), Case.FixedC);
        EXPECT_EQ(Grid.FixedRows(), Case.FixedR);
        EXPECT_TRUE(Grid.Servers.Called(Case.Read));
        if (std::string(Case.Read).starts_with("Sheet.CellValue"))
            EXPECT_EQ(Grid.Text(Case.FirstCol, Case.FirstRow), "only");
        else {
            EXPECT_EQ(Grid.Text(Case.FirstCol, Case.FirstRow), "1,1");
            EXPECT_EQ(Grid.Text(Case.Cols - 1, Case.Rows - 1),
                      std::to_string(Case.Rows - Case.FirstRow) + "," + std::to_string(Case.Cols - Case.FirstCol));
        }
    }
}

// A workbook whose many cells show one long shared text loads holding the grid's texts and
// little more: the sheet's values are read where the workbook keeps them, not copied into a
// rectangle of their own first (which doubled the memory of such a load).
TEST(GridWorkbook, ALongTextSharedByManyCellsIsHeldOnlyByTheGrid)
{
    std::u16string Shared;
    while (Shared.size() < 8'000)
        Shared += u"DL1ABC 14.074 FT8 ";
    constexpr int Shown = 2'048;
    TempFolder Folder;
    const std::string File = Folder.File("log.xls");
    testing::TLegacySheet Sheet{u"Log", {}};
    Sheet.Repeated = Shared;
    Sheet.RepeatedCells = Shown;
    WriteBytes(File, testing::LegacyWorkbookWriter::Write({Sheet}));
    TFileOfficeServers Files;
    FakeOfficeGrid Grid;
    Grid.Programs = &Files;

    const std::size_t Peak = testing::PeakHeapGrowth([&] { Grid.Office.Workbook.LoadFromXLS(File); });
    const std::size_t GridBytes = Shown * Shared.size();
    EXPECT_LT(Peak, GridBytes + (std::size_t{2} << 20)) << "the grid's texts take " << GridBytes << " bytes";
    ASSERT_EQ(Grid.Cols, 256);
    ASSERT_EQ(Grid.Rows, Shown / 256);
    const std::string Text(Shared.begin(), Shared.end());
    for (int R = 0; R < Grid.Rows; ++R)
        EXPECT_EQ(Grid.Row(R), std::vector<std::string>(256, Text)) << "row " << R;
}

// A small workbook whose many cells show one long text would make the grid, which holds a text per
// cell, ask for gigabytes: the load counts what its texts will take before the grid changes and
// refuses what the file cannot justify, naming the sheet and the figures; the workbook's own
// reader holds the text once, the .xlsx one as the .xls one.
TEST(GridWorkbook, AWorkbookAskingMoreThanItsFileJustifiesIsRefusedBeforeTheGridChanges)
{
    std::u16string Long;
    while (Long.size() < 65'535)
        Long += u"DL1ABC 14.074 FT8 -12 ";
    Long.resize(65'535);
    constexpr int Shown = 64'000;
    testing::TLegacySheet Sheet{u"Log", {}};
    Sheet.Repeated = Long;
    Sheet.RepeatedCells = Shown;
    std::string Rows;
    for (int R = 1; R <= Shown / 256; ++R) {
        Rows += "<row r=\"" + std::to_string(R) + "\">";
        for (int C = 1; C <= 256; ++C)
            Rows += "<c r=\"" + ColumnLetters(C) + std::to_string(R) + "\" t=\"s\"><v>0</v></c>";
        Rows += "</row>";
    }
    TempFolder Folder;
    const std::pair<std::string, std::string> Files[] = {
        {Folder.File("log.xls"), testing::LegacyWorkbookWriter::Write({Sheet})},
        {Folder.File("log.xlsx"), testing::SharedStringWorkbook({std::string(Long.begin(), Long.end())}, Rows)},
    };
    for (const auto& [File, Bytes] : Files) {
        SCOPED_TRACE(File);
        WriteBytes(File, Bytes);
        TFileOfficeServers Servers;
        FakeOfficeGrid Grid;
        Grid.Programs = &Servers;
        Grid.Fill(3, 3);
        const auto Before = Grid.Texts;
        std::string Refusal;
        const std::size_t Peak = testing::PeakHeapGrowth([&] {
            try {
                Grid.Office.Workbook.LoadFromXLS(File);
            } catch (const TOfficeGridError& E) {
                Refusal = E.what();
            }
        });
        EXPECT_THAT(Refusal, ::testing::MatchesRegex("Excel worksheet Log would take [0-9]{10} bytes in the grid; "
                                                     "a workbook of " + std::to_string(Bytes.size()) +
                                                     " bytes may take 268435456"));
        EXPECT_LT(Peak, std::size_t{64} << 20);
        EXPECT_EQ(Grid.Cols, 3);
        EXPECT_EQ(Grid.Rows, 3);
        EXPECT_EQ(Grid.Texts, Before);
        EXPECT_TRUE(Grid.Changed.empty());
        ExpectCursorBack(Grid);
    }
}

// A range larger than one read may hand out (a cell at A1 and a stray one far down column IV) is
// read in bands, before the grid changes, as other programs read it.
TEST(GridWorkbook, ALargeSparseRangeLoadsWhole)
{
    TempFolder Folder;
    const std::string File = Folder.File("sparse.xls");
    WriteBytes(File, testing::LegacyWorkbookWriter::Write({{u"Log", {{0, 0, u"first"}, {15'999, 255, u"last"}}}}));
    ASSERT_GT(256u * 16'000u, MaxRangeCells);
    TFileOfficeServers Servers;
    FakeOfficeGrid Grid;
    Grid.Programs = &Servers;
    Grid.Fill(2, 2);
    Grid.Office.Workbook.LoadFromXLS(File);
    EXPECT_EQ(Grid.Cols, 256);
    EXPECT_EQ(Grid.Rows, 16'000);
    EXPECT_EQ(Grid.Text(0, 0), "first");
    EXPECT_EQ(Grid.Text(255, 15'999), "last");
    EXPECT_EQ(Grid.Texts.size(), 2u) << "the former texts are emptied";
}

// No single value stops a load: a number in a date format that has no date in the calendar (years 1
// to 9999) comes in as its number, as a General cell shows it, and the cells after it as ever.
TEST(GridWorkbook, AValueWithoutADateInTheCalendarComesInAsItsNumber)
{
    const std::pair<double, const char*> Cases[] = {
        {2958466, "2958466"},             // 10000-01-01
        {4915123456789, "4915123456789"},  // a telephone number in a date column
        {1e10, "10000000000"},            // in [h]:mm:ss
        {-700000, "-700000"},
        {2958465.5, "31.12.9999 12-00-00"},
        {-693593, "01.01.0001"},
    };
    FakeOfficeGrid Grid;
    Grid.Fill(static_cast<int>(std::size(Cases)) + 1, 1);
    std::vector<TSheetValue> Row;
    for (const auto& Case : Cases)
        Row.push_back(Value(TSheetValue::EKind::Date, "", Case.first));
    Row.push_back(TextValue("after"));
    Grid.Servers.Sheets = {{"Log", "$A$1:$G$1", {Row}}};
    plat::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    plat::FormatSettings().DateSeparator = '.';
    plat::FormatSettings().TimeSeparator = '-';
    Grid.Office.Workbook.LoadFromXLS("log.xlsx");
    plat::FormatSettings() = plat::DefaultFormatSettings();
    for (std::size_t I = 0; I < std::size(Cases); ++I)
        EXPECT_EQ(Grid.Text(static_cast<int>(I), 0), Cases[I].second) << Cases[I].first;
    EXPECT_EQ(Grid.Text(6, 0), "after");
}

TEST(GridWorkbook, ValuesBecomeTextsAndErrorsLeaveTheirCells)
{
    FakeOfficeGrid Grid;
    Grid.Fill(5, 1);
    plat::FormatSettings().DecimalSeparator = ',';
    Grid.Servers.Sheets = {{"Log", "$A$1:$E$1",
                            {{Value(TSheetValue::EKind::Number, "", 2.5),
                              Value(TSheetValue::EKind::Boolean, "", 0, true), Value(TSheetValue::EKind::Boolean),
                              Value(TSheetValue::EKind::Empty), Value(TSheetValue::EKind::Error, "#DIV/0!")}}}};
    Grid.Office.Workbook.LoadFromXLS("log.xlsx");
    plat::FormatSettings() = plat::DefaultFormatSettings();

    EXPECT_EQ(Grid.Text(0, 0), "2,5");
    EXPECT_EQ(Grid.Text(1, 0), "True");
    EXPECT_EQ(Grid.Text(2, 0), "False");
    EXPECT_EQ(Grid.Text(3, 0), "");
    EXPECT_EQ(Grid.Text(4, 0), "4:0");
}

// A sheet breaks lines with LF, the grid with CR LF; a CR of its own is a character of the cell
// and goes both ways unchanged. An LF that follows a CR already, as other programs write line
// breaks, comes in as it is: it gains no second CR, so a cell does not grow a CR at every trip.
TEST(GridWorkbook, LineBreaksTakeEachSidesFormAndLoneCRsStay)
{
    struct TCase {
        const char* Grid;
        const char* Sheet;
        const char* Back;  // the grid's text after the trip through the sheet
    };
    const TCase Cases[] = {
        {"two\r\nlines", "two\nlines", "two\r\nlines"},
        {"cr\ronly", "cr\ronly", "cr\ronly"},
        {"end\r\n", "end\n", "end\r\n"},
        {"\r\n\r\n", "\n\n", "\r\n\r\n"},
        // A CR before a line break is read with it as the break that other programs write.
        {"\r\r\n\r", "\r\n\r", "\r\n\r"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Grid);
        FakeOfficeGrid Grid;
        Grid.Texts[{0, 0}] = Case.Grid;
        Grid.Office.Workbook.SaveToXLS("out.xlsx", true);
        EXPECT_EQ(Grid.Servers.BookSheets()[0].Written, (TSheetValues{{TextValue(Case.Sheet)}}));

        FakeOfficeGrid Loaded;
        Loaded.Servers.Sheets = {{"Log", "$A$1:$B$1", {{TextValue(Case.Sheet), TextValue("")}}}};
        Loaded.Office.Workbook.LoadFromXLS("log.xlsx");
        EXPECT_EQ(Loaded.Text(0, 0), Case.Back);
    }
    // Another program's sheet: a lone LF is a line break, a CR LF stays one, however often the
    // cell goes out and comes back.
    for (const auto& [Sheet, Grid] : {std::pair{"a\nb", "a\r\nb"}, std::pair{"a\r\nb\r\n", "a\r\nb\r\n"}}) {
        SCOPED_TRACE(Sheet);
        FakeOfficeGrid Loaded;
        Loaded.Servers.Sheets = {{"Log", "$A$1", {}, TextValue(Sheet)}};
        Loaded.Office.Workbook.LoadFromXLS("log.xlsx");
        EXPECT_EQ(Loaded.Text(0, 0), Grid);
        for (int Trip = 0; Trip < 2; ++Trip) {
            Loaded.Office.Workbook.SaveToXLS("out.xlsx", true);
            Loaded.Servers.Sheets = {{"Log", "$A$1", {}, Loaded.Servers.BookSheets().back().Written[0][0]}};
            Loaded.Office.Workbook.LoadFromXLS("log.xlsx");
            EXPECT_EQ(Loaded.Text(0, 0), Grid) << "trip " << Trip + 1;
        }
    }
}

// A cell goes out as a number only where the number loads back as the same text, so that a
// spreadsheet sums and sorts the numbers and every cell returns as it was.
TEST(GridWorkbook, NumbersGoOutAsNumbersWhereTheyComeBackAsTheSameText)
{
    const std::pair<const char*, std::optional<double>> Cases[] = {
        {"12", 12},      {"-3.5", -3.5},   {"0.25", 0.25},     {"1E20", 1e20}, {"007", {}}, {"1,5", {}},
        {"1e3", {}},     {" 12", {}},      {"12 ", {}},        {"+12", {}},    {"-", {}},   {"", {}},
        {"0.10", {}},    {"1.0", {}},      {"12345678901234567", {}},
    };
    FakeOfficeGrid Grid;
    Grid.Fill(static_cast<int>(std::size(Cases)), 1);
    for (std::size_t I = 0; I < std::size(Cases); ++I)
        Grid.Texts[{static_cast<int>(I), 0}] = Cases[I].first;
    Grid.Office.Workbook.SaveToXLS("out.xlsx", true);
    const TSheetValues& Written = Grid.Servers.BookSheets()[0].Written;
    ASSERT_EQ(Written.size(), 1u);
    ASSERT_EQ(Written[0].size(), std::size(Cases));

    FakeOfficeGrid Loaded;
    Loaded.Servers.Sheets = {{"Log", "$A$1:$O$1", Written}};
    Loaded.Office.Workbook.LoadFromXLS("log.xlsx");
    for (std::size_t I = 0; I < std::size(Cases); ++I) {
        const auto& [Text, Number] = Cases[I];
        SCOPED_TRACE(Text);
        EXPECT_EQ(Written[0][I], Number ? Value(TSheetValue::EKind::Number, "", *Number) : TextValue(Text));
        EXPECT_EQ(Loaded.Text(static_cast<int>(I), 0), Text);
    }
}

// Dates and times come in as the grid writes them with the current format settings, not as the
// sheet's serial numbers.
TEST(GridWorkbook, DatesAndTimesBecomeTheGridsDateTexts)
{
    const std::pair<double, const char*> Cases[] = {
        {45367, "16.03.2024"},
        {45367.75, "16.03.2024 18-00-00"},
        {0.2708333333333333, "06-30-00"},
        {1, "01.01.1900"},
        {61, "01.03.1900"},
    };
    for (const auto& [Serial, Expected] : Cases) {
        SCOPED_TRACE(Expected);
        FakeOfficeGrid Grid;
        plat::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
        plat::FormatSettings().DateSeparator = '.';
        plat::FormatSettings().TimeSeparator = '-';
        Grid.Servers.Sheets = {{"Log", "$A$1", {}, Value(TSheetValue::EKind::Date, "", Serial)}};
        Grid.Office.Workbook.LoadFromXLS("log.xlsx");
        plat::FormatSettings() = plat::DefaultFormatSettings();
        EXPECT_EQ(Grid.Text(0, 0), Expected);
    }
}

TEST(GridWorkbook, ASheetByNameIsTheLastOfThatName)
{
    FakeOfficeGrid Grid;
    Grid.Servers.Sheets = {{"Log", "$A$1:$B$1", TextValues(1, 2)}, {"Other"}, {"Log", "$A$1:$C$1", TextValues(1, 3)}};
    Grid.Office.Workbook.LoadFromXLSSheet("log.xlsx", "Log");
    EXPECT_EQ(Grid.Cols, 3);
    EXPECT_TRUE(Grid.Servers.Called("Sheet.RangeValue A1:C1"));
}

// Every way a spreadsheet operation can fail: the error the caller sees, and the spreadsheet
// closed and quit, the cursor back.
TEST(GridWorkbook, EveryErrorQuitsTheSpreadsheetAndPutsTheCursorBack)
{
    TempFolder Folder;
    const std::string Existing = Folder.File("kept.xlsx");
    WriteBytes(Existing, "not touched");
    using TOperation = std::function<void(FakeOfficeGrid&)>;
    const TOperation ListSheets = [](FakeOfficeGrid& G) { G.Office.Workbook.GetXLSSheets("log.xlsx"); };
    const TOperation Load = [](FakeOfficeGrid& G) { G.Office.Workbook.LoadFromXLS("log.xlsx"); };
    const TOperation LoadSheet = [](FakeOfficeGrid& G) { G.Office.Workbook.LoadFromXLSSheet("log.xlsx", "Nope"); };
    const TOperation Save = [](FakeOfficeGrid& G) { G.Office.Workbook.SaveToXLS("out.xlsx", true); };
    const TOperation SaveSheet = [&](FakeOfficeGrid& G) { G.Office.Workbook.SaveToXLSSheet(Existing, "Log"); };
    struct TCase {
        const char* Name;
        TOperation Operation;
        const char* Failing;
        std::string Message;
        bool Closed;
    };
    const TCase Cases[] = {
        {"list, workbook not opened", ListSheets, "Excel.OpenWorkbook", "Excel.OpenWorkbook failed", false},
        {"list, a name not read", ListSheets, "Sheet.Name", "Sheet.Name failed", false},
        {"load, workbook not opened", Load, "Excel.OpenWorkbook", "Excel.OpenWorkbook failed", false},
        {"load, used range not read", Load, "Sheet.UsedRangeAddress", "Sheet.UsedRangeAddress failed", true},
        {"load, values not read", Load, "Sheet.RangeValue",
         "Incorrect XLS file: worksheet Log, range $A$1:$B$2: Sheet.RangeValue failed", true},
        {"load, no such sheet", LoadSheet, "", "Excel worksheet Nope not found", true},
        {"load, close fails", Load, "Book.Close", "Book.Close failed", true},
        {"save, no workbook added", Save, "Excel.AddWorkbook", "Excel.AddWorkbook failed", false},
        {"save, values not written", Save, "Sheet.SetRangeValue", "Sheet.SetRangeValue failed", false},
        {"save, not saved", Save, "Book.SaveAs", "Book.SaveAs failed", false},
        {"save to a sheet, not saved", SaveSheet, "Book.Save", "Book.Save failed", false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeOfficeGrid Grid;
        Grid.Servers.Sheets = {{"Log", "$A$1:$B$2", TextValues(2, 2)}};
        if (*Case.Failing)
            Grid.Servers.FailFrom(Case.Failing);
        try {
            Case.Operation(Grid);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& E) {
            EXPECT_EQ(E.what(), Case.Message);
        }
        EXPECT_EQ(Grid.Servers.Calls.back(), "Excel.Quit");
        EXPECT_EQ(Grid.Servers.Called("Book.Close false"), Case.Closed);
        ExpectCursorBack(Grid);
    }
}

// Values that do not fill the range are refused as a file the grid cannot read, naming the sheet,
// the range and what is missing, and read whole before the grid changes: the grid stays as it was.
TEST(GridWorkbook, ValuesThatCannotBeReadAreAnIncorrectFileOfTheBaseClass)
{
    const std::pair<TSheetValues, std::string> Cases[] = {
        {TextValues(1, 2), "the sheet handed 1 of the 2 rows from row 1"},
        {TSheetValues{TextValues(1, 2)[0], {TextValue("one")}}, "the sheet handed 1 of the 2 columns of row 2"},
    };
    for (const auto& [Values, Why] : Cases) {
        SCOPED_TRACE(Why);
        FakeOfficeGrid Grid;
        Grid.Fill(3, 3);
        Grid.Servers.Sheets = {{"Log", "$A$1:$B$2", Values}};
        try {
            Grid.Office.Workbook.LoadFromXLS("log.xlsx");
            FAIL() << "no error";
        } catch (const TOfficeGridError&) {
            FAIL() << "the grid's error";
        } catch (const plat::Exception& E) {
            EXPECT_EQ(E.Message(), "Incorrect XLS file: worksheet Log, range $A$1:$B$2: " + Why);
        }
        EXPECT_EQ(Grid.Cols, 3);
        EXPECT_EQ(Grid.Rows, 3);
        EXPECT_EQ(Grid.Text(0, 0), "0:0");
        EXPECT_TRUE(Grid.Changed.empty());
    }
}

TEST(GridWorkbook, UsedRangesBeyondTheGridOrUnreadableLeaveTheGridAsItWas)
{
    const std::string Huge = "$A$1:$" + std::string(40, 'Z') + "$1";
    const std::pair<std::string, std::string> Cases[] = {
        {"$A$1:$ZZZZ$2", "Excel worksheet Log range $A$1:$ZZZZ$2 is too large for the grid"},
        {"$A$1:$B$70000000", "Excel worksheet Log range $A$1:$B$70000000 is too large for the grid"},
        {Huge, "Excel worksheet Log range " + Huge + " is too large for the grid"},
        {"$B$x:$E$7", "Incorrect XLS file: worksheet Log names its used range $B$x:$E$7"},
        {"$A$0", "Incorrect XLS file: worksheet Log names its used range $A$0"},
    };
    for (const auto& [Address, Message] : Cases) {
        SCOPED_TRACE(Address);
        FakeOfficeGrid Grid;
        Grid.Fill(2, 2);
        Grid.Servers.Sheets = {{"Log", Address}};
        try {
            Grid.Office.Workbook.LoadFromXLS("log.xlsx");
            ADD_FAILURE() << "no error";
        } catch (const std::exception& E) {
            EXPECT_EQ(E.what(), Message);
        }
        EXPECT_EQ(Grid.Cols, 2);
        EXPECT_EQ(Grid.Rows, 2);
        EXPECT_TRUE(Grid.Changed.empty());
        EXPECT_EQ(Grid.Servers.Calls.back(), "Excel.Quit");
    }
}

TEST(GridWorkbook, NoSpreadsheetToStartIsTheGridsError)
{
    for (const bool Reading : {true, false}) {
        FakeOfficeGrid Grid;
        Grid.Servers.CanStartSpreadsheet = false;
        try {
            if (Reading)
                Grid.Office.Workbook.LoadFromXLS("log.xlsx");
            else
                Grid.Office.Workbook.SaveToXLS("out.xlsx", true);
            ADD_FAILURE() << "no error";
        } catch (const TOfficeGridError& E) {
            EXPECT_STREQ(E.what(), "Excel OLE server not found");
        }
        ExpectCursorBack(Grid);
    }
}

TEST(GridWorkbook, WritesTheSaveRangeToColumnAD)
{
    FakeOfficeGrid Grid;
    Grid.Fill(30, 3);
    Grid.Texts[{0, 1}] = "two\r\nlines";
    Grid.Office.Workbook.SaveToXLS("out.xlsx", true);

    EXPECT_EQ(Grid.Servers.Calls, (Calls{"RunningSpreadsheet", "CreateSpreadsheet", "Excel.AddWorkbook", "Book.Sheet 1",
                                         "Sheet.SetRangeValue A1:AD3", "Book.SaveAs out.xlsx", "Excel.Quit"}));
    const TSheetValues& Written = Grid.Servers.BookSheets()[0].Written;
    ASSERT_EQ(Written.size(), 3u);
    ASSERT_EQ(Written[0].size(), 30u);
    EXPECT_EQ(Written[2][29], TextValue("29:2"));
    // Line feeds alone break lines in a sheet's cell.
    EXPECT_EQ(Written[1][0], TextValue("two\nlines"));
    EXPECT_EQ(Grid.Exports, (std::vector<std::pair<TGridExportState, int>>{
                                {esExportStart, 0}, {esExportNextRow, 0}, {esExportNextRow, 1}, {esExportNextRow, 2},
                                {esExportDone, -1}}));
    ExpectCursorBack(Grid);
}

TEST(GridWorkbook, WritesFromTheSaveRangesFirstCellToTheGridsEnd)
{
    FakeOfficeGrid Grid;
    Grid.Fill(4, 4);
    Grid.Fixed = {1, 1};
    Grid.FixedCells = false;
    Grid.Office.Workbook.SaveToXLS("out.xlsx", true);
    EXPECT_TRUE(Grid.Servers.Called("Sheet.SetRangeValue A1:C3"));
    EXPECT_EQ(Grid.Servers.BookSheets()[0].Written[0][0], TextValue("1:1"));
}

TEST(GridWorkbook, ARunningSpreadsheetTakesTheGridAtItsActiveCellsRowAndKeepsRunning)
{
    FakeOfficeGrid Grid;
    Grid.Fill(3, 3);
    Grid.Servers.SpreadsheetRunning = true;
    Grid.Servers.RunningWorkbooks = 1;
    Grid.Servers.ActiveCellRow = 5;
    Grid.Office.Workbook.SaveToXLS("out.xlsx", false);

    EXPECT_EQ(Grid.Servers.Calls,
              (Calls{"RunningSpreadsheet", "Excel.WorkbookCount", "Excel.ActiveWorkbook", "Book.ActiveSheet",
                     "Excel.ActiveCellRow", "Sheet.SetRangeValue A5:C7", "Book.SaveAs out.xlsx"}));

    // Without a workbook open, a new one takes the grid.
    Grid.Servers.Calls.clear();
    Grid.Servers.RunningWorkbooks = 0;
    Grid.Office.Workbook.SaveToXLS("out.xlsx", false);
    EXPECT_EQ(Grid.Servers.Calls, (Calls{"RunningSpreadsheet", "Excel.WorkbookCount", "Excel.AddWorkbook",
                                         "Book.Sheet 1", "Sheet.SetRangeValue A1:C3", "Book.SaveAs out.xlsx"}));
}

TEST(GridWorkbook, ASheetByNameGoesIntoTheExistingFileOrANewWorkbook)
{
    TempFolder Folder;
    const std::string Existing = Folder.File("log.xlsx");
    WriteBytes(Existing, "a workbook");
    const std::string Missing = Folder.File("new.xlsx");
    struct TCase {
        const char* Name;
        std::string File;
        std::vector<std::string> Sheets;
        Calls Expected;
    };
    const TCase Cases[] = {
        {"existing file and sheet", Existing, {"Log", "Log"},
         {"RunningSpreadsheet", "CreateSpreadsheet", "Excel.OpenWorkbook " + Existing, "Book.SheetCount",
          "Book.Sheet 1", "Sheet.Name", "Book.Sheet 2", "Sheet.Name", "Sheet.SetRangeValue A1:B1", "Book.Save",
          "Excel.Quit"}},
        {"existing file, sheet added", Existing, {"Other"},
         {"RunningSpreadsheet", "CreateSpreadsheet", "Excel.OpenWorkbook " + Existing, "Book.SheetCount",
          "Book.Sheet 1", "Sheet.Name", "Book.AddWorksheet", "Sheet.SetName Log", "Sheet.SetRangeValue A1:B1",
          "Book.Save", "Excel.Quit"}},
        {"no file", Missing, {},
         {"RunningSpreadsheet", "CreateSpreadsheet", "Excel.AddWorkbook", "Book.SheetCount", "Book.Sheet 1",
          "Sheet.Name", "Book.AddWorksheet", "Sheet.SetName Log", "Sheet.SetRangeValue A1:B1",
          "Book.SaveAs " + Missing, "Excel.Quit"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeOfficeGrid Grid;
        Grid.Fill(2, 1);
        Grid.Servers.Sheets.clear();
        for (const std::string& Name : Case.Sheets)
            Grid.Servers.Sheets.push_back({Name});
        Grid.Office.Workbook.SaveToXLSSheet(Case.File, "Log");
        EXPECT_EQ(Grid.Servers.Calls, Case.Expected);
        EXPECT_EQ(Grid.Servers.BookSheets().back().Written, (TSheetValues{{TextValue("0:0"), TextValue("1:0")}}));
    }
}

TEST(GridWorkbook, AnExistingWorkbookThatCannotBeOpenedIsNeverReplaced)
{
    TempFolder Folder;
    const std::string Existing = Folder.File("log.xlsx");
    WriteBytes(Existing, "a workbook");
    FakeOfficeGrid Grid;
    Grid.Servers.FailFrom("Excel.OpenWorkbook");
    EXPECT_THROW(Grid.Office.Workbook.SaveToXLSSheet(Existing, "Log"), plat::Exception);
    EXPECT_EQ(Grid.Servers.Calls, (Calls{"RunningSpreadsheet", "CreateSpreadsheet", "Excel.OpenWorkbook " + Existing,
                                         "Excel.Quit"}));
    EXPECT_EQ(ReadBytes(Existing), "a workbook");
}

}  // namespace
}  // namespace skelda::grid
