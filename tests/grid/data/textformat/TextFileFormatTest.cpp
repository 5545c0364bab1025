/*
 * Tests saving a grid to its text file format and loading it back through the fake grid's
 * Format.File. The first line of the file gives the column and row counts. "cw" lines then give
 * column widths, and each further line holds a column, a row and a text. The save range decides
 * which cells are written. The tests cover encodings, hidden lines, malformed input, the cell
 * hooks, notices and progress, and check that a failed load or save leaves the grid and the file
 * as they were.
 */
#include "grid/data/textformat/TTextFileFormat.h"

#include "platform/core/Exception.h"
#include "tests/grid/data/textformat/FakeTextFormatGrid.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeTextFormatGrid;
using testing::TGridError;

// A 5 x 4 grid with one fixed row and one fixed column, cell texts "c:r".
void MakeFixedGrid(FakeTextFormatGrid& Grid)
{
    // Fill makes 5 columns by 4 rows of "c:r" texts. With one fixed line on each axis, the range
    // without fixed cells is columns 1 to 4 and rows 1 to 3.
    Grid.Fill(5, 4);
    Grid.FixedC = 1;
    Grid.FixedR = 1;
}

TEST(TextFileFormat, WritesTheSaveRangeWithAbsoluteIndexes)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    MakeFixedGrid(Grid);
    Grid.FixedCells = false;
    // Each saved column gets its own "cw" line: 90 here, and the default 64 for the others.
    Grid.Widths[2] = 90;
    // With cell 2,2 empty, no line is written for it.
    Grid.Texts.erase({2, 2});
    Grid.Format.File.SaveToFile(File, false);

    // The header counts only the four saved columns and three saved rows, while the "cw" and cell
    // lines keep the grid's indexes, which start at 1.
    std::string Expected = "4,3\r\ncw 1,64\r\ncw 2,90\r\ncw 3,64\r\ncw 4,64\r\n";
    for (int R = 1; R < 4; ++R)
        for (int C = 1; C < 5; ++C)
            if (C != 2 || R != 2)
                Expected += std::to_string(C) + "," + std::to_string(R) + "," + std::to_string(C) + ":" +
                            std::to_string(R) + "\r\n";
    EXPECT_EQ(ReadBytes(File), Expected);

    FakeTextFormatGrid Loaded;
    Loaded.FixedC = 1;
    Loaded.FixedR = 1;
    Loaded.FixedCells = false;
    // Loading also leaves out the fixed row and column, so this corner text must survive.
    Loaded.Texts[{0, 0}] = "fixed corner stays";
    Loaded.Format.File.LoadFromFile(File);
    // Four loaded columns plus the one fixed column give 5, and three rows plus the fixed row give
    // 4.
    EXPECT_EQ(Loaded.ColCount(), 5);
    EXPECT_EQ(Loaded.RowCount(), 4);
    EXPECT_EQ(Loaded.Widths[2], 90);
    EXPECT_EQ(Loaded.At(0, 0), "fixed corner stays");
    // Column 0 and row 0 were never saved, so only cells with both indexes above 0 are compared.
    Grid.Texts.erase({0, 0});
    for (const auto& [Cell, Text] : Grid.Texts)
        if (Cell.first > 0 && Cell.second > 0) {
            EXPECT_EQ(Loaded.At(Cell.first, Cell.second), Text);
        }
}

TEST(TextFileFormat, WithFixedCellsSavesTheWholeGrid)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    MakeFixedGrid(Grid);
    Grid.Format.File.SaveToFile(File, false);
    // With fixed cells in the range, the header counts all 5 by 4, and column 0 and cell 0,0 are
    // written.
    EXPECT_TRUE(ReadBytes(File).starts_with("5,4\r\ncw 0,64\r\n"));
    EXPECT_NE(ReadBytes(File).find("\r\n0,0,0:0\r\n"), std::string::npos);
}

TEST(TextFileFormat, RoundTripsAnsiAndUnicodeFiles)
{
    const std::string Multi = "first\r\nsecond";
    struct Case {
        const char* Name;
        bool Unicode;
        std::string Beyond;  // what a character beyond Windows-1252 reads back as
    };
    for (const Case& C : {Case{"ANSI", false, "?"}, Case{"UTF-16", true, "\u0416"}}) {
        SCOPED_TRACE(C.Name);
        TempFolder Folder;
        const std::string File = Folder.File("grid.txt");
        FakeTextFormatGrid Grid;
        Grid.TotalCols = 3;
        Grid.Rows = 3;
        Grid.MultiLine = true;
        // A comma and quotes inside a text must not split the cell when it is read back.
        Grid.Texts[{0, 0}] = "\u00e9\u20ac,\"x\"";
        Grid.Texts[{1, 2}] = Multi;
        Grid.Texts[{2, 1}] = "\u0416";
        Grid.Format.File.SaveToFile(File, C.Unicode);
        // Only the Unicode save starts with the UTF-16 little-endian mark.
        EXPECT_EQ(ReadBytes(File).starts_with("\xFF\xFE"), C.Unicode);

        FakeTextFormatGrid Loaded;
        Loaded.MultiLine = true;
        Loaded.Format.File.LoadFromFile(File);
        EXPECT_EQ(Loaded.ColCount(), 3);
        EXPECT_EQ(Loaded.At(0, 0), "\u00e9\u20ac,\"x\"");
        EXPECT_EQ(Loaded.At(1, 2), Multi);
        EXPECT_EQ(Loaded.At(2, 1), C.Beyond);
        // Exactly three texts come back: the line break inside Multi must not produce a cell of
        // its own.
        EXPECT_EQ(Loaded.Texts.size(), 3u);
    }
}

TEST(TextFileFormat, HiddenColumnsAreWrittenOnlyWithSaveHiddenCells)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    Grid.Fill(4, 1);
    Grid.HiddenCols = {1};
    Grid.Widths[1] = 30;

    Grid.Format.File.SaveToFile(File, false);
    // Without SaveHiddenCells the hidden column drops out and the later columns are renumbered.
    // File column 1 therefore holds real column 2's text and width.
    EXPECT_EQ(ReadBytes(File), "3,1\r\ncw 0,64\r\ncw 1,64\r\ncw 2,64\r\n0,0,0:0\r\n1,0,2:0\r\n2,0,3:0\r\n");

    Grid.HiddenCells = true;
    Grid.Format.File.SaveToFile(File, false);
    // With SaveHiddenCells all four columns are written under their real indexes, and the hidden
    // column's width of 30 is kept.
    EXPECT_EQ(ReadBytes(File),
              "4,1\r\ncw 0,64\r\ncw 1,30\r\ncw 2,64\r\ncw 3,64\r\n0,0,0:0\r\n1,0,1:0\r\n2,0,2:0\r\n3,0,3:0\r\n");
}

// With SaveHiddenCells the rows, like the columns, are real rows: a hidden row's cells are
// written as stored (its mini-HTML treated as SaveCell treats it), without a notice or a hook,
// and come back into a grid that hides nothing as shown rows, and into one that hides the same
// rows as hidden ones, the texts they held before replaced or emptied.
TEST(TextFileFormat, HiddenRowsAreWrittenAndReadBackWithSaveHiddenCells)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    Grid.Fill(2, 3);
    Grid.HiddenRows = {1};
    Grid.HiddenTexts[{0, 1}] = "<B>h0</B>";
    Grid.WithHtml = false;
    Grid.OnSaveCell = [](int, int, std::string& Value) { Value += "."; };

    Grid.Format.File.SaveToFile(File, false);
    // Here the hidden row is skipped, and the three shown rows are written as rows 0 to 2, each
    // passed through OnSaveCell.
    EXPECT_EQ(ReadBytes(File), "2,3\r\ncw 0,64\r\ncw 1,64\r\n0,0,0:0.\r\n1,0,1:0.\r\n0,1,0:1.\r\n1,1,1:1.\r\n"
                               "0,2,0:2.\r\n1,2,1:2.\r\n");

    Grid.HiddenCells = true;
    Grid.Notices.clear();
    Grid.Format.File.SaveToFile(File, false);
    // The header grows to four rows and the shown rows after the hidden one move to rows 2 and 3.
    // The hidden row's empty cell 1,1 gets no line.
    EXPECT_EQ(ReadBytes(File), "2,4\r\ncw 0,64\r\ncw 1,64\r\n0,0,0:0.\r\n1,0,1:0.\r\n0,1,h0\r\n"
                               "0,2,0:1.\r\n1,2,1:1.\r\n0,3,0:2.\r\n1,3,1:2.\r\n");
    // Only the three shown rows get an "export next row" notice.
    EXPECT_EQ(Grid.Notices, (std::vector<std::string>{"export start 0", "export next row 0", "export next row 1",
                                                      "export next row 2", "export done -1"}));

    for (const bool HidesTheRow : {false, true}) {
        SCOPED_TRACE(HidesTheRow ? "the rows hidden" : "nothing hidden");
        FakeTextFormatGrid Loaded;
        Loaded.HiddenCells = true;
        if (HidesTheRow) {
            Loaded.Fill(2, 3, "old ");
            Loaded.HiddenRows = {1};
            Loaded.HiddenTexts[{0, 1}] = "old h0";
            Loaded.HiddenTexts[{1, 1}] = "old h1";
        }
        Loaded.Format.File.LoadFromFile(File);
        // Either way, the file's four rows fill four real rows.
        EXPECT_EQ(Loaded.TotalRowCount(), 4);
        using TTexts = std::map<std::pair<int, int>, std::string>;
        const TTexts Rows = {{{0, 0}, "0:0."}, {{1, 0}, "1:0."}, {{0, 1}, "0:1."},
                             {{1, 1}, "1:1."}, {{0, 2}, "0:2."}, {{1, 2}, "1:2."}};
        if (HidesTheRow) {
            EXPECT_EQ(Loaded.Texts, Rows);
            // The hidden row takes "h0" from the file, and its old cell 1,1, which the file lacks,
            // is emptied.
            EXPECT_EQ(Loaded.HiddenTexts, (TTexts{{{0, 1}, "h0"}}));
        } else {
            // With nothing hidden, file row 1 becomes shown row 1, and the later shown rows land
            // at 2 and 3.
            EXPECT_EQ(Loaded.Texts, (TTexts{{{0, 0}, "0:0."}, {{1, 0}, "1:0."}, {{0, 1}, "h0"}, {{0, 2}, "0:1."},
                                            {{1, 2}, "1:1."}, {{0, 3}, "0:2."}, {{1, 3}, "1:2."}}));
        }
    }
}

TEST(TextFileFormat, ABareLineFeedForgesNoCell)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    // The text's line feed is followed by what looks like a cell line.
    Grid.Texts[{0, 0}] = "a\n3,3,forged";
    Grid.Format.File.SaveToFile(File, false);
    FakeTextFormatGrid Loaded;
    Loaded.MultiLine = true;
    Loaded.Format.File.LoadFromFile(File);
    EXPECT_EQ(Loaded.At(0, 0), "a\n3,3,forged");
    // The whole text must stay in cell 0,0 instead of a second line being read as cell 3,3.
    EXPECT_EQ(Loaded.At(3, 3), "");
}

TEST(TextFileFormat, ABadFirstLineChangesNothing)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        bool FixedCells;
    };
    // Each case fails on the header alone: an empty file, negative or zero counts, no numbers, or
    // counts that are too large. FixedCells varies so that both range shapes meet the check.
    const Case Cases[] = {
        {"empty file", "", true},
        {"negative columns", "-1,3\r\n0,0,x\r\n", false},
        {"negative rows", "3,-1\r\n", false},
        {"no column", "0,2\r\n", true},
        {"no row", "2,0\r\n", true},
        {"no numbers", "abc\r\n0,0,x\r\n", true},
        {"beyond the column limit", "65536,1\r\n", false},
        {"beyond the row limit", "1,67108865\r\n", true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TempFolder Folder;
        const std::string File = Folder.File("bad.txt");
        WriteBytes(File, C.Bytes);
        FakeTextFormatGrid Grid;
    MakeFixedGrid(Grid);
        Grid.FixedCells = C.FixedCells;
        const auto Before = Grid.Texts;
        try {
            Grid.Format.File.LoadFromFile(File);
            ADD_FAILURE() << "loaded";
        } catch (const TGridError& E) {
            // Every bad header gives the same message, naming the file.
            EXPECT_EQ(E.what(), "File contains no data or corrupt file " + File);
        }
        // Counts, texts and notices are all as before, so the header is checked before anything in
        // the grid changes.
        EXPECT_EQ(Grid.ColCount(), 5);
        EXPECT_EQ(Grid.RowCount(), 4);
        EXPECT_EQ(Grid.Texts, Before);
        EXPECT_TRUE(Grid.Notices.empty());
    }
}

TEST(TextFileFormat, AMissingFileRaisesTheFileError)
{
    TempFolder Folder;
    FakeTextFormatGrid Grid;
    MakeFixedGrid(Grid);
    EXPECT_THROW(Grid.Format.File.LoadFromFile(Folder.File("none.txt")), plat::EFOpenError);
    // The file could not be opened, so all 20 texts of the 5 by 4 grid remain.
    EXPECT_EQ(Grid.Texts.size(), 20u);
}

TEST(TextFileFormat, LoadingEmptiesTheRangeAndSkipsWhatItCannotPlace)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    // The header gives 3 columns by 2 rows. Only "cw 0,40" applies: column 3 lies outside the
    // range, -1 and -5 are negative, and "cw 2" has no width. Among the cells, column 3 and row 2
    // fall outside, and negative or malformed lines are dropped. Only the first two commas split a
    // line, so "x,y" stays one text.
    WriteBytes(File,
               "3,2\r\n"
               "cw 0,40\r\ncw 3,50\r\ncw -1,50\r\ncw 1,-5\r\ncw 2\r\n"
               "2,1,kept\r\n"
               "0,0,a\r\n"       // after a later row: lines come in any order
               "3,0,outside\r\n"
               "0,2,below\r\n"
               "-1,0,negative\r\n"
               "0,-1,negative\r\n"
               "no commas\r\n"
               "1,one comma\r\n"
               "1,1,x,y\r\n");
    FakeTextFormatGrid Grid;
    Grid.Fill(5, 5, "old ");
    Grid.Widths[1] = 33;
    Grid.Format.File.LoadFromFile(File);
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.RowCount(), 2);
    EXPECT_EQ(Grid.Widths[0], 40);
    EXPECT_EQ(Grid.Widths[1], 33);
    // The skipped "cw 2" line leaves column 2 with no width entry at all.
    EXPECT_FALSE(Grid.Widths.contains(2));
    const std::map<std::pair<int, int>, std::string> Inside{{{0, 0}, "a"}, {{1, 1}, "x,y"}, {{2, 1}, "kept"}};
    for (int C = 0; C < 3; ++C)
        for (int R = 0; R < 2; ++R) {
            const auto It = Inside.find({C, R});
            // Every cell in the 3 by 2 range that the file does not give is emptied, losing its
            // old text.
            EXPECT_EQ(Grid.At(C, R), It == Inside.end() ? "" : It->second) << C << "," << R;
        }
    EXPECT_EQ(Grid.At(4, 4), "old 4:4");  // beyond the range loaded: the store keeps it
}

TEST(TextFileFormat, AnEmptyFirstLineKeepsTheCounts)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    WriteBytes(File, "\r\n1,1,b\r\n");
    FakeTextFormatGrid Grid;
    MakeFixedGrid(Grid);
    Grid.Format.File.LoadFromFile(File);
    EXPECT_EQ(Grid.ColCount(), 5);
    EXPECT_EQ(Grid.RowCount(), 4);
    // An empty header line leaves the counts alone, yet the loaded range is still emptied before
    // cell 1,1 is set.
    EXPECT_EQ(Grid.Texts, (std::map<std::pair<int, int>, std::string>{{{1, 1}, "b"}}));
}

TEST(TextFileFormat, CellsPassThroughTheGridsHooks)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    Grid.Fill(2, 1);
    Grid.SaveCellOverride = [](int ACol, int ARow, std::string& V) {
        // An empty value from the hook means no line for that cell, so only column 1 is written.
        V = ACol == 0 ? "" : "s" + std::to_string(ACol) + std::to_string(ARow);
    };
    Grid.Format.File.SaveToFile(File, false);
    EXPECT_EQ(ReadBytes(File), "2,1\r\ncw 0,64\r\ncw 1,64\r\n1,0,s10\r\n");

    FakeTextFormatGrid Loaded;
    std::vector<std::string> Calls;
    Loaded.LoadCellOverride = [&](int ACol, int ARow, const std::string& V) {
        Calls.push_back(std::to_string(ACol) + std::to_string(ARow) + V);
    };
    Loaded.Format.File.LoadFromFile(File);
    // The load hook receives column 1, row 0 and the value as stored in the file.
    EXPECT_EQ(Calls, std::vector<std::string>{"10s10"});
}

TEST(TextFileFormat, AHandlerThatRaisesLeavesTheOldFileWhole)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    Grid.Fill(2, 3);
    Grid.Format.File.SaveToFile(File, false);
    const std::string Saved = ReadBytes(File);

    Grid.OnSaveCell = [](int, int ARow, std::string&) {
        // The handler raises at the last row, after the earlier rows have been handled.
        if (ARow == 2)
            throw plat::Exception("handler failed");
    };
    EXPECT_THROW(Grid.Format.File.SaveToFile(File, true), plat::Exception);
    // The old file stays byte for byte, so the failed save never replaced it.
    EXPECT_EQ(ReadBytes(File), Saved);
}

TEST(TextFileFormat, TellsProgressFromTheRangeStartAndTheNotices)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    Grid.Fill(2, 10);
    // Three fixed rows outside the range leave rows 3 to 9 to export.
    Grid.FixedR = 3;
    Grid.FixedRowsFlag = false;
    Grid.FixedCells = false;
    Grid.Format.File.SaveToFile(File, false);
    // Rows 3 .. 9: seven rows, 0 to 100 in sixths, halves to even.
    EXPECT_EQ(Grid.Progress, (std::vector<short>{0, 17, 33, 50, 67, 83, 100}));
    // A start notice, one notice for each of the seven rows, and a done notice.
    ASSERT_EQ(Grid.Notices.size(), 9u);
    EXPECT_EQ(Grid.Notices.front(), "export start 3");
    EXPECT_EQ(Grid.Notices[1], "export next row 3");
    EXPECT_EQ(Grid.Notices.back(), "export done -1");

    FakeTextFormatGrid Loaded;
    Loaded.FixedR = 3;
    Loaded.FixedCells = false;
    Loaded.Format.File.LoadFromFile(File);
    EXPECT_EQ(Loaded.Progress, (std::vector<short>{0, 17, 33, 50, 67, 83, 100}));
    // Loading gives only a start and a done notice, with none per row.
    EXPECT_EQ(Loaded.Notices, (std::vector<std::string>{"import start -1", "import done -1"}));
    // Loading reports one changed rectangle over the whole grid and recalculates the footers once.
    EXPECT_EQ(Loaded.Changed, (std::vector<plat::TRect>{{0, 0, 2, 10}}));
    EXPECT_EQ(Loaded.FooterCalcs, 1);
}

TEST(TextFileFormat, ProgressFiresOnlyWhenThePercentageChanges)
{
    TempFolder Folder;
    const std::string File = Folder.File("grid.txt");
    FakeTextFormatGrid Grid;
    // 401 rows run from 0 % to 100 % in quarter steps, four rows to each whole percentage.
    // Progress therefore fires 101 times, once for each new value.
    Grid.Fill(1, 401);
    Grid.Format.File.SaveToFile(File, false);
    EXPECT_EQ(Grid.Progress.size(), 101u);
    EXPECT_EQ(Grid.Progress.back(), 100);
}

}  // namespace
}  // namespace skelda::grid
