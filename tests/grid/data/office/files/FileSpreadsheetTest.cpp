#include "tests/grid/data/office/files/LegacyWorkbookFixture.h"
#include "tests/grid/data/office/files/OfficeFilesFixture.h"

#include "grid/data/office/files/TFileSpreadsheet.h"
#include "grid/data/office/files/ZipPackage.h"
#include "platform/core/Exception.h"

#include <xlsxwriter.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace skelda::grid {
namespace {

using EKind = TSheetValue::EKind;

class FileSpreadsheetTest : public testing::OfficeFilesTest {};

TSheetValue Text(std::string Value)
{
    return {EKind::Text, std::move(Value), 0, false};
}

// Rows of texts as the grid hands them over.
TSheetValues Texts(const std::vector<std::vector<std::string>>& Rows)
{
    TSheetValues values;
    for (const auto& row : Rows) {
        auto& cells = values.emplace_back();
        for (const std::string& text : row)
            cells.push_back(Text(text));
    }
    return values;
}

std::vector<std::string> SheetNames(IWorkbook& Workbook)
{
    std::vector<std::string> names;
    for (int i = 1; i <= Workbook.SheetCount(); ++i)
        names.push_back(Workbook.Sheet(i).Name());
    return names;
}

// A workbook as another program writes it: shared strings, styles, a formula, two sheets.
void WriteForeignWorkbook(const std::string& FileName)
{
    lxw_workbook* workbook = workbook_new(FileName.c_str());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_worksheet* data = workbook_add_worksheet(workbook, "Data");
    worksheet_write_string(data, 0, 0, "Band", bold);
    worksheet_write_string(data, 0, 1, "MHz", bold);
    worksheet_write_string(data, 1, 0, "20 m", nullptr);
    worksheet_write_number(data, 1, 1, 14.1, nullptr);
    worksheet_write_boolean(data, 2, 0, 1, nullptr);
    worksheet_write_formula_num(data, 2, 1, "=B2*2", nullptr, 28.2);
    lxw_worksheet* notes = workbook_add_worksheet(workbook, "Notes");
    worksheet_write_string(notes, 4, 3, "keep me", nullptr);
    worksheet_activate(notes);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

TEST_F(FileSpreadsheetTest, NewWorkbookReadsBackWithItsSheetsTextsAndRanges)
{
    // Saved under a legacy name: the content is .xlsx and is recognised by its bytes.
    const std::string file = Path("stations.xls");
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.AddWorkbook();
        ASSERT_EQ(SheetNames(workbook), std::vector<std::string>{"Sheet1"});
        ISheet& first = workbook.ActiveSheet();
        first.SetName("Stations");
        first.SetRangeValue("A1:C3", Texts({{"Call", "Ort\nZeile 2", "\u00DCn\u00EFc\u00F8d\u00E9 \u65E5\u672C"},
                                            {"DL1ABC", "", " lead and trail "},
                                            {"bell\x07", "_x0041_ stays", ""}}));
        ISheet& second = workbook.AddWorksheet();
        EXPECT_EQ(second.Name(), "Sheet1");
        EXPECT_EQ(&workbook.ActiveSheet(), &second);
        second.SetName("Log");
        second.SetRangeValue("B3", Texts({{"only"}}));
        workbook.SaveAs(file);
        EXPECT_EQ(Parts(file).count("xl/workbook.xml"), 1u);
    }
    TFileSpreadsheet app;
    IWorkbook& workbook = app.OpenWorkbook(file);
    EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Log", "Stations"}))
        << "a sheet is added before the active one";
    EXPECT_EQ(workbook.ActiveSheet().Name(), "Log");
    ISheet& stations = workbook.Sheet(2);
    EXPECT_EQ(stations.UsedRangeAddress(), "$A$1:$C$3");
    EXPECT_EQ(workbook.Sheet(1).UsedRangeAddress(), "$B$3");
    EXPECT_EQ(stations.RangeValue("A1:C3"),
              (TSheetValues{{Text("Call"), Text("Ort\nZeile 2"), Text("\u00DCn\u00EFc\u00F8d\u00E9 \u65E5\u672C")},
                            {Text("DL1ABC"), TSheetValue{}, Text(" lead and trail ")},
                            {Text("bell\x07"), Text("_x0041_ stays"), TSheetValue{}}}));
    EXPECT_EQ(workbook.Sheet(1).CellValue(3, 2), Text("only"));
    EXPECT_EQ(app.ActiveCellRow(), 1);
}

// A new workbook holds its texts in the cells themselves; each must come back as it went out,
// one a row so that every row of the sheet is written and read.
TEST_F(FileSpreadsheetTest, NewWorkbookKeepsEveryTextAsItWas)
{
    const std::vector<std::string> texts = {
        "a < b & c > d",
        "\"quoted\" and 'single'",
        "]]> <![CDATA[ x",
        "&amp; stays as typed",
        "trailing break\n",
        "\nleading break",
        "\ttab first",
        " ",
        "two  spaces  inside",
        "cr\ralone",
        "007",
        "1e3",
        " 12",
        "\U0001F4FB radio",
        std::string(1000, 'x') + "\n" + std::string(1000, 'y'),
    };
    TSheetValues column;
    for (const std::string& text : texts)
        column.push_back({Text(text)});
    const std::string file = Path("texts.xlsx");
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.AddWorkbook();
        workbook.ActiveSheet().SetRangeValue("B2:B" + std::to_string(texts.size() + 1), column);
        workbook.SaveAs(file);
    }
    TFileSpreadsheet app;
    const ISheet& sheet = app.OpenWorkbook(file).ActiveSheet();
    EXPECT_EQ(sheet.UsedRangeAddress(), "$B$2:$B$" + std::to_string(texts.size() + 1));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(sheet.CellValue(static_cast<int>(i) + 2, 2), Text(texts[i])) << "row " << i + 2;
}

// Ranges and values that every way of handing values to a sheet stores as SetRangeValue does:
// short rows leave the rest of the range empty, values beyond the range are left out, an empty
// text erases, and every kind of value keeps what it holds.
struct TLandingCase {
    const char* Address;
    TSheetValues Values;
};

std::vector<TLandingCase> LandingCases()
{
    return {
        {"B2:C3", Texts({{"a", "b"}, {"c", "d"}})},
        {"B2:D3", Texts({{"short"}, {"x", "y", "z"}})},
        {"B2:B2", Texts({{"kept", "left out"}, {"left out"}})},
        {"A1:B2", Texts({{"", "erased"}, {"line\nbreak"}})},
        {"A1:C3", {{{EKind::Number, {}, 1.5, false}, {EKind::Date, {}, 45000.5, false}},
                   {{EKind::Boolean, {}, 0, true}, {EKind::Error, "#N/A", 0, false}}}},
        {"C3:D4", {}},
    };
}

// Cells around and under every case's range, which a write must keep or replace as set ones do.
void FillAround(ISheet& Sheet)
{
    Sheet.SetRangeValue("A1:E4", Texts({{"o", "o", "o", "o", "o"}, {"o", "o", "o", "o", "o"},
                                        {"o", "o", "o", "o", "o"}, {"o", "o", "o", "o", "o"}}));
}

// Values handed over for good land as copied ones do, and the cells around stay.
TEST_F(FileSpreadsheetTest, TakenValuesLandAsSetOnes)
{
    for (const TLandingCase& Case : LandingCases()) {
        SCOPED_TRACE(Case.Address);
        TFileSpreadsheet app;
        IWorkbook& workbook = app.AddWorkbook();
        ISheet& set = workbook.ActiveSheet();
        ISheet& taken = workbook.AddWorksheet();
        FillAround(set);
        FillAround(taken);
        set.SetRangeValue(Case.Address, Case.Values);
        taken.TakeRangeValue(Case.Address, Case.Values);
        EXPECT_EQ(taken.RangeValue("A1:E4"), set.RangeValue("A1:E4"));
        EXPECT_EQ(taken.UsedRangeAddress(), set.UsedRangeAddress());
    }
}

// Rows handed out one at a time, counting how many were asked for.
class TRowsOf final : public ISheetRowSource {
public:
    explicit TRowsOf(TSheetValues Values) : FValues(std::move(Values)) {}

    bool NextRow(std::vector<TSheetValue>& Row) override
    {
        if (Read == FValues.size())
            return false;
        Row = FValues[Read++];
        return true;
    }

    std::size_t Read = 0;

private:
    TSheetValues FValues;
};

// Rows pulled one at a time land as copied values do, in an empty sheet and over cells already
// there: short rows leave the rest of the range empty, values beyond the range are left out,
// and the cells around stay.
TEST_F(FileSpreadsheetTest, PulledRowsLandAsSetOnes)
{
    for (const bool filled : {false, true}) {
        for (const TLandingCase& Case : LandingCases()) {
            SCOPED_TRACE(std::string(Case.Address) + (filled ? " over cells" : " in an empty sheet"));
            TFileSpreadsheet app;
            IWorkbook& workbook = app.AddWorkbook();
            ISheet& set = workbook.ActiveSheet();
            ISheet& pulled = workbook.AddWorksheet();
            if (filled) {
                FillAround(set);
                FillAround(pulled);
            }
            set.SetRangeValue(Case.Address, Case.Values);
            TRowsOf rows(Case.Values);
            pulled.PullRangeValue(Case.Address, rows);
            EXPECT_EQ(rows.Read, Case.Values.size());
            EXPECT_EQ(pulled.RangeValue("A1:E4"), set.RangeValue("A1:E4"));
            EXPECT_EQ(pulled.UsedRangeAddress(), set.UsedRangeAddress());
        }
    }
}

// A pulled write the sheet refuses (a text longer than a cell holds, more cells than the
// workbook holds, a bad address) reads every row first, raises what a write of the same values
// raises, and leaves the sheet as it was.
TEST_F(FileSpreadsheetTest, ARefusedPulledWriteReadsEveryRowAndLeavesTheSheet)
{
    struct TCase {
        const char* Name;
        std::string Address;
        TSheetValues Values;
    };
    // One full row and empty ones below still make a range of rows times the widest row.
    const int rows = static_cast<int>(MaxWorkbookCells / 1000);
    TSheetValues many(static_cast<std::size_t>(rows) + 1);
    many.front().assign(1000, Text("x"));
    const TCase Cases[] = {
        {"too long", "A1:B3", Texts({{"a", "b"}, {"c", std::string(32'768, 'a')}, {"e", std::string(40'000, 'b')}})},
        {"too many", "A1:ALL" + std::to_string(rows + 1), many},
        {"bad address", "A1:", Texts({{"a"}})},
    };
    for (const bool filled : {false, true}) {
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (filled ? " over cells" : " in an empty sheet"));
            TFileSpreadsheet app;
            IWorkbook& workbook = app.AddWorkbook();
            ISheet& set = workbook.ActiveSheet();
            ISheet& pulled = workbook.AddWorksheet();
            if (filled)
                for (ISheet* sheet : {&set, &pulled})
                    sheet->SetRangeValue("B2:C2", Texts({{"kept", "too"}}));
            std::string expected;
            try {
                set.SetRangeValue(Case.Address, Case.Values);
            } catch (const plat::Exception& error) {
                expected = error.Message();
            }
            ASSERT_FALSE(expected.empty()) << "the write was not refused";
            TRowsOf source(Case.Values);
            try {
                pulled.PullRangeValue(Case.Address, source);
                ADD_FAILURE() << "the pulled write was not refused";
            } catch (const plat::Exception& error) {
                EXPECT_EQ(error.Message(), expected);
            }
            EXPECT_EQ(source.Read, Case.Values.size());
            EXPECT_EQ(pulled.RangeValue("A1:D4"), set.RangeValue("A1:D4"));
            EXPECT_EQ(pulled.UsedRangeAddress(), filled ? "$B$2:$C$2" : "$A$1");
        }
    }
}

// A new workbook saved once and then changed and saved again is patched like one opened from
// the file it was saved to: what the change did not touch keeps its bytes.
TEST_F(FileSpreadsheetTest, ANewWorkbookSavedAndChangedIsPatchedOnTheNextSave)
{
    struct TCase {
        const char* Name;
        void (*Change)(IWorkbook&);
        std::vector<std::string> Sheets;
        // The sheet, address and texts the second file holds.
        std::vector<std::tuple<int, std::string, TSheetValues>> Values;
        // The parts the second file keeps byte for byte from the first.
        std::vector<std::string> KeptParts;
    };
    const TCase Cases[] = {
        {"a sheet added and written",
         [](IWorkbook& Book) {
             ISheet& Added = Book.AddWorksheet();
             Added.SetName("Log");
             Added.SetRangeValue("A1", Texts({{"log"}}));
         },
         {"Log", "Sheet1"},
         {{1, "A1", Texts({{"log"}})}, {2, "A1:B1", Texts({{"first", "one"}})}},
         {"xl/worksheets/sheet1.xml", "xl/styles.xml"}},
        {"the saved sheet written again",
         [](IWorkbook& Book) { Book.ActiveSheet().SetRangeValue("B1", Texts({{"more"}})); },
         {"Sheet1"},
         {{1, "A1:B1", Texts({{"first", "more"}})}},
         {"xl/styles.xml"}},
        {"nothing", [](IWorkbook&) {}, {"Sheet1"}, {{1, "A1:B1", Texts({{"first", "one"}})}},
         {"xl/worksheets/sheet1.xml", "xl/styles.xml"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string first = Path("first.xlsx");
        const std::string second = Path("second.xlsx");
        {
            TFileSpreadsheet app;
            IWorkbook& workbook = app.AddWorkbook();
            workbook.ActiveSheet().SetRangeValue("A1:B1", Texts({{"first", "one"}}));
            workbook.SaveAs(first);
            Case.Change(workbook);
            workbook.SaveAs(second);
        }
        const auto before = Parts(first);
        const auto after = Parts(second);
        for (const std::string& part : Case.KeptParts)
            EXPECT_EQ(after.at(part), before.at(part)) << part;
        TFileSpreadsheet app;
        IWorkbook& workbook = app.OpenWorkbook(second);
        EXPECT_EQ(SheetNames(workbook), Case.Sheets);
        for (const auto& [sheet, address, values] : Case.Values)
            EXPECT_EQ(workbook.Sheet(sheet).RangeValue(address), values) << sheet << " " << address;
    }
}

TEST_F(FileSpreadsheetTest, AddedAndReplacedSheetsLeaveTheOtherPartsAsTheyWere)
{
    const std::string original = Path("foreign.xlsx");
    WriteForeignWorkbook(original);
    const auto before = Parts(original);
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.OpenWorkbook(original);
        EXPECT_EQ(workbook.ActiveSheet().Name(), "Notes");
        EXPECT_EQ(workbook.Sheet(1).CellValue(3, 2), (TSheetValue{EKind::Number, {}, 28.2, false}));
        ISheet& added = workbook.AddWorksheet();
        added.SetName("Grid");
        added.SetRangeValue("A1:B2", Texts({{"a", "b"}, {"c\nd", "e"}}));
        workbook.Save();
    }
    const auto added = Parts(original);
    for (const auto& [name, bytes] : before) {
        if (name != "xl/workbook.xml" && name != "xl/_rels/workbook.xml.rels" && name != "[Content_Types].xml") {
            EXPECT_EQ(added.at(name), bytes) << name;
        }
    }
    EXPECT_EQ(added.size(), before.size() + 1);

    const std::string replaced = Path("replaced.xlsx");
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.OpenWorkbook(original);
        EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Data", "Grid", "Notes"}));
        EXPECT_EQ(workbook.ActiveSheet().Name(), "Notes")
            << "the file keeps its tab selection, which lives in the sheets' parts too";
        workbook.Sheet(1).SetRangeValue("A2:A3", Texts({{"40 m"}, {""}}));
        workbook.SaveAs(replaced);
        workbook.Close(false);
        EXPECT_EQ(app.WorkbookCount(), 0);
    }
    const auto rewritten = Parts(replaced);
    for (const auto& [name, bytes] : added) {
        if (name != "xl/workbook.xml" && name != "xl/worksheets/sheet1.xml") {
            EXPECT_EQ(rewritten.at(name), bytes) << name;
        }
    }

    TFileSpreadsheet app;
    IWorkbook& workbook = app.OpenWorkbook(replaced);
    ISheet& data = workbook.Sheet(1);
    EXPECT_EQ(data.RangeValue("A1:B3"), (TSheetValues{{Text("Band"), Text("MHz")},
                                                      {Text("40 m"), TSheetValue{EKind::Number, {}, 14.1, false}},
                                                      {TSheetValue{}, TSheetValue{EKind::Number, {}, 28.2, false}}}))
        << "cells outside the written range keep their values and formulas";
    EXPECT_THAT(Parts(replaced).at("xl/worksheets/sheet1.xml"), ::testing::HasSubstr("<f>B2*2</f>"));
    EXPECT_EQ(workbook.Sheet(2).RangeValue("A2:A2"), (TSheetValues{{Text("c\nd")}}));
    EXPECT_EQ(workbook.Sheet(3).CellValue(5, 4), Text("keep me"));
}

TEST_F(FileSpreadsheetTest, ALegacyWorkbookIsReadAndSavedAsXlsxContent)
{
    const std::string file = Path("legacy.xls");
    WriteFile(file, testing::LegacyWorkbookWriter::Write(
                        {{u"Stations", {{0, 0, u"Call"}, {0, 1, u"Gr\u00FC\u00DFe"}, {2, 1, {}, 14.1}}},
                         {u"Log", {{1, 3, {}, -2.5}}}}));
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.OpenWorkbook(file);
        EXPECT_EQ(SheetNames(workbook), (std::vector<std::string>{"Stations", "Log"}));
        EXPECT_EQ(workbook.ActiveSheet().Name(), "Stations");
        EXPECT_EQ(workbook.Sheet(1).UsedRangeAddress(), "$A$1:$B$3");
        EXPECT_EQ(workbook.Sheet(1).RangeValue("A1:B3"),
                  (TSheetValues{{Text("Call"), Text("Gr\u00FC\u00DFe")},
                                {TSheetValue{}, TSheetValue{}},
                                {TSheetValue{}, TSheetValue{EKind::Number, {}, 14.1, false}}}));
        EXPECT_EQ(workbook.Sheet(2).UsedRangeAddress(), "$D$2");
        workbook.Sheet(2).SetRangeValue("A1", Texts({{"added"}}));
        workbook.Save();
    }
    EXPECT_EQ(FileBytes(file).substr(0, 2), "PK") << "saved as .xlsx content under the legacy name";
    TFileSpreadsheet app;
    IWorkbook& workbook = app.OpenWorkbook(file);
    EXPECT_EQ(workbook.Sheet(1).CellValue(1, 2), Text("Gr\u00FC\u00DFe"));
    EXPECT_EQ(workbook.Sheet(2).RangeValue("A1:D2"),
              (TSheetValues{{Text("added"), {}, {}, {}}, {{}, {}, {}, TSheetValue{EKind::Number, {}, -2.5, false}}}));
}

// A number shown as a date or a time is a date, in another program's workbook, in a legacy one,
// and in the workbook the grid saves from either.
TEST_F(FileSpreadsheetTest, DatesAndTimesReadAsDatesAndAreSavedAsDates)
{
    const TSheetValue day{EKind::Date, {}, 45367, false};
    const TSheetValue evening{EKind::Date, {}, 45367.75, false};
    const TSheetValue morning{EKind::Date, {}, 0.25, false};
    const TSheetValue number{EKind::Number, {}, 45367, false};
    const TSheetValues expected{{day, evening, morning, number}};

    const std::string foreign = Path("foreign.xlsx");
    {
        lxw_workbook* workbook = workbook_new(foreign.c_str());
        lxw_format* builtIn = workbook_add_format(workbook);
        format_set_num_format_index(builtIn, 14);
        lxw_format* custom = workbook_add_format(workbook);
        format_set_num_format(custom, "dd/mm/yyyy\\ hh:mm");
        lxw_format* time = workbook_add_format(workbook);
        format_set_num_format(time, "[$-409]h:mm\\ AM/PM");
        lxw_format* plain = workbook_add_format(workbook);
        format_set_num_format(plain, "0.00\\ \"days\"");
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Log");
        worksheet_write_number(sheet, 0, 0, 45367, builtIn);
        worksheet_write_number(sheet, 0, 1, 45367.75, custom);
        worksheet_write_number(sheet, 0, 2, 0.25, time);
        worksheet_write_number(sheet, 0, 3, 45367, plain);
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }
    const std::string legacy = Path("legacy.xls");
    WriteFile(legacy, testing::LegacyWorkbookWriter::Write(
                          {{u"Log", {{0, 0, {}, 45367, 14}, {0, 1, {}, 45367.75, 22}, {0, 2, {}, 0.25, 21},
                                     {0, 3, {}, 45367}}}}));
    for (const std::string& file : {foreign, legacy}) {
        SCOPED_TRACE(file);
        {
            TFileSpreadsheet app;
            IWorkbook& workbook = app.OpenWorkbook(file);
            EXPECT_EQ(workbook.Sheet(1).RangeValue("A1:D1"), expected);
            const std::string saved = Path("saved.xlsx");
            workbook.SaveAs(saved);
        }
        TFileSpreadsheet app;
        EXPECT_EQ(app.OpenWorkbook(Path("saved.xlsx")).Sheet(1).RangeValue("A1:D1"), expected);
    }
}

// Booleans and what formulas gave load as their values, not as empty cells.
TEST_F(FileSpreadsheetTest, ALegacyWorkbooksBooleansAndFormulaResultsAreRead)
{
    const std::string file = Path("legacy.xls");
    WriteFile(file, testing::LegacyWorkbookWriter::Write(
                        {{u"Other", {{0, 0, u"first"}}},
                         {u"Log",
                          {{0, 0, u"Call"},
                           {0, 1, {}, 0, 0, 1},
                           {0, 2, {}, 0, 0, 0},
                           {1, 0, {}, 14.25, 0, -1, true},
                           {1, 1, u"DL1ABC \u00FC", 0, 0, -1, true},
                           {1, 2, {}, 0, 0, 1, true},
                           {1, 3, {}, 7},
                           {1, 4, {}, 45368, 14, -1, true}}}}));
    TFileSpreadsheet app;
    const ISheet& sheet = app.OpenWorkbook(file).Sheet(2);
    EXPECT_EQ(sheet.RangeValue("A1:E2"),
              (TSheetValues{{Text("Call"), TSheetValue{EKind::Boolean, {}, 0, true}, TSheetValue{EKind::Boolean, {}, 0, false}, {}, {}},
                            {TSheetValue{EKind::Number, {}, 14.25, false}, Text("DL1ABC \u00FC"),
                             TSheetValue{EKind::Boolean, {}, 0, true}, TSheetValue{EKind::Number, {}, 7, false},
                             TSheetValue{EKind::Date, {}, 45368, false}}}));
}

// A formula's text result too long for one record goes on in CONTINUE records, and loads whole.
TEST_F(FileSpreadsheetTest, ALegacyWorkbooksLongFormulaTextLoadsWhole)
{
    // Cyrillic capitals, two bytes each in UTF-8 (D0 90 to D0 AF).
    std::u16string longText;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        longText += static_cast<char16_t>(u'\u0410' + i % 32);
        expected += {'\xD0', static_cast<char>(0x90 + i % 32)};
    }
    const std::string file = Path("legacy-formula-text.xls");
    WriteFile(file, testing::LegacyWorkbookWriter::Write({{u"Log", {{0, 0, longText, 0, 0, -1, true}, {0, 1, u"next"}}}}));
    TFileSpreadsheet app;
    EXPECT_EQ(app.OpenWorkbook(file).Sheet(1).RangeValue("A1:B1"), (TSheetValues{{Text(expected), Text("next")}}));
}

// Legacy workbooks as another program saves them (data/README.md): 2,000 distinct texts, whose
// shared-string table goes on in CONTINUE records with texts cut between them, and a small one
// whose workbook stream lies in the mini stream. Every text loads, a date formula's result as a
// date, a boolean as a boolean; the comparison's result is the number 1 in a format that shows
// "TRUE", as that program stores it, and loads as that number.
TEST_F(FileSpreadsheetTest, LegacyWorkbooksSavedByAnotherProgramLoadWhole)
{
    const TSheetValue day{EKind::Date, {}, 45368, false};
    const TSheetValue yes{EKind::Boolean, {}, 0, true};
    const TSheetValue one{EKind::Number, {}, 1, false};
    for (const char* name : {"LibreOffice2000Texts.xls", "LibreOfficeSmall.xls"}) {
        SCOPED_TRACE(name);
        TFileSpreadsheet app;
        EXPECT_EQ(app.OpenWorkbook(DataFile(name)).Sheet(1).RangeValue("A1:D1"),
                  (TSheetValues{{Text("Call"), day, yes, one}}));
    }
    TFileSpreadsheet app;
    const ISheet& sheet = app.OpenWorkbook(DataFile("LibreOffice2000Texts.xls")).Sheet(1);
    EXPECT_EQ(sheet.UsedRangeAddress(), "$A$1:$D$2001");
    const TSheetValues rows = sheet.RangeValue("A2:B2001");
    ASSERT_EQ(rows.size(), 2000u);
    int wrong = 0;
    for (int i = 0; i < 2000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "Station %04d DL%dABC", i, i % 10);
        const TSheetValues expected{{Text(text), TSheetValue{EKind::Number, {}, static_cast<double>(i), false}}};
        if (TSheetValues{rows[i]} != expected && wrong++ < 5)
            ADD_FAILURE() << "row " << i + 2 << ": " << rows[i][0].Text;
    }
    EXPECT_EQ(wrong, 0) << "rows that differ";
}

// Long texts in a legacy workbook go on in CONTINUE records of the shared-string table, cut once
// or many times, one byte a character or two, or changing between the two within a text: each
// loads whole, and so do the texts stored after it (a whole workbook was refused for a text cut
// more than once).
TEST_F(FileSpreadsheetTest, ALegacyWorkbooksLongTextsLoadWholeHoweverOftenTheyAreCut)
{
    struct TCase {
        std::size_t Length;
        std::u16string Pattern;  // Latin-1 texts are stored one byte a character, others two
    };
    const TCase cases[] = {
        {8'000, u"DL1ABC 14.074 FT8 Gr\u00FC\u00DFe "},
        // One byte a character: 16,400 fit in two records, 16,500 do not.
        {16'400, u"DL1ABC 14.074 FT8 Gr\u00FC\u00DFe "},
        {16'500, u"DL1ABC 14.074 FT8 Gr\u00FC\u00DFe "},
        {40'000, u"DL1ABC 14.074 FT8 Gr\u00FC\u00DFe "},
        // Two bytes a character: 8,000 of them go on in one CONTINUE record, 8,250 in two.
        {8'250, u"UA3ABC \u041F\u0440\u0438\u0432\u0435\u0442 73 "},
        {8'000, u"UA3ABC \u041F\u0440\u0438\u0432\u0435\u0442 73 "},
        {16'500, u"UA3ABC \u041F\u0440\u0438\u0432\u0435\u0442 73 "},
        {40'000, u"UA3ABC \u041F\u0440\u0438\u0432\u0435\u0442 73 "},
        {4'000, u"UA3ABC \u041F\u0440\u0438\u0432\u0435\u0442 73 "},
        // One byte a character, until a character that needs two in the last CONTINUE.
        {40'000, u"DL1ABC 14.074 FT8 \u00E9\u00E8 "},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [length, pattern] = cases[i];
        SCOPED_TRACE(::testing::Message() << "case " << i << ", " << length << " characters");
        std::u16string text;
        while (text.size() < length)
            text += pattern[text.size() % pattern.size()];
        if (i + 1 == std::size(cases))
            text.back() = u'\u0416';
        std::string expected;
        for (const char16_t c : text)
            expected += c < 0x80 ? std::string(1, static_cast<char>(c))
                        : c < 0x800
                            ? std::string{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))}
                            : std::string{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                                          static_cast<char>(0x80 | (c & 0x3F))};
        const std::string file = Path("long.xls");
        WriteFile(file, testing::LegacyWorkbookWriter::Write(
                            {{u"Log", {{0, 0, u"Call"}, {0, 1, text}, {1, 0, u"after"}, {1, 1, {}, 7}}}}));
        TFileSpreadsheet app;
        const TSheetValues values = app.OpenWorkbook(file).Sheet(1).RangeValue("A1:B2");
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values[0][0], Text("Call"));
        EXPECT_EQ(values[0][1].Kind, EKind::Text);
        EXPECT_EQ(values[0][1].Text.size(), expected.size());
        EXPECT_TRUE(values[0][1].Text == expected) << "the long text differs";
        EXPECT_EQ(values[1], (std::vector<TSheetValue>{Text("after"), TSheetValue{EKind::Number, {}, 7, false}}));
    }
}

// A damaged legacy workbook whose worksheets start at one place is refused by that cause: each
// worksheet would show the cells of another.
TEST_F(FileSpreadsheetTest, ALegacyWorkbookWhoseSheetsShareAStartIsRefused)
{
    std::string bytes = testing::LegacyWorkbookWriter::Write({{u"One", {{0, 0, {}, 1}}}, {u"Two", {{0, 0, {}, 2}}}});
    // The BOUNDSHEET records (14 bytes for a name of three letters) start with the sheet's place.
    const std::string boundSheet("\x85\x00\x0E\x00", 4);
    const std::size_t first = bytes.find(boundSheet);
    const std::size_t second = bytes.find(boundSheet, first + 4);
    ASSERT_NE(second, std::string::npos);
    bytes.replace(second + 4, 4, bytes.substr(first + 4, 4));
    const std::string file = Path("damaged.xls");
    WriteFile(file, bytes);
    TFileSpreadsheet app;
    try {
        app.OpenWorkbook(file);
        ADD_FAILURE() << "read";
    } catch (const plat::Exception& error) {
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("damaged: sheet 2 starts where sheet 1 starts"));
    }
}

TEST_F(FileSpreadsheetTest, RefusesFilesThatAreNoWorkbook)
{
    const std::string text = Path("notes.xls");
    WriteFile(text, "Call;Band\r\nDL1ABC;20 m\r\n");
    const std::string damagedLegacy = Path("damaged.xls");
    WriteFile(damagedLegacy, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\x07'));
    WriteForeignWorkbook(Path("whole.xlsx"));
    const std::string whole = FileBytes(Path("whole.xlsx"));
    const std::string damagedZip = Path("damaged.xlsx");
    WriteFile(damagedZip, whole.substr(0, whole.size() / 2));
    const std::string noWorkbook = Path("empty.xlsx");
    WriteFile(noWorkbook, WritePackage({{"readme.txt", "no workbook here"}}, noWorkbook));

    TFileSpreadsheet app;
    for (const std::string& file :
         std::vector<std::string>{text, damagedLegacy, damagedZip, noWorkbook, Path("missing.xlsx")}) {
        try {
            app.OpenWorkbook(file);
            ADD_FAILURE() << file << " was read";
        } catch (const plat::Exception& error) {
            EXPECT_THAT(error.Message(), ::testing::HasSubstr(file));
        }
    }
    EXPECT_EQ(app.WorkbookCount(), 0);
}

// A spreadsheet cell holds 32,767 characters (UTF-16 units): up to that a text is saved whole,
// beyond it the write is refused naming the cell, before any cell changes, in a new workbook and
// in an existing one alike. The characters counted are those written: a byte that is not UTF-8
// goes out as one U+FFFD, whatever byte it is.
TEST_F(FileSpreadsheetTest, TextsUpToWhatACellHoldsAreSavedWholeAndLongerOnesRefused)
{
    std::string emoji;
    for (int i = 0; i < 16'384; ++i)
        emoji += "\U0001F4FB";
    std::string accents;
    for (int i = 0; i < 32'767; ++i)
        accents += "\u00E9";
    const std::string replaced = std::string(32'766, 'a') + "\uFFFD";
    const std::tuple<std::string, bool, std::string> cases[] = {
        {std::string(32'767, 'a'), true, std::string(32'767, 'a')},
        {accents, true, accents},
        {std::string(32'768, 'a'), false, {}},
        {emoji, false, {}},
        {std::string(32'766, 'a') + "\xF5", true, replaced},
        {std::string(32'766, 'a') + "\xF0", true, replaced},
        {std::string(32'765, 'a') + "\xF0\x9F", true, std::string(32'765, 'a') + "\uFFFD\uFFFD"},
        {std::string(32'766, 'a') + "\xF0\x9F", false, {}},
    };
    const std::string existing = Path("existing.xlsx");
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.AddWorkbook();
        workbook.ActiveSheet().SetRangeValue("A1", Texts({{"kept"}}));
        workbook.SaveAs(existing);
    }
    for (const bool fresh : {true, false}) {
        for (const auto& [text, fits, back] : cases) {
            SCOPED_TRACE(std::string(fresh ? "new, " : "existing, ") + std::to_string(text.size()) + " bytes");
            const std::string saved = Path("saved.xlsx");
            {
                TFileSpreadsheet app;
                IWorkbook& workbook = fresh ? app.AddWorkbook() : app.OpenWorkbook(existing);
                if (fresh)
                    workbook.ActiveSheet().SetRangeValue("A1", Texts({{"kept"}}));
                try {
                    workbook.ActiveSheet().SetRangeValue("A1:B2", Texts({{"changed", "x"}, {"y", text}}));
                    EXPECT_TRUE(fits) << "a text over 32,767 characters was taken";
                } catch (const plat::Exception& error) {
                    EXPECT_FALSE(fits) << error.Message();
                    EXPECT_THAT(error.Message(), ::testing::HasSubstr("Cell B2 holds"));
                }
                workbook.SaveAs(saved);
            }
            TFileSpreadsheet app;
            const ISheet& sheet = app.OpenWorkbook(saved).ActiveSheet();
            EXPECT_EQ(sheet.CellValue(1, 1), Text(fits ? "changed" : "kept"));
            EXPECT_EQ(sheet.CellValue(2, 2), fits ? Text(back) : TSheetValue{});
        }
    }
}

TEST_F(FileSpreadsheetTest, RefusesAPartThatUnpacksBeyondTheCap)
{
    // A few hundred kilobytes that would unpack to more than a part may hold.
    const std::string bomb = Path("bomb.xlsx");
    WriteFile(bomb, WritePackage({{"xl/workbook.xml", std::string(MaxPackagePartBytes + 1, ' ')}}, bomb));
    TFileSpreadsheet app;
    try {
        app.OpenWorkbook(bomb);
        ADD_FAILURE() << "the package was read";
    } catch (const plat::Exception& error) {
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("larger than a workbook or document part may be"));
    }
}

TEST_F(FileSpreadsheetTest, RefusesSheetNamesASpreadsheetRefuses)
{
    TFileSpreadsheet app;
    IWorkbook& workbook = app.AddWorkbook();
    workbook.ActiveSheet().SetName("Stations");
    ISheet& sheet = workbook.AddWorksheet();
    for (const std::string& name : std::vector<std::string>{"", "STATIONS", "a[b", "a]b", "a:b", "a*b", "a?b", "a/b",
                                                            "a\\b", "'quoted", std::string(32, 'x')})
        EXPECT_THROW(sheet.SetName(name), plat::Exception) << name;
    sheet.SetName(std::string(31, 'x'));
    sheet.SetName("\u00C4nderungen");
    EXPECT_EQ(sheet.Name(), "\u00C4nderungen");
}

// Numbers are stored as numbers, in a new workbook and in a rewritten one, so that another
// program sums and sorts them.
TEST_F(FileSpreadsheetTest, NumbersAreSavedAsNumbers)
{
    const TSheetValues values{{TSheetValue{EKind::Number, {}, 12, false}, TSheetValue{EKind::Number, {}, -3.5, false},
                               TSheetValue{EKind::Number, {}, 0.1, false}, Text("007")}};
    const std::string existing = Path("existing.xlsx");
    WriteForeignWorkbook(existing);
    for (const bool fresh : {true, false}) {
        SCOPED_TRACE(fresh ? "new" : "existing");
        const std::string saved = Path("numbers.xlsx");
        {
            TFileSpreadsheet app;
            IWorkbook& workbook = fresh ? app.AddWorkbook() : app.OpenWorkbook(existing);
            workbook.ActiveSheet().SetRangeValue("A1:D1", values);
            workbook.SaveAs(saved);
        }
        TFileSpreadsheet app;
        EXPECT_EQ(app.OpenWorkbook(saved).ActiveSheet().RangeValue("A1:D1"), values);
    }
}

TEST_F(FileSpreadsheetTest, AFailedSaveLeavesTheOldFile)
{
    // A workbook whose sheet part lacks the sheet data it must hold: it reads as an empty sheet,
    // and the save that would update the part is refused.
    const std::string file = Path("kept.xlsx");
    WriteForeignWorkbook(file);
    TPackageParts parts = ReadPackage(FileBytes(file), file);
    for (TPackagePart& part : parts)
        if (part.Name == "xl/worksheets/sheet1.xml")
            part.Bytes = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>";
    WriteFile(file, WritePackage(parts, file));
    const std::string before = FileBytes(file);
    TFileSpreadsheet app;
    IWorkbook& workbook = app.OpenWorkbook(file);
    workbook.Sheet(1).SetRangeValue("A1", Texts({{"text"}}));
    EXPECT_THROW(workbook.Save(), plat::Exception) << "the sheet part holds no sheet data";
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_THROW(app.AddWorkbook().Save(), plat::Exception) << "a new workbook has no file yet";
}

// 12,000 characters fit a cell however long their escapes: those of 6,000 "_x" ("_x005F_x", so
// that none reads as an escape) do not fit the string the library that writes new workbooks
// takes, and are written into its package afterwards.
TEST_F(FileSpreadsheetTest, ANewWorkbookHoldsTextsLongerInTheirEscapesThanItsLibraryTakes)
{
    std::string underscores;
    for (int i = 0; i < 6000; ++i)
        underscores += "_x";
    const std::string file = Path("escapes.xlsx");
    {
        TFileSpreadsheet app;
        IWorkbook& workbook = app.AddWorkbook();
        workbook.ActiveSheet().SetRangeValue("A1:B2", Texts({{"before", underscores}, {underscores + "!", "after"}}));
        workbook.SaveAs(file);
    }
    TFileSpreadsheet app;
    EXPECT_EQ(app.OpenWorkbook(file).ActiveSheet().RangeValue("A1:B2"),
              Texts({{"before", underscores}, {underscores + "!", "after"}}));
    EXPECT_EQ(app.OpenWorkbook(file).ActiveSheet().UsedRangeAddress(), "$A$1:$B$2");
}

// The values of a range read in place, copied out.
TSheetValues Copied(const ISheetRange& Range)
{
    TSheetValues values(Range.RowCount());
    for (std::size_t r = 0; r < Range.RowCount(); ++r)
        for (std::size_t c = 0; c < Range.ColCount(r); ++c) {
            const TSheetValueView view = Range.Value(r, c);
            values[r].push_back({view.Kind, std::string(view.Text), view.Number, view.Boolean});
        }
    return values;
}

// A range read in place holds what RangeValue hands out, cell for cell: a legacy workbook's
// shared texts and labels and its other kinds, a package's sheet, cells written since, the
// empty cells around them.
TEST_F(FileSpreadsheetTest, ARangeReadInPlaceHoldsWhatItsValuesHold)
{
    const std::string legacy = Path("legacy.xls");
    WriteFile(legacy, testing::LegacyWorkbookWriter::Write({{u"Log",
                                                             {{0, 0, u"Call"},
                                                              {0, 1, u"Ort", 0, 0, -1, false, -1, true},
                                                              {0, 2, {}, 0, 0, 1},
                                                              {1, 0, {}, 14.25},
                                                              {1, 1, u"DL1ABC \u00FC", 0, 0, -1, true},
                                                              {1, 3, {}, 45368, 14},
                                                              {2, 2, {}, 0, 0, -1, false, 0x07},
                                                              {2, 4, u"Call"}}}}));
    const std::string package = Path("foreign.xlsx");
    WriteForeignWorkbook(package);
    TFileSpreadsheet app;
    ISheet& written = app.AddWorkbook().ActiveSheet();
    written.SetRangeValue("B2:C3", Texts({{"a", "b\nc"}, {"", "d"}}));
    struct TCase {
        const char* What;
        const ISheet& Sheet;
        const char* Address;
    };
    const TCase cases[] = {
        {"legacy", app.OpenWorkbook(legacy).Sheet(1), "A1:F4"},
        {"legacy, one cell", app.OpenWorkbook(legacy).Sheet(1), "B2:B2"},
        {"package", app.OpenWorkbook(package).Sheet(1), "A1:C4"},
        {"written", written, "A1:D4"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TSheetValues values = c.Sheet.RangeValue(c.Address);
        EXPECT_EQ(Copied(*c.Sheet.RangeView(c.Address)), values);
        EXPECT_NE(values, TSheetValues(values.size(), std::vector<TSheetValue>(values[0].size())))
            << "the range holds values";
    }
}

TEST_F(FileSpreadsheetTest, RefusesRangesBeyondWhatCanBeHandedOut)
{
    TFileSpreadsheet app;
    ISheet& sheet = app.AddWorkbook().ActiveSheet();
    sheet.SetRangeValue("A1", Texts({{"first"}}));
    sheet.SetRangeValue("XFD1048576", Texts({{"last"}}));
    EXPECT_EQ(sheet.UsedRangeAddress(), "$A$1:$XFD$1048576");
    EXPECT_THROW(sheet.RangeValue("A1:XFD1048576"), plat::Exception);
    EXPECT_THROW(sheet.RangeValue("A1:"), plat::Exception);
    EXPECT_THROW(sheet.RangeView("A1:XFD1048576"), plat::Exception);
    EXPECT_THROW(sheet.RangeView("A1:"), plat::Exception);
    EXPECT_THROW(sheet.SetRangeValue("1:2", Texts({{"x"}})), plat::Exception);
}

}  // namespace
}  // namespace skelda::grid
