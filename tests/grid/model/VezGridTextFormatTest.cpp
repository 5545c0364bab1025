/*
 * Tests the grid's text format for files and streams: round trips in both encodings, two grids
 * read back from one stream, the save and load hooks a descendant overrides, hidden columns and
 * filtered rows with SaveHiddenCells, the save range around fixed lines, refused files, and a few
 * cell services. Most tests build their grids with Fill and compare them with ExpectSameCells, and
 * each file goes into the fixture's TempFolder. The file layout the byte checks expect is a
 * "cols,rows" line, one "cw col,width" line per column, then one "col,row,text" line per cell
 * written.
 */
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "platform/core/TStream.h"
#include "tests/grid/model/VezGridTesting.h"
#include "tests/platform/core/TempFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// A descendant that overrides the cell hooks and the notices, as owners of the grid do.
class THookedGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    // Calls the base first and then wraps its result, so an empty cell stays empty and the file
    // gets "<a>" for "a".
    void SaveCell(int ACol, int ARow, std::string& Value) override
    {
        TProbeGrid::SaveCell(ACol, ARow, Value);
        if (!Value.empty())
            Value = "<" + Value + ">";
    }
    // Appends "!" before the base stores the text, so a cell saved as "<a>" loads back as "<a>!":
    // both hooks run on every cell the file carries.
    void LoadCell(int ACol, int ARow, std::string Value) override
    {
        TProbeGrid::LoadCell(ACol, ARow, Value + "!");
    }
    // Logs the state and row as plain numbers; DescendantsHooksAndNoticesCarryEveryCell expects
    // the export sequence "0 0", "5 0", "2 -1" for a one-row grid.
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        Notices.push_back("export " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    void ImportNotification(TGridImportState AState, int ARow) override
    {
        Notices.push_back("import " + std::to_string(AState) + " " + std::to_string(ARow));
    }
    std::vector<std::string> Notices;
};

class VezGridTextFormatTest : public VezGridTest {
protected:
    // 4 x 3 cells "c:r", one fixed row and column, column 2 wider.
    void Fill(TVezEzuzorEvad& Grid)
    {
        Grid.SetColCount(4);
        Grid.SetRowCount(3);
        Grid.SetFixedCols(1);
        Grid.SetFixedRows(1);
        Grid.SetColWidths(2, 91);
        for (int C = 0; C < 4; ++C)
            for (int R = 0; R < 3; ++R)
                Grid.SetCellText(C, R, std::to_string(C) + ":" + std::to_string(R));
    }
    // The ASSERTs come first so the loops never read past the smaller grid; they return from this
    // helper only, so the calling test runs on. Widths are compared column by column along with
    // the texts.
    void ExpectSameCells(TVezEzuzorEvad& A, TVezEzuzorEvad& B)
    {
        ASSERT_EQ(A.GetColCount(), B.GetColCount());
        ASSERT_EQ(A.GetRowCount(), B.GetRowCount());
        for (int C = 0; C < A.GetColCount(); ++C) {
            EXPECT_EQ(A.GetColWidths(C), B.GetColWidths(C)) << C;
            for (int R = 0; R < A.GetRowCount(); ++R)
                EXPECT_EQ(A.GetCellText(C, R), B.GetCellText(C, R)) << C << "," << R;
        }
    }

    TempFolder folder;
};

// Runs once with the ANSI writer and once with the UTF-16 writer, refilling the probe grid each
// time.
TEST_F(VezGridTextFormatTest, FilesRoundTripThroughTheGrid)
{
    for (const bool Unicode : {false, true}) {
        SCOPED_TRACE(Unicode);
        Fill(*grid);
        grid->SetMultilinecells(true);
        // A multi-line cell with a non-ASCII letter checks that both encodings keep the line break
        // and the character.
        grid->SetCellText(1, 1, "\u00e9\r\nzwei");
        grid->SetCellText(3, 2, "");
        std::vector<short> Saved;
        grid->OnFileProgress = [&](plat::TObject* Sender, short P) {
            EXPECT_EQ(Sender, grid);
            Saved.push_back(P);
        };
        const std::string File = folder.File(Unicode ? "utf16.txt" : "ansi.txt");
        grid->SaveToFile(File, Unicode);
        // Three progress notices for this 3-row grid: start, half-way and done.
        EXPECT_EQ(Saved, (std::vector<short>{0, 50, 100}));

        auto* Loaded = new TProbeGrid(form);
        Loaded->SetMultilinecells(true);
        Loaded->SetColCount(4);
        Loaded->SetRowCount(3);
        // The file has no line for the emptied cell (3, 2), so this text can only go if the load
        // clears the grid before it writes the file's cells.
        Loaded->SetCellText(3, 2, "not in the file: emptied");
        std::vector<plat::TRect> Changed;
        Loaded->OnCellsChanged = [&](plat::TObject*, const plat::TRect& R) { Changed.push_back(R); };
        Loaded->LoadFromFile(File);
        ExpectSameCells(*grid, *Loaded);
        EXPECT_EQ(Loaded->GetRawCell(3, 2), "");
        // The whole load is reported as one change covering all 4 x 3 cells.
        EXPECT_EQ(Changed, (std::vector<plat::TRect>{{0, 0, 4, 3}}));
        delete Loaded;
    }
}

TEST_F(VezGridTextFormatTest, StreamsCarryTwoGridsAndLeaveTheRest)
{
    Fill(*grid);
    auto* Other = new TProbeGrid(form);
    Other->SetColCount(2);
    Other->SetRowCount(2);
    Other->SetCellText(1, 1, "other");
    plat::TMemoryStream Stream;
    grid->SaveToStream(Stream);
    Other->SaveToStream(Stream);
    // Six bytes written after both grids, a line of the text "x" with a zero byte after each
    // character, which neither load may consume.
    Stream.WriteBuffer("x\0\r\0\n\0", 6);

    Stream.SetPosition(0);
    auto* First = new TProbeGrid(form);
    auto* Second = new TProbeGrid(form);
    First->LoadFromStream(Stream);
    Second->LoadFromStream(Stream);
    ExpectSameCells(*grid, *First);
    ExpectSameCells(*Other, *Second);
    // Each LoadFromStream stops at the end of its own grid, so the second starts where the first
    // ended and the trailing six bytes stay unread.
    EXPECT_EQ(Stream.GetPosition(), Stream.GetSize() - 6);
}

TEST_F(VezGridTextFormatTest, DescendantsHooksAndNoticesCarryEveryCell)
{
    auto* Hooked = new THookedGrid(form);
    Hooked->SetColCount(2);
    Hooked->SetRowCount(1);
    Hooked->SetCellText(1, 0, "a");
    const std::string File = folder.File("hooked.txt");
    Hooked->SaveToFile(File, false);
    // Two widths at the default 64 and a single data line, for (1, 0) only, wrapped by SaveCell.
    EXPECT_EQ(ReadBytes(File), "2,1\r\ncw 0,64\r\ncw 1,64\r\n1,0,<a>\r\n");
    EXPECT_EQ(Hooked->Notices, (std::vector<std::string>{"export 0 0", "export 5 0", "export 2 -1"}));

    Hooked->Notices.clear();
    Hooked->LoadFromFile(File);
    EXPECT_EQ(Hooked->GetCellText(1, 0), "<a>!");
    // Loading gives two notices, both with row -1.
    EXPECT_EQ(Hooked->Notices, (std::vector<std::string>{"import 0 -1", "import 2 -1"}));
}

TEST_F(VezGridTextFormatTest, SaveCellReadsCheckBoxesAndRichText)
{
    grid->SetColCount(3);
    grid->SetRowCount(3);
    // Checkbox cells save as "Y" when checked and "N" when not; Value is reused by the later calls
    // and overwritten each time.
    grid->AddCheckBox(1, 1, true, false);
    grid->AddCheckBox(1, 2, false, false);
    grid->SetCellText(2, 1, "{\\rtf1 a\\par b}");
    std::string Value;
    grid->SaveCell(1, 1, Value);
    EXPECT_EQ(Value, "Y");
    grid->SaveCell(1, 2, Value);
    EXPECT_EQ(Value, "N");
    grid->SaveCell(2, 1, Value);
    // Rich text is saved as its plain text, with \par as CR LF, unless SaveWithRTF is set.
    EXPECT_EQ(Value, "a\r\nb");
    grid->SetSaveWithRTF(true);
    grid->SaveCell(2, 1, Value);
    EXPECT_EQ(Value, "{\\rtf1 a\\par b}");
}

TEST_F(VezGridTextFormatTest, HiddenColumnsAreWrittenWithSaveHiddenCells)
{
    grid->SetColCount(3);
    grid->SetRowCount(1);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    for (int C = 0; C < 3; ++C)
        grid->SetCellText(C, 0, std::string(1, static_cast<char>('a' + C)));
    grid->SetColWidths(1, 90);
    grid->SetColWidths(2, 70);
    grid->HideColumn(1);
    const std::string File = folder.File("hidden.txt");
    grid->SaveToFile(File, false);
    // Without SaveHiddenCells the hidden column is dropped and the rest renumbered by display
    // position: real column 2 becomes "cw 1,70" and "1,0,c".
    EXPECT_EQ(ReadBytes(File), "2,1\r\ncw 0,64\r\ncw 1,70\r\n0,0,a\r\n1,0,c\r\n");
    // A hidden column keeps the width it had when it was hidden.
    grid->SetSaveHiddenCells(true);
    grid->SaveToFile(File, false);
    // With SaveHiddenCells all three real columns are written, the hidden one with its width of
    // 90.
    EXPECT_EQ(ReadBytes(File), "3,1\r\ncw 0,64\r\ncw 1,90\r\ncw 2,70\r\n0,0,a\r\n1,0,b\r\n2,0,c\r\n");
}

// With SaveHiddenCells the file's columns are real columns, the hidden ones among them: texts,
// widths and cells emptied before saving come back in their own columns, into the grid that
// wrote them (every cell and width changed in between) as into one that hides nothing.
TEST_F(VezGridTextFormatTest, HiddenColumnsRoundTripWithSaveHiddenCells)
{
    Fill(*grid);
    grid->SetColWidths(1, 41);
    grid->SetColWidths(3, 73);
    grid->SetSaveHiddenCells(true);
    grid->HideColumn(1);
    // Emptied so the load must clear a cell in a hidden column as well, rather than keep "old".
    grid->SetCells(1, 2, "");  // in the hidden column
    grid->SetCells(3, 1, "");
    const std::string File = folder.File("hidden-columns.txt");
    grid->SaveToFile(File, false);
    const auto RealTexts = [](TVezEzuzorEvad& Grid) {
        std::vector<std::string> Texts;
        for (int R = 0; R < Grid.GetRowCount(); ++R)
            for (int C = 0; C < Grid.TotalColCount(); ++C)
                Texts.push_back(Grid.GetCells(C, R));
        return Texts;
    };
    const std::vector<std::string> Saved = RealTexts(*grid);
    // Real cell (1, 2), at index row times 4 plus column, since RealTexts walks all 4 real
    // columns.
    ASSERT_EQ(Saved[2 * 4 + 1], "");

    for (int R = 0; R < 3; ++R)
        for (int C = 0; C < 4; ++C)
            grid->SetCells(C, R, "old");
    for (int D = 0; D < 3; ++D)
        grid->SetColWidths(D, 30);
    grid->LoadFromFile(File);
    EXPECT_EQ(RealTexts(*grid), Saved);
    // Widths are by display column: display 1 is real column 2 (91 from Fill) and display 2 is
    // real column 3 (73), so the 30s written before the load are all replaced.
    EXPECT_EQ(grid->GetColCount(), 3);
    EXPECT_EQ(grid->GetColWidths(0), 64);
    EXPECT_EQ(grid->GetColWidths(1), 91);
    EXPECT_EQ(grid->GetColWidths(2), 73);
    grid->UnHideColumnsAll();
    EXPECT_EQ(grid->GetColWidths(1), 41);

    // A grid that hides nothing receives all 4 columns; ExpectSameCells runs after grid's columns
    // are unhidden, so both grids then have 4.
    auto* Plain = new TProbeGrid(form);
    Plain->SetSaveHiddenCells(true);
    Plain->LoadFromFile(File);
    ExpectSameCells(*grid, *Plain);
}

// With SaveHiddenCells the file's rows, like its columns, are real rows: the cells of rows a
// filter hides are kept, and read back into a grid that hides nothing, and into the grid that
// wrote them with the filter still on, the hidden rows among the file's.
TEST_F(VezGridTextFormatTest, RowsAFilterHidesRoundTripWithSaveHiddenCells)
{
    grid->SetColCount(2);
    grid->SetRowCount(5);
    grid->SetFixedCols(0);
    const std::vector<std::string> Kinds = {"kind", "keep", "drop", "keep", "drop"};
    for (int R = 0; R < 5; ++R) {
        grid->SetCells(0, R, Kinds[static_cast<std::size_t>(R)]);
        grid->SetCells(1, R, "row " + std::to_string(R));
    }
    // Keeps the rows whose column 0 is "keep"; with one fixed row that leaves 3 shown and 2
    // hidden.
    TFilterData& Item = grid->Filter().Add();
    Item.SetColumn(0);
    Item.SetCondition("keep");
    grid->SetFilterActive(true);
    ASSERT_EQ(grid->GetRowCount(), 3);
    grid->SetSaveHiddenCells(true);
    const std::string File = folder.File("filtered.txt");
    grid->SaveToFile(File, false);

    auto* Plain = new TProbeGrid(form);
    Plain->SetSaveHiddenCells(true);
    Plain->LoadFromFile(File);
    ASSERT_EQ(Plain->GetRowCount(), 5);
    for (int R = 0; R < 5; ++R) {
        EXPECT_EQ(Plain->GetCells(0, R), Kinds[static_cast<std::size_t>(R)]) << R;
        EXPECT_EQ(Plain->GetCells(1, R), "row " + std::to_string(R)) << R;
    }

    // Only the shown rows are overwritten, so the hidden rows still hold their own text and the
    // edited file must reach them through the load.
    for (int R = 0; R < grid->GetRowCount(); ++R)
        grid->SetCells(1, R, "old");
    std::string Changed = ReadBytes(File);
    // Row 2 is one of the rows the filter hides, and the filter stays on during the load.
    Changed.replace(Changed.find("row 2"), 5, "new 2");
    WriteBytes(File, Changed);
    grid->LoadFromFile(File);
    EXPECT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->NumHiddenRows(), 2);
    for (int R = 0; R < 5; ++R)
        EXPECT_EQ(grid->GetAllCellText(1, R), R == 2 ? "new 2" : "row " + std::to_string(R)) << R;
}

TEST_F(VezGridTextFormatTest, SaveRangeFollowsTheFixedLines)
{
    grid->SetColCount(8);
    grid->SetRowCount(10);
    grid->SetFixedCols(2);
    grid->SetFixedRows(1);
    grid->SetFixedRightCols(1);
    grid->SetFixedFooters(2);
    EXPECT_EQ(grid->GetSaveColCount(), 8);
    grid->SetSaveFixedCells(false);
    // Without fixed cells the saved columns run from the first after the 2 left fixed ones to the
    // last before the 1 right fixed one: 2 to 6, 5 of 8.
    EXPECT_EQ(grid->GetSaveStartCol(), 2);
    EXPECT_EQ(grid->GetSaveEndCol(), 6);
    EXPECT_EQ(grid->GetSaveColCount(), 5);
    EXPECT_EQ(grid->GetSaveStartRow(), 1);
    // Rows likewise skip the 1 fixed top row and the 2 footers: 1 to 7, 7 of 10.
    EXPECT_EQ(grid->GetSaveEndRow(), 7);
    EXPECT_EQ(grid->GetSaveRowCount(), 7);
    // SaveFixedRows brings back every row, top and footers, giving 10.
    grid->SetSaveFixedRows(true);
    EXPECT_EQ(grid->GetSaveRowCount(), 10);
}

TEST_F(VezGridTextFormatTest, ACorruptFileRaisesTheGridsErrorAndChangesNothing)
{
    Fill(*grid);
    const std::string File = folder.File("corrupt.txt");
    // A negative column count makes the header invalid.
    WriteBytes(File, "-4,2\r\n0,0,x\r\n");
    try {
        grid->LoadFromFile(File);
        ADD_FAILURE() << "loaded";
    } catch (const ZOdeVuzeViriz& E) {
        EXPECT_EQ(E.Message(), "File contains no data or corrupt file " + File);
    }
    // The grid Fill made is untouched: still 4 columns and its first cell.
    EXPECT_EQ(grid->GetColCount(), 4);
    EXPECT_EQ(grid->GetCellText(0, 0), "0:0");
}

// A file of no data lines ("0,0" and a width line) with SaveHiddenCells, into a grid hiding a
// column: it is refused before anything changes where it leaves the grid no line, and otherwise
// loads with the grid's lines whole; it never stops half-way.
TEST_F(VezGridTextFormatTest, AFileOfNoLinesWithHiddenLinesLoadsWholeOrChangesNothing)
{
    struct TCase {
        const char* Name;
        bool FixedCellsSaved;
        int HiddenCol;
        bool Refused;
    };
    const TCase Cases[] = {
        {"fixed cells saved, a middle column hidden", true, 1, true},
        {"fixed cells saved, the last column hidden", true, 3, true},
        {"fixed lines left out, a middle column hidden", false, 2, false},
        {"fixed lines left out, the last column hidden", false, 3, false},
    };
    const std::string File = folder.File("no-lines.txt");
    // No data lines and a width line for column 1 only.
    WriteBytes(File, "0,0\r\ncw 1,80\r\n");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto* Grid = new TProbeGrid(form);
        Fill(*Grid);
        Grid->SetSaveFixedCells(Case.FixedCellsSaved);
        Grid->SetSaveHiddenCells(true);
        Grid->HideColumn(Case.HiddenCol);
        try {
            Grid->LoadFromFile(File);
            EXPECT_FALSE(Case.Refused) << "loaded";
        } catch (const ZOdeVuzeViriz& E) {
            EXPECT_TRUE(Case.Refused) << E.Message();
            EXPECT_EQ(E.Message(), "File contains no data or corrupt file " + File);
        }
        if (Case.Refused) {
            // Refused cases leave Fill's grid as it was, 3 columns shown with the hidden one still
            // hidden and its cell text kept.
            EXPECT_EQ(Grid->GetColCount(), 3);
            EXPECT_EQ(Grid->GetRowCount(), 3);
            EXPECT_TRUE(Grid->IsHiddenColumn(Case.HiddenCol));
            EXPECT_EQ(Grid->GetCells(Case.HiddenCol, 2), std::to_string(Case.HiddenCol) + ":2");
        } else {
            // The fixed lines alone are left, which the file left out.
            EXPECT_EQ(Grid->GetRowCount(), 1);
            EXPECT_NO_THROW(Grid->UnHideColumnsAll());
        }
        delete Grid;
    }
}

TEST_F(VezGridTextFormatTest, CellServices)
{
    grid->SetColCount(5);
    grid->SetRowCount(5);
    // An empty grid reports the single cell (0, 0) as used; one filled cell gives a rectangle of
    // just that cell.
    EXPECT_EQ(grid->GetUsedCells(), (plat::TGridRect{0, 0, 0, 0}));
    grid->SetCellText(2, 3, "1,234.5");
    EXPECT_EQ(grid->GetUsedCells(), (plat::TGridRect{2, 3, 2, 3}));
    // The thousands separator is skipped when converting, and an empty cell reads as 0.
    EXPECT_DOUBLE_EQ(grid->CellToReal(2, 3), 1234.5);
    EXPECT_DOUBLE_EQ(grid->CellToReal(0, 0), 0);
    grid->SetCellText(1, 1, "n/a");
    try {
        // Text that is not a number throws the grid's own error, naming the position and the cell.
        grid->CellToReal(1, 1);
        ADD_FAILURE() << "read";
    } catch (const ZOdeVuzeViriz& E) {
        EXPECT_EQ(E.Message(), "Error at position: 1 in Cell [1, 1].");
    }

    grid->FixedFont().SetSize(8);
    grid->ActiveCellFont().SetSize(10);
    // Fonts are scaled by 3/2: size 8 becomes 12 and size 10 becomes 15.
    grid->RescaleGrid(3, 2);
    EXPECT_EQ(grid->FixedFont().GetSize(), 12);
    EXPECT_EQ(grid->ActiveCellFont().GetSize(), 15);
}

}  // namespace
}  // namespace skelda::grid::testing
