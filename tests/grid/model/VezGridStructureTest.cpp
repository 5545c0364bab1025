#include "VezGridTesting.h"

#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSortSettings.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TControlItem.h"
#include "grid/support/TControlList.h"
#include "grid/support/TIntList.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Four columns, eight rows, one fixed row; column 0 holds "r<row>".
class VezGridStructureTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(4);
        grid->SetRowCount(8);
        grid->SetFixedRows(1);
        grid->SetFixedCols(0);
        for (int R = 0; R < 8; ++R)
            grid->SetCellText(0, R, "r" + std::to_string(R));
        grid->OnCellsChanged = [this](plat::TObject*, const plat::TRect&) { ++CellsChanged; };
    }
    Texts Column(int ACol) const
    {
        Texts Out;
        for (int R = 0; R < grid->GetRowCount(); ++R)
            Out.push_back(grid->GetRawCell(ACol, R));
        return Out;
    }

    int CellsChanged = 0;
};

// Whatever the road (a block, a bulk removal, an insertion), what the grid keeps per row
// stays with its row: the record, the height, the modified mark and the selection flag.
TEST_F(VezGridStructureTest, RowListsFollowTheirRowsThroughInsertionAndRemoval)
{
    struct Case {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
        int Shift;  // where row 5 ends, relative to 5
    };
    const Case Cases[] = {
        {"RemoveRows", [](TVezEzuzorEvad& G) { G.RemoveRows(1, 2); }, -2},
        {"RemoveRows of one row", [](TVezEzuzorEvad& G) { G.RemoveRows(3, 1); }, -1},
        {"RemoveSelectedRows", [](TVezEzuzorEvad& G) { G.RemoveSelectedRows(); }, -2},
        {"InsertRows", [](TVezEzuzorEvad& G) { G.InsertRows(2, 3); }, 3},
    };
    for (const Case& C : Cases) {
        SetUp();
        grid->MouseActions().SetDisjunctRowSelect(true);
        grid->SetCellColor(1, 5, plat::clRed);
        grid->SetCellColor(1, 2, plat::clBlue);
        grid->SetRowHeights(5, 41);
        grid->SetRowModified(5, true);
        grid->SetRowSelect(6, true);
        grid->SetRowSelect(1, true);
        grid->SetRowSelect(2, true);
        grid->ControlList().AddControl(1, 5, nullptr);
        CellsChanged = 0;
        C.Run(*grid);
        const int Row = 5 + C.Shift;
        EXPECT_EQ(grid->GetRawCell(0, Row), "r5") << C.Name;
        EXPECT_EQ(grid->GetCellColor(1, Row), plat::clRed) << C.Name;
        EXPECT_EQ(grid->GetRowHeights(Row), 41) << C.Name;
        EXPECT_TRUE(grid->GetRowModified(Row)) << C.Name;
        EXPECT_EQ(grid->ModifiedRowCount(), 1) << C.Name;
        EXPECT_EQ(grid->ControlList().GetItem(0).GetY(), Row) << C.Name;
        // Removing the selected rows clears the selection.
        EXPECT_EQ(grid->GetRowSelect(6 + C.Shift), std::string(C.Name) != "RemoveSelectedRows") << C.Name;
        EXPECT_EQ(grid->GetRowHeights(Row - 1), grid->GetDefaultRowHeight()) << C.Name;
        EXPECT_LE(CellsChanged, 1) << C.Name;
        ExpectConsistentBlocks(*grid);
    }
}

TEST_F(VezGridStructureTest, InsertedRowsAreEmptyEvenWhereTheStoreKeptOldCells)
{
    grid->SetCellColor(2, 7, plat::clRed);
    grid->SetRowCount(6);
    grid->InsertRows(1, 2);
    EXPECT_EQ(Column(0), (Texts{"r0", "", "", "r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(grid->GetCellColor(2, 7), plat::clNone);
    EXPECT_EQ(grid->GetCellColor(2, 1), plat::clNone);
}

// A block of rows opens in one pass: all the grid keeps for a row below the block (text,
// record, cell object, height, selection flag, marks, the current cell, a hidden row's place)
// moves down by the block's count, and the new rows have none of it.
TEST_F(VezGridStructureTest, RowsBelowAnInsertedBlockMoveWithAllTheyKeep)
{
    struct Case {
        int At;
        int Count;
    };
    for (const Case& C : {Case{1, 3}, Case{4, 1}, Case{5, 2}}) {
        SetUp();
        grid->SetRow(5);
        grid->HideRow(7);
        grid->MouseActions().SetDisjunctRowSelect(true);
        grid->AddCheckBox(1, 5, true, false);
        grid->SetCellColor(2, 5, plat::clRed);
        grid->SetRowHeights(5, 41);
        grid->SetRowSelect(5, true);
        grid->SetRowModified(5, true);
        grid->SetRowEnabled(5, false);
        CellsChanged = 0;
        grid->InsertRows(C.At, C.Count);
        const std::string Name = "InsertRows(" + std::to_string(C.At) + ", " + std::to_string(C.Count) + ")";
        const int Row = 5 + C.Count;
        bool Checked = false;
        EXPECT_TRUE(grid->GetCheckBoxState(1, Row, Checked) && Checked) << Name;
        EXPECT_EQ(grid->GetCellColor(2, Row), plat::clRed) << Name;
        EXPECT_EQ(grid->GetRowHeights(Row), 41) << Name;
        EXPECT_TRUE(grid->GetRowSelect(Row)) << Name;
        EXPECT_TRUE(grid->GetRowModified(Row)) << Name;
        EXPECT_FALSE(grid->GetRowEnabled(Row)) << Name;
        EXPECT_EQ(grid->GetRow(), Row) << Name;
        for (int R = C.At; R < C.At + C.Count; ++R) {
            EXPECT_FALSE(grid->HasCheckBox(1, R)) << Name << " row " << R;
            EXPECT_EQ(grid->GetCellColor(2, R), plat::clNone) << Name << " row " << R;
            EXPECT_EQ(grid->GetRowHeights(R), grid->GetDefaultRowHeight()) << Name << " row " << R;
            EXPECT_FALSE(grid->GetRowSelect(R)) << Name << " row " << R;
            EXPECT_FALSE(grid->GetRowModified(R)) << Name << " row " << R;
            EXPECT_TRUE(grid->GetRowEnabled(R)) << Name << " row " << R;
        }
        EXPECT_EQ(grid->RowSelectCount(), 1) << Name;
        EXPECT_EQ(CellsChanged, 1) << Name;
        grid->UnHideRowsAll();
        Texts Expected{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"};
        Expected.insert(Expected.begin() + C.At, static_cast<std::size_t>(C.Count), "");
        EXPECT_EQ(Column(0), Expected) << Name;
    }
}

// Rows opened at or above the top of the view show there: the view keeps its top row index, so
// an application that adds its newest rows at the top sees them come in.
TEST_F(VezGridStructureTest, InsertedRowsLeaveTheViewsTopRowIndexAsItWas)
{
    for (const int At : {1, 10, 20}) {
        SetUp();
        grid->SetRowCount(200);
        grid->SetTopRow(10);
        ASSERT_EQ(grid->GetTopRow(), 10);
        grid->InsertRows(At, 3);
        EXPECT_EQ(grid->GetTopRow(), 10) << "InsertRows(" << At << ", 3)";
    }
}

// Rows past the count that the store still holds: those the grown count covers open empty, the
// ones past them keep their places and come back when the count grows over them.
TEST_F(VezGridStructureTest, InsertedRowsLeaveTheStoredRowsPastThemInPlace)
{
    grid->SetRowCount(4);
    grid->InsertRows(1, 2);
    grid->SetRowCount(8);
    EXPECT_EQ(Column(0), (Texts{"r0", "", "", "r1", "r2", "r3", "r6", "r7"}));
}

// Inserted columns open blank, without the texts and records of cells that the store still holds
// past a column count that shrank over them, whether they open inside the grid or at its end.
TEST_F(VezGridStructureTest, InsertedColumnsOpenBlankOverCellsPastTheCount)
{
    struct Case {
        const char* Name;
        int Shrunk;  // the column count before the insertion; cells stand in columns 0 .. 3
        int At;
        int Count;
    };
    for (const Case& C : {Case{"nothing past the count, inside", 4, 1, 1}, Case{"nothing past the count, at the end", 4, 4, 2},
                          Case{"cells past the count, inside", 3, 1, 1}, Case{"cells past the count, at the end", 2, 2, 2},
                          Case{"cells past the count, two inside", 2, 0, 2}}) {
        SCOPED_TRACE(C.Name);
        SetUp();
        for (int Col = 1; Col < 4; ++Col)
            for (int R = 0; R < 8; ++R)
                grid->SetCellText(Col, R, "c" + std::to_string(Col));
        grid->SetCellColor(3, 2, plat::clRed);
        grid->SetColCount(C.Shrunk);
        grid->InsertCols(C.At, C.Count);

        ASSERT_EQ(grid->GetColCount(), C.Shrunk + C.Count);
        for (int Col = C.At; Col < C.At + C.Count; ++Col) {
            EXPECT_EQ(Column(Col), Texts(8, "")) << "column " << Col;
            EXPECT_FALSE(grid->HasCellProperties(Col, 2)) << "column " << Col;
        }
        // The columns before the new ones keep their cells.
        for (int Col = 1; Col < std::min(C.At, C.Shrunk); ++Col)
            EXPECT_EQ(Column(Col), Texts(8, "c" + std::to_string(Col))) << "column " << Col;
    }
}

// Cells selected one by one stay on their cells while lines open, close and move: cells of a
// closed line go, the others keep their order of selection.
TEST_F(VezGridStructureTest, DisjunctlySelectedCellsFollowTheirLines)
{
    using Cells = std::vector<plat::TGridCoord>;
    struct Case {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
        Cells Left;
    };
    const Case Cases[] = {
        {"InsertRows", [](TVezEzuzorEvad& G) { G.InsertRows(3, 2); }, {{1, 2}, {2, 6}, {3, 8}}},
        {"RemoveRows of a selected cell's row", [](TVezEzuzorEvad& G) { G.RemoveRows(4, 1); }, {{1, 2}, {3, 5}}},
        {"RemoveRows above", [](TVezEzuzorEvad& G) { G.RemoveRows(1, 2); }, {{2, 2}, {3, 4}}},
        {"MoveRow", [](TVezEzuzorEvad& G) { G.MoveRow(6, 1); }, {{1, 3}, {2, 5}, {3, 1}}},
        {"InsertCols", [](TVezEzuzorEvad& G) { G.InsertCols(2, 1); }, {{1, 2}, {3, 4}, {4, 6}}},
        {"RemoveCols", [](TVezEzuzorEvad& G) { G.RemoveCols(1, 1); }, {{1, 4}, {2, 6}}},
        {"MoveColumn", [](TVezEzuzorEvad& G) { G.MoveColumn(3, 1); }, {{2, 2}, {3, 4}, {1, 6}}},
    };
    for (const Case& C : Cases) {
        SetUp();
        grid->MouseActions().SetDisjunctCellSelect(true);
        for (const plat::TGridCoord Cell : Cells{{1, 2}, {2, 4}, {3, 6}})
            grid->SelectedCells().Add(TShownCol(Cell.X), TShownRow(Cell.Y));
        C.Run(*grid);
        Cells Left;
        for (int I = 0; I < grid->SelectedCells().Count(); ++I)
            Left.push_back({grid->SelectedCells().Item(I).Col.Index(), grid->SelectedCells().Item(I).Row.Index()});
        EXPECT_EQ(Left, C.Left) << C.Name;
    }
}

// The grid keeps its largest row count; rows past the count keep their texts and come back
// when the count grows again, while removed rows are gone and lower the mark by their number.
TEST_F(VezGridStructureTest, RowsPastTheCountKeepTheirTextsUpToTheHighWaterMark)
{
    struct Case {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
        Texts Back;  // the column once the count is 8 again
        int Lowered;  // by how much the mark falls
    };
    const Case Cases[] = {
        {"SetRowCount down", [](TVezEzuzorEvad& G) { G.SetRowCount(3); },
         {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"}, 0},
        {"RemoveRows", [](TVezEzuzorEvad& G) { G.RemoveRows(1, 2); }, {"r0", "r3", "r4", "r5", "r6", "r7", "", ""}, 2},
        {"RemoveRowsEx", [](TVezEzuzorEvad& G) { G.RemoveRowsEx(6, 2); }, {"r0", "r1", "r2", "r3", "r4", "r5", "", ""}, 2},
        {"RemoveRows past a lowered count",
         [](TVezEzuzorEvad& G) {
             G.SetRowCount(4);
             G.RemoveRows(2, 1);
         },
         {"r0", "r1", "r3", "r4", "r5", "r6", "r7", ""}, 1},
    };
    for (const Case& C : Cases) {
        SetUp();
        const int Mark = grid->GetMaxRowCount();
        C.Run(*grid);
        EXPECT_EQ(grid->GetMaxRowCount(), Mark - C.Lowered) << C.Name;
        grid->SetRowCount(8);
        EXPECT_EQ(Column(0), C.Back) << C.Name;
        EXPECT_EQ(grid->GetMaxRowCount(), std::max(Mark - C.Lowered, 8)) << C.Name;
    }
}

TEST_F(VezGridStructureTest, RemoveDuplicatesGoesInOnePassWithOneNotification)
{
    const Texts Cells{"hdr", "x", "X", "y", "x", "z", "y", "end"};
    for (int R = 0; R < 8; ++R)
        grid->SetCellText(1, R, Cells[static_cast<std::size_t>(R)]);
    grid->SetRowHeights(7, 33);
    CellsChanged = 0;
    grid->RemoveDuplicates(1, true);
    EXPECT_EQ(CellsChanged, 1);
    EXPECT_EQ(Column(1), (Texts{"hdr", "x", "X", "y", "z", "end"}));
    EXPECT_EQ(grid->GetRowHeights(5), 33);
    EXPECT_EQ(grid->GetRowCount(), 6);
}

TEST_F(VezGridStructureTest, LinesLeaveMergedBlocksOnlyAfterTheBlockIsSplit)
{
    grid->MergeCells(1, 2, 2, 3);
    grid->RemoveRows(3, 1);
    EXPECT_FALSE(grid->IsMergedCell(1, 2));
    EXPECT_EQ(grid->GetMergeCount(), 0);
    ExpectConsistentBlocks(*grid);

    grid->MergeCells(1, 1, 1, 2);
    grid->MergeCells(2, 4, 1, 2);
    grid->MoveRow(2, 5);
    EXPECT_FALSE(grid->IsMergedCell(1, 1));
    EXPECT_TRUE(grid->IsMergedCell(2, 3)) << "a block between the ends moves whole";
    ExpectConsistentBlocks(*grid);
}

TEST_F(VezGridStructureTest, BlocksAreCutWhenTheCountsShrinkPastThem)
{
    grid->MergeCells(1, 4, 2, 3);  // rows 4 .. 6
    grid->MergeCells(0, 6, 1, 2);  // rows 6 .. 7
    grid->SetRowCount(6);
    EXPECT_EQ(grid->GetMergeCount(), 1);
    EXPECT_EQ(grid->CellSpan(1, 4), (plat::TPoint{1, 1}));
    EXPECT_EQ(grid->CellRect(1, 4).Bottom, grid->CellRect(0, 5).Bottom);
    grid->SetColCount(2);
    EXPECT_EQ(grid->CellSpan(1, 4), (plat::TPoint{0, 1}));
    grid->SetRowCount(8);
    grid->SetColCount(4);
    EXPECT_FALSE(grid->IsMergedCell(0, 7));
    EXPECT_FALSE(grid->IsMergedCell(2, 4));
    ExpectConsistentBlocks(*grid);
}

TEST_F(VezGridStructureTest, ClearingLeavesTheRecordFlagWhileRecordsRemainPastTheCounts)
{
    grid->SetCellColor(1, 7, plat::clRed);
    grid->SetRowCount(5);
    grid->Clear();
    EXPECT_TRUE(grid->GetHasCellProps());
    grid->SetRowCount(8);
    EXPECT_EQ(grid->GetCellColor(1, 7), plat::clRed);
    grid->Clear();
    EXPECT_FALSE(grid->GetHasCellProps());
    EXPECT_EQ(Column(0), Texts(8, ""));
}

// Records parked with hidden rows are records the grid holds: clearing every shown row leaves
// it knowing so, and once the rows are back their records come through whatever puts levels into
// records (column 0 moved, exchanged or opened at, after an outline or a grouping made levels).
TEST_F(VezGridStructureTest, RecordsOfHiddenRowsOutliveClearingEveryShownRow)
{
    struct TCase {
        const char* Name;
        void (*Then)(TVezEzuzorEvad&);
        // Where the cells of columns 0 and 1 are afterwards.
        int Col0;
        int Col1;
    };
    const TCase Cases[] = {
        {"rows shown again", [](TVezEzuzorEvad&) {}, 0, 1},
        {"an outline, column 0 exchanged", [](TVezEzuzorEvad& G) { G.AddNode(1, 6); G.SwapColumns(0, 2); }, 2, 1},
        {"an outline removed, column 0 moved",
         [](TVezEzuzorEvad& G) {
             G.AddNode(1, 6);
             G.RemoveAllNodes();
             G.MoveColumn(0, 2);
         },
         2, 0},
        {"grouped and ungrouped, column 0 exchanged",
         [](TVezEzuzorEvad& G) {
             G.Group(2);
             G.UnGroup();
             G.SwapColumns(0, 3);
         },
         3, 1},
        {"grouped and ungrouped, a column opened at 0",
         [](TVezEzuzorEvad& G) {
             G.Group(2);
             G.UnGroup();
             G.InsertCols(0, 1);
         },
         1, 2},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SetUp();
        grid->SetCellText(2, 3, "k");
        grid->SetCellText(2, 4, "k");
        grid->SetCellColor(0, 3, plat::clRed);
        grid->AddCheckBox(0, 3, true, false);
        grid->SetCellObject(0, 3, 33);
        grid->SetCellObject(1, 4, 14);
        grid->HideRows(3, 4);
        grid->ClearRows(0, grid->GetRowCount());
        EXPECT_TRUE(grid->GetHasCellProps());
        grid->UnHideRowsAll();
        Case.Then(*grid);

        const auto RowOf = [&](const std::string& ALabel) {
            for (int R = 0; R < grid->GetRowCount(); ++R)
                if (grid->GetRawCell(Case.Col0, R) == ALabel)
                    return R;
            ADD_FAILURE() << ALabel << " is not shown";
            return 0;
        };
        const int Row3 = RowOf("r3");
        bool Checked = false;
        EXPECT_TRUE(grid->GetCheckBoxState(Case.Col0, grid->RealRowIndex(Row3), Checked));
        EXPECT_TRUE(Checked);
        EXPECT_EQ(grid->GetCellColor(Case.Col0, Row3), plat::clRed);
        EXPECT_EQ(grid->GetCellObject(Case.Col0, Row3), 33);
        EXPECT_EQ(grid->GetCellObject(Case.Col1, RowOf("r4")), 14);
    }
}

// A row's level and its column-0 record meet where the grid was told it holds no record, as a
// grouping then keeps the levels of its rows without looking for records: the level then goes
// into the record the row holds when column 0 moves, shown or hidden, and the record keeps its
// colour and check box.
TEST_F(VezGridStructureTest, ALevelMovedIntoARecordKeepsWhatTheRecordHolds)
{
    for (const bool Hidden : {false, true}) {
        SCOPED_TRACE(Hidden ? "the row hidden" : "the row shown");
        SetUp();
        grid->SetCellColor(0, 3, plat::clRed);
        grid->AddCheckBox(0, 3, true, false);
        grid->SetHasCellProps(false);
        grid->Group(2);
        grid->UnGroup();
        const int Row3 = DisplRowOf(*grid, "r3");
        if (Hidden)
            grid->HideRow(Row3);
        grid->MoveColumn(0, 2);
        grid->UnHideRowsAll();
        bool Checked = false;
        EXPECT_TRUE(grid->GetCheckBoxState(2, grid->RealRowIndex(Row3), Checked));
        EXPECT_TRUE(Checked);
        EXPECT_EQ(grid->GetCellColor(2, Row3), plat::clRed);
        ASSERT_TRUE(grid->HasCellProperties(2, Row3));
        EXPECT_EQ(grid->GetRawCell(2, Row3), "r3");
    }
}

// A hidden row's level goes into a plain record as column 0 moves: the row shown at the hidden
// row's real index is another row, whose look is not the hidden row's.
TEST_F(VezGridStructureTest, AHiddenRowsLevelGoesIntoAPlainRecord)
{
    grid->AddNode(1, 4);
    grid->RemoveAllNodes();  // rows 2 to 4 keep their levels without records
    grid->SetCellColor(0, 4, plat::clRed);
    grid->HideRow(3);
    // Away from the current cell, which shows the selection's colours rather than its own.
    grid->SetRow(6);
    grid->MoveColumn(0, 2);
    grid->UnHideRowsAll();
    ASSERT_TRUE(grid->HasCellProperties(2, 3));
    EXPECT_NE(grid->GetCellColor(2, 3), plat::clRed);
    EXPECT_EQ(grid->GetCellColor(2, 4), plat::clRed);
}

// A row's modified and disabled marks are the row's, wherever it goes: moved, exchanged, sorted
// (the owner's exchanges or the sort's own), grouped and ungrouped, whether the modified marks
// show or not.
TEST_F(VezGridStructureTest, MarksTravelWithTheirRows)
{
    struct TCase {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
    };
    const TCase Cases[] = {
        {"MoveRow", [](TVezEzuzorEvad& G) { G.MoveRow(2, 6); }},
        {"MoveRow up", [](TVezEzuzorEvad& G) { G.MoveRow(6, 1); }},
        {"SwapRows", [](TVezEzuzorEvad& G) { G.SwapRows(3, 5); }},
        {"Sort", [](TVezEzuzorEvad& G) { G.Sort(1, sdDescending); }},
        {"Sort with an exchange event",
         [](TVezEzuzorEvad& G) {
             G.OnRawCompare = [](plat::TObject*, int, int, int, int&) {};
             G.Sort(1, sdDescending);
         }},
        {"Group and UnGroup",
         [](TVezEzuzorEvad& G) {
             G.Group(2);
             G.UnGroup();
         }},
    };
    for (const bool Shown : {false, true})
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (Shown ? ", modified marks shown" : ""));
            SetUp();
            grid->ShowModified().SetEnabled(Shown);
            for (int R = 1; R < 8; ++R) {
                grid->SetCellText(1, R, std::to_string(R));
                grid->SetCellText(2, R, R % 2 == 0 ? "even" : "odd");
            }
            grid->SetRowModified(2, true);
            grid->SetRowModified(5, true);
            grid->SetRowEnabled(3, false);
            Case.Run(*grid);
            for (int R = 0; R < grid->GetRowCount(); ++R) {
                const std::string& Label = grid->GetRawCell(0, R);
                EXPECT_EQ(grid->GetRowModified(R), Label == "r2" || Label == "r5") << Label << " at " << R;
                EXPECT_EQ(grid->GetRowEnabled(R), Label != "r3") << Label << " at " << R;
            }
        }
}

TEST_F(VezGridStructureTest, MovesCarryRecordsSortColumnAndCurrentColumn)
{
    struct Case {
        int From;
        int To;
        int Sorted;
        int SortedAfter;
    };
    for (const Case& C : {Case{0, 2, 2, 1}, Case{0, 2, 1, 0}, Case{0, 2, 0, 2}, Case{3, 1, 1, 2}, Case{0, 2, 3, 3}}) {
        SetUp();
        for (int Col = 0; Col < 4; ++Col)
            grid->SetCellText(Col, 0, std::string(1, static_cast<char>('a' + Col)));
        grid->SetCellColor(C.From, 3, plat::clRed);
        grid->SortSettings().SetColumn(C.Sorted);
        grid->SetCol(C.Sorted);
        grid->MoveColumn(C.From, C.To);
        EXPECT_EQ(grid->GetCellColor(C.To, 3), plat::clRed);
        EXPECT_EQ(grid->GetRawCell(C.To, 0), std::string(1, static_cast<char>('a' + C.From)));
        EXPECT_EQ(grid->SortSettings().GetColumn(), C.SortedAfter) << C.From << " -> " << C.To << " sorted " << C.Sorted;
        EXPECT_EQ(grid->GetCol(), C.SortedAfter) << C.From << " -> " << C.To << " current " << C.Sorted;
        EXPECT_EQ(grid->ColumnPosition(C.From), C.To);
    }
}

TEST_F(VezGridStructureTest, SynchronisedGridsDoAMoveOnceEach)
{
    auto* Other = new TProbeGrid(form);
    Other->SetColCount(4);
    for (TVezEzuzorEvad* G : {static_cast<TVezEzuzorEvad*>(grid), static_cast<TVezEzuzorEvad*>(Other)}) {
        for (int Col = 0; Col < 4; ++Col)
            G->SetCellText(Col, 0, std::string(1, static_cast<char>('a' + Col)));
    }
    grid->SyncGrid().SetGrid(Other);
    grid->SyncGrid().SetMoveColumn(true);
    Other->SyncGrid().SetGrid(grid);
    Other->SyncGrid().SetMoveColumn(true);
    grid->MoveColumn(0, 3);
    Other->MoveColumn(1, 0);
    for (TVezEzuzorEvad* G : {static_cast<TVezEzuzorEvad*>(grid), static_cast<TVezEzuzorEvad*>(Other)})
        EXPECT_EQ(G->GetRawCell(0, 0) + G->GetRawCell(1, 0) + G->GetRawCell(2, 0) + G->GetRawCell(3, 0), "cbda");
    grid->SyncGrid().SetGrid(nullptr);
    Other->SyncGrid().SetGrid(nullptr);
}

// A row dragged by its fixed cell lands where it is dropped, except on the row the floating
// footer shows, which MoveRow refuses too: by the grid's own enhanced move and by the library's.
TEST_F(VezGridStructureTest, ADraggedRowIsNotDroppedOnTheFloatingFootersRow)
{
    for (const bool Enh : {true, false}) {
        SCOPED_TRACE(Enh ? "enhanced move" : "the library's move");
        SetUp();
        grid->SetEnhRowColMove(Enh);
        grid->SetFixedCols(1);
        grid->SetOptions(grid->GetOptions().Include(plat::goRowMoving));
        grid->SetBounds(0, 0, 400, 400);
        grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
        grid->FloatingFooter().SetVisible(true);
        Show();
        const auto At = [this](int ARow) {
            const plat::TRect R = grid->CellRect(0, ARow);
            return plat::TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
        };
        const Texts Before = Column(0);
        ui.Clock().Advance(1000);
        ui.Simulator().Drag(*grid, At(3), At(7));
        EXPECT_EQ(Column(0), Before);
        ui.Clock().Advance(1000);
        ui.Simulator().Drag(*grid, At(3), At(5));
        EXPECT_EQ(Column(0), (Texts{"r0", "r1", "r2", "r4", "r5", "r3", "r6", "r7"}));
    }
}

// The library's row-moved event is told once the move is whole: a handler reads the heights
// the rows keep, whether they stay in place or go with their rows.
TEST_F(VezGridStructureTest, TheRowMovedEventSeesTheHeightsTheMoveLeaves)
{
    for (const bool Enh : {false, true}) {
        SCOPED_TRACE(Enh ? "heights go with their rows" : "heights stay in place");
        SetUp();
        grid->SetEnhRowColMove(Enh);
        grid->SetRowHeights(2, 40);
        grid->SetRowHeights(3, 41);
        const auto Heights = [this] {
            std::vector<int> Out;
            for (int R = 0; R < grid->GetRowCount(); ++R)
                Out.push_back(grid->GetRowHeights(R));
            return Out;
        };
        std::vector<int> Seen;
        grid->OnRowMoved = [&](plat::TObject*, int From, int To) {
            EXPECT_EQ(From, 2);
            EXPECT_EQ(To, 5);
            Seen = Heights();
        };
        grid->MoveRow(2, 5);
        EXPECT_EQ(Heights()[5], Enh ? 40 : grid->GetDefaultRowHeight());
        EXPECT_EQ(Seen, Heights());
    }
}

// So is the library's column-moved event: a handler reads the widths the columns keep, whether
// they stay in place or go with their columns.
TEST_F(VezGridStructureTest, TheColumnMovedEventSeesTheWidthsTheMoveLeaves)
{
    for (const bool Enh : {false, true}) {
        SCOPED_TRACE(Enh ? "widths go with their columns" : "widths stay in place");
        SetUp();
        grid->SetEnhRowColMove(Enh);
        grid->SetColWidths(1, 90);
        grid->SetColWidths(2, 91);
        const auto Widths = [this] {
            std::vector<int> Out;
            for (int C = 0; C < grid->GetColCount(); ++C)
                Out.push_back(grid->GetColWidths(C));
            return Out;
        };
        std::vector<int> Seen;
        grid->OnColumnMoved = [&](plat::TObject*, int From, int To) {
            EXPECT_EQ(From, 1);
            EXPECT_EQ(To, 3);
            Seen = Widths();
        };
        grid->MoveColumn(1, 3);
        EXPECT_EQ(Widths()[3], Enh ? 90 : grid->GetDefaultColWidth());
        EXPECT_EQ(Seen, Widths());
    }
}

// A row that moves up into the place of a removed one takes its own height, also when that is
// the default height and the removed row had one of its own.
TEST_F(VezGridStructureTest, RowsMovingUpKeepTheirOwnHeight)
{
    grid->SetRowHeights(2, 40);
    grid->SetRowHeights(3, 41);
    grid->HideRow(4);
    grid->RemoveRows(2, 2);
    EXPECT_EQ(Column(0), (Texts{"r0", "r1", "r5", "r6", "r7"}));
    for (int R = 0; R < grid->GetRowCount(); ++R)
        EXPECT_EQ(grid->GetRowHeights(R), grid->GetDefaultRowHeight()) << "row " << R;
}

// The structure operations and the hidden lines together: rows keep their real places through
// insertion above a filtered row, cleared grids empty the hidden rows too, and a column moved
// past a hidden one carries its own cells.
TEST_F(VezGridStructureTest, HiddenLinesFollowTheStructureOperations)
{
    grid->SetRowCount(5);
    grid->SetFixedRows(0);
    TIntList Filtered(-1, -1);
    Filtered.Add(2);
    grid->HideRowList(Filtered);
    grid->InsertRows(0, 1);
    grid->SetCellText(0, 0, "x");
    grid->UnHideRowList();
    EXPECT_EQ(Column(0), (Texts{"x", "r0", "r1", "r2", "r3", "r4"}));

    for (int C = 0; C < 4; ++C)
        grid->SetCellText(C, 1, "c" + std::to_string(C));
    grid->HideColumn(1);
    grid->MoveColumn(0, 2);  // display columns: real 0 goes where real 3 was
    EXPECT_EQ(grid->GetRawCell(3, 1), "c0");
    EXPECT_EQ(grid->GetRawCell(0, 1), "c1");
    EXPECT_TRUE(grid->IsHiddenColumn(0));

    grid->HideRow(4);
    grid->ClearAll();
    grid->UnHideRowsAll();
    EXPECT_EQ(Column(0), Texts(6, ""));
}

// Controls in cells are kept by real row: with a row hidden above, they follow the rows opened
// and closed by their real places, and stay where they are when the insertion asks so.
TEST_F(VezGridStructureTest, CellControlsFollowRealRowsPastHiddenOnes)
{
    grid->HideRow(2);
    grid->ControlList().AddControl(1, 5, nullptr);  // real row 5, shown at display row 4
    CellsChanged = 0;
    grid->InsertRows(5, 2);  // at real row 6
    EXPECT_EQ(CellsChanged, 1);
    EXPECT_EQ(grid->ControlList().GetItem(0).GetY(), 5);
    grid->InsertRows(0, 1, false);
    EXPECT_EQ(grid->ControlList().GetItem(0).GetY(), 5);
    grid->RemoveRows(4, 1);  // display row 4 is real row 5 now, the control's
    EXPECT_EQ(grid->ControlList().Count(), 0);
}

TEST_F(VezGridStructureTest, RemovedColumnsTakeTheirFlagsAndRecords)
{
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->SetColSelect(3, true);
    grid->SetCellColor(3, 2, plat::clRed);
    grid->InsertCols(1, 1);
    EXPECT_TRUE(grid->GetColSelect(4));
    EXPECT_EQ(grid->GetCellColor(4, 2), plat::clRed);
    grid->RemoveUnSelectedCols();
    EXPECT_EQ(grid->GetColCount(), 1);
    EXPECT_EQ(grid->GetCellColor(0, 2), plat::clRed);
}

TEST_F(VezGridStructureTest, MergedColumnsPaintAsOneCell)
{
    const Texts Group{"Band", "20 m", "20 m", "20 m", "40 m", "40 m", "80 m", "80 m"};
    const Texts Mode{"Mode", "CW", "SSB", "CW", "CW", "CW", "FT8", "SSB"};
    for (int R = 0; R < 8; ++R) {
        grid->SetCellText(1, R, Group[static_cast<std::size_t>(R)]);
        grid->SetCellText(2, R, Mode[static_cast<std::size_t>(R)]);
    }
    grid->SetColor(plat::clWhite);
    grid->MergeColumnCells(1, true);
    grid->MergeColumnCells(2, false);
    // Rows 3 .. 5 all say CW, but row 3 belongs to the 20 m block and rows 4 .. 5 to the 40 m one.
    EXPECT_EQ(grid->GetMergeCount(), 4);
    EXPECT_FALSE(grid->IsMergedCell(2, 3));
    EXPECT_EQ(grid->CellSpan(2, 4), (plat::TPoint{0, 1}));
    Show();
    const QImage Image = plat::testing::Screenshot(*grid, "vez-grid-merged-columns.png");
    // No grid line runs between the rows of a block; one runs below it.
    const plat::TRect Block = grid->CellRect(1, 1);
    const int Inner = grid->CalcCellRect(1, 1).Bottom;
    const auto WhiteIn = [&](int Y) {
        return plat::testing::CountPixels(Image, plat::TRect{Block.Right - 12, Y, Block.Right - 2, Y + 1}, plat::clWhite);
    };
    // The line of a row lies just past its rectangle's bottom.
    EXPECT_EQ(WhiteIn(Inner + 1), 10);
    EXPECT_EQ(WhiteIn(Block.Bottom + 1), 0);
}

// Six columns of seven rows: every cell holds a text and a record naming the column it was made
// in, row 4 a check box checked in the odd columns, and each column has a width of its own.
// After a column operation the real columns are named by the columns they were made in, -1 for
// one opened since: every row, hidden or filtered ones brought back, must hold those columns'
// cells, and the columns the hidden ones.
class VezGridColumnLinesTest : public VezGridTest {
protected:
    static constexpr int Cols = 6;
    static constexpr int Rows = 7;

    struct THiding {
        const char* Name;
        void (*Hide)(TVezEzuzorEvad&);
        void (*Show)(TVezEzuzorEvad&);
    };
    // The ways rows leave the grid while a column operation runs.
    static constexpr THiding Hidings[] = {
        {"no row hidden", [](TVezEzuzorEvad&) {}, [](TVezEzuzorEvad&) {}},
        {"rows hidden", [](TVezEzuzorEvad& G) { G.HideRows(2, 4); }, [](TVezEzuzorEvad& G) { G.UnHideRowsAll(); }},
        {"rows filtered",
         [](TVezEzuzorEvad& G) {
             TIntList Filtered(-1, -1);
             for (const int Row : {1, 4, 6})
                 Filtered.Add(Row);
             G.HideRowList(Filtered);
         },
         [](TVezEzuzorEvad& G) { G.RemoveAllFilters(); }},
    };

    struct TCase {
        const char* Name;
        // The real columns hidden first; none when HideFrom is -1.
        int HideFrom;
        int HideTo;
        void (*Run)(TVezEzuzorEvad&);
        std::vector<int> FirstCols;
        std::vector<int> Hidden;
        // The column each shown real column has its width from, when not its first one.
        std::vector<int> WidthsFrom = {};
    };

    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(Cols);
        grid->SetRowCount(Rows);
        grid->SetFixedCols(0);
        for (int C = 0; C < Cols; ++C) {
            grid->SetColWidths(C, Width(C));
            for (int R = 0; R < Rows; ++R) {
                grid->SetCellText(C, R, Text(C, R));
                grid->SetCellObject(C, R, Value(C, R));
            }
            grid->AddCheckBox(C, 4, C % 2 == 1, false);
        }
    }
    static std::string Text(int AFirstCol, int ARow) { return std::to_string(AFirstCol) + ":" + std::to_string(ARow); }
    static int Value(int AFirstCol, int ARow) { return 100 * ARow + AFirstCol + 1; }
    int Width(int AFirstCol) const { return AFirstCol < 0 ? grid->GetDefaultColWidth() : 40 + AFirstCol; }

    // Each case on a fresh grid, under each way of hiding rows.
    void RunCases(std::initializer_list<TCase> ACases)
    {
        for (const TCase& Case : ACases)
            for (const THiding& Hiding : Hidings) {
                SCOPED_TRACE(std::string(Case.Name) + ", " + Hiding.Name);
                SetUp();
                if (Case.HideFrom >= 0)
                    grid->HideColumns(Case.HideFrom, Case.HideTo);
                Hiding.Hide(*grid);
                Case.Run(*grid);
                Hiding.Show(*grid);
                ExpectColumns(Case);
            }
    }

    void ExpectColumns(const TCase& Case)
    {
        ASSERT_EQ(grid->TotalColCount(), static_cast<int>(Case.FirstCols.size()));
        ASSERT_EQ(grid->GetRowCount(), Rows);
        std::vector<int> Hidden;
        for (int C = 0; C < grid->TotalColCount(); ++C)
            if (grid->IsHiddenColumn(C))
                Hidden.push_back(C);
        EXPECT_EQ(Hidden, Case.Hidden);
        for (int C = 0; C < grid->TotalColCount(); ++C) {
            SCOPED_TRACE("real column " + std::to_string(C));
            const int Was = Case.FirstCols[static_cast<std::size_t>(C)];
            for (int R = 0; R < Rows; ++R) {
                EXPECT_EQ(grid->GetAllCellText(C, R), Was < 0 ? "" : Text(Was, R)) << "row " << R;
                EXPECT_EQ(grid->GetAllCellObject(C, R), Was < 0 ? 0 : Value(Was, R)) << "row " << R;
            }
            bool Checked = false;
            EXPECT_EQ(grid->GetCheckBoxState(C, 4, Checked), Was >= 0);
            EXPECT_EQ(Checked, Was % 2 == 1);
            if (grid->IsHiddenColumn(C))
                continue;
            const int WidthFrom = Case.WidthsFrom.empty() ? Was : Case.WidthsFrom[static_cast<std::size_t>(C)];
            EXPECT_EQ(grid->GetColWidths(grid->DisplColIndex(C)), Width(WidthFrom));
        }
    }
};

// New columns open at the real column named and show where it shows, blank and of the default
// width; every other column keeps its cells, width and hidden state, in parked rows as well.
TEST_F(VezGridColumnLinesTest, OpenedColumnsLeaveEveryOtherColumnItsCellsBesideHiddenLines)
{
    RunCases({
        {"AddColumn", 1, 1, [](TVezEzuzorEvad& G) { G.AddColumn(); }, {0, 1, 2, 3, 4, 5, -1}, {1}},
        {"AddColumn beside a hidden last column", 5, 5, [](TVezEzuzorEvad& G) { G.AddColumn(); },
         {0, 1, 2, 3, 4, 5, -1}, {5}},
        {"InsertCols after a hidden column", 1, 1, [](TVezEzuzorEvad& G) { G.InsertCols(3, 1); },
         {0, 1, 2, -1, 3, 4, 5}, {1}},
        {"InsertCols at a hidden column", 1, 1, [](TVezEzuzorEvad& G) { G.InsertCols(1, 2); },
         {0, -1, -1, 1, 2, 3, 4, 5}, {3}},
        {"InsertCols at the front", 1, 1, [](TVezEzuzorEvad& G) { G.InsertCols(0, 1); },
         {-1, 0, 1, 2, 3, 4, 5}, {2}},
        {"InsertCols before a hidden last column", 5, 5, [](TVezEzuzorEvad& G) { G.InsertCols(2, 2); },
         {0, 1, -1, -1, 2, 3, 4, 5}, {7}},
        {"InsertCols with no column hidden", -1, -1, [](TVezEzuzorEvad& G) { G.InsertCols(2, 1); },
         {0, 1, -1, 2, 3, 4, 5}, {}},
    });
}

// RemoveCols takes real columns: exactly those, whether they show or are hidden, and the hidden
// count falls by the hidden ones among them. When every shown column goes, the one column the
// library keeps shows an empty column past the hidden ones, on the line it kept.
TEST_F(VezGridColumnLinesTest, RemovedColumnsAreTheRealOnesNamedHiddenOrShown)
{
    RunCases({
        {"the hidden column", 3, 3, [](TVezEzuzorEvad& G) { G.RemoveCols(3, 1); }, {0, 1, 2, 4, 5}, {}},
        {"a shown column past a hidden one", 0, 0, [](TVezEzuzorEvad& G) { G.RemoveCols(4, 1); },
         {0, 1, 2, 3, 5}, {0}},
        {"the last column past a hidden one", 0, 0, [](TVezEzuzorEvad& G) { G.RemoveCols(5, 1); },
         {0, 1, 2, 3, 4}, {0}},
        {"a range over a hidden column", 1, 1, [](TVezEzuzorEvad& G) { G.RemoveCols(0, 3); }, {3, 4, 5}, {}},
        {"a range before a hidden column", 4, 4, [](TVezEzuzorEvad& G) { G.RemoveCols(1, 2); }, {0, 3, 4, 5}, {2}},
        {"every shown column", 1, 5, [](TVezEzuzorEvad& G) { G.RemoveCols(0, 1); },
         {1, 2, 3, 4, 5, -1}, {0, 1, 2, 3, 4}, {-1, -1, -1, -1, -1, 0}},
    });
}

// Moved and exchanged columns take their cells along in the rows parked at the time too. A move
// takes the hidden state and width along; an exchange leaves them at their places, and only two
// shown columns exchange their widths.
TEST_F(VezGridColumnLinesTest, MovedAndExchangedColumnsTakeTheirCellsInParkedRowsToo)
{
    RunCases({
        {"SwapColumns", -1, -1, [](TVezEzuzorEvad& G) { G.SwapColumns(1, 4); }, {0, 4, 2, 3, 1, 5}, {}},
        {"SwapColumns of column 0 past a hidden column", 2, 2, [](TVezEzuzorEvad& G) { G.SwapColumns(5, 0); },
         {5, 1, 2, 3, 4, 0}, {2}},
        {"SwapColumns of a hidden column", 1, 1, [](TVezEzuzorEvad& G) { G.SwapColumns(1, 3); },
         {0, 3, 2, 1, 4, 5}, {1}, {0, 1, 2, 3, 4, 5}},
        {"MoveColumn", -1, -1, [](TVezEzuzorEvad& G) { G.MoveColumn(4, 1); }, {0, 4, 1, 2, 3, 5}, {}},
        {"MoveColumn past a hidden column", 1, 1, [](TVezEzuzorEvad& G) { G.MoveColumn(0, 3); },
         {1, 2, 3, 4, 0, 5}, {0}},
    });
}

// Column 0's cells leave their rows in an exchange while the outline stays with the rows: a row's
// level stays on it, alike in the rows a contracted node parks and in the shown ones, kept in the
// record that came into column 0; nothing of it leaves with the cells.
TEST_F(VezGridColumnLinesTest, LevelsStayOnTheirRowsInParkedRowsAsInShownOnes)
{
    grid->ClearCols(0, 1);
    grid->AddNode(0, 3);
    grid->AddNode(3, 3);
    grid->ContractNode(0);  // rows 1 and 2 are parked, rows 4 and 5 show
    grid->SwapColumns(0, 2);
    grid->UnHideRowsAll();
    for (const int R : {1, 2}) {
        SCOPED_TRACE("row " + std::to_string(R));
        EXPECT_EQ(grid->GetRowLevel(R), 1);
        EXPECT_EQ(grid->GetRowLevel(R + 3), 1);
        ASSERT_TRUE(grid->HasCellProperties(0, R));
        EXPECT_EQ(grid->FindCellProperties(0, R)->GetNodeLevel(), 1);
        EXPECT_EQ(grid->GetCellObject(0, R), Value(2, R));
        EXPECT_FALSE(grid->HasCellProperties(2, R));
    }
    for (const int R : {0, 3})
        EXPECT_TRUE(grid->IsNode(R)) << "row " << R;
}

// Controls placed in cells keep their real columns through moves past a hidden column.
TEST_F(VezGridColumnLinesTest, CellControlsFollowAColumnMovedPastAHiddenOne)
{
    grid->HideColumn(1);
    grid->ControlList().AddControl(3, 2, nullptr);  // real column 3 shows as display column 2
    grid->ControlList().AddControl(5, 2, nullptr);
    grid->MoveColumn(2, 0);  // real 3 to real 0: real 0 .. 2 move right
    EXPECT_EQ(grid->ControlList().GetItem(0).GetX(), 0);
    EXPECT_EQ(grid->ControlList().GetItem(1).GetX(), 5);
    EXPECT_EQ(grid->GetAllCellText(0, 2), Text(3, 2));
}

// A block lying wholly in the line a move takes goes with it, beside a hidden column too; the
// block shows where its cells went.
TEST_F(VezGridColumnLinesTest, AMovedLineCarriesTheBlockLyingWhollyInIt)
{
    struct TCase {
        const char* Name;
        bool HideColumn0;
        plat::TGridRect Merged;
        void (*Run)(TVezEzuzorEvad&);
        plat::TGridRect Expected;
    };
    const TCase Cases[] = {
        {"MoveRow down", false, {1, 2, 2, 2}, [](TVezEzuzorEvad& G) { G.MoveRow(2, 5); }, {1, 5, 2, 5}},
        {"MoveRow up", false, {1, 5, 3, 5}, [](TVezEzuzorEvad& G) { G.MoveRow(5, 1); }, {1, 1, 3, 1}},
        {"MoveColumn right", false, {1, 2, 1, 3}, [](TVezEzuzorEvad& G) { G.MoveColumn(1, 4); }, {4, 2, 4, 3}},
        {"MoveColumn left", false, {4, 1, 4, 5}, [](TVezEzuzorEvad& G) { G.MoveColumn(4, 2); }, {2, 1, 2, 5}},
        {"MoveColumn past a hidden column", true, {1, 2, 1, 3}, [](TVezEzuzorEvad& G) { G.MoveColumn(0, 3); },
         {4, 2, 4, 3}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SetUp();
        if (Case.HideColumn0)
            grid->HideColumn(0);
        const plat::TGridRect& M = Case.Merged;
        ASSERT_TRUE(grid->MergeCells(M.Left, M.Top, M.Right - M.Left + 1, M.Bottom - M.Top + 1));
        Case.Run(*grid);
        const std::vector<plat::TGridRect> Blocks = grid->MergedCells().Blocks();
        ASSERT_EQ(Blocks.size(), 1u);
        EXPECT_EQ(Blocks[0], Case.Expected);
        EXPECT_EQ(grid->GetCellText(Case.Expected.Left, Case.Expected.Top), Text(M.Left, M.Top));
        ExpectConsistentBlocks(*grid);
    }
}

// A block's size is the size it shows: beside a hidden column, and over one.
TEST_F(VezGridColumnLinesTest, ABlocksSizeIsTheSizeItShowsBesideAHiddenColumn)
{
    for (const int Hidden : {0, 3}) {
        SCOPED_TRACE("real column " + std::to_string(Hidden) + " hidden");
        SetUp();
        ASSERT_TRUE(grid->MergeCells(2, 1, 3, 2));
        grid->HideColumn(Hidden);
        const int First = grid->DisplColIndex(2);
        const plat::TRect Block = grid->CellRect(First, 1);
        for (const int ShownCol : {First, First + 1})
            EXPECT_EQ(grid->CellSize(ShownCol, 2), (plat::TPoint{Block.Right - Block.Left, Block.Bottom - Block.Top}))
                << "shown column " << ShownCol;
    }
}

// Two exchanged lines carry a block lying wholly in one of them to the other, as a move carries
// the block lying in the moved line, a block of one cell too; a block holding either line and
// reaching beyond it is split. The block list and the cells' records agree afterwards, and a
// filter pass over the block's rows and its removal park the carried block and bring it back.
TEST_F(VezGridColumnLinesTest, ExchangedLinesCarryTheBlockLyingWhollyInOne)
{
    struct TCase {
        const char* Name;
        bool HideColumn2;
        plat::TGridRect Merged;
        void (*Run)(TVezEzuzorEvad&);
        std::optional<plat::TGridRect> Expected;
    };
    const TCase Cases[] = {
        {"SwapColumns, a block of one cell", false, {1, 2, 1, 2}, [](TVezEzuzorEvad& G) { G.SwapColumns(1, 3); },
         plat::TGridRect{3, 2, 3, 2}},
        {"SwapRows, a block of one cell", false, {1, 2, 1, 2}, [](TVezEzuzorEvad& G) { G.SwapRows(2, 5); },
         plat::TGridRect{1, 5, 1, 5}},
        {"SwapColumns, the block down a column", false, {3, 2, 3, 4}, [](TVezEzuzorEvad& G) { G.SwapColumns(1, 3); },
         plat::TGridRect{1, 2, 1, 4}},
        {"SwapColumns past a hidden column", true, {1, 2, 1, 3}, [](TVezEzuzorEvad& G) { G.SwapColumns(1, 4); },
         plat::TGridRect{4, 2, 4, 3}},
        {"SwapRows, the block along a row", false, {1, 5, 3, 5}, [](TVezEzuzorEvad& G) { G.SwapRows(2, 5); },
         plat::TGridRect{1, 2, 3, 2}},
        {"SwapColumns, a block reaching beyond the column", false, {1, 2, 2, 2},
         [](TVezEzuzorEvad& G) { G.SwapColumns(1, 3); }, std::nullopt},
        {"SwapRows, a block reaching beyond the row", false, {1, 2, 1, 3}, [](TVezEzuzorEvad& G) { G.SwapRows(2, 5); },
         std::nullopt},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SetUp();
        if (Case.HideColumn2)
            grid->HideColumn(2);
        const plat::TGridRect& M = Case.Merged;
        ASSERT_TRUE(grid->MergeCells(M.Left, M.Top, M.Right - M.Left + 1, M.Bottom - M.Top + 1));
        Case.Run(*grid);
        const std::vector<plat::TGridRect> Expected =
            Case.Expected ? std::vector<plat::TGridRect>{*Case.Expected} : std::vector<plat::TGridRect>{};
        EXPECT_EQ(grid->MergedCells().Blocks(), Expected);
        EXPECT_EQ(grid->GetMergeCount(), static_cast<int>(Expected.size()));
        if (Case.Expected) {
            EXPECT_EQ(grid->GetCellText(Case.Expected->Right, Case.Expected->Bottom), Text(M.Left, M.Top));
        }
        ExpectConsistentBlocks(*grid);
        TIntList Filtered(-1, -1);
        for (int R = 1; R < Rows - 1; ++R)
            Filtered.Add(R);
        grid->HideRowList(Filtered);
        EXPECT_NO_THROW(grid->RemoveAllFilters());
        EXPECT_EQ(grid->MergedCells().Blocks(), Expected);
        ExpectConsistentBlocks(*grid);
    }
}

// The column picks and the range selection name shown columns: each goes as the real column it
// shows, and a hidden column between two of them stays.
TEST_F(VezGridColumnLinesTest, SelectedColumnsGoAsTheColumnsTheyShowPastAHiddenOne)
{
    RunCases({
        {"picks", 2, 2,
         [](TVezEzuzorEvad& G) {
             G.MouseActions().SetDisjunctColSelect(true);
             G.SetColSelect(1, true);
             G.SetColSelect(2, true);  // real column 3
             G.RemoveSelectedCols();
         },
         {0, 2, 4, 5}, {1}},
        {"range", 2, 2,
         [](TVezEzuzorEvad& G) {
             G.SetSelection({1, 1, 2, 1});
             G.RemoveSelectedCols();
         },
         {0, 2, 4, 5}, {1}},
    });
}

// Clearing the selection empties the cells it shows, whether the column picks or the range name
// them, and whatever SaveHiddenCells makes of the owner's block operations.
TEST_F(VezGridColumnLinesTest, ClearSelectionEmptiesTheCellsShownPastAHiddenColumn)
{
    struct TClearing {
        const char* Name;
        bool Picks;
        bool SaveHiddenCells;
    };
    for (const TClearing& Clearing : {TClearing{"picks", true, false}, TClearing{"range", false, false},
                                      TClearing{"range with SaveHiddenCells", false, true}}) {
        SCOPED_TRACE(Clearing.Name);
        SetUp();
        grid->HideColumn(2);
        grid->SetSaveHiddenCells(Clearing.SaveHiddenCells);
        if (Clearing.Picks) {
            grid->MouseActions().SetDisjunctColSelect(true);
            grid->SetColSelect(2, true);
        } else {
            grid->SetSelection({2, 1, 2, Rows - 1});
        }
        grid->ClearSelection();
        for (int C = 0; C < Cols; ++C)
            EXPECT_EQ(grid->GetCellText(C, 1), C == 3 ? "" : Text(C, 1)) << "real column " << C;
    }
}

// A filter hides rows, it does not take their cells: joined columns join them too, or the rows
// coming back would have lost the second column's text.
TEST_F(VezGridColumnLinesTest, MergeColsJoinsTheTextsOfHiddenRowsToo)
{
    for (const THiding& Hiding : Hidings) {
        SCOPED_TRACE(Hiding.Name);
        SetUp();
        Hiding.Hide(*grid);
        grid->MergeCols(1, 2, "-");
        Hiding.Show(*grid);
        ASSERT_EQ(grid->TotalColCount(), Cols - 1);
        for (int R = 0; R < Rows; ++R) {
            const std::string Joined = R < grid->GetFixedRows() ? Text(1, R) : Text(1, R) + "-" + Text(2, R);
            EXPECT_EQ(grid->GetCellText(1, R), Joined) << "row " << R;
            EXPECT_EQ(grid->GetCellText(2, R), Text(3, R)) << "row " << R;
        }
    }
}

// Each row joins its own two cells, also where a merged block covers one of them: no row's value
// lands in the block's base, and a covered cell's own text is joined, not the base's. A block
// within the first column stays where no row leaves it.
TEST_F(VezGridColumnLinesTest, MergeColsJoinsEachRowsOwnCellsUnderMergedBlocks)
{
    struct TCase {
        const char* Name;
        int Col;
        int Row;
        int SpanX;
        int SpanY;
        bool Stays;
    };
    for (const TCase& Case : {TCase{"a block down the first column", 1, 2, 1, 3, true},
                              TCase{"a block down the second column", 2, 2, 1, 3, false},
                              TCase{"a block over both columns", 1, 2, 2, 2, false},
                              TCase{"a block reaching into the second column", 0, 3, 3, 1, false}})
        for (const THiding& Hiding : Hidings) {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Hiding.Name);
            SetUp();
            grid->MergeCells(Case.Col, Case.Row, Case.SpanX, Case.SpanY);
            Hiding.Hide(*grid);
            grid->MergeCols(1, 2, "-");
            Hiding.Show(*grid);
            for (int R = 0; R < Rows; ++R) {
                const std::string Joined = R < grid->GetFixedRows() ? Text(1, R) : Text(1, R) + "-" + Text(2, R);
                EXPECT_EQ(grid->GetRawCell(1, R), Joined) << "row " << R;
            }
            if (&Hiding == &Hidings[0]) {
                EXPECT_EQ(grid->GetMergeCount(), Case.Stays ? 1 : 0);
            }
        }
}

// Every block goes, also one in the last real columns while columns before it are hidden.
TEST_F(VezGridColumnLinesTest, SplitAllCellsSplitsBlocksPastTheShownCount)
{
    grid->HideColumn(1);
    ASSERT_TRUE(grid->MergeCells(Cols - 1, 2, 1, 2));
    grid->SplitAllCells();
    EXPECT_EQ(grid->GetMergeCount(), 0);
    ExpectConsistentBlocks(*grid);
}

// A block of one cell is a block too: it goes with the others, and a filter afterwards brings
// back no block of it.
TEST_F(VezGridColumnLinesTest, SplitAllCellsSplitsABlockOfOneCell)
{
    ASSERT_TRUE(grid->MergeCells(1, 2, 1, 1));
    ASSERT_TRUE(grid->MergeCells(3, 2, 2, 1));
    grid->SplitAllCells();
    EXPECT_EQ(grid->GetMergeCount(), 0);
    EXPECT_TRUE(grid->MergedCells().Blocks().empty());
    ExpectConsistentBlocks(*grid);
    TIntList Filtered(-1, -1);
    Filtered.Add(2);
    grid->HideRowList(Filtered);
    grid->RemoveAllFilters();
    EXPECT_TRUE(grid->MergedCells().Blocks().empty());
    ExpectConsistentBlocks(*grid);
}

// The rows left after removing the rows not picked are the shown ones: under
// RowSelectPersistent their picks are kept at their real rows, and a hidden row stays unpicked.
TEST_F(VezGridStructureTest, RowsLeftByRemoveUnSelectedRowsArePickedWhereTheyShow)
{
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().SetRowSelectPersistent(true);
    grid->HideRow(2);
    grid->SetRowSelect(4, true);  // real rows
    grid->SetRowSelect(6, true);
    grid->RemoveUnSelectedRows();
    grid->UnHideRowsAll();
    EXPECT_EQ(Column(0), (Texts{"r0", "r2", "r4", "r6"}));
    std::vector<bool> Picked;
    for (int R = 1; R < grid->GetRowCount(); ++R)
        Picked.push_back(grid->GetRowSelect(R));
    EXPECT_EQ(Picked, (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace skelda::grid::testing
