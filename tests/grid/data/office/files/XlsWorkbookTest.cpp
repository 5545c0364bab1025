#include "tests/grid/data/office/files/HeapUse.h"
#include "tests/grid/data/office/files/LegacyWorkbookFixture.h"
#include "tests/grid/data/office/files/OfficeFilesFixture.h"
#include "tests/grid/data/office/files/SheetValuePrinter.h"

#include "grid/data/office/files/TFileSpreadsheet.h"
#include "platform/core/Exception.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using EKind = TSheetValue::EKind;
using testing::LegacyWorkbookWriter;
using testing::TLegacyBook;
using testing::TLegacyCell;
using testing::TLegacySheet;

TSheetValue AText(std::string Value)
{
    return {EKind::Text, std::move(Value), 0, false};
}
TSheetValue ANumber(double Value)
{
    return {EKind::Number, {}, Value, false};
}
TSheetValue ADate(double Value)
{
    return {EKind::Date, {}, Value, false};
}
TSheetValue ABoolean(bool Value)
{
    return {EKind::Boolean, {}, 0, Value};
}
TSheetValue AnError(std::string Value)
{
    return {EKind::Error, std::move(Value), 0, false};
}

// Legacy workbooks opened from their bytes as the spreadsheet opens a file.
class XlsWorkbookTest : public testing::OfficeFilesTest {
protected:
    IWorkbook& Open(const std::string& Bytes)
    {
        WriteFile(Path("book.xls"), Bytes);
        return FApp.OpenWorkbook(Path("book.xls"));
    }
    // What opening Bytes raised.
    std::string Refusal(const std::string& Bytes)
    {
        try {
            Open(Bytes);
        } catch (const plat::Exception& error) {
            return error.Message();
        }
        return "read";
    }
    static const TSheetCells& Cells(IWorkbook& Book, int Sheet)
    {
        return static_cast<TFileSheet&>(Book.Sheet(Sheet)).Data().Cells;
    }
    static std::vector<std::string> Names(IWorkbook& Book)
    {
        std::vector<std::string> names;
        for (int i = 1; i <= Book.SheetCount(); ++i)
            names.push_back(Book.Sheet(i).Name());
        return names;
    }

    TFileSpreadsheet FApp;
};

void PutU16(std::string& Bytes, std::size_t At, unsigned Value)
{
    Bytes[At] = static_cast<char>(Value & 0xFF);
    Bytes[At + 1] = static_cast<char>(Value >> 8 & 0xFF);
}

void PutU32(std::string& Bytes, std::size_t At, std::uint32_t Value)
{
    PutU16(Bytes, At, Value & 0xFFFF);
    PutU16(Bytes, At + 2, Value >> 16);
}

// Where a record of Type with Size bytes of data starts in a file the writer made.
std::size_t RecordAt(const std::string& Bytes, unsigned Type, unsigned Size)
{
    std::string header(4, '\0');
    PutU16(header, 0, Type);
    PutU16(header, 2, Size);
    const std::size_t at = Bytes.find(header);
    EXPECT_NE(at, std::string::npos) << "no record " << Type;
    return at;
}

// A cell in each form the records give one: texts in LABEL records, RK numbers alone and side by
// side in a MULRK (integers and the high bits of a double, each also in hundredths), an RK in a
// date format, every error value of BOOLERR, and a formula's error result.
TEST_F(XlsWorkbookTest, ReadsEveryRecordFormOfACell)
{
    struct TCase {
        TLegacyCell Cell;
        TSheetValue Expected;
    };
    const TCase cases[] = {
        {{.Row = 0, .Col = 0, .Text = u"Gr\u00FC\u00DFe \u65E5\u672C", .Label = true}, AText("Gr\u00FC\u00DFe \u65E5\u672C")},
        {{.Row = 0, .Col = 1, .Rk = 7 << 2 | 2}, ANumber(7)},
        {{.Row = 0, .Col = 2, .Rk = 1407 << 2 | 3}, ANumber(14.07)},
        {{.Row = 0, .Col = 3, .Rk = 0x40040000}, ANumber(2.5)},
        {{.Row = 0, .Col = 4, .Rk = 0x40040000 | 1}, ANumber(0.025)},
        {{.Row = 0, .Col = 5, .Rk = 0xFFFFFFF6}, ANumber(-3)},
        {{.Row = 0, .Col = 6, .Format = 14, .Rk = 45367 << 2 | 2}, ADate(45367)},
        {{.Row = 1, .Col = 3, .Rk = 0xFFFFFFF7}, ANumber(-0.03)},
        {{.Row = 2, .Col = 0, .Error = 0x00}, AnError("#NULL!")},
        {{.Row = 2, .Col = 1, .Error = 0x07}, AnError("#DIV/0!")},
        {{.Row = 2, .Col = 2, .Error = 0x0F}, AnError("#VALUE!")},
        {{.Row = 2, .Col = 3, .Error = 0x17}, AnError("#REF!")},
        {{.Row = 2, .Col = 4, .Error = 0x1D}, AnError("#NAME?")},
        {{.Row = 2, .Col = 5, .Error = 0x24}, AnError("#NUM!")},
        {{.Row = 2, .Col = 6, .Error = 0x2A}, AnError("#N/A")},
        {{.Row = 3, .Col = 0, .Formula = true, .Error = 0x07}, AnError("#DIV/0!")},
    };
    std::vector<TLegacyCell> cells;
    for (const TCase& one : cases)
        cells.push_back(one.Cell);
    const TSheetCells& read = Cells(Open(LegacyWorkbookWriter::Write({{u"Log", cells}})), 1);
    for (const TCase& one : cases)
        EXPECT_EQ(read.Get(one.Cell.Row + 1, one.Cell.Col + 1), one.Expected) << "row " << one.Cell.Row << ", col " << one.Cell.Col;
    EXPECT_EQ(read.Count(), std::size(cases));
}

// Excel 5 and 95 keep their texts as bytes of the workbook's code page (Windows-1252 without a
// CODEPAGE record): sheet names, texts and a formula's text result all come out as UTF-8.
TEST_F(XlsWorkbookTest, ReadsBiff5TextsInTheWorkbooksCodePage)
{
    struct TCase {
        int CodePage;
        std::u16string Bytes;
        std::string Expected;
    };
    const TCase cases[] = {
        {-1, u"Gr\u00FC\u00DFe \u0080 \u0093", "Gr\u00FC\u00DFe \u20AC \u201C"},
        {1252, u"caf\u00E9", "caf\u00E9"},
        {1251, u"\u00CF\u00F0\u00E8\u00E2\u00E5\u00F2", "\u041F\u0440\u0438\u0432\u0435\u0442"},
        {1250, u"\u008A\u00E1", "\u0160\u00E1"},
        {10000, u"\u008A", "\u00E4"},
        // Pages the system knows by other names than CP<n>.
        {65001, u"\u00C3\u00BC\u00E2\u0082\u00AC", "\u00FC\u20AC"},
        {10029, u"\u0080", "\u00C4"},
        // Pages the system does not know are read as Windows-1252.
        {0, u"caf\u00E9 \u0080", "caf\u00E9 \u20AC"},
        {4711, u"caf\u00E9", "caf\u00E9"},
    };
    for (const auto& [codePage, bytes, expected] : cases) {
        SCOPED_TRACE(codePage);
        IWorkbook& book = Open(LegacyWorkbookWriter::Write(
            {{bytes,
              {{0, 0, bytes}, {0, 1, bytes, 0, 0, -1, true}, {0, 2, {}, 1.5}, {0, 3, {}, 0, 0, 1}, {0, 4, {}, 45367, 14}}}},
            TLegacyBook{.Biff5 = true, .CodePage = codePage}));
        ASSERT_EQ(Names(book), std::vector<std::string>{expected});
        const TSheetCells& cells = Cells(book, 1);
        EXPECT_EQ(cells.Get(1, 1), AText(expected));
        EXPECT_EQ(cells.Get(1, 2), AText(expected));
        EXPECT_EQ(cells.Get(1, 3), ANumber(1.5));
        EXPECT_EQ(cells.Get(1, 4), ABoolean(true));
        EXPECT_EQ(cells.Get(1, 5), ADate(45367));
    }
    // A workbook refused for what it holds names the page its texts were read in place of.
    std::string damaged = LegacyWorkbookWriter::Write({{u"Log", {{0, 0, u"x"}}}}, TLegacyBook{.Biff5 = true, .CodePage = 4711});
    PutU32(damaged, RecordAt(damaged, 0x0085, 10) + 4, 999'999);
    EXPECT_THAT(Refusal(damaged), ::testing::EndsWith("(its texts, in code page 4711, which this system does not know, "
                                                      "were read as Windows-1252)"));
}

// A workbook of the 1904 date system counts its dates from 1904-01-01 (day 1 is 1904-01-02): they
// load as the same days of the 1900 system, a formula's date too; a time of day alone stays that
// time.
TEST_F(XlsWorkbookTest, DatesOfThe1904SystemAreTheSameDaysOfThe1900System)
{
    const TSheetCells& cells = Cells(
        Open(LegacyWorkbookWriter::Write(
            {{u"Log",
              {{0, 0, {}, 1, 14}, {0, 1, {}, 43905.75, 22}, {0, 2, {}, 0.25, 21}, {0, 3, {}, 43906, 14, -1, true}, {0, 4, {}, 100},
               {0, 5, {}, 0, 14}, {0, 6, {}, 0.5, 22}}}},
            TLegacyBook{.Date1904 = true})),
        1);
    // Day 0 is 1904-01-01 in a date format, whatever its time of day.
    const TSheetValue expected[] = {ADate(1463), ADate(45367.75), ADate(0.25), ADate(45368), ANumber(100),
                                    ADate(1462), ADate(1462.5)};
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(cells.Get(1, col), expected[col - 1]) << col;
}

// A formula's long text result continued without the flags byte each CONTINUE record should
// start with (one other program writes them so) reads on as it stands: a first byte that is no
// flags byte is a character. Read as a flags byte, a letter cut the text short or turned the
// rest into two bytes a character.
TEST_F(XlsWorkbookTest, AFormulasTextContinuedWithoutItsFlagsByteReadsWhole)
{
    for (const std::size_t length : {std::size_t{9'000}, std::size_t{20'001}}) {
        SCOPED_TRACE(length);
        // Letters from "a" at the first CONTINUE record's start (8,221 characters in), which taken
        // for a flags byte says two bytes a character.
        std::u16string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char16_t>(u'a' + (i + 21) % 26);
        const std::string expected(text.begin(), text.end());
        for (const bool bare : {false, true}) {
            const TSheetCells& cells = Cells(
                Open(LegacyWorkbookWriter::Write({{u"Log", {{0, 0, text, 0, 0, -1, true}, {0, 1, {}, 7}}}},
                                                 TLegacyBook{.BareContinues = bare})),
                1);
            SCOPED_TRACE(bare ? "bare" : "with flags");
            EXPECT_EQ(cells.Get(1, 1).Text.size(), length);
            EXPECT_EQ(cells.Get(1, 1), AText(expected));
            EXPECT_EQ(cells.Get(1, 2), ANumber(7));
        }
    }
}

// The window's tab counts chart sheets too, which are no worksheets.
TEST_F(XlsWorkbookTest, TheWorksheetTheWindowShowsIsActive)
{
    const std::vector<TLegacySheet> sheets = {
        {u"Chart1", {}, 0, 0, {}, 0, true}, {u"One", {{0, 0, {}, 1}}}, {u"Two", {{0, 0, {}, 2}}}};
    const std::pair<int, std::string> cases[] = {{0, "One"}, {1, "One"}, {2, "Two"}, {7, "One"}};
    for (const auto& [tab, active] : cases) {
        IWorkbook& book = Open(LegacyWorkbookWriter::Write(sheets, TLegacyBook{.ActiveTab = tab}));
        EXPECT_EQ(Names(book), (std::vector<std::string>{"One", "Two"}));
        EXPECT_EQ(book.ActiveSheet().Name(), active) << "tab " << tab;
    }
}

// A text whose count claims more characters than its record holds (a damaged file another reader
// read 65,535 bytes for, far past the record) gives the characters the record holds, and the
// records after it are read as they stand.
TEST_F(XlsWorkbookTest, ATextClaimingMoreThanItsRecordHoldsGivesWhatItHolds)
{
    std::string bytes = LegacyWorkbookWriter::Write({{u"Log", {{0, 0, u"\u0416\u0417", 0, 0, -1, false, -1, true}, {0, 1, {}, 7}}}});
    // The LABEL record: row, column and format (6 bytes), the count, the flags, two characters.
    PutU16(bytes, RecordAt(bytes, 0x0204, 6 + 2 + 1 + 4) + 4 + 6, 0xFFFF);
    const TSheetCells& cells = Cells(Open(bytes), 1);
    EXPECT_EQ(cells.Get(1, 1), AText("\u0416\u0417"));
    EXPECT_EQ(cells.Get(1, 2), ANumber(7));
}

// The header's count of DIFAT sectors is no cause to read a sector more than once: a workbook
// whose FAT the header names whole reads as its sectors say, whatever the count and the DIFAT's
// start claim (another reader took 352 MB for a 221 KB file whose count was 8).
TEST_F(XlsWorkbookTest, TheHeadersCountOfDifatSectorsReadsNoSectorTwice)
{
    std::vector<TLegacyCell> cells;
    for (int row = 0; row < 400; ++row)
        cells.push_back({row, 0, {}, row * 0.5});
    std::string bytes = LegacyWorkbookWriter::Write({{u"Log", cells}});
    // A last sector of zeros, whose link names itself: read as a DIFAT sector, each of its
    // entries names FAT sector 0.
    const auto difat = static_cast<std::uint32_t>((bytes.size() - LegacyWorkbookWriter::HeaderBytes) / 512);
    bytes += std::string(508, '\0');
    bytes += std::string(4, '\0');
    PutU32(bytes, bytes.size() - 4, difat);
    PutU32(bytes, 0x44, difat);
    PutU32(bytes, 0x48, 100);
    const TSheetCells* read = nullptr;
    const std::size_t peak = testing::PeakHeapGrowth([&] { read = &Cells(Open(bytes), 1); });
    EXPECT_LT(peak, 16 * bytes.size() + (std::size_t{1} << 20));
    EXPECT_EQ(read->Count(), 400u);
    EXPECT_EQ(read->Get(400, 1), ANumber(199.5));
}

// One long text shown in every cell through the shared-string table is held once: the load
// holds about the file's size, not the text once a cell (another reader took 652 MB for a 1 MB
// file, and its load 1.75 GB).
TEST_F(XlsWorkbookTest, ASharedTextShownInEveryCellIsHeldOnce)
{
    std::u16string text;
    while (text.size() < 8'000)
        text += u"DL1ABC 14.074 FT8 ";
    constexpr int Shown = 20'000;
    TLegacySheet sheet{u"Log", {}};
    sheet.Repeated = text;
    sheet.RepeatedCells = Shown;
    const std::string bytes = LegacyWorkbookWriter::Write({sheet});
    const TSheetCells* read = nullptr;
    const std::size_t peak = testing::PeakHeapGrowth([&] { read = &XlsWorkbookTest::Cells(Open(bytes), 1); });
    EXPECT_LT(peak, 4 * bytes.size() + (std::size_t{1} << 20)) << "for " << bytes.size() << " bytes";
    const TSheetCells& cells = *read;
    EXPECT_EQ(cells.Count(), static_cast<std::size_t>(Shown));
    const TSheetValue shown = AText(std::string(text.begin(), text.end()));
    EXPECT_EQ(cells.Get(1, 1), shown);
    EXPECT_EQ(cells.Get(Shown / 256 + 1, Shown % 256), shown);
}

// A sheet's declared dimensions are no cells: many sheets declaring the largest sheet load in
// the memory of their cells (another reader took 270 MB and 3 s for each empty sheet).
TEST_F(XlsWorkbookTest, DeclaredDimensionsAreNoCells)
{
    std::vector<TLegacySheet> sheets;
    for (int i = 0; i < 40; ++i)
        sheets.push_back({u"S" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + std::u16string(1, static_cast<char16_t>(u'a' + i / 26)),
                          {{i, i % 256, {}, static_cast<double>(i)}},
                          65'536,
                          256});
    const std::string bytes = LegacyWorkbookWriter::Write(sheets);
    IWorkbook* book = nullptr;
    const std::size_t peak = testing::PeakHeapGrowth([&] { book = &Open(bytes); });
    EXPECT_LT(peak, 4 * bytes.size() + (std::size_t{1} << 20));
    ASSERT_EQ(book->SheetCount(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Cells(*book, i + 1).Count(), 1u);
        EXPECT_EQ(book->Sheet(i + 1).UsedRangeAddress(), AbsoluteAddress({i + 1, i % 256 + 1, i + 1, i % 256 + 1}));
    }
}

// A damaged or unreadable legacy workbook is refused with a message that names the file and what
// is wrong with it, however the damage shows.
TEST_F(XlsWorkbookTest, ADamagedWorkbookIsRefusedNamingTheFileAndTheCause)
{
    std::vector<TLegacyCell> cells;
    for (int row = 0; row < 400; ++row)
        cells.push_back({row, 0, {}, row * 0.5});
    cells.push_back({0, 1, u"Call"});
    const std::string whole = LegacyWorkbookWriter::Write({{u"Log", cells}});
    const std::uint32_t start = LegacyWorkbookWriter::StreamStart(whole);
    const std::size_t directory = whole.size() - 512;
    // The stream's records start at its first sector; the globals' BOF gives the version.
    const std::size_t stream = LegacyWorkbookWriter::HeaderBytes + start * 512;
    struct TCase {
        const char* What;
        void (*Damage)(std::string& Bytes, std::uint32_t Start, std::size_t Directory, std::size_t Stream);
        std::string Message;
    };
    const TCase cases[] = {
        {"sector size", [](std::string& B, std::uint32_t, std::size_t, std::size_t) { PutU16(B, 0x1E, 8); },
         "the compound document is damaged: its header gives sectors of 2^8 bytes"},
        {"mini sector size", [](std::string& B, std::uint32_t, std::size_t, std::size_t) { PutU16(B, 0x20, 7); },
         "its header gives mini sectors of 2^7 bytes"},
        {"stream loops",
         [](std::string& B, std::uint32_t S, std::size_t, std::size_t) { PutU32(B, LegacyWorkbookWriter::FatEntryAt(S + 2), S + 1); },
         "the sector chain of stream \"Workbook\" loops at sector " + std::to_string(start + 1)},
        {"stream leaves the file",
         [](std::string& B, std::uint32_t S, std::size_t, std::size_t) { PutU32(B, LegacyWorkbookWriter::FatEntryAt(S + 1), 0x00ABCDEF); },
         "the sector chain of stream \"Workbook\" names sector 11259375, beyond the"},
        {"stream longer than its chain",
         [](std::string& B, std::uint32_t, std::size_t D, std::size_t) { PutU32(B, D + 128 + 0x78, 10'000'000); },
         "stream \"Workbook\" ends after"},
        {"directory loops",
         [](std::string& B, std::uint32_t, std::size_t D, std::size_t) {
             const auto sector = static_cast<std::uint32_t>((D - LegacyWorkbookWriter::HeaderBytes) / 512);
             PutU32(B, LegacyWorkbookWriter::FatEntryAt(sector), sector);
         },
         "the sector chain of the directory loops"},
        {"no workbook stream", [](std::string& B, std::uint32_t, std::size_t D, std::size_t) { B[D + 128] = 'X'; },
         "the compound document holds no workbook stream"},
        {"BIFF4", [](std::string& B, std::uint32_t, std::size_t, std::size_t S) { PutU16(B, S + 4, 0x0400); },
         "a workbook of BIFF version 0x0400"},
        {"password",
         [](std::string& B, std::uint32_t, std::size_t, std::size_t) { PutU16(B, RecordAt(B, 0x003D, 18), 0x002F); },
         "the workbook is protected by a password"},
        {"shared text beyond the table",
         [](std::string& B, std::uint32_t, std::size_t, std::size_t) { PutU32(B, RecordAt(B, 0x00FD, 10) + 4 + 6, 5); },
         "sheet \"Log\": cell B1 shows shared text 5, and the workbook's table holds 1 texts"},
        {"sheet beyond the stream",
         [](std::string& B, std::uint32_t, std::size_t, std::size_t) { PutU32(B, RecordAt(B, 0x0085, 14) + 4, 999'999); },
         "sheet \"Log\": no worksheet starts at byte 999999 of the workbook stream"},
    };
    for (const TCase& one : cases) {
        SCOPED_TRACE(one.What);
        std::string bytes = whole;
        one.Damage(bytes, start, directory, stream);
        const std::string refusal = Refusal(bytes);
        EXPECT_THAT(refusal, ::testing::StartsWith("Cannot read workbook \"" + Path("book.xls") + "\": "));
        EXPECT_THAT(refusal, ::testing::HasSubstr(one.Message));
    }
    EXPECT_EQ(FApp.WorkbookCount(), 0);
}

// Workbooks as another program saves them (data/README.md): every cell loads as it was shown,
// texts of any script and with a line break, numbers as RK, MULRK and NUMBER records, dates and
// times in built-in and own formats, formula results of every kind (a formula's empty text is
// no cell), a hidden sheet; and the 1904 date system.
TEST_F(XlsWorkbookTest, WorkbooksAnotherProgramSavedLoadCellForCell)
{
    TFileSpreadsheet app;
    IWorkbook& kinds = app.OpenWorkbook(DataFile("LibreOfficeKinds.xls"));
    EXPECT_EQ(Names(kinds), (std::vector<std::string>{"Kinds", "Second", "Hidden"}));
    EXPECT_EQ(kinds.Sheet(1).RangeValue("A1:H5"),
              (TSheetValues{
                  {AText("Call"), AText("Gr\u00FC\u00DFe"), AText("\u041F\u0440\u0438\u0432\u0435\u0442"),
                   AText("\u65E5\u672C\u8A9E"), AText("emoji \U0001F4FB"), AText("line\nbreak"), {}, {}},
                  {ANumber(14), ANumber(14.074), ANumber(-2.5), ANumber(1234567890123), ANumber(0.1), ANumber(536870911),
                   ANumber(-536870912), ANumber(123456.78)},
                  // 30:15 in an elapsed-time format is a day and 6:15, as the number holds it.
                  {ADate(45368), ADate(45368 + 18.5 / 24), ADate(0.25), ADate(1 + 6.25 / 24), ANumber(45367), {}, {}, {}},
                  {ABoolean(true), AnError("#DIV/0!"), AnError("#N/A"), AnError("#VALUE!"), AnError("#NAME?"), {}, {}, {}},
                  {AText("DL1ABC"), {}, ANumber(14.074), ADate(45368), ABoolean(true), {}, {}, {}}}));
    EXPECT_EQ(kinds.Sheet(2).RangeValue("A1:B1"), (TSheetValues{{{}, AText("B1 only")}}));
    EXPECT_EQ(kinds.Sheet(3).RangeValue("A1"), (TSheetValues{{AText("hidden")}}));
    IWorkbook& dates = app.OpenWorkbook(DataFile("LibreOffice1904.xls"));
    EXPECT_EQ(dates.Sheet(1).RangeValue("A1:D1"), (TSheetValues{{ADate(45368), ADate(0.5), ADate(36526), ANumber(100)}}));
}

// A folder named like a workbook is refused as a folder, not as a file too large to read.
TEST_F(XlsWorkbookTest, AFolderIsRefusedAsAFolder)
{
    const std::string folder = Path("folder.xls");
    std::filesystem::create_directory(folder);
    try {
        FApp.OpenWorkbook(folder);
        ADD_FAILURE() << "read";
    } catch (const plat::Exception& error) {
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("\"" + folder + "\""));
        EXPECT_THAT(error.Message(), ::testing::HasSubstr("Is a directory"));
    }
}

}  // namespace
}  // namespace skelda::grid
