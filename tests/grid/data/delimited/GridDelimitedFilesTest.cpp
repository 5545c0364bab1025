// The grid-side delimited, fixed-width and plain text files on a fake grid: what reaches the
// file, what comes back through LoadCell, how the grid is sized and what it is told.

#include "tests/grid/data/delimited/FakeDelimitedGrid.h"

#include "foundation/text/DelimitedLimits.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/core/TStream.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeDelimitedGrid;
using testing::TDelimitedGridError;
using Texts = std::vector<std::string>;

// Texts that try every rule of the format: a delimiter, quotes, an empty cell, a line break,
// characters beyond ASCII and the Java markers.
void MakeSampleGrid(FakeDelimitedGrid& Grid)
{
    Grid.Cols = 4;
    Grid.Rows = 3;
    Grid.SetRow(0, {"Call", "Band", "Note", "Power"});
    Grid.SetRow(1, {"a", "b,c", "", "say \"hi\""});
    Grid.SetRow(2, {"Zo\xC3\xAB;x", "two\r\nlines", "100%", "#1|2"});
}

TEST(GridCsvFile, WritesTheDefaultFormAsDocumented)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    FakeDelimitedGrid Grid;
    MakeSampleGrid(Grid);
    // Saved without Unicode: no byte-order mark and ANSI bytes. Fields holding the delimiter or
    // quotes are quoted with the quotes doubled, the empty cell becomes "" because QuoteEmpty
    // defaults to true, ë becomes one ANSI byte, and the cell's CR LF becomes character 11 inside
    // quotes.
    Grid.Files.Csv.SaveToCSV(File, false);

    EXPECT_EQ(ReadBytes(File), "Call,Band,Note,Power\r\n"
                               "a,\"b,c\",\"\",\"say \"\"hi\"\"\"\r\n"
                               "Zo\xEB;x,\"two\x0Blines\",100%,#1|2\r\n");
    // One esExportNextRow for each of the three saved rows, between start and done.
    EXPECT_EQ(Grid.Exports, (std::vector<TGridExportState>{esExportStart, esExportNextRow, esExportNextRow,
                                                           esExportNextRow, esExportDone}));
}

// One form of the file: the settings used for both saving and loading, and whether the save is
// Unicode; OemConvert defaults to false, so most cases leave it out.
struct TRoundTrip {
    const char* Name;
    char Delimiter;
    bool JavaCSV;
    bool AlwaysQuotes;
    bool QuoteEmptyCells;
    bool Unicode;
    bool OemConvert = false;
};

TEST(GridCsvFile, ReadsBackWhatItWroteInEachForm)
{
    const TRoundTrip Cases[] = {
        {"default", 0, false, false, true, false},  {"unicode", 0, false, false, true, true},
        {"java", 0, true, false, true, false},      {"always quotes", 0, false, true, true, true},
        {"semicolon", ';', false, false, false, false}, {"tab", '\t', true, true, false, true},
        {"oem", 0, false, false, true, false, true},
        {"oem with a delimiter beyond ASCII", '\xE9', false, false, true, false, true},
    };
    for (const TRoundTrip& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.csv");
        FakeDelimitedGrid Grid;
        MakeSampleGrid(Grid);
        Grid.Delim = Case.Delimiter;
        Grid.Java = Case.JavaCSV;
        Grid.Always = Case.AlwaysQuotes;
        Grid.QuoteEmpty = Case.QuoteEmptyCells;
        Grid.Oem = Case.OemConvert;
        Grid.Files.Csv.SaveToCSV(File, Case.Unicode);
        // A Unicode save starts with the UTF-8 byte-order mark and an ANSI save never does.
        EXPECT_EQ(ReadBytes(File).starts_with("\xEF\xBB\xBF"), Case.Unicode);
        if (Case.OemConvert) {
            EXPECT_NE(ReadBytes(File).find("Zo\x89;x"), std::string::npos) << "\"\xC3\xAB\" in code page 437";
        }

        // The loading grid starts at one cell and shares the delimiter, Java and OEM settings,
        // with the quoting settings left at their defaults; the load must still read every form
        // back and grow the grid to 4 by 3.
        FakeDelimitedGrid Loaded;
        Loaded.Delim = Case.Delimiter;
        Loaded.Java = Case.JavaCSV;
        Loaded.Oem = Case.OemConvert;
        Loaded.Cols = 1;
        Loaded.Rows = 1;
        Loaded.Files.Csv.LoadFromCSV(File, 0);
        EXPECT_EQ(Loaded.Cols, 4);
        EXPECT_EQ(Loaded.Rows, 3);
        for (int R = 0; R < 3; ++R)
            EXPECT_EQ(Loaded.Row(R), Grid.Row(R)) << "row " << R;
        // Loading leaves the host's Delimiter setting as it was.
        EXPECT_EQ(Loaded.Delim, Case.Delimiter);
    }
}

// The Delimiter is a character of the ANSI code page: "€", "…" and "•" (0x80, 0x85, 0x95) are
// written as those bytes in an ANSI file and as their characters in a UTF-8 one, and read back.
TEST(GridCsvFile, ADelimiterIsACharacterOfTheAnsiCodePage)
{
    const struct {
        char Delimiter;
        std::string Utf8;
    } Cases[] = {{'\x80', "\xE2\x82\xAC"}, {'\x85', "\xE2\x80\xA6"}, {'\x95', "\xE2\x80\xA2"}};
    for (const auto& Case : Cases) {
        for (const bool Unicode : {false, true}) {
            SCOPED_TRACE(Case.Utf8 + (Unicode ? " in UTF-8" : " in ANSI"));
            TempFolder Folder;
            const std::string File = Folder.File("grid.csv");
            FakeDelimitedGrid Grid;
            Grid.Cols = 2;
            Grid.Rows = 1;
            Grid.SetRow(0, {"a", "b"});
            Grid.Delim = Case.Delimiter;
            Grid.Files.Csv.SaveToCSV(File, Unicode);
            // In ANSI the delimiter is its own single byte; in UTF-8 the mark comes first, then
            // the delimiter's UTF-8 form, such as E2 82 AC for 0x80.
            EXPECT_EQ(ReadBytes(File), Unicode ? "\xEF\xBB\xBF" "a" + Case.Utf8 + "b\r\n"
                                               : "a" + std::string(1, Case.Delimiter) + "b\r\n");

            FakeDelimitedGrid Loaded;
            // Fill gives a grid of the given columns and rows, each cell holding "column:row", as
            // the expectations below show.
            Loaded.Fill(1, 1);
            Loaded.Delim = Case.Delimiter;
            Loaded.Files.Csv.LoadFromCSV(File, 0);
            EXPECT_EQ(Loaded.Row(0), (Texts{"a", "b"}));
        }
    }
}

// Texts that hold other detection candidates more often than the "," written between them read
// back with default settings on both sides: where detection reads (the first two records) they
// are quoted, below it they stand as they are.
TEST(GridCsvFile, ReadsBackItsOwnDefaultFileWhateverTheCellsHold)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    FakeDelimitedGrid Grid;
    Grid.Cols = 3;
    Grid.Rows = 3;
    Grid.SetRow(0, {"a;b;c;d", "e|f|g|h", "x"});
    Grid.SetRow(1, {"1;2;3;4\t5", "5,6,7,8", "-9-8+7&6"});
    Grid.SetRow(2, {"#@*", ";|\t,", ""});
    Grid.Files.Csv.SaveToCSV(File, false);

    // In the first two records each cell holding a candidate character is quoted, -9-8+7&6
    // included; in the third, #@* stands bare, only the cell holding the comma is quoted, and the
    // empty cell is "".
    EXPECT_EQ(ReadBytes(File), "\"a;b;c;d\",\"e|f|g|h\",x\r\n"
                               "\"1;2;3;4\t5\",\"5,6,7,8\",\"-9-8+7&6\"\r\n"
                               "#@*,\";|\t,\",\"\"\r\n");

    FakeDelimitedGrid Loaded;
    Loaded.Fill(1, 1);
    // Default settings on the loading side too, so detection must settle on the comma.
    Loaded.Files.Csv.LoadFromCSV(File, 0);
    ASSERT_EQ(Loaded.Rows, Grid.Rows);
    for (int R = 0; R < Grid.Rows; ++R)
        EXPECT_EQ(Loaded.Row(R), Grid.Row(R)) << "row " << R;
}

// Appended rows are among the records detection reads when the file holds fewer than two.
TEST(GridCsvFile, AppendsWhatDetectionReadsBack)
{
    // The appended rows within the file's first two records are quoted as a fresh file's would be:
    // both of the first two after an empty file, only the first after one record, none after two.
    const struct {
        const char* Name;
        std::string Existing;
        std::string Appended;
    } Cases[] = {
        {"an empty file", "", "\"2024-01-05\",\"-12\"\r\n\"a;b\",\"+3\"\r\n2024-01-07,-14\r\n"},
        {"one record", "Date,Value", "\"2024-01-05\",\"-12\"\r\na;b,+3\r\n2024-01-07,-14\r\n"},
        {"two records", "Date,Value\r\n2024-01-04,-11\r\n", "2024-01-05,-12\r\na;b,+3\r\n2024-01-07,-14\r\n"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.csv");
        WriteBytes(File, Case.Existing);
        FakeDelimitedGrid Grid;
        Grid.Cols = 2;
        Grid.Rows = 3;
        Grid.SetRow(0, {"2024-01-05", "-12"});
        Grid.SetRow(1, {"a;b", "+3"});
        Grid.SetRow(2, {"2024-01-07", "-14"});
        Grid.Files.Csv.AppendToCSV(File, false);
        const std::string Bytes = ReadBytes(File);
        // Only the tail is compared; the appended rows must follow the existing bytes, with a
        // break added after the one-record file's unterminated line.
        ASSERT_TRUE(Bytes.ends_with(Case.Appended)) << Bytes;

        FakeDelimitedGrid Loaded;
        Loaded.Fill(1, 1);
        Loaded.Files.Csv.LoadFromCSV(File, 0);
        EXPECT_EQ(Loaded.Cols, 2);
        for (int R = 0; R < 3; ++R)
            EXPECT_EQ(Loaded.Row(Loaded.Rows - 3 + R), Grid.Row(R)) << "row " << R;
    }
}

TEST(GridCsvFile, SizesOnceStoresEveryFieldAndEmptiesTheRestOfARow)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    // Three records split by semicolons, of three, two and two empty fields.
    WriteBytes(File, "x;y;z\r\n1;2\r\n;\r\n");
    FakeDelimitedGrid Grid;
    Grid.Fill(4, 10);
    // One of the ten rows is a footer; it is kept below the rows read.
    Grid.Footers = 1;
    Grid.Files.Csv.LoadFromCSV(File, 0);

    // Four columns already cover three fields, so the columns are never resized; the rows are set
    // once, to the three read plus the footer.
    EXPECT_EQ(Grid.ColCountSets, 0);
    EXPECT_EQ(Grid.RowCountSets, 1);
    EXPECT_EQ(Grid.Rows, 4) << "three rows read and the footer";
    // Cells past a record's last field, column 3 included, are emptied rather than left with their
    // old "column:row" texts.
    EXPECT_EQ(Grid.Row(0), (Texts{"x", "y", "z", ""}));
    EXPECT_EQ(Grid.Row(1), (Texts{"1", "2", "", ""}));
    EXPECT_EQ(Grid.Row(2), (Texts{"", "", "", ""}));
    EXPECT_EQ(Grid.Delim, 0) << "the detected delimiter is for the one read";
    EXPECT_EQ(Grid.Imports, (std::vector<TGridImportState>{isImportStart, isImportDone}));
    ASSERT_EQ(Grid.Changed.size(), 1u);
    EXPECT_EQ(Grid.Changed[0], (plat::TRect{0, 0, 4, 4}));
    // Footer columns are computed once, after the load.
    EXPECT_EQ(Grid.FooterCalcs, 1);
}

TEST(GridCsvFile, GrowsColumnsAndStartsAtTheSaveRange)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    WriteBytes(File, "a|b|c\r\n");
    FakeDelimitedGrid Grid;
    // One fixed column and one fixed row with FixedCells false put the save range at (1,1): the
    // three fields go to columns 1 to 3, so Cols grows from 2 to 4, and the fixed row plus the one
    // record read leave two rows.
    Grid.Fill(2, 3);
    Grid.Fixed.X = 1;
    Grid.Fixed.Y = 1;
    Grid.FixedCells = false;
    Grid.Files.Csv.LoadFromCSV(File, 0);

    EXPECT_EQ(Grid.Cols, 4);
    EXPECT_EQ(Grid.Rows, 2);
    EXPECT_EQ(Grid.Row(0), (Texts{"0:0", "1:0", "", ""}));
    EXPECT_EQ(Grid.Row(1), (Texts{"0:1", "a", "b", "c"}));
}

TEST(GridCsvFile, MaxRowsAndTheHeaderLine)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    WriteBytes(File, "head\r\none\r\ntwo\r\nthree\r\n");
    for (const bool FirstRow : {true, false}) {
        SCOPED_TRACE(FirstRow);
        FakeDelimitedGrid Grid;
        Grid.Fill(1, 1);
        Grid.FirstRow = FirstRow;
        // A row limit of 2 caps the grid at two rows; with FirstRow false the header line is
        // skipped, so one and two are read.
        Grid.Files.Csv.LoadFromCSV(File, 2);
        EXPECT_EQ(Grid.Rows, 2);
        EXPECT_EQ(Grid.Row(0), Texts{FirstRow ? "head" : "one"});
        EXPECT_EQ(Grid.Row(1), Texts{FirstRow ? "one" : "two"});
    }
}

// Without LoadFirstRow a file of its header alone is read like any other: the grid keeps the rows
// above the save range and its footers, and no data rows.
TEST(GridCsvFile, AHeaderAloneLeavesNoDataRows)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    WriteBytes(File, "Call,Band\r\n");
    FakeDelimitedGrid Grid;
    // Six rows shrink to the fixed row and the footer, since the header is skipped and no data row
    // is left.
    Grid.Fill(2, 6);
    Grid.Fixed.Y = 1;
    Grid.FixedCells = false;
    Grid.Footers = 1;
    Grid.FirstRow = false;
    Grid.Files.Csv.LoadFromCSV(File, 0);
    EXPECT_EQ(Grid.Rows, 2) << "the fixed row and the footer";
    EXPECT_EQ(Grid.Row(0), (Texts{"0:0", "1:0"}));
    ASSERT_EQ(Grid.Changed.size(), 1u);
}

TEST(GridCsvFile, AnEmptyFileLeavesTheGridAsItWas)
{
    TempFolder Folder;
    const std::string File = Folder.File("empty.csv");
    WriteBytes(File, "");
    FakeDelimitedGrid Grid;
    Grid.Fill(3, 3);
    const auto Before = Grid.Texts;
    try {
        // An empty file raises plat::Exception with "File is empty" before anything is stored or
        // resized; a missing file raises EFOpenError instead.
        Grid.Files.Csv.LoadFromCSV(File, 0);
        FAIL() << "no error";
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "File is empty");
    }
    EXPECT_EQ(Grid.Texts, Before);
    EXPECT_EQ(Grid.RowCountSets + Grid.ColCountSets, 0);
    EXPECT_THROW(Grid.Files.Csv.LoadFromCSV(Folder.File("missing.csv"), 0), plat::EFOpenError);
}

TEST(GridCsvFile, InsertPutsTheRowsAboveTheFooterRows)
{
    TempFolder Folder;
    const std::string File = Folder.File("more.csv");
    WriteBytes(File, "n1,n2\r\nm1,m2\r\n");
    // Once with a floating footer, where the fake swaps the old last row 3 with the new last row
    // 5, and once with one footer row: either way the inserted rows sit between row 2 and the sum
    // row.
    for (const bool Floating : {true, false}) {
        SCOPED_TRACE(Floating);
        FakeDelimitedGrid Grid;
        Grid.Fill(2, 4);
        Grid.FooterShown = Floating;
        Grid.Footers = Floating ? 0 : 1;
        Grid.SetRow(3, {"sum", "total"});
        Grid.Files.Csv.InsertFromCSV(File, 0);

        EXPECT_EQ(Grid.Rows, 6);
        EXPECT_EQ(Grid.Row(2), (Texts{"0:2", "1:2"}));
        EXPECT_EQ(Grid.Row(3), (Texts{"n1", "n2"}));
        EXPECT_EQ(Grid.Row(4), (Texts{"m1", "m2"}));
        EXPECT_EQ(Grid.Row(5), (Texts{"sum", "total"}));
    }
    FakeDelimitedGrid Plain;
    Plain.Fill(2, 2);
    // With 1 as the second argument only the first record, n1,n2, is inserted, after the grid's
    // two rows.
    Plain.Files.Csv.InsertFromCSV(File, 1);
    EXPECT_EQ(Plain.Rows, 3);
    EXPECT_EQ(Plain.Row(2), (Texts{"n1", "n2"}));
}

TEST(GridCsvFile, ProgressRisesToAHundredWithoutRepeats)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    FakeDelimitedGrid Grid;
    // 300 rows give several progress reports; for the save and the reload alike the percents must
    // rise with no repeats and end at 100.
    Grid.Fill(2, 300);
    Grid.Files.Csv.SaveToCSV(File, false);
    FakeDelimitedGrid Loaded;
    Loaded.Fill(1, 1);
    Loaded.Files.Csv.LoadFromCSV(File, 0);
    for (const std::vector<short>* Told : {&Grid.Progress, &Loaded.Progress}) {
        ASSERT_FALSE(Told->empty());
        EXPECT_TRUE(std::is_sorted(Told->begin(), Told->end()));
        EXPECT_EQ(std::adjacent_find(Told->begin(), Told->end()), Told->end());
        EXPECT_GE(Told->front(), 0);
        EXPECT_EQ(Told->back(), 100);
    }
}

TEST(GridCsvFile, AHandlerThatRaisesLeavesTheOldFile)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    WriteBytes(File, "old\r\n");
    FakeDelimitedGrid Grid;
    Grid.Fill(3, 3);
    // The handler throws at cell (1,2), in the middle of the save; neither SaveToCSV nor
    // AppendToCSV may have changed the file.
    Grid.OnSave = [](int ACol, int ARow) {
        if (ACol == 1 && ARow == 2)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(Grid.Files.Csv.SaveToCSV(File, false), std::runtime_error);
    EXPECT_THROW(Grid.Files.Csv.AppendToCSV(File, false), std::runtime_error);
    EXPECT_EQ(ReadBytes(File), "old\r\n");
}

// A file of several megabytes is written in pieces: each piece converted on its own, and a handler
// that raises after the first pieces went out still leaves the old file.
TEST(GridCsvFile, WritesALargeFileInPiecesThatReadBackWhole)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    FakeDelimitedGrid Grid;
    Grid.Cols = 2;
    Grid.Rows = 3000;
    for (int R = 0; R < Grid.Rows; ++R)
        Grid.SetRow(R, {std::string(600, 'a') + "\xC3\xA9" + std::to_string(R), "x\r\ny"});
    for (const bool Unicode : {false, true}) {
        Grid.Files.Csv.SaveToCSV(File, Unicode);
        FakeDelimitedGrid Loaded;
        Loaded.Files.Csv.LoadFromCSV(File, 0);
        ASSERT_EQ(Loaded.Rows, Grid.Rows) << Unicode;
        EXPECT_EQ(Loaded.Row(0), Grid.Row(0)) << Unicode;
        EXPECT_EQ(Loaded.Row(2999), Grid.Row(2999)) << Unicode;
    }
    const std::string Before = ReadBytes(File);
    // Failing at row 2900, near the end, means most of the file was already produced when the
    // handler throws.
    Grid.OnSave = [](int, int ARow) {
        if (ARow == 2900)
            throw std::runtime_error("stop");
    };
    EXPECT_THROW(Grid.Files.Csv.SaveToCSV(File, false), std::runtime_error);
    EXPECT_EQ(ReadBytes(File), Before);
}

TEST(GridCsvFile, AppendsAfterTheLinesOfTheFile)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    // A UTF-8 mark and no final line break: the append writes CR LF before its row and leaves é in
    // UTF-8 though Unicode is false.
    WriteBytes(File, "\xEF\xBB\xBFold\xC3\xA9");
    FakeDelimitedGrid Grid;
    Grid.Fill(2, 1);
    Grid.Files.Csv.AppendToCSV(File, false);
    EXPECT_EQ(ReadBytes(File), "\xEF\xBB\xBFold\xC3\xA9\r\n0:0,1:0\r\n");
    // A missing file is not created by an append; it raises EFOpenError.
    EXPECT_THROW(Grid.Files.Csv.AppendToCSV(Folder.File("missing.csv"), false), plat::EFOpenError);
}

// Lines appended without Unicode are written in the file's own encoding, so that its characters
// that ANSI lacks stay as they were.
TEST(GridDelimitedFiles, AnAnsiAppendKeepsTheEncodingOfTheFile)
{
    const struct {
        const char* Name;
        std::string Before;
        std::string Csv;
        std::string Plain;
    } Cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF\xCE\xA9\r\n", "\xEF\xBB\xBF\xCE\xA9\r\n0:0,1:0\r\n",
         "\xEF\xBB\xBF\xCE\xA9\r\n0:0 1:0 \r\n"},
        {"UTF-8 without a mark", "\xCE\xA9\r\n", "\xCE\xA9\r\n0:0,1:0\r\n", "\xCE\xA9\r\n0:0 1:0 \r\n"},
        {"UTF-16", std::string("\xFF\xFE\xA9\x03\r\0\n\0", 8),
         std::string("\xFF\xFE\xA9\x03\r\0\n\0" "0\0:\0" "0\0,\0" "1\0:\0" "0\0\r\0\n\0", 26),
         std::string("\xFF\xFE\xA9\x03\r\0\n\0" "0\0:\0" "0\0 \0" "1\0:\0" "0\0 \0\r\0\n\0", 28)},
        {"ANSI", "\xE9\r\n", "\xE9\r\n0:0,1:0\r\n", "\xE9\r\n0:0 1:0 \r\n"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.txt");
        FakeDelimitedGrid Grid;
        Grid.Fill(2, 1);
        // Each form appends to a fresh copy of Before, so the plain append doesn't stack on the
        // CSV one.
        WriteBytes(File, Case.Before);
        Grid.Files.Csv.AppendToCSV(File, false);
        EXPECT_EQ(ReadBytes(File), Case.Csv);
        WriteBytes(File, Case.Before);
        Grid.Files.Plain.AppendToASCII(File, false);
        EXPECT_EQ(ReadBytes(File), Case.Plain);
    }
}

// Without a byte-order mark, bytes that are valid UTF-8 (a spreadsheet's export) read as UTF-8 and
// other bytes as ANSI; with OemConvert the bytes are the OEM code page whatever they look like.
TEST(GridCsvFile, ReadsUnmarkedUtf8AsUtf8)
{
    const struct {
        const char* Name;
        std::string Bytes;
        bool Oem;
        Texts Cells;
    } Cases[] = {
        {"UTF-8", "JA1\xC3\x9C\xC3\x96,x\r\n", false, {"JA1\xC3\x9C\xC3\x96", "x"}},
        {"ANSI", "JA1\xDC\xD6,x\r\n", false, {"JA1\xC3\x9C\xC3\x96", "x"}},
        {"OEM bytes that would be UTF-8", "\xC3\x9C,x\r\n", true, {"\xE2\x94\x9C\xC2\xA3", "x"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.csv");
        WriteBytes(File, Case.Bytes);
        FakeDelimitedGrid Grid;
        Grid.Fill(1, 1);
        Grid.Oem = Case.Oem;
        Grid.Files.Csv.LoadFromCSV(File, 0);
        EXPECT_EQ(Grid.Row(0), Case.Cells);
        plat::TFileStream Stream(File, plat::fmOpenRead);
        // The same bytes through LoadFromCSVStream must give the same cells.
        Grid.Files.Csv.LoadFromCSVStream(Stream, 0);
        EXPECT_EQ(Grid.Row(0), Case.Cells) << "from a stream";
    }
}

TEST(GridCsvFile, ReadsUtf16ByItsMarkAndFromAStream)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.csv");
    // The FF FE mark, then a, comma and é as UTF-16 little-endian: 8 bytes.
    WriteBytes(File, std::string("\xFF\xFE" "a\0,\0\xE9\0", 8));
    FakeDelimitedGrid Grid;
    Grid.Fill(1, 1);
    Grid.Files.Csv.LoadFromCSV(File, 0);
    EXPECT_EQ(Grid.Row(0), (Texts{"a", "\xC3\xA9"}));

    WriteBytes(File, "skip;x;y\r\n");
    plat::TFileStream Stream(File, plat::fmOpenRead);
    // "skip;" is 5 bytes, so the read starts at x;y: the load begins at the stream's current
    // position.
    Stream.Seek(5, plat::soBeginning);
    Grid.Files.Csv.LoadFromCSVStream(Stream, 0);
    EXPECT_EQ(Grid.Row(0), (Texts{"x", "y"}));
}

TEST(GridFixedWidthFile, CompletesTheWidthsAndReadsThemBack)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeDelimitedGrid Grid;
    Grid.Cols = 3;
    Grid.Rows = 2;
    Grid.SetRow(0, {"abc", "d", "long text"});
    Grid.SetRow(1, {"x", "", "y"});
    // One width given for three columns; SaveToFixed adds the rest, each one more than the
    // column's longest text: d gives 2, and long text (9 characters) gives 10.
    TIntList Widths(0, 0);
    Widths.Add(2);
    Grid.Files.Fixed.SaveToFixed(File, Widths);
    ASSERT_EQ(Widths.Count(), 3);
    EXPECT_EQ(Widths.GetValue(1), 2);
    EXPECT_EQ(Widths.GetValue(2), 10);
    EXPECT_EQ(ReadBytes(File), "abd long text \r\nx   y         \r\n");

    FakeDelimitedGrid Loaded;
    Loaded.Fill(1, 1);
    TIntList Positions(0, 0);
    // Sorted to 1, 3, 5, 15: columns of characters 1 to 2, 3 to 4 and 5 to 14, the widths 2, 2 and
    // 10 written above.
    for (const int P : {5, 1, 3, 15})
        Positions.Add(P);
    Loaded.Files.Fixed.LoadFromFixed(File, Positions, true, -1);
    EXPECT_EQ(Loaded.Cols, 3);
    EXPECT_EQ(Loaded.Rows, 2);
    EXPECT_EQ(Loaded.Row(0), (Texts{"ab", "d", "long text"}));
    EXPECT_EQ(Loaded.Row(1), (Texts{"x", "", "y"}));
}

TEST(GridFixedWidthFile, ReadsTheDocumentedLineAndRefusesWhatItCannotRead)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    WriteBytes(File, "abcd efghij\r\nsecond line\r\n");
    FakeDelimitedGrid Grid;
    Grid.Fill(1, 1);
    TIntList Positions(0, 0);
    for (const int P : {1, 6, 11})
        Positions.Add(P);
    // A row limit of 1 reads the first line alone.
    Grid.Files.Fixed.LoadFromFixed(File, Positions, true, 1);
    EXPECT_EQ(Grid.Cols, 2);
    EXPECT_EQ(Grid.Rows, 1);
    EXPECT_EQ(Grid.Row(0), (Texts{"abcd", "efghi"}));

    TIntList One(0, 0);
    One.Add(1);
    // A single position is no column; the reader raises EDelimitedTextError itself.
    EXPECT_THROW(Grid.Files.Fixed.LoadFromFixed(File, One, true, -1), EDelimitedTextError);
    const std::string Missing = Folder.File("missing.txt");
    try {
        // A missing file is reported through RaiseGridError, so it arrives as the fake's
        // TDelimitedGridError carrying the grid's message.
        Grid.Files.Fixed.LoadFromFixed(Missing, Positions, true, -1);
        FAIL() << "no error";
    } catch (const TDelimitedGridError& E) {
        EXPECT_EQ(std::string(E.what()), "File " + Missing + " not found");
    }
    const std::string NoFolder = Folder.File("none/grid.txt");
    TIntList Widths(0, 0);
    try {
        // A path inside a folder that doesn't exist cannot be created; this too arrives through
        // RaiseGridError.
        Grid.Files.Fixed.SaveToFixed(NoFolder, Widths);
        FAIL() << "no error";
    } catch (const TDelimitedGridError& E) {
        EXPECT_EQ(std::string(E.what()), "Cannot Create file " + NoFolder);
    }
}

TEST(GridPlainTextFile, AlignsColumnsAndPutsFurtherLinesUnderTheirColumn)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeDelimitedGrid Grid;
    Grid.Cols = 3;
    Grid.Rows = 3;
    Grid.Fixed.Y = 1;
    Grid.MultiLine = true;
    // With one fixed row, multi-line cells and column 1 right-justified, each column is padded to
    // its widest line with a space after it, kHz lines up on the right, and a cell's second line
    // goes on a line of its own, under its column.
    Grid.Alignments[1] = plat::taRightJustify;
    Grid.SetRow(0, {"Call", "kHz", "Note"});
    Grid.SetRow(1, {"DL1AB", "14074", "first\r\nsecond"});
    Grid.SetRow(2, {"K1", "7", "x"});
    Grid.Files.Plain.SaveToASCII(File, false);
    EXPECT_EQ(ReadBytes(File), "Call    kHz Note   \r\n"
                               "DL1AB 14074 first  \r\n"
                               "            second\r\n"
                               "K1        7 x      \r\n");

    Grid.FixedCells = false;
    // With FixedCells false only rows 1 and 2 are appended; the Unicode append rewrites the whole
    // file as UTF-16 with its mark.
    Grid.Files.Plain.AppendToASCII(File, true);
    const std::string Bytes = ReadBytes(File);
    EXPECT_TRUE(Bytes.starts_with(std::string("\xFF\xFE" "C\0", 4)));
    // The four lines again, then the three of the rows below the fixed row.
    EXPECT_EQ(Bytes.size(), 2 + 2 * (83 + 62));
}

}  // namespace
}  // namespace skelda::grid
