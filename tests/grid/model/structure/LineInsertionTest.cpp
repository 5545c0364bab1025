#include "tests/grid/model/structure/FakeStructureGrid.h"

#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/GridLimits.h"

#include <gtest/gtest.h>

#include <climits>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

std::vector<std::vector<std::string>> OneColumn(const Texts& Cells)
{
    std::vector<std::vector<std::string>> Rows;
    for (const std::string& Text : Cells)
        Rows.push_back({Text});
    return Rows;
}

TEST(LineInsertion, InsertedRowsPushHiddenRowsAtOrAfterTheirRealIndex)
{
    struct Case {
        int At;
        Texts Unfiltered;
    };
    for (const Case& C : {Case{0, {"X", "A", "B", "C", "D"}}, Case{1, {"A", "B", "X", "C", "D"}},
                          Case{3, {"A", "B", "C", "D", "X"}}}) {
        // A, B, C, D with B filtered out: B waits at real index 1.
        TFakeStructureGrid Grid(OneColumn({"A", "C", "D"}));
        Grid.HiddenRows[1] = "B";
        Grid.S.Lines.InsertRows(TShownRow(C.At), 1, true);
        Grid.SetCellText(TRealCol(0), TShownRow(C.At), "X");
        EXPECT_EQ(Grid.UnhiddenColumn(0), C.Unfiltered) << "insert at " << C.At;
    }
}

TEST(LineInsertion, RemovedRowsPullHiddenRowsUpByTheRowsRemovedBeforeThem)
{
    // A, B, C, D, E with C filtered out; A and D go: C then has one removed row before it.
    TFakeStructureGrid Grid(OneColumn({"A", "B", "D", "E"}));
    Grid.HiddenRows[2] = "C";
    Grid.RowSelect = true;
    Grid.SelectedRows = {{0, true}, {2, true}};
    Grid.S.Bulk.RemoveSelectedRows();
    EXPECT_EQ(Grid.UnhiddenColumn(0), (Texts{"B", "C", "E"}));
    EXPECT_EQ(Grid.Notices, (Texts{"rows removed 2"}));

    Grid.S.Lines.RemoveRows(TShownRow(0), 1);
    EXPECT_EQ(Grid.UnhiddenColumn(0), (Texts{"C", "E"}));
}

// A, N, B, C, E with B and C hidden by a contracted node at N: an operation that would part N
// from them has them shown first (the host expands N), and the rows it works on are those shown
// when it was called, wherever they show then.
TEST(LineInsertion, RowsNamedBeforeAContractedNodeShowsItsRowsAreTheRowsWorkedOn)
{
    struct Case {
        const char* Name;
        void (*Run)(TGridStructure&);
        Texts Unhidden;
    };
    const Case Cases[] = {
        {"ClearRows(1, 2)", [](TGridStructure& S) { S.Clearing.ClearRows(TShownRow(1), 2); }, {"A", "", "B", "C", ""}},
        {"ClearRect over column 0", [](TGridStructure& S) { S.Clearing.ClearRect(0, 1, 0, 2); }, {"A", "", "B", "C", ""}},
        {"RemoveRows(1, 2)", [](TGridStructure& S) { S.Lines.RemoveRows(TShownRow(1), 2); }, {"A", "B", "C"}},
        {"MoveRow(0, 2)", [](TGridStructure& S) { S.Moves.MoveRow(TShownRow(0), TShownRow(2)); },
         {"N", "B", "C", "E", "A"}},
        {"SwapRows(1, 2)", [](TGridStructure& S) { S.Moves.SwapRows(TShownRow(1), TShownRow(2)); },
         {"A", "E", "B", "C", "N"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TFakeStructureGrid Grid(OneColumn({"A", "N", "E"}));
        Grid.HiddenRows = {{2, "B"}, {3, "C"}};
        Grid.Folded[1] = {2, 3};
        C.Run(Grid.S);
        EXPECT_TRUE(Grid.HiddenRows.empty());
        EXPECT_EQ(Grid.UnhiddenColumn(0), C.Unhidden);
    }
    // The text only: the node keeps its cell, and its rows.
    TFakeStructureGrid Grid(OneColumn({"A", "N", "E"}));
    Grid.HiddenRows = {{2, "B"}, {3, "C"}};
    Grid.Folded[1] = {2, 3};
    Grid.TextOnly = true;
    Grid.S.Clearing.ClearRows(TShownRow(1), 1);
    EXPECT_EQ(Grid.HiddenRows.size(), 2u);
}

TEST(LineInsertion, RangesAreCutToTheRowsThatExist)
{
    struct Case {
        const char* Name;
        void (*Run)(TGridStructure&);
        Texts Left;
    };
    const Case Cases[] = {
        {"remove before the first row", [](TGridStructure& S) { S.Lines.RemoveRows(TShownRow(-1), 2); }, {"a", "b", "c"}},
        {"remove past the last row", [](TGridStructure& S) { S.Lines.RemoveRows(TShownRow(3), 1); }, {"a", "b", "c"}},
        {"remove a count too large", [](TGridStructure& S) { S.Lines.RemoveRows(TShownRow(1), 99); }, {"a"}},
        {"remove no rows", [](TGridStructure& S) { S.Lines.RemoveRowsEx(TShownRow(1), 0); }, {"a", "b", "c"}},
        {"insert a negative count", [](TGridStructure& S) { S.Lines.InsertRows(TShownRow(1), -1, true); }, {"a", "b", "c"}},
        {"insert past RowCount", [](TGridStructure& S) { S.Lines.InsertRows(TShownRow(4), 1, true); }, {"a", "b", "c"}},
        {"insert before the first row", [](TGridStructure& S) { S.Lines.InsertRows(TShownRow(-1), 1, true); }, {"a", "b", "c"}},
        {"insert at RowCount", [](TGridStructure& S) { S.Lines.InsertRows(TShownRow(3), 2, true); }, {"a", "b", "c", "", ""}},
    };
    for (const Case& C : Cases) {
        TFakeStructureGrid Grid(OneColumn({"a", "b", "c"}));
        C.Run(Grid.S);
        EXPECT_EQ(Grid.Column(0), C.Left) << C.Name;
    }
}

// The library grid holds at most MaxGridRows rows and MaxGridCols shown columns; a sum past
// INT_MAX once wrapped to a small count and left a single row.
TEST(LineInsertion, CountsPastTheGridsLimitsAreRefusedAndTheGridStaysAsItWas)
{
    struct Case {
        const char* Name;
        void (*Run)(TLineInsertion&);
        bool Refused;
    };
    const Case Cases[] = {
        {"rows, INT_MAX - 2", [](TLineInsertion& L) { L.InsertRows(TShownRow(1), INT_MAX - 2, true); }, true},
        {"rows, INT_MAX at the end", [](TLineInsertion& L) { L.InsertRows(TShownRow(5), INT_MAX, true); }, true},
        {"rows, one past the limit", [](TLineInsertion& L) { L.InsertRows(TShownRow(0), plat::MaxGridRows - 4, true); }, true},
        {"rows, the whole limit", [](TLineInsertion& L) { L.InsertRows(TShownRow(0), plat::MaxGridRows, true); }, true},
        {"columns, INT_MAX", [](TLineInsertion& L) { L.InsertCols(TRealCol(1), INT_MAX); }, true},
        {"columns, one past the limit", [](TLineInsertion& L) { L.InsertCols(TRealCol(3), plat::MaxGridCols - 1); }, true},
        {"rows, a negative count", [](TLineInsertion& L) { L.InsertRows(TShownRow(1), INT_MIN, true); }, false},
        {"columns, a negative count", [](TLineInsertion& L) { L.InsertCols(TRealCol(1), -INT_MAX); }, false},
    };
    for (const Case& C : Cases) {
        // Five rows of three real columns, the middle one hidden: two shown.
        TFakeStructureGrid Grid(std::vector<std::vector<std::string>>(5, Texts{"a", "h", "b"}));
        Grid.Hidden[1] = true;
        if (C.Refused)
            EXPECT_THROW(C.Run(Grid.S.Lines), plat::EInvalidGridOperation) << C.Name;
        else
            EXPECT_NO_THROW(C.Run(Grid.S.Lines)) << C.Name;
        EXPECT_EQ(Grid.RowCount(), 5) << C.Name;
        EXPECT_EQ(Grid.TotalColCount(), 3) << C.Name;
        EXPECT_EQ(Grid.Rows.back().Texts, (Texts{"a", "h", "b"})) << C.Name;
        EXPECT_TRUE(Grid.Notices.empty()) << C.Name;
        EXPECT_TRUE(Grid.Changed.empty()) << C.Name;
    }
    // Up to the limit the columns open: the hidden column lies outside the library grid.
    TFakeStructureGrid Grid(std::vector<std::vector<std::string>>(1, Texts{"a", "h", "b"}));
    Grid.Hidden[1] = true;
    Grid.S.Lines.InsertCols(TRealCol(3), plat::MaxGridCols - 2);
    EXPECT_EQ(Grid.ColCount(), plat::MaxGridCols);
}

TEST(LineInsertion, RowRemovalFreesRecordsUnlessTheyAreKeptElsewhere)
{
    TFakeStructureGrid Grid(OneColumn({"a", "b", "c"}));
    Grid.SetRecord(0, 1);
    Grid.S.Lines.RemoveRowsEx(TShownRow(1), 1);
    EXPECT_EQ(Grid.Freed, 0);
    Grid.SetRecord(0, 1);
    Grid.S.Lines.DeleteRows(TShownRow(1), 1);
    EXPECT_EQ(Grid.Freed, 1);
    EXPECT_EQ(Grid.Column(0), (Texts{"a"}));
    ASSERT_EQ(Grid.Changed.size(), 2u);
    EXPECT_EQ(Grid.Changed.back(), (plat::TRect{0, 1, 0, 2}));
}

// The view scrolls up as rows go and the owner hears of it: a grid freed then is left as it is,
// its lists, its lock and the notice of the changed cells untouched.
TEST(LineInsertion, RowsGoneFromAGridTheOwnerFreedTouchNothingMore)
{
    TFakeStructureGrid Grid(OneColumn({"a", "b", "c"}));
    Grid.FreedAsRowsGo = true;
    const int Updates = Grid.Updates;
    Grid.S.Lines.DeleteRows(TShownRow(1), 1);
    EXPECT_EQ(Grid.Updates, Updates + 1) << "the lock stays with the freed grid";
    EXPECT_TRUE(Grid.Notices.empty()) << "no list told of the rows";
    EXPECT_TRUE(Grid.Changed.empty()) << "no notice of the cells";
}

TEST(LineInsertion, RemovingAHiddenColumnLowersTheHiddenCount)
{
    TFakeStructureGrid Grid({{"a", "b", "c", "d"}});
    Grid.Hidden[1] = true;
    ASSERT_EQ(Grid.ColCount(), 3);
    Grid.S.Lines.RemoveCols(TRealCol(1), 1);
    EXPECT_EQ(Grid.NumHiddenColumns(), 0);
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"a", "c", "d"}));
    // The count is cut at the last real column.
    Grid.S.Lines.RemoveCols(TRealCol(2), 5);
    EXPECT_EQ(Grid.Rows[0].Texts, (Texts{"a", "c"}));
    EXPECT_EQ(Grid.Notices.back(), "cols removed 2 1");
}

TEST(LineInsertion, AddRowOpensAboveTheFloatingFooter)
{
    TFakeStructureGrid Grid(OneColumn({"a", "sum"}));
    Grid.S.Lines.AddRow();
    EXPECT_EQ(Grid.Column(0), (Texts{"a", "sum", ""}));
    Grid.FooterVisible = true;
    Grid.S.Lines.AddRow();
    EXPECT_EQ(Grid.Column(0), (Texts{"a", "sum", "", ""}));
    Grid.Rows.back().Texts[0] = "total";
    Grid.S.Lines.AddRow();
    EXPECT_EQ(Grid.Column(0).back(), "total");
    Grid.S.Lines.InsertRows(TShownRow(Grid.RowCount()), 1, true);
    EXPECT_EQ(Grid.Column(0).back(), "total");
    Grid.S.Lines.AddColumn();
    EXPECT_EQ(Grid.ColCount(), 2);
}

}  // namespace
}  // namespace skelda::grid::testing
