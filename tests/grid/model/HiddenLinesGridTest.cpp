#include "grid/cells/TCellProperties.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStrings.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/VezGridTesting.h"
#include "tests/platform/core/ForkedCall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

class HiddenLinesGridTest : public VezGridTest {
protected:
    // 6 columns by 8 rows; cell (c, r) holds "c:r", row r is 20 + r high, every cell of column 3
    // has a record with the application value 100 * r + 3.
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(6);
        grid->SetRowCount(8);
        for (int R = 0; R < 8; ++R) {
            for (int C = 0; C < 6; ++C)
                grid->SetCellText(C, R, std::to_string(C) + ":" + std::to_string(R));
            grid->SetRowHeights(R, 20 + R);
            grid->SetCellObject(3, R, 100 * R + 3);
        }
    }
    // Texts, records, values and heights of all rows as they were set up.
    void ExpectWhole()
    {
        ASSERT_EQ(grid->GetRowCount(), 8);
        ASSERT_EQ(grid->TotalColCount(), 6);
        for (int R = 0; R < 8; ++R) {
            SCOPED_TRACE("row " + std::to_string(R));
            for (int C = 0; C < 6; ++C)
                EXPECT_EQ(grid->GetCellText(C, R), std::to_string(C) + ":" + std::to_string(R));
            EXPECT_EQ(grid->GetCellObject(3, R), 100 * R + 3);
            EXPECT_EQ(grid->GetRowHeights(R), 20 + R);
        }
    }
};

TEST_F(HiddenLinesGridTest, RowsUnderAHiddenColumnComeBackWithTextsRecordsObjectsAndHeights)
{
    grid->SetGraphicObject(3, 5, new TCellGraphic());
    grid->HideColumn(3);
    EXPECT_EQ(grid->GetColCount(), 5);
    EXPECT_EQ(grid->RealColIndex(3), 4);
    grid->HideRows(4, 5);
    TIntList Filtered(-1, -1);
    Filtered.Add(1);
    grid->HideRowList(Filtered);
    EXPECT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->TotalRowCount(), 8);
    EXPECT_EQ(grid->GetCellText(0, 1), "0:2");
    // Hidden rows answer by real row, the hidden column included.
    EXPECT_EQ(grid->GetAllCellText(3, 5), "3:5");
    EXPECT_EQ(grid->GetAllCellObject(3, 4), 403);
    EXPECT_EQ(grid->GetAllCellText(3, 6), "3:6");
    ASSERT_NE(grid->GetHiddenRowStrings(1), nullptr);
    EXPECT_EQ(grid->GetHiddenRowStrings(1)->GetStrings(5), "5:1");

    grid->UnHideRowList();
    grid->UnHideRowsAll();
    grid->UnHideColumnsAll();
    ExpectWhole();
    EXPECT_NE(grid->GetGraphicObject(3, 5), nullptr);
}

// The store keeps a row only as far as its last text: a row appended to the six columns with
// texts in its first columns only (or none) is parked shorter than the grid is wide. Parked, it
// still answers every real column and takes the writes, which show when it comes back.
TEST_F(HiddenLinesGridTest, AParkedRowShorterThanTheGridAnswersAndTakesEveryColumn)
{
    struct Case {
        const char* Name;
        int Texts;  // the columns written before the row is hidden
        std::function<void(int ARealRow)> WhileParked;
        std::function<void(int ARow)> ExpectShown;
    };
    const Case Cases[] = {
        {"reading past the texts", 2,
         [&](int R) {
             const plat::TStrings* Parked = grid->GetHiddenRowStrings(R);
             ASSERT_NE(Parked, nullptr);
             ASSERT_EQ(Parked->Count(), 6);
             EXPECT_EQ(Parked->GetStrings(5), "");
             EXPECT_EQ(Parked->GetObjects(5), nullptr);
             EXPECT_EQ(grid->GetAllCellText(5, R), "");
         },
         [&](int R) {
             EXPECT_EQ(grid->GetCellText(1, R), "1:" + std::to_string(R));
             EXPECT_EQ(grid->GetCellText(5, R), "");
         }},
        {"a check box", 2, [&](int R) { grid->AddCheckBox(4, R, true, false); },
         [&](int R) {
             EXPECT_EQ(grid->GetCellType(4, R), ctCheckBox);
             EXPECT_TRUE(grid->IsChecked(4, R));
         }},
        {"a data check box writes its text", 2, [&](int R) { grid->AddCheckBox(5, R, true, true); },
         [&](int R) {
             EXPECT_EQ(grid->GetCellType(5, R), ctDataCheckBox);
             EXPECT_EQ(grid->GetCellText(5, R), grid->GetCheckTrue());
         }},
        {"a text written into the parked row", 0,
         [&](int R) { grid->GetHiddenRowStrings(R)->SetStrings(5, "written"); },
         [&](int R) { EXPECT_EQ(grid->GetCellText(5, R), "written"); }},
        // Last: the node stays on the row above.
        {"a node's level on a row without texts", 0, [&](int R) { grid->AddNode(R - 1, 2); },
         [&](int R) {
             ASSERT_TRUE(grid->HasCellProperties(0, R));
             EXPECT_EQ(grid->FindCellProperties(0, R)->GetNodeLevel(), 1);
         }},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        const int R = grid->GetRowCount();
        grid->SetRowCount(R + 1);
        for (int C = 0; C < c.Texts; ++C)
            grid->SetCellText(C, R, std::to_string(C) + ":" + std::to_string(R));
        grid->HideRow(R);
        ASSERT_TRUE(grid->IsHiddenRow(R));
        c.WhileParked(R);
        grid->UnHideRow(R);
        ASSERT_EQ(grid->GetRowCount(), R + 1);
        c.ExpectShown(R);
    }
}

// A zoom step reaches the rows hidden at the time: shown again they are as high as if they had
// stayed, and a step taken back while they were hidden leaves them their first height.
TEST_F(HiddenLinesGridTest, HiddenRowsComeBackWithTheHeightTheZoomGaveTheOthers)
{
    struct Case {
        const char* Name;
        std::function<void()> Hide;
        std::function<void()> Show;
    };
    TIntList Filtered(-1, -1);
    Filtered.Add(2);
    Filtered.Add(4);
    const Case Cases[] = {
        {"HideRows", [&] { grid->HideRows(2, 3); }, [&] { grid->UnHideRowsAll(); }},
        {"HideRow", [&] { grid->HideRow(5); }, [&] { grid->UnHideRow(5); }},
        {"a filter pass", [&] { grid->HideRowList(Filtered); }, [&] { grid->UnHideRowList(); }},
        // Last: the node stays.
        {"a contracted node",
         [&] {
             grid->AddNode(1, 3);
             grid->ContractNode(1);
         },
         [&] { grid->ExpandNode(1); }},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        c.Hide();
        ASSERT_GT(grid->NumHiddenRows(), 0);
        grid->Zoom(3);
        c.Show();
        ASSERT_EQ(grid->NumHiddenRows(), 0);
        for (int R = 0; R < 8; ++R)
            EXPECT_EQ(grid->GetRowHeights(R), 23 + R) << "row " << R << " zoomed in while hidden";
        grid->Zoom(-3);
        ExpectWhole();

        grid->Zoom(3);
        c.Hide();
        grid->Zoom(-3);
        c.Show();
        ExpectWhole();
    }
}

TEST_F(HiddenLinesGridTest, AMergedBlockIsSplitByHidingOneOfItsRowsAndTravelsWhenHiddenWhole)
{
    grid->MergeCells(1, 2, 2, 2);  // rows 2 and 3
    grid->MergeCells(1, 5, 2, 2);  // rows 5 and 6
    grid->HideRow(3);
    EXPECT_FALSE(grid->IsMergedCell(1, 2)) << "the block no longer covers a row it holds";
    EXPECT_TRUE(grid->IsMergedCell(2, 5)) << "a block below moves up with its rows";
    EXPECT_EQ(grid->BaseCell(2, 5), (plat::TPoint{1, 4}));
    grid->HideRows(5, 6);
    grid->UnHideRowsAll();
    EXPECT_TRUE(grid->IsMergedCell(2, 6)) << "the block hidden whole came back";
    EXPECT_EQ(grid->BaseCell(2, 6), (plat::TPoint{1, 5}));
    EXPECT_FALSE(grid->IsMergedCell(1, 3));
    ExpectConsistentBlocks(*grid);
}

// A block's rows may have a hidden row between them: the block was merged, or moved, over it.
// Parked with its rows, the block comes back when those very rows come back together with no row
// between them, and never over a row it did not hold: not over the hidden row coming back between
// them, nor over a row that took the place of one of its rows while the block was parked.
TEST_F(HiddenLinesGridTest, AParkedBlockComesBackOverItsOwnRowsOnly)
{
    const auto Filter = [](TVezEzuzorEvad& G, std::initializer_list<int> AShownRows) {
        TIntList Filtered(-1, -1);
        for (const int Row : AShownRows)
            Filtered.Add(Row);
        G.HideRowList(Filtered);
    };
    struct TCase {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Run;
        std::vector<plat::TGridRect> Blocks;
        // A cell of column 1 on the shown row, and the text it shows.
        int ShownRow;
        std::string Shows;
    };
    const TCase Cases[] = {
        {"merged over a hidden row, shown again with it",
         [](TVezEzuzorEvad& G) {
             G.HideRows(3, 3);
             G.MergeCells(1, 2, 1, 2);  // real rows 2 and 4
             G.HideRows(2, 4);
             G.UnHideRows(2, 4);
         },
         {}, 3, "1:3"},
        {"merged over a hidden row, filtered and shown again without it",
         [&](TVezEzuzorEvad& G) {
             G.HideRows(3, 3);
             G.MergeCells(1, 2, 1, 2);
             Filter(G, {2, 3});
             G.RemoveAllFilters();
         },
         {{1, 2, 1, 3}}, 3, "1:2"},
        {"merged over a hidden row that shows again while the block is filtered out",
         [&](TVezEzuzorEvad& G) {
             G.HideRows(3, 3);
             G.MergeCells(1, 2, 1, 2);
             Filter(G, {2, 3});
             G.UnHideRows(3, 3);
             G.RemoveAllFilters();
         },
         {}, 3, "1:3"},
        {"moved over a hidden row, filtered and shown again",
         [&](TVezEzuzorEvad& G) {
             G.HideRows(4, 4);
             G.MergeCells(1, 2, 1, 2);
             G.MoveRow(4, 1);  // the block moves down to real rows 3 and 5
             Filter(G, {3, 4});
             G.RemoveAllFilters();
         },
         {{1, 3, 1, 4}}, 4, "1:2"},
        {"a row of it shown alone and removed, another hidden in its place",
         [](TVezEzuzorEvad& G) {
             G.MergeCells(1, 1, 1, 2);
             G.HideRows(1, 2);
             G.UnHideRows(2, 2);
             G.RemoveRows(1, 1);  // the block's second row
             G.HideRows(2, 2);    // the row that followed it
             G.UnHideRowsAll();
         },
         {}, 2, "1:3"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        SetUp();
        Case.Run(*grid);
        EXPECT_EQ(grid->MergedCells().Blocks(), Case.Blocks);
        EXPECT_EQ(grid->GetCellText(1, Case.ShownRow), Case.Shows);
        ExpectConsistentBlocks(*grid);
    }
}

// Blocks parked with hidden or filtered rows follow the column changes made while they are
// parked as the blocks of the shown rows do: a block the change tears apart (or one reaching
// beyond a column exchanged, or whose records are freed) comes back split, the others come back
// on the columns their cells moved to. Rows 1 .. 2 keep a block over columns 2 .. 3 and a block of one cell in column 5, and so do
// rows 4 .. 5, which are parked.
TEST_F(HiddenLinesGridTest, ParkedBlocksComeBackOnTheColumnsTheirCellsMovedTo)
{
    struct TCase {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
        int WideLeft;  // the first column of the block of two, -1 when split
        int OneCol;    // the column of the block of one cell, -1 when split
    };
    const TCase Cases[] = {
        {"InsertCols before", [](TVezEzuzorEvad& G) { G.InsertCols(0, 2); }, 4, 7},
        {"InsertCols inside", [](TVezEzuzorEvad& G) { G.InsertCols(3, 1); }, -1, 6},
        {"AddColumn", [](TVezEzuzorEvad& G) { G.AddColumn(); }, 2, 5},
        {"RemoveCols before", [](TVezEzuzorEvad& G) { G.RemoveCols(0, 1); }, 1, 4},
        {"RemoveCols of a column of each", [](TVezEzuzorEvad& G) { G.RemoveCols(3, 3); }, -1, -1},
        {"MoveColumn from the right", [](TVezEzuzorEvad& G) { G.MoveColumn(4, 0); }, 3, 5},
        {"MoveColumn from the left", [](TVezEzuzorEvad& G) { G.MoveColumn(0, 5); }, 1, 4},
        {"MoveColumn out of a block", [](TVezEzuzorEvad& G) { G.MoveColumn(2, 0); }, -1, 5},
        {"SwapColumns elsewhere", [](TVezEzuzorEvad& G) { G.SwapColumns(0, 4); }, 2, 5},
        {"SwapColumns of a column of each", [](TVezEzuzorEvad& G) { G.SwapColumns(3, 5); }, -1, 3},
        {"ClearAll, which frees the blocks' records", [](TVezEzuzorEvad& G) { G.ClearAll(); }, -1, -1},
    };
    struct THiding {
        const char* Name;
        void (*Hide)(TVezEzuzorEvad&);
        void (*Show)(TVezEzuzorEvad&);
    };
    const THiding Hidings[] = {
        {"hidden", [](TVezEzuzorEvad& G) { G.HideRows(4, 5); }, [](TVezEzuzorEvad& G) { G.UnHideRowsAll(); }},
        {"filtered",
         [](TVezEzuzorEvad& G) {
             TIntList Filtered(-1, -1);
             Filtered.Add(4);
             Filtered.Add(5);
             G.HideRowList(Filtered);
         },
         [](TVezEzuzorEvad& G) { G.RemoveAllFilters(); }},
    };
    for (const TCase& Case : Cases)
        for (const THiding& Hiding : Hidings) {
            SCOPED_TRACE(std::string(Case.Name) + ", " + Hiding.Name);
            SetUp();
            for (const int Top : {1, 4}) {
                ASSERT_TRUE(grid->MergeCells(2, Top, 2, 2));
                ASSERT_TRUE(grid->MergeCells(5, Top, 1, 1));
            }
            Hiding.Hide(*grid);
            ASSERT_EQ(grid->GetRowCount(), 6);
            Case.Run(*grid);
            Hiding.Show(*grid);

            ASSERT_EQ(grid->GetRowCount(), 8);
            std::vector<plat::TGridRect> Expected;
            for (const int Top : {1, 4}) {
                if (Case.WideLeft >= 0)
                    Expected.push_back({Case.WideLeft, Top, Case.WideLeft + 1, Top + 1});
                if (Case.OneCol >= 0)
                    Expected.push_back({Case.OneCol, Top, Case.OneCol, Top});
            }
            std::vector<plat::TGridRect> Blocks = grid->MergedCells().Blocks();
            const auto ByPlace = [](const plat::TGridRect& A, const plat::TGridRect& B) {
                return std::tie(A.Top, A.Left) < std::tie(B.Top, B.Left);
            };
            std::sort(Blocks.begin(), Blocks.end(), ByPlace);
            std::sort(Expected.begin(), Expected.end(), ByPlace);
            EXPECT_EQ(Blocks, Expected);
            EXPECT_EQ(grid->GetMergeCount(), static_cast<int>(Expected.size()));
            ExpectConsistentBlocks(*grid);
        }
}

// A grid cut short keeps the hidden rows before the last row it keeps, and forgets those past it,
// which have no place left to come back to.
TEST_F(HiddenLinesGridTest, CuttingTheGridShortForgetsTheHiddenRowsPastItsEnd)
{
    grid->HideRow(2);
    grid->HideRows(5, 6);
    // Shown: rows 0, 1, 3, 4 and 7; the first row cut is real row 7.
    grid->SetRowCount(4);
    EXPECT_EQ(grid->TotalRowCount(), 7);
    EXPECT_EQ(grid->FirstUnreachableHiddenRow(), -1);
    grid->UnHideRowsAll();
    ASSERT_EQ(grid->GetRowCount(), 7);
    for (int R = 0; R < 7; ++R)
        EXPECT_EQ(grid->GetCellText(1, R), "1:" + std::to_string(R));

    grid->HideRows(4, 5);
    grid->SetRowCount(2);
    EXPECT_EQ(grid->TotalRowCount(), 2);
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->GetRowCount(), 2);
}

// A column count set below hidden columns that lie between the columns it removes leaves every
// column the grid keeps within reach: none hidden past the last real column, and showing every
// column brings back the kept ones, in their order. The grid's own work runs in a child, where a
// damaged heap fails this case alone.
TEST_F(HiddenLinesGridTest, CuttingTheColumnsShortLeavesEveryHiddenColumnWithinReach)
{
    const struct {
        std::vector<int> Hidden;
        int Count;
    } Cases[] = {{{5}, 3}, {{2}, 2}, {{2, 4}, 2}, {{3, 5}, 2}, {{1, 2}, 1}, {{2, 3, 5}, 1}};
    for (const auto& Case : Cases) {
        std::string Name;
        for (const int C : Case.Hidden)
            Name += std::to_string(C) + " ";
        SCOPED_TRACE("columns " + Name + "hidden, ColCount " + std::to_string(Case.Count));
        const std::string Answer = CallInChild([&] {
            for (const int C : Case.Hidden)
                grid->HideColumn(C);
            grid->SetColCount(Case.Count);
            std::string Out;
            for (int C = 0; C < 8; ++C)
                if (grid->IsHiddenColumn(C) && C >= grid->TotalColCount())
                    Out += "column " + std::to_string(C) + " hidden past the last of " + std::to_string(grid->TotalColCount()) + "; ";
            grid->UnHideColumnsAll();
            for (int C = 0; C < grid->GetColCount(); ++C)
                Out += grid->GetCellText(C, 1) + " ";
            return Out;
        });
        // The shown columns kept, each hidden column before the first one cut, and those after it
        // either dropped with it or kept behind the others.
        std::string Kept, KeptAll;
        std::vector<int> Shown;
        for (int C = 0; C < 6; ++C)
            if (std::find(Case.Hidden.begin(), Case.Hidden.end(), C) == Case.Hidden.end())
                Shown.push_back(C);
        const int FirstCut = Shown[static_cast<std::size_t>(Case.Count)];
        for (int C = 0; C < 6; ++C) {
            const bool Hidden = std::find(Case.Hidden.begin(), Case.Hidden.end(), C) != Case.Hidden.end();
            if (C < FirstCut)
                Kept += std::to_string(C) + ":1 ";
            if (C < FirstCut || Hidden)
                KeptAll += std::to_string(C) + ":1 ";
        }
        EXPECT_TRUE(Answer == Kept || Answer == KeptAll) << "the grid answered \"" << Answer << "\"; kept would be \""
                                                         << Kept << "\" or \"" << KeptAll << "\"";
    }
}

TEST_F(HiddenLinesGridTest, RowMarksTravelWithTheirRows)
{
    grid->SetRowModified(5, true);
    grid->SetRowEnabled(6, false);
    grid->HideRows(2, 3);
    EXPECT_TRUE(grid->GetRowModified(3));
    EXPECT_FALSE(grid->GetRowEnabled(4));
    grid->UnHideRowsAll();
    EXPECT_TRUE(grid->GetRowModified(5));
    EXPECT_FALSE(grid->GetRowEnabled(6));
    EXPECT_EQ(grid->ModifiedRowCount(), 1);
}

TEST_F(HiddenLinesGridTest, HiddenAndFilteredLinesLeaveTheirPlaceToTheLinesAfterThem)
{
    grid->SetBounds(0, 0, 420, 220);
    grid->SetCellColor(3, 3, plat::clYellow);
    Show();
    const QImage Whole = plat::testing::Screenshot(*grid);
    grid->HideColumn(4);
    grid->HideRows(1, 2);
    const QImage Hidden = plat::testing::Screenshot(*grid, "grid-hidden-columns-and-rows.png");
    // Real row 3 now shows as display row 1.
    const plat::TRect Yellow = grid->CellRect(3, 1);
    EXPECT_EQ(Hidden.pixel(Yellow.Left + 2, Yellow.Top + 2), qRgb(255, 255, 0));
    EXPECT_NE(Whole.pixel(Yellow.Left + 2, Yellow.Top + 2), qRgb(255, 255, 0));
    grid->UnHideRowsAll();
    grid->UnHideColumnsAll();
    TIntList Filtered(-1, -1);
    for (int Row : {2, 4, 5})
        Filtered.Add(Row);
    grid->HideRowList(Filtered);
    const QImage Filter = plat::testing::Screenshot(*grid, "grid-filtered-rows.png");
    const plat::TRect Moved = grid->CellRect(3, 2);
    EXPECT_EQ(Filter.pixel(Moved.Left + 2, Moved.Top + 2), qRgb(255, 255, 0)) << "real row 3 shows as row 2";
}

TEST_F(HiddenLinesGridTest, ACellRightOfAHiddenColumnPaintsItsColourWhereItShows)
{
    grid->SetBounds(0, 0, 420, 220);
    grid->SetCellColor(4, 2, plat::clYellow);
    Show();
    grid->HideColumn(2);
    const QImage Image = plat::testing::Screenshot(*grid);
    const auto Yellow = [&](int ADisplCol) {
        const plat::TRect R = grid->CellRect(ADisplCol, 2);
        return Image.pixel(R.Left + 2, R.Top + 2) == qRgb(255, 255, 0);
    };
    EXPECT_TRUE(Yellow(3)) << "real column 4 shows as display column 3";
    EXPECT_FALSE(Yellow(4));
}

// What a row holds, by the id in its column 0: the round trips below may reorder shown rows
// (a sort), never change a row.
struct TRowState {
    std::vector<std::string> Texts;
    int HeightPx = 0;
    int Record = 0;
    bool Modified = false;
    bool Enabled = true;
    bool Selected = false;
    bool Checked = false;
    bool Node = false;
    int NodeSpan = 0;
    auto operator<=>(const TRowState&) const = default;
};

void PrintTo(const TRowState& AState, std::ostream* AOut)
{
    for (const std::string& Text : AState.Texts)
        *AOut << Text << ' ';
    *AOut << AState.HeightPx << "px record " << AState.Record << (AState.Modified ? " modified" : "")
          << (AState.Enabled ? "" : " disabled") << (AState.Selected ? " selected" : "")
          << (AState.Checked ? " checked" : "") << (AState.Node ? " node of " + std::to_string(AState.NodeSpan) : "");
}

struct TRoundTrip {
    const char* Name;
    std::function<void(TVezEzuzorEvad&)> HideAndShow;
    // A sort leaves the row selection on the places it picked, not on their rows.
    bool SelectionFollowsRows = true;
};

void PrintTo(const TRoundTrip& ACase, std::ostream* AOut)
{
    *AOut << ACase.Name;
}

class HiddenRowsRoundTrip : public HiddenLinesGridTest, public ::testing::WithParamInterface<TRoundTrip> {
protected:
    // Twelve rows: rows 3 .. 5 carry a check box, a modified and a disabled mark, a selection and
    // a merged block over rows 4 .. 5; row 8 is a node over rows 9 .. 10; column 5 holds keys
    // that sort the rows backwards.
    void SetUp() override
    {
        HiddenLinesGridTest::SetUp();
        grid->SetRowCount(12);
        for (int R = 0; R < 12; ++R) {
            for (int C = 0; C < 5; ++C)
                grid->SetCellText(C, R, std::to_string(C) + ":" + std::to_string(R));
            grid->SetCellText(5, R, "v" + std::to_string(90 - R));
            grid->SetRowHeights(R, 20 + R);
            grid->SetCellObject(3, R, 100 * R + 3);
        }
        grid->AddCheckBox(2, 3, true, false);
        grid->SetRowModified(4, true);
        grid->SetRowEnabled(5, false);
        grid->SetRowSelect(4, true);
        grid->MergeCells(1, 4, 2, 2);
        grid->AddNode(8, 3);
    }

    std::map<std::string, TRowState> Rows(bool AWithSelection)
    {
        std::map<std::string, TRowState> States;
        for (int R = 0; R < grid->GetRowCount(); ++R) {
            TRowState& State = States[grid->GetCellText(0, R)];
            for (int C = 0; C < grid->GetColCount(); ++C)
                State.Texts.push_back(grid->GetCellText(C, R));
            State.HeightPx = grid->GetRowHeights(R);
            State.Record = grid->GetCellObject(3, R);
            State.Modified = grid->GetRowModified(R);
            State.Enabled = grid->GetRowEnabled(R);
            State.Selected = AWithSelection && grid->GetRowSelect(R);
            bool Checked = false;
            State.Checked = grid->GetCheckBoxState(2, R, Checked) && Checked;
            State.Node = grid->IsNode(R);
            State.NodeSpan = State.Node ? grid->GetNodeSpan(R) : 0;
        }
        return States;
    }
    // The merged blocks by the ids of the rows they start and end on.
    std::vector<std::tuple<int, std::string, int, std::string>> Blocks()
    {
        std::vector<std::tuple<int, std::string, int, std::string>> Result;
        for (const plat::TGridRect& Block : grid->MergedCells().Blocks())
            Result.emplace_back(Block.Left, grid->GetCellText(0, Block.Top), Block.Right,
                                grid->GetCellText(0, Block.Bottom));
        std::sort(Result.begin(), Result.end());
        return Result;
    }
};

// Whatever hides the rows and shows them again, every row comes back as it was: its cells and
// their records, its height, its marks and selection, its check box, its node, and the block
// parked with it.
TEST_P(HiddenRowsRoundTrip, EveryRowComesBackAsItWas)
{
    const bool WithSelection = GetParam().SelectionFollowsRows;
    const std::map<std::string, TRowState> Before = Rows(WithSelection);
    const auto BlocksBefore = Blocks();
    ASSERT_EQ(BlocksBefore.size(), 1u);
    GetParam().HideAndShow(*grid);
    EXPECT_EQ(grid->NumHiddenRows(), 0);
    EXPECT_EQ(Rows(WithSelection), Before);
    EXPECT_EQ(Blocks(), BlocksBefore);
}

void FilterKeeping(TVezEzuzorEvad& AGrid, const std::string& ACondition)
{
    TFilterData& Item = AGrid.Filter().Add();
    Item.SetColumn(5);
    Item.SetCondition(ACondition);
    AGrid.SetFilterActive(true);
}

const TRoundTrip RoundTrips[] = {
    {"FilterOnAndOff",
     [](TVezEzuzorEvad& G) {
         FilterKeeping(G, "v89|v88|v84|v83");
         ASSERT_EQ(G.NumHiddenRows(), 6);
         G.SetFilterActive(false);
     }},
    {"TwoFilterPassesRemoved",
     [](TVezEzuzorEvad& G) {
         FilterKeeping(G, "!v86&!v85");
         G.Filter().Clear();
         TFilterData& Item = G.Filter().Add();
         Item.SetColumn(5);
         Item.SetCondition("v89|v88|v84|v83");
         G.ApplyFilter();
         ASSERT_EQ(G.GetFilterLevel(), 2);
         G.RemoveAllFilters();
     }},
    {"HideAndUnHideRows",
     [](TVezEzuzorEvad& G) {
         G.HideRows(3, 10);
         ASSERT_EQ(G.NumHiddenRows(), 8);
         G.UnHideRows(3, 10);
     }},
    {"HiddenInTwoStepsAndShownInOne",
     [](TVezEzuzorEvad& G) {
         G.HideRows(6, 9);
         G.HideRows(3, 5);
         G.UnHideRowsAll();
     }},
    {"ReadWhileHidden",
     [](TVezEzuzorEvad& G) {
         G.HideRows(3, 10);
         // Reading a hidden row by itself gives it an item of its own; it must come back too.
         ASSERT_NE(G.GetHiddenRowStrings(4), nullptr);
         EXPECT_EQ(G.GetHiddenRowStrings(4)->GetStrings(1), "1:4");
         EXPECT_EQ(G.GetAllCellObject(3, 5), 503);
         G.UnHideRowsAll();
     }},
    {"SortWhileFiltered",
     [](TVezEzuzorEvad& G) {
         FilterKeeping(G, "v89|v88|v84|v83");
         G.SortByColumn(5);
         G.SetFilterActive(false);
     },
     false},
    {"ColumnsMovedWhileHidden",
     [](TVezEzuzorEvad& G) {
         G.HideRows(3, 10);
         G.MoveColumn(4, 1);
         G.MoveColumn(1, 4);
         G.UnHideRowsAll();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HiddenRowsRoundTrip, ::testing::ValuesIn(RoundTrips),
                         [](const ::testing::TestParamInfo<TRoundTrip>& AInfo) { return AInfo.param.Name; });

// Marks the real rows 5, 6 and 7 where they are shown now.
void MarkRows(TVezEzuzorEvad& AGrid)
{
    AGrid.SetRowModified(AGrid.DisplRowIndex(5), true);
    AGrid.SetRowEnabled(AGrid.DisplRowIndex(6), false);
    AGrid.SetRowSelect(AGrid.DisplRowIndex(7), true);
}

struct TMarkingWhileHidden {
    const char* Name;
    std::function<void(TVezEzuzorEvad&)> HideAndMark;
};

void PrintTo(const TMarkingWhileHidden& ACase, std::ostream* AOut)
{
    *AOut << ACase.Name;
}

// Rows are picked one by one, so that a pick is a row's own mark.
class MarksBesideUnmarkedHiddenRows : public HiddenLinesGridTest,
                                      public ::testing::WithParamInterface<TMarkingWhileHidden> {
protected:
    void SetUp() override
    {
        HiddenLinesGridTest::SetUp();
        grid->MouseActions().SetDisjunctRowSelect(true);
    }
};

// Rows hidden while no row carries a mark hand over no marks; marks set meanwhile, and rows
// hidden with and without marks in either order, still come back on their rows: real row 5
// modified, 6 disabled, 7 selected, and no other.
TEST_P(MarksBesideUnmarkedHiddenRows, StayOnTheirRows)
{
    GetParam().HideAndMark(*grid);
    grid->UnHideRowsAll();
    ASSERT_EQ(grid->NumHiddenRows(), 0);
    for (int R = 0; R < 8; ++R) {
        SCOPED_TRACE("row " + std::to_string(R));
        EXPECT_EQ(grid->GetRowModified(R), R == 5);
        EXPECT_EQ(grid->GetRowEnabled(R), R != 6);
        EXPECT_EQ(grid->GetRowSelect(R), R == 7);
    }
    ExpectWhole();
}

const TMarkingWhileHidden MarkingsWhileHidden[] = {
    {"MarkedAfterRowsAboveWereHidden",
     [](TVezEzuzorEvad& G) {
         G.HideRows(1, 2);
         MarkRows(G);
     }},
    {"MarkedRowsHiddenAfterUnmarkedOnes",
     [](TVezEzuzorEvad& G) {
         G.HideRows(1, 1);
         MarkRows(G);
         G.HideRows(5, 7);
     }},
    {"UnmarkedRowsHiddenAfterMarkedOnes",
     [](TVezEzuzorEvad& G) {
         MarkRows(G);
         G.HideRows(5, 7);
         G.HideRows(1, 2);
     }},
    {"UnmarkedHiddenRowReadByItself",
     [](TVezEzuzorEvad& G) {
         G.HideRows(1, 2);
         ASSERT_NE(G.GetHiddenRowStrings(2), nullptr);
         MarkRows(G);
         G.HideRows(6, 6);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarksBesideUnmarkedHiddenRows, ::testing::ValuesIn(MarkingsWhileHidden),
                         [](const ::testing::TestParamInfo<TMarkingWhileHidden>& AInfo) { return AInfo.param.Name; });

// The texts and records the grid should hold, changed column by column as the grid is.
struct TCellModel {
    std::vector<std::vector<std::pair<std::string, int>>> Rows;

    void Remove(int ACol)
    {
        for (auto& Row : Rows)
            Row.erase(Row.begin() + ACol);
    }
    void Insert(int ACol)
    {
        for (auto& Row : Rows)
            Row.insert(Row.begin() + ACol, {"", 0});
    }
    void Move(int AFrom, int ATo)
    {
        for (auto& Row : Rows) {
            const auto Cell = Row[static_cast<std::size_t>(AFrom)];
            Row.erase(Row.begin() + AFrom);
            Row.insert(Row.begin() + ATo, Cell);
        }
    }
    void Swap(int ACol1, int ACol2)
    {
        for (auto& Row : Rows)
            std::swap(Row[static_cast<std::size_t>(ACol1)], Row[static_cast<std::size_t>(ACol2)]);
    }
};

using TColumnStep = std::function<void(TVezEzuzorEvad&, TCellModel&)>;

TColumnStep RemoveCol(int ACol)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) { G.RemoveCols(ACol, 1), M.Remove(ACol); };
}
TColumnStep InsertCol(int ACol)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) { G.InsertCols(ACol, 1), M.Insert(ACol); };
}
TColumnStep MoveCol(int AFrom, int ATo)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) { G.MoveColumn(AFrom, ATo), M.Move(AFrom, ATo); };
}
TColumnStep SwapCols(int ACol1, int ACol2)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) { G.SwapColumns(ACol1, ACol2), M.Swap(ACol1, ACol2); };
}
TColumnStep Hide(int AFrom, int ATo)
{
    return [=](TVezEzuzorEvad& G, TCellModel&) { G.HideRows(AFrom, ATo); };
}
TColumnStep ShowOnly(int AFrom, int ATo)
{
    return [=](TVezEzuzorEvad& G, TCellModel&) { G.UnHideRows(AFrom, ATo); };
}
// Row 0 stays shown in every case.
TColumnStep WriteRowZero(int ACol, const std::string& AText)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) {
        G.SetCellText(ACol, 0, AText);
        M.Rows[0][static_cast<std::size_t>(ACol)].first = AText;
    };
}
TColumnStep ReadHidden(int ACol, int ARealRow)
{
    return [=](TVezEzuzorEvad& G, TCellModel& M) {
        const auto& Cell = M.Rows[static_cast<std::size_t>(ARealRow)][static_cast<std::size_t>(ACol)];
        EXPECT_EQ(G.GetAllCellText(ACol, ARealRow), Cell.first);
        EXPECT_EQ(G.GetAllCellObject(ACol, ARealRow), Cell.second);
    };
}

struct TColumnsAroundHiding {
    const char* Name;
    std::vector<TColumnStep> Steps;
};

void PrintTo(const TColumnsAroundHiding& ACase, std::ostream* AOut)
{
    *AOut << ACase.Name;
}

class ColumnsAroundHiddenRows : public HiddenLinesGridTest,
                                public ::testing::WithParamInterface<TColumnsAroundHiding> {};

// Rows hidden after columns were removed, opened or moved, with more such changes while they are
// hidden, come back with every cell and record under the column it belongs to.
TEST_P(ColumnsAroundHiddenRows, EveryCellComesBackUnderItsColumn)
{
    TCellModel Model;
    for (int R = 0; R < grid->GetRowCount(); ++R) {
        Model.Rows.emplace_back();
        for (int C = 0; C < grid->GetColCount(); ++C)
            Model.Rows.back().emplace_back(grid->GetCellText(C, R), grid->GetCellObject(C, R));
    }
    for (const TColumnStep& Step : GetParam().Steps)
        Step(*grid, Model);
    grid->UnHideRowsAll();
    ASSERT_EQ(grid->NumHiddenRows(), 0);
    ASSERT_EQ(grid->GetColCount(), static_cast<int>(Model.Rows[0].size()));
    for (int R = 0; R < grid->GetRowCount(); ++R)
        for (int C = 0; C < grid->GetColCount(); ++C) {
            const auto& Cell = Model.Rows[static_cast<std::size_t>(R)][static_cast<std::size_t>(C)];
            EXPECT_EQ(grid->GetCellText(C, R), Cell.first) << "column " << C << ", row " << R;
            EXPECT_EQ(grid->GetCellObject(C, R), Cell.second) << "column " << C << ", row " << R;
        }
}

const TColumnsAroundHiding ColumnCases[] = {
    {"RemovedBeforeHiding", {RemoveCol(1), Hide(2, 6)}},
    {"RemovedBeforeAndWhileHidden", {RemoveCol(1), Hide(2, 6), RemoveCol(3)}},
    {"RemovedBeforeOpenedWhileHidden", {RemoveCol(0), Hide(2, 6), InsertCol(2), WriteRowZero(2, "new")}},
    {"MovedBeforeAndWhileHidden", {MoveCol(4, 0), Hide(1, 7), MoveCol(1, 3)}},
    {"SwappedWhileHidden", {RemoveCol(2), Hide(1, 5), SwapCols(0, 3)}},
    {"ReadWhileHidden", {RemoveCol(2), Hide(1, 5), ReadHidden(2, 3), RemoveCol(0), ReadHidden(1, 4)}},
    {"HiddenAcrossARemoval", {RemoveCol(1), Hide(1, 2), RemoveCol(0), Hide(4, 6)}},
    {"HiddenTwiceShownInParts", {RemoveCol(1), Hide(1, 2), Hide(5, 6), ShowOnly(5, 6), Hide(3, 3)}},
    {"WrittenPastTheColumnsWhileHidden", {RemoveCol(3), Hide(2, 6), WriteRowZero(4, "wide"), InsertCol(5)}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColumnsAroundHiddenRows, ::testing::ValuesIn(ColumnCases),
                         [](const ::testing::TestParamInfo<TColumnsAroundHiding>& AInfo) { return AInfo.param.Name; });

// Contracting the groups right after grouping hides their rows while the grouped column's
// removal still shows in how the cells lie; a column changed while they are hidden lands in
// every row as it does in a twin grid that never contracted, and ungrouping agrees too.
TEST_F(HiddenLinesGridTest, ColumnsChangedWhileGroupsAreContractedLandAsWithoutContracting)
{
    // Ungrouping puts the grouped column back among as many columns as grouping left; column 0
    // holds the nodes and stays.
    struct TChange {
        const char* Name;
        std::function<void(TVezEzuzorEvad&)> Apply;
        bool KeepsColumnCount;
    };
    const TChange Changes[] = {
        {"nothing", [](TVezEzuzorEvad&) {}, true},
        {"removed", [](TVezEzuzorEvad& G) { G.RemoveCols(1, 1); }, false},
        {"opened", [](TVezEzuzorEvad& G) { G.InsertCols(2, 1); }, false},
        {"moved", [](TVezEzuzorEvad& G) { G.MoveColumn(4, 1); }, true},
        {"swapped", [](TVezEzuzorEvad& G) { G.SwapColumns(1, 3); }, true},
    };
    const auto Fill = [](TVezEzuzorEvad& G) {
        G.SetColCount(6);
        G.SetRowCount(10);
        for (int R = 1; R < 10; ++R) {
            for (int C = 0; C < 6; ++C)
                G.SetCellText(C, R, std::to_string(C) + ":" + std::to_string(R));
            // Grouped by a column among others, so the columns after it lie one slot further on.
            G.SetCellText(2, R, "k" + std::to_string(R % 3));
            G.SetCellObject(3, R, 100 * R + 3);
        }
    };
    const auto Cells = [](TVezEzuzorEvad& G) {
        std::vector<std::pair<std::string, int>> All;
        for (int R = 0; R < G.GetRowCount(); ++R)
            for (int C = 0; C < G.GetColCount(); ++C)
                All.emplace_back(G.GetCellText(C, R), G.GetCellObject(C, R));
        return std::make_pair(G.GetColCount(), All);
    };
    for (const TChange& Change : Changes) {
        SCOPED_TRACE(Change.Name);
        TProbeGrid* Contracted = new TProbeGrid(form);
        TProbeGrid* Plain = new TProbeGrid(form);
        Fill(*Contracted);
        Fill(*Plain);
        Contracted->Group(2);
        Plain->Group(2);
        Contracted->ContractAll();
        ASSERT_GT(Contracted->NumHiddenRows(), 0);
        Change.Apply(*Contracted);
        Change.Apply(*Plain);
        Contracted->ExpandAll();
        ASSERT_EQ(Contracted->NumHiddenRows(), 0);
        EXPECT_EQ(Cells(*Contracted), Cells(*Plain));
        if (Change.KeepsColumnCount) {
            Contracted->UnGroup();
            Plain->UnGroup();
            EXPECT_EQ(Cells(*Contracted), Cells(*Plain));
        }
        delete Contracted;
        delete Plain;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
