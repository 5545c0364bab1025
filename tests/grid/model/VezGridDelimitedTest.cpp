// CSV, fixed-width and plain text files on a real grid: round trips in each form, delimiter
// detection, the header line and row limits, rows inserted above a floating footer, hidden
// columns, errors, and sample files of a small log for a person to look at.

#include "ContactLogGrid.h"
#include "VezGridTesting.h"

#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/testing/Artifacts.h"
#include "tests/platform/core/TempFiles.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// On the contact log of ContactLogGrid.h.
class VezGridDelimitedTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        FillContactLog(*grid, "strong, \"clean\"", "QRP");
    }
    Texts Row(TVezEzuzorEvad& Grid, int ARow) const { return RowTexts(Grid, ARow); }
    void ExpectSameCells(TVezEzuzorEvad& Other)
    {
        ASSERT_EQ(Other.GetColCount(), grid->GetColCount());
        ASSERT_EQ(Other.GetRowCount(), grid->GetRowCount());
        for (int R = 0; R < grid->GetRowCount(); ++R)
            EXPECT_EQ(Row(Other, R), Row(*grid, R)) << "row " << R;
    }
    // A grid narrower than the files read, which add their columns.
    TVezEzuzorEvad* NewGrid()
    {
        auto* Other = new TProbeGrid(form);
        Other->SetColCount(2);
        return Other;
    }

    TempFolder folder;
};

TEST_F(VezGridDelimitedTest, CsvRoundTripsInEachForm)
{
    struct TCase {
        const char* Name;
        char Delimiter;
        bool JavaCSV;
        bool AlwaysQuotes;
        bool Unicode;
    };
    const TCase Cases[] = {{"default", 0, false, false, false},
                           {"unicode", 0, false, false, true},
                           {"java", 0, true, false, false},
                           {"always quoted, semicolon", ';', false, true, true}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string File = folder.File("log.csv");
        grid->SetDelimiter(Case.Delimiter);
        grid->SetJavaCSV(Case.JavaCSV);
        grid->SetAlwaysQuotes(Case.AlwaysQuotes);
        grid->SaveToCSV(File, Case.Unicode);

        TVezEzuzorEvad* Loaded = NewGrid();
        Loaded->SetDelimiter(Case.Delimiter);
        Loaded->SetJavaCSV(Case.JavaCSV);
        Loaded->LoadFromCSV(File, 0);
        ExpectSameCells(*Loaded);
        EXPECT_EQ(Loaded->GetDelimiter(), Case.Delimiter);
    }
}

TEST_F(VezGridDelimitedTest, DetectsTheDelimiterAndKeepsTheSettingUnset)
{
    const std::string File = folder.File("log.csv");
    WriteBytes(File, "x;y;z\r\n1;2;3\r\n");
    grid->LoadFromCSV(File, 0);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(Row(*grid, 0), (Texts{"x", "y", "z", ""}));
    EXPECT_EQ(Row(*grid, 1), (Texts{"1", "2", "3", ""}));
    EXPECT_EQ(grid->GetDelimiter(), 0);

    WriteBytes(File, "a|b|c|d|e\r\n");
    grid->LoadFromCSV(File, 0);
    EXPECT_EQ(grid->GetColCount(), 5);
    EXPECT_EQ(Row(*grid, 0), (Texts{"a", "b", "c", "d", "e"}));
}

TEST_F(VezGridDelimitedTest, MaxRowsAndLoadFirstRow)
{
    const std::string File = folder.File("log.csv");
    WriteBytes(File, "Call,kHz\r\nDL1AB,14074\r\nK1ABC,7074\r\nJA1XYZ,21074\r\n");
    grid->LoadFromCSV(File, 2);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetCells(0, 1), "DL1AB");
    grid->SetLoadFirstRow(false);
    grid->LoadFromCSV(File, 2);
    EXPECT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(Row(*grid, 0), (Texts{"DL1AB", "14074", "", ""}));
    EXPECT_EQ(Row(*grid, 1), (Texts{"K1ABC", "7074", "", ""}));
}

// Each field reaches OnLoadCell as the file has it, and the cell keeps whatever the handler
// leaves, also an emptied or a filled empty field; fields the file lacks stay empty.
TEST_F(VezGridDelimitedTest, CellsKeepWhatOnLoadCellLeaves)
{
    struct TCase {
        const char* Name;
        std::function<void(int ACol, std::string& Value)> Change;
        Texts Row0;
        Texts Row1;
    };
    const TCase Cases[] = {
        {"unchanged", [](int, std::string&) {}, {"DL1AB", "14074", "", "QRP"}, {"K1ABC", "7074", "", ""}},
        {"wrapped", [](int, std::string& V) { V = "<" + V + ">"; },
         {"<DL1AB>", "<14074>", "<>", "<QRP>"}, {"<K1ABC>", "<7074>", "", ""}},
        {"first column emptied", [](int C, std::string& V) { if (C == 0) V.clear(); },
         {"", "14074", "", "QRP"}, {"", "7074", "", ""}},
    };
    const std::string File = folder.File("log.csv");
    WriteBytes(File, "DL1AB,14074,,QRP\r\nK1ABC,7074\r\n");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FillContactLog(*grid, "strong", "QRP");
        Texts Seen;
        grid->OnLoadCell = [&](plat::TObject*, int ACol, int ARow, std::string& Value) {
            Seen.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + "=" + Value);
            Case.Change(ACol, Value);
        };
        grid->LoadFromCSV(File, 0);
        EXPECT_EQ(Seen, (Texts{"0,0=DL1AB", "1,0=14074", "2,0=", "3,0=QRP", "0,1=K1ABC", "1,1=7074"}));
        EXPECT_EQ(grid->GetRowCount(), 2);
        EXPECT_EQ(Row(*grid, 0), Case.Row0);
        EXPECT_EQ(Row(*grid, 1), Case.Row1);
    }
}

TEST_F(VezGridDelimitedTest, InsertFromCsvPutsTheRowsAboveAFloatingFooter)
{
    const std::string File = folder.File("more.csv");
    WriteBytes(File, "4,W1AW,3573\r\n5,VK2XY,10136\r\n");
    grid->SetRowCount(5);
    grid->SetCells(2, 4, "sum");
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    grid->InsertFromCSV(File, 0);
    EXPECT_EQ(grid->GetRowCount(), 7);
    EXPECT_EQ(grid->GetCells(1, 3), "JA1\xC3\x9C");
    EXPECT_EQ(Row(*grid, 4), (Texts{"4", "W1AW", "3573", ""}));
    EXPECT_EQ(Row(*grid, 5), (Texts{"5", "VK2XY", "10136", ""}));
    EXPECT_EQ(grid->GetCells(2, 6), "sum");
}

TEST_F(VezGridDelimitedTest, HiddenColumnsComeBackToTheirColumns)
{
    const std::string File = folder.File("log.csv");
    grid->HideColumn(2);
    grid->SaveToCSV(File, true);
    EXPECT_EQ(ReadBytes(File).substr(3, 12), "\"\",Call,Note");
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->SetColCount(4);
    Loaded->HideColumn(2);
    Loaded->LoadFromCSV(File, 0);
    Loaded->UnHideColumnsAll();
    EXPECT_EQ(Row(*Loaded, 1), (Texts{"1", "DL1AB", "", "strong, \"clean\""}));

    grid->SetSaveHiddenCells(true);
    grid->SaveToCSV(File, true);
    TVezEzuzorEvad* All = NewGrid();
    All->LoadFromCSV(File, 0);
    grid->UnHideColumnsAll();
    ExpectSameCells(*All);
}

// A column hidden by the owner's code while a file loads sends the fields after it to the columns
// then shown, whether OnLoadCell hides it between two cells or OnFileProgress between two rows.
// The grid is of the class itself: a descendant may hide columns in its own LoadCell.
TEST_F(VezGridDelimitedTest, AColumnHiddenWhileLoadingMovesTheFieldsAfterIt)
{
    struct TCase {
        const char* Name;
        std::function<void(TVezEzuzorEvad& Grid)> Arm;
    };
    const TCase Cases[] = {
        {"by OnLoadCell before the third row's second field",
         [](TVezEzuzorEvad& Grid) {
             Grid.OnLoadCell = [&Grid](plat::TObject*, int ACol, int ARow, std::string&) {
                 if (ACol == 0 && ARow == 2)
                     Grid.HideColumn(1);
             };
         }},
        {"by OnFileProgress after two of four rows",
         [](TVezEzuzorEvad& Grid) {
             Grid.OnFileProgress = [&Grid](plat::TObject*, short Percent) {
                 if (Percent == 50)
                     Grid.HideColumn(1);
             };
         }},
    };
    const std::string File = folder.File("four.csv");
    WriteBytes(File, "a0,b0,c0\r\na1,b1,c1\r\na2,b2,c2\r\na3,b3,c3\r\n");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto* Plain = new TVezEzuzorEvad(form);
        Plain->SetFixedCols(0);
        Plain->SetFixedRows(0);
        Plain->SetColCount(4);
        Plain->SetRowCount(4);
        for (int R = 0; R < 4; ++R)
            for (int C = 0; C < 4; ++C)
                Plain->SetCells(C, R, "x");
        Case.Arm(*Plain);
        Plain->LoadFromCSV(File, 0);
        Plain->UnHideColumnsAll();
        EXPECT_EQ(Row(*Plain, 0), (Texts{"a0", "b0", "c0", ""}));
        EXPECT_EQ(Row(*Plain, 1), (Texts{"a1", "b1", "c1", ""}));
        EXPECT_EQ(Row(*Plain, 2), (Texts{"a2", "x", "b2", "c2"}));
        EXPECT_EQ(Row(*Plain, 3), (Texts{"a3", "x", "b3", "c3"}));
    }
}

TEST_F(VezGridDelimitedTest, FixedWidthAndPlainText)
{
    const std::string Fixed = folder.File("log.txt");
    TIntList Widths(0, 0);
    grid->SetMultilinecells(true);
    grid->SaveToFixed(Fixed, Widths);
    ASSERT_EQ(Widths.Count(), 4);
    TIntList Positions(0, 0);
    int Position = 1;
    Positions.Add(Position);
    for (int I = 0; I < Widths.Count(); ++I)
        Positions.Add(Position += Widths.GetValue(I));
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->LoadFromFixed(Fixed, Positions, true, -1);
    EXPECT_EQ(Loaded->GetColCount(), 5) << "the fixed column and the four read";
    EXPECT_EQ(Loaded->GetCells(3, 1), "strong, \"clean\"");
    EXPECT_EQ(Loaded->GetCells(3, 2), "two lines");
    EXPECT_EQ(Loaded->GetCells(1, 3), "JA1\xC3\x9C");

    const std::string Plain = folder.File("log-plain.txt");
    grid->SaveToASCII(Plain, false);
    EXPECT_EQ(ReadBytes(Plain), "  Call  kHz   Note            \r\n"
                                "1 DL1AB 14074 strong, \"clean\" \r\n"
                                "2 K1ABC 7074  two             \r\n"
                                "              lines\r\n"
                                "3 JA1\xDC        QRP             \r\n");
}

// Each column of the plain text is aligned as its own cells, also after a hidden column.
TEST_F(VezGridDelimitedTest, PlainTextAlignsTheColumnsAfterAHiddenOneAsTheirCells)
{
    grid->HideColumn(1);
    for (int R = 0; R < grid->GetRowCount(); ++R)
        grid->SetCellAlignment(2, R, plat::taRightJustify);
    const std::string Plain = folder.File("log-plain.txt");
    grid->SaveToASCII(Plain, false);
    EXPECT_EQ(ReadBytes(Plain), "    kHz Note            \r\n"
                                "1 14074 strong, \"clean\" \r\n"
                                "2  7074 two             \r\n"
                                "3       QRP             \r\n");
}

TEST_F(VezGridDelimitedTest, ErrorsLeaveGridAndFileAsTheyWere)
{
    const std::string Empty = folder.File("empty.csv");
    WriteBytes(Empty, "");
    try {
        grid->LoadFromCSV(Empty, 0);
        FAIL() << "no error";
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "File is empty");
    }
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(grid->GetCells(1, 1), "DL1AB");

    const std::string File = folder.File("log.csv");
    WriteBytes(File, "old\r\n");
    grid->OnSaveCell = [](plat::TObject*, int, int ARow, std::string&) {
        if (ARow == 2)
            throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(grid->SaveToCSV(File, false), std::runtime_error);
    EXPECT_THROW(grid->SaveToASCII(File, false), std::runtime_error);
    EXPECT_EQ(ReadBytes(File), "old\r\n");

    TIntList Positions(0, 0);
    Positions.Add(1);
    Positions.Add(4);
    EXPECT_THROW(grid->LoadFromFixed(folder.File("missing.txt"), Positions, true, -1), ZOdeVuzeViriz);
}

// With the default settings the "," written is the only candidate outside quotes where the
// reader detects the delimiter, the first two records; below them only a field that holds the ","
// written, a quote or a line break is quoted: numbers, negative ones and dates stand as a
// spreadsheet writes them. A delimiter given is the one that quotes.
TEST_F(VezGridDelimitedTest, QuotesOnlyTheFieldsThatNeedIt)
{
    const struct {
        char Delimiter;
        std::string Detected;
        std::string Below;
    } Cases[] = {
        {0, "\"-12\",\"2024-01-05\",\"1+2\",\"a;b|c\",\"x,y\",\"q\"\"\",\"l1\x0Bl2\"\r\n",
         "-12,2024-01-05,1+2,a;b|c,\"x,y\",\"q\"\"\",\"l1\x0Bl2\"\r\n"},
        {';', "-12;2024-01-05;1+2;\"a;b|c\";x,y;\"q\"\"\";\"l1\x0Bl2\"\r\n",
         "-12;2024-01-05;1+2;\"a;b|c\";x,y;\"q\"\"\";\"l1\x0Bl2\"\r\n"},
    };
    auto* Grid = new TVezEzuzorEvad(form);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(0);
    Grid->SetColCount(7);
    Grid->SetRowCount(3);
    const Texts Cells = {"-12", "2024-01-05", "1+2", "a;b|c", "x,y", "q\"", "l1\r\nl2"};
    for (int R = 0; R < 3; ++R)
        for (int C = 0; C < 7; ++C)
            Grid->SetCells(C, R, Cells[static_cast<std::size_t>(C)]);
    const std::string File = folder.File("numbers.csv");
    for (const auto& Case : Cases) {
        Grid->SetDelimiter(Case.Delimiter);
        Grid->SaveToCSV(File, false);
        EXPECT_EQ(ReadBytes(File), Case.Detected + Case.Detected + Case.Below) << static_cast<int>(Case.Delimiter);
    }
}

// A grid saved as CSV with the default settings reads back cell for cell with the default
// settings, whatever its first rows hold more of than the "," between their cells.
TEST_F(VezGridDelimitedTest, ReadsBackItsOwnDefaultCsvCellForCell)
{
    const struct {
        const char* Name;
        std::vector<Texts> Rows;
    } Cases[] = {
        {"a column of dates", {{"2024-01-05"}, {"2024-01-06"}, {"2024-01-07"}}},
        {"a column of negatives", {{"-12"}, {"-3"}, {"-0.5"}}},
        {"a column of semicolons", {{"a;b"}, {"c;d"}}},
        {"one row", {{"2024-01-05", "-12", "a;b;c"}}},
        {"one cell", {{"1-2-3"}}},
        {"signed numbers and dates", {{"-12", "+3", "2024-01-05"}, {"+1.5", "-7", "2024-12-31"}, {"-1", "+2", "x"}}},
        {"every candidate",
         {{",", ";", "#", "\t", "|", "@", "*", "-", "+", "&"},
          {"a,b", "a;b;c", "#1#2", "a\tb\tc", "|x|", "a@b", "**", "--", "++", "&&"},
          {";;", "##", "\t\t", "||", "@@", "*", "-", "+", "&", ","}}},
        {"more of one candidate than commas", {{"a;b;c;d", "e|f|g|h", "x"}, {"1;2;3;4\t5", "5,6,7,8", "-9-8+7&6"}}},
        {"quotes", {{"say \"hi\"", "\"", "\"\""}, {"\"a;b\"", "a\"-\"b", "\";\""}}},
        {"line breaks", {{"two\r\nlines", "a;b\r\nc", "-1\r\n-2"}, {"x", "2024-01-05\r\n", "\r\n;"}}},
        {"empty cells", {{"", "-1", ""}, {"-", "", ";"}}},
    };
    const std::string File = folder.File("own.csv");
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const int Cols = static_cast<int>(Case.Rows.front().size());
        const int Rows = static_cast<int>(Case.Rows.size());
        auto* Saved = new TVezEzuzorEvad(form);
        Saved->SetFixedCols(0);
        Saved->SetFixedRows(0);
        Saved->SetColCount(Cols);
        Saved->SetRowCount(Rows);
        for (int R = 0; R < Rows; ++R)
            for (int C = 0; C < Cols; ++C)
                Saved->SetCells(C, R, Case.Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)]);
        Saved->SaveToCSV(File, false);

        auto* Loaded = new TVezEzuzorEvad(form);
        Loaded->SetFixedCols(0);
        Loaded->SetFixedRows(0);
        Loaded->SetColCount(1);
        Loaded->LoadFromCSV(File, 0);
        ASSERT_EQ(Loaded->GetColCount(), Cols) << ReadBytes(File);
        ASSERT_EQ(Loaded->GetRowCount(), Rows) << ReadBytes(File);
        for (int R = 0; R < Rows; ++R)
            EXPECT_EQ(Row(*Loaded, R), Case.Rows[static_cast<std::size_t>(R)]) << "row " << R << ": " << ReadBytes(File);
    }
}

// With OemConvert a delimiter that code page 437 lacks ("§") would be written as "?" and every
// line would read back as one field: the save is refused before the file is touched. One the
// code page has ("é") carries over.
TEST_F(VezGridDelimitedTest, AnOemFileKeepsItsDelimiterOrIsRefused)
{
    const std::string File = folder.File("oem.csv");
    WriteBytes(File, "old\r\n");
    grid->SetOemConvert(true);
    grid->SetDelimiter('\xA7');
    try {
        grid->SaveToCSV(File, false);
        ADD_FAILURE() << "saved";
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "The delimiter \u00A7 has no character in the OEM code page (437) that OemConvert writes");
    }
    EXPECT_EQ(ReadBytes(File), "old\r\n");

    grid->SetDelimiter('\xE9');
    grid->SaveToCSV(File, false);
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->SetOemConvert(true);
    Loaded->SetDelimiter('\xE9');
    Loaded->LoadFromCSV(File, 0);
    ExpectSameCells(*Loaded);
}

// A file of its header alone, read without LoadFirstRow into a grid without a fixed row, leaves
// the one row the grid keeps empty, as a file without data rows should.
TEST_F(VezGridDelimitedTest, AHeaderAloneEmptiesTheRowTheGridKeeps)
{
    const std::string File = folder.File("header.csv");
    WriteBytes(File, "Call,Band\r\n");
    auto* Plain = new TVezEzuzorEvad(form);
    Plain->SetFixedCols(0);
    Plain->SetFixedRows(0);
    Plain->SetColCount(3);
    Plain->SetRowCount(3);
    for (int R = 0; R < 3; ++R)
        for (int C = 0; C < 3; ++C)
            Plain->SetCells(C, R, "x");
    Plain->SetLoadFirstRow(false);
    Plain->LoadFromCSV(File, 0);
    ASSERT_EQ(Plain->GetRowCount(), 1);
    EXPECT_EQ(Row(*Plain, 0), (Texts{"", "", ""}));
}

// A file that another program cuts shorter while the grid loads it (or a share that goes away)
// ends the text read or raises; it never stops the program. The load runs in a child process,
// whose progress handler cuts the file to nothing at the first notice, so that a signal ends the
// child and not the test.
TEST_F(VezGridDelimitedTest, AFileCutShorterWhileLoadingNeverStopsTheProgram)
{
    const std::string File = folder.File("large.csv");
    const int Lines = 20000;
    std::string Bytes;
    for (int I = 0; I < Lines; ++I)
        Bytes += "K" + std::to_string(I) + ",14074,-12,FT8\r\n";
    WriteBytes(File, Bytes);

    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        grid->OnFileProgress = [&File](plat::TObject*, short) { ::truncate(File.c_str(), 0); };
        int Code = 0;
        try {
            grid->LoadFromCSV(File, 0);
            // What was read is the file's first lines, as they were.
            for (int R = 0; R < grid->GetRowCount() && Code == 0; ++R)
                if (grid->GetCells(0, R) != "K" + std::to_string(R) || grid->GetCells(2, R) != "-12")
                    Code = 2;
        } catch (const plat::Exception&) {
        }
        ::_exit(Code);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_FALSE(WIFSIGNALED(Status)) << "signal " << WTERMSIG(Status);
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "the rows read differ from the file's lines";
}

// A grid that changes what it saves by overriding SaveCell.
class TShoutingGrid : public TVezEzuzorEvad {
public:
    using TVezEzuzorEvad::TVezEzuzorEvad;
    void SaveCell(int ARealCol, int ADisplRow, std::string& Value) override
    {
        TVezEzuzorEvad::SaveCell(ARealCol, ADisplRow, Value);
        Value += "!";
    }
};

// The writers read most cells straight from their row; every cell whose saved text is not its
// stored one must still come out as SaveCell gives it, on the grid itself (no descendant).
TEST_F(VezGridDelimitedTest, WritesEachCellAsSaveCellGivesIt)
{
    const struct {
        const char* Name;
        Texts Cells;
        std::function<void(TVezEzuzorEvad&)> Setup;
        std::string Line;
        bool Descendant = false;
    } Cases[] = {
        // The one line is among those the reader detects the delimiter in: "-" is quoted there.
        {"plain", {"a", "", "-1.5"}, [](TVezEzuzorEvad&) {}, "a,\"\",\"-1.5\"\r\n"},
        {"mini-HTML without SaveWithHTML", {"a", "<B>bold</B>", "c"},
         [](TVezEzuzorEvad& G) { G.SetSaveWithHTML(false); }, "a,bold,c\r\n"},
        {"RTF with SaveWithRTF", {"a", "{\\rtf1\r\nx}", "c"}, [](TVezEzuzorEvad& G) { G.SetSaveWithRTF(true); },
         "a,{\\rtf1x},c\r\n"},
        {"highlighted text", {"abc", "b", "c"}, [](TVezEzuzorEvad& G) { G.HilightInGrid(false, false, "b"); },
         "abc,b,c\r\n"},
        {"empty check box cell", {"a", "", "c"}, [](TVezEzuzorEvad& G) { G.AddCheckBox(1, 0, true, false); },
         "a,Y,c\r\n"},
        {"OnSaveCell", {"a", "b", "c"},
         [](TVezEzuzorEvad& G) {
             G.OnSaveCell = [](plat::TObject*, int ACol, int, std::string& Value) { Value += std::to_string(ACol); };
         },
         "a0,b1,c2\r\n"},
        {"OnGetDisplText", {"a", "b", "c"},
         [](TVezEzuzorEvad& G) {
             G.OnGetDisplText = [](plat::TObject*, int, int, std::string& Value) { Value = "[" + Value + "]"; };
         },
         "[a],[b],[c]\r\n"},
        {"OnGetFloatFormat", {"a", "1.5", "c"},
         [](TVezEzuzorEvad& G) {
             G.OnGetFloatFormat = [](plat::TObject*, int, int, bool& IsFloat, std::string& Format) {
                 IsFloat = true;
                 Format = "%.2f";
             };
         },
         "a,1.50,c\r\n"},
        {"merged cells", {"a", "b", "c"}, [](TVezEzuzorEvad& G) { G.MergeCells(0, 0, 2, 1); }, "a,a,c\r\n"},
        {"SaveCell overridden", {"a", "b", "c"}, [](TVezEzuzorEvad&) {}, "a!,b!,c!\r\n", true},
    };
    const std::string File = folder.File("cells.csv");
    for (const auto& Case : Cases) {
        TVezEzuzorEvad* Grid = Case.Descendant ? new TShoutingGrid(form) : new TVezEzuzorEvad(form);
        Grid->SetFixedCols(0);
        Grid->SetFixedRows(0);
        Grid->SetColCount(3);
        Grid->SetRowCount(1);
        for (int C = 0; C < 3; ++C)
            Grid->SetCells(C, 0, Case.Cells[static_cast<std::size_t>(C)]);
        Case.Setup(*Grid);
        Grid->SaveToCSV(File, false);
        EXPECT_EQ(ReadBytes(File), Case.Line) << Case.Name;
    }
}

TEST_F(VezGridDelimitedTest, WritesSampleFiles)
{
    grid->SetMultilinecells(true);
    grid->SaveToCSV(plat::testing::ArtifactPath("grid-delimited-sample.csv"), true);
    grid->SaveToASCII(plat::testing::ArtifactPath("grid-delimited-sample.txt"), true);
    TIntList Widths(0, 0);
    grid->SaveToFixed(plat::testing::ArtifactPath("grid-delimited-sample-fixed.txt"), Widths);
    TVezEzuzorEvad* Loaded = NewGrid();
    Loaded->LoadFromCSV(plat::testing::ArtifactPath("grid-delimited-sample.csv"), 0);
    ExpectSameCells(*Loaded);
}

}  // namespace
}  // namespace skelda::grid::testing
