#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hidden/TIndexMap.h"
#include "grid/support/TGridItem.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TGridRow.h"
#include "tests/grid/model/hidden/FakeHiddenLinesHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeHiddenLinesHost;
using Labels = std::vector<std::string>;

std::unique_ptr<TIntList> MakeList(std::initializer_list<int> AValues)
{
    auto Result = std::make_unique<TIntList>(-1, -1);
    for (int V : AValues)
        Result->Add(V);
    return Result;
}


// A filter pass maps its rows in one walk; each answer is the one the binary search gives, for
// hidden lines at the start, at the end, in runs, scattered and past a million.
TEST(HiddenLinesTest, MapsOfManyIndexesInOneWalkAnswerAsOneByOne)
{
    const std::vector<std::vector<int>> HiddenLists = {
        {}, {0}, {0, 1, 2}, {5}, {3, 4, 9, 10, 11, 20}, {1, 3, 5, 7, 9, 11, 13}, {1000000, 1000001, 1500000}};
    for (const std::vector<int>& Hidden : HiddenLists) {
        std::vector<int> Displ;
        std::vector<int> Real;
        for (int I = 0; I < 40; ++I)
            Displ.push_back(I);
        for (int I = 999990; I < 1000010; ++I)
            Displ.push_back(I);
        for (int I = 0; I < 1000020; I += I < 40 ? 1 : 499999)
            if (!IsHiddenIndex(Hidden, I))
                Real.push_back(I);
        std::vector<int> RealOneByOne;
        for (const int D : Displ)
            RealOneByOne.push_back(RealIndexOf(Hidden, D));
        std::vector<int> DisplOneByOne;
        for (const int R : Real)
            DisplOneByOne.push_back(DisplIndexOf(Hidden, R));
        EXPECT_EQ(RealIndexesOf(Hidden, Displ), RealOneByOne) << Hidden.size() << " hidden";
        EXPECT_EQ(DisplIndexesOf(Hidden, Real), DisplOneByOne) << Hidden.size() << " hidden";
    }
}

TEST(HiddenLinesTest, MapsRealAndDisplayIndexesBothWays)
{
    struct Case {
        const char* name;
        std::vector<int> hiddenCols;
        std::vector<int> hiddenRows;
        // Display index -> real index, then real -> display, for columns and rows.
        std::vector<std::pair<int, int>> realCols, displCols, realRows, displRows;
    };
    const Case cases[] = {
        {"columns 2 and 5 of 8", {2, 5}, {}, {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 6}, {5, 7}},
         {{3, 2}, {5, 4}, {7, 5}, {2, 2}}, {{4, 4}}, {{4, 4}}},
        {"row 4 of 10", {}, {4}, {{600, 600}}, {{600, 600}}, {{3, 3}, {4, 5}, {8, 9}}, {{5, 4}, {4, 4}, {3, 3}}},
        {"rows 3 and 4 of 12", {}, {3, 4}, {}, {}, {{3, 5}, {2, 2}, {9, 11}}, {{5, 3}, {4, 3}}},
        {"column 600 of 700", {600}, {}, {{599, 599}, {600, 601}}, {{600, 600}, {601, 600}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFakeHiddenLinesHost Host(700, 12);
        THiddenLines Lines(Host);
        for (int Col : c.hiddenCols)
            Lines.HideColumns(TRealCol(Col), TRealCol(Col));
        for (int Row : c.hiddenRows)
            (void)Lines.HideRows(TRealRow(Row), TRealRow(Row));
        for (auto [D, R] : c.realCols)
            EXPECT_EQ(Lines.ToReal(TShownCol(D)).Index(), R) << "column " << D;
        for (auto [R, D] : c.displCols)
            EXPECT_EQ(Lines.ToShown(TRealCol(R)).Index(), D) << "column " << R;
        for (auto [D, R] : c.realRows)
            EXPECT_EQ(Lines.ToReal(TShownRow(D)).Index(), R) << "row " << D;
        for (auto [R, D] : c.displRows)
            EXPECT_EQ(Lines.ToShown(TRealRow(R)).Index(), D) << "row " << R;
        EXPECT_EQ(Host.ColCount() + Lines.NumHiddenColumns(), 700);
        EXPECT_EQ(Host.RowCount() + Lines.NumHiddenRows(), 12);
        EXPECT_FALSE(Lines.IsHidden(TRealCol(650)));
    }
}

TEST(HiddenLinesTest, RowsComeBackWithTheirCellsAndHeightsAtTheirRealPlaces)
{
    TFakeHiddenLinesHost Host(3, 10);
    THiddenLines Lines(Host);
    (void)Lines.HideRows(TRealRow(3), TRealRow(3));
    (void)Lines.HideRows(TRealRow(2), TRealRow(5));  // 3 is hidden already: one take of 2, 4 and 5
    EXPECT_EQ(Host.Takes, 2);
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r6", "r7", "r8", "r9"}));
    ASSERT_NE(Lines.GetHiddenRowStrings(TRealRow(4)), nullptr);
    EXPECT_EQ(Lines.GetHiddenRowStrings(TRealRow(4))->GetStrings(0), "r4");
    EXPECT_EQ(Lines.GetHiddenRowStrings(TRealRow(6)), nullptr);
    (void)Lines.HideRows(TRealRow(7), TRealRow(7));

    (void)Lines.UnHideRows(TRealRow(6), TRealRow(9));  // 6 is shown: nothing
    EXPECT_EQ(Host.Puts, 0);
    (void)Lines.UnHideRows(TRealRow(2), TRealRow(3));
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2", "r3", "r6", "r8", "r9"}));
    (void)Lines.UnHideRowsAll();
    EXPECT_EQ(Host.Puts, 2);
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(Host.Heights, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(Lines.NumHiddenRows(), 0);
}

// The store keeps a row only as far as its last written cell; parked, it still has a cell for
// every real column, hidden columns included, and writes there come back with the row.
TEST(HiddenLinesTest, AParkedRowHasACellForEveryRealColumn)
{
    TFakeHiddenLinesHost Host(6, 4);
    THiddenLines Lines(Host);
    Lines.HideColumns(TRealCol(4), TRealCol(4));
    (void)Lines.HideRows(TRealRow(2), TRealRow(2));
    plat::TStrings* Parked = Lines.GetHiddenRowStrings(TRealRow(2));
    ASSERT_NE(Parked, nullptr);
    ASSERT_EQ(Parked->Count(), 6);
    EXPECT_EQ(Parked->GetStrings(5), "");
    EXPECT_EQ(Parked->GetObjects(5), nullptr);
    EXPECT_THROW(Parked->GetStrings(6), plat::EListError);
    Parked->SetStrings(4, "under the hidden column");
    Parked->SetStrings(5, "last");
    (void)Lines.UnHideRows(TRealRow(2), TRealRow(2));
    EXPECT_EQ(Host.Store.GetText(0, 2), "r2");
    EXPECT_EQ(Host.Store.GetText(4, 2), "under the hidden column");
    EXPECT_EQ(Host.Store.GetText(5, 2), "last");
}

// Hidden rows' kept heights follow a step of all heights as the shown rows' do: a height that
// would not stay positive stays, and a row kept at the default height comes back at it.
TEST(HiddenLinesTest, KeptHeightsFollowAStepOfAllHeights)
{
    TFakeHiddenLinesHost Host(1, 6);
    Host.Heights[4] = 3;
    THiddenLines Lines(Host);
    (void)Lines.HideRows(TRealRow(2), TRealRow(2));
    (void)Lines.HideRowList(*MakeList({3}));  // real row 4, 3 high
    (void)Lines.HideRowsEx(TRealRow(5), TRealRow(5));
    Lines.AddToHiddenRowHeights(-3);
    Lines.AddToHiddenRowHeights(5);
    (void)Lines.UnHideRowsAll();
    EXPECT_EQ(Host.Heights, (std::vector<int>{10, 11, 14, 13, 8, 24}));
}

TEST(HiddenLinesTest, FilterPassesAreUndoneLastFirstAndLeaveOtherHiddenRows)
{
    TFakeHiddenLinesHost Host(2, 8);
    THiddenLines Lines(Host);
    (void)Lines.HideRows(TRealRow(6), TRealRow(6));
    (void)Lines.HideRowList(*MakeList({4, 1}));  // r1, r4
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r2", "r3", "r5", "r7"}));
    (void)Lines.HideRowList(*MakeList({2}));  // display 2 is r3
    EXPECT_EQ(Lines.FilterLevel(), 2);
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r2", "r5", "r7"}));

    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r2", "r3", "r5", "r7"}));
    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2", "r3", "r4", "r5", "r7"}));
    EXPECT_EQ(Lines.FilterLevel(), 0);
    EXPECT_TRUE(Lines.IsHidden(TRealRow(6))) << "a row hidden otherwise stays hidden";
    (void)Lines.UnHideRowList();
    EXPECT_TRUE(Lines.IsHidden(TRealRow(6)));
    EXPECT_EQ(Host.Heights, (std::vector<int>{10, 11, 12, 13, 14, 15, 17}));
}

// Each hidden row keeps the pass that hid it through what moves the parked rows about: rows of
// several passes and one hidden otherwise side by side, a hidden row removed before them, one
// asked for by itself; each pass undone brings back its own rows and no other.
TEST(HiddenLinesTest, EachPassBringsBackItsOwnRowsAfterTheParkedRowsMoved)
{
    TFakeHiddenLinesHost Host(1, 10);
    THiddenLines Lines(Host);
    (void)Lines.HideRows(TRealRow(8), TRealRow(8));
    (void)Lines.HideRowList(*MakeList({1, 3, 5}));  // r1, r3, r5
    (void)Lines.HideRowList(*MakeList({1, 2}));     // r2, r4
    Lines.RowsRemoved({TRealRow(1)});         // r1 goes; those after it move up
    ASSERT_NE(Lines.HiddenRowItem(TRealRow(3)), nullptr);  // r4
    (void)Lines.HideRowList(*MakeList({1}));  // r6
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r7", "r9"}));

    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r6", "r7", "r9"}));
    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r2", "r4", "r6", "r7", "r9"}));
    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r2", "r3", "r4", "r5", "r6", "r7", "r9"}));
    EXPECT_EQ(Lines.NumHiddenRows(), 1) << "r8, hidden otherwise, stays hidden";
}

// The grid keeps one row at least: a pass of every row hides none and is no pass, while a pass
// of no row is one.
TEST(HiddenLinesTest, AFilterPassOfEveryRowIsNoPass)
{
    TFakeHiddenLinesHost Host(1, 3);
    THiddenLines Lines(Host);
    (void)Lines.HideRowList(*MakeList({0, 1, 2}));
    EXPECT_EQ(Lines.FilterLevel(), 0);
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2"}));
    (void)Lines.HideRowList(*MakeList({}));
    EXPECT_EQ(Lines.FilterLevel(), 1);
}

TEST(HiddenLinesTest, RowsInsertedWhileFilteredKeepTheHiddenRowsRealPlaces)
{
    // A, B, C, D; the filter hides B; X is inserted on top; the filter goes: X, A, B, C, D.
    TFakeHiddenLinesHost Host(1, 4);
    THiddenLines Lines(Host);
    (void)Lines.HideRowList(*MakeList({1}));
    Host.Store.InsertRow(0);
    Host.Store.SetText(0, 0, "X");
    Host.Heights.insert(Host.Heights.begin(), 24);
    Lines.RowsInserted(TRealRow(0), 1);
    (void)Lines.UnHideRowList();
    EXPECT_EQ(Host.Labels(), (Labels{"X", "r0", "r1", "r2", "r3"}));
}

TEST(HiddenLinesTest, RangesAndListsAreCutToWhatExists)
{
    TFakeHiddenLinesHost Host(3, 6);
    THiddenLines Lines(Host);
    (void)Lines.HideRowList(*MakeList({5, 3, 5, -2, 40, 3}));
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2", "r4"}));
    (void)Lines.HideRows(TRealRow(4), TRealRow(99));
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2"}));
    (void)Lines.HideRowsEx(TRealRow(-5), TRealRow(2));  // would leave no row
    EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r2"}));
    (void)Lines.HideRowsEx(TRealRow(1), TRealRow(3));  // 3 is hidden already: only r1 and r2 go
    EXPECT_EQ(Host.Labels(), (Labels{"r0"}));
    (void)Lines.UnHideRows(TRealRow(1), TRealRow(2));
    EXPECT_EQ(Host.Heights, (std::vector<int>{10, 24, 24})) << "HideRowsEx keeps no height";
    Lines.HideColumns(TRealCol(-3), TRealCol(99));
    EXPECT_EQ(Host.ColCount(), 1) << "the last shown column stays";
}

TEST(HiddenLinesTest, ColumnsKeepTheirWholeWidthFromTheirDisplayPlace)
{
    TFakeHiddenLinesHost Host(700, 2);
    THiddenLines Lines(Host);
    Host.Widths[650] = 100000;
    Lines.HideColumns(TRealCol(2), TRealCol(2));
    Lines.HideColumns(TRealCol(651), TRealCol(651));  // display column 650
    EXPECT_EQ(Host.ColCount(), 698);
    EXPECT_EQ(Host.Widths[649], 100000);
    Lines.UnHideColumnsAll();
    ASSERT_EQ(Host.ColCount(), 700);
    EXPECT_EQ(Host.Widths[2], 62);
    EXPECT_EQ(Host.Widths[650], 100000);
    EXPECT_EQ(Host.Widths[651], 711);
}

TEST(HiddenLinesTest, StructureChangesShiftHiddenLinesAndParkedCells)
{
    TFakeHiddenLinesHost Host(5, 8);
    for (int C = 1; C < 5; ++C)
        Host.Store.SetText(C, 5, "c" + std::to_string(C));
    THiddenLines Lines(Host);
    (void)Lines.HideRows(TRealRow(2), TRealRow(2));
    (void)Lines.HideRows(TRealRow(5), TRealRow(6));
    Lines.HideColumns(TRealCol(1), TRealCol(1));
    Lines.HideColumns(TRealCol(3), TRealCol(3));

    Lines.RowsRemoved({TRealRow(0), TRealRow(2), TRealRow(4)});  // hidden 2 goes; 5, 6 shift by the rows before
    EXPECT_EQ(Lines.NumHiddenRows(), 2);
    EXPECT_TRUE(Lines.IsHidden(TRealRow(2)));
    EXPECT_TRUE(Lines.IsHidden(TRealRow(3)));
    EXPECT_EQ(Lines.GetHiddenRowStrings(TRealRow(2))->GetStrings(0), "r5");

    Lines.ColumnsRemoved(TRealCol(1), 1);  // a hidden column goes
    EXPECT_EQ(Lines.NumHiddenColumns(), 1);
    EXPECT_TRUE(Lines.IsHidden(TRealCol(2)));
    Lines.ColumnsInserted(TRealCol(0), 2);
    EXPECT_TRUE(Lines.IsHidden(TRealCol(4)));
    Lines.ColumnMoved(TRealCol(4), TRealCol(0));
    EXPECT_TRUE(Lines.IsHidden(TRealCol(0)));
    EXPECT_EQ(Lines.GetHiddenRowStrings(TRealRow(2))->GetCommaText(), "c3,,,r5,c2,c4");
}

class TWatched : public plat::TObject {
public:
    explicit TWatched(int& Frees) : FFrees(Frees) {}
    ~TWatched() override { ++FFrees; }

private:
    int& FFrees;
};

TEST(HiddenLinesTest, AStoreEmptiedWithoutShowingFreesTheParkedRecordsOnce)
{
    int Frees = 0;
    {
        TFakeHiddenLinesHost Host(2, 4);
        Host.Store.SetObject(1, 2, new TWatched(Frees));
        THiddenLines Lines(Host);
        (void)Lines.HideRowList(*MakeList({2}));
        Lines.ClearHiddenRows();
        EXPECT_EQ(Frees, 1);
        EXPECT_EQ(Lines.FilterLevel(), 0);
        (void)Lines.UnHideRowList();
        EXPECT_EQ(Host.Labels(), (Labels{"r0", "r1", "r3"}));
    }
    EXPECT_EQ(Frees, 1);
}

}  // namespace
}  // namespace skelda::grid
