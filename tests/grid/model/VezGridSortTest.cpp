// Sorting on a real grid: header clicks, the sort-state text, what travels with a row and what
// stays, hidden columns and footers, a sort an owner's handler breaks off, and the picture of
// sorted headers.

#include "VezGridTesting.h"

#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TShowModified.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

// Columns: 0 fixed (row names), 1 name, 2 amount, 3 date; one header row.
class VezGridSortTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetBounds(0, 0, 400, 200);
        grid->SetColCount(4);
        grid->SetRowCount(6);
        const Texts Header{"", "Name", "Amount", "Date"};
        const Texts Names{"Delta", "bravo", "Echo", "alpha", "Charlie"};
        const Texts Amounts{"10", "9", "100", "9", "-2.5"};
        const Texts Dates{"1/2/2020", "31/1/2020", "1/1/2021", "2/1/2020", "1/1/2019"};
        for (int C = 0; C < 4; ++C)
            grid->SetCells(C, 0, Header[static_cast<std::size_t>(C)]);
        for (int R = 1; R < 6; ++R) {
            const auto I = static_cast<std::size_t>(R - 1);
            grid->SetCells(0, R, "r" + std::to_string(R));
            grid->SetCells(1, R, Names[I]);
            grid->SetCells(2, R, Amounts[I]);
            grid->SetCells(3, R, Dates[I]);
        }
        grid->SortSettings().SetShow(true);
        plat::TFormatSettings& Settings = plat::FormatSettings();
        Settings.DecimalSeparator = '.';
        Settings.ThousandSeparator = ',';
        Settings.DateSeparator = '/';
        Settings.TimeSeparator = ':';
        Settings.ShortDateFormat = "dd/mm/yyyy";
    }
    void TearDown() override
    {
        plat::FormatSettings() = FSettings;
        VezGridTest::TearDown();
    }

    Texts Column(int ACol) const
    {
        Texts Out;
        for (int R = grid->GetFixedRows(); R < grid->GetRowCount(); ++R)
            Out.push_back(grid->GetCells(ACol, R));
        return Out;
    }
    void ClickHeader(int ACol, plat::TShiftState Shift = {})
    {
        const plat::TRect R = grid->CellRect(ACol, 0);
        ui.Clock().Advance(1000);
        if (Shift.Contains(plat::ssShift))
            ui.Simulator().KeyDown(plat::VK_SHIFT, Shift);
        ui.Simulator().Click(*grid, {(R.Left + R.Right) / 2 - 10, (R.Top + R.Bottom) / 2}, plat::mbLeft, Shift);
        if (Shift.Contains(plat::ssShift))
            ui.Simulator().KeyUp(plat::VK_SHIFT);
    }

private:
    plat::TFormatSettings FSettings = plat::FormatSettings();
};

TEST_F(VezGridSortTest, HeaderClicksSortByEachColumnsStyleAndUndo)
{
    grid->SortSettings().SetUndoSort(true);
    std::vector<int> Clicked;
    grid->OnClickSort = [&](plat::TObject*, int ACol) { Clicked.push_back(ACol); };
    Show();
    ClickHeader(2);
    EXPECT_EQ(Column(2), (Texts{"-2.5", "9", "9", "10", "100"}));
    EXPECT_EQ(Column(1), (Texts{"Charlie", "alpha", "bravo", "Delta", "Echo"}));  // ties go on to the right
    ClickHeader(2);
    EXPECT_EQ(Column(2), (Texts{"100", "10", "9", "9", "-2.5"}));
    ClickHeader(2);
    EXPECT_EQ(Column(0), (Texts{"r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(grid->SortSettings().GetColumn(), -1);
    ClickHeader(3);
    EXPECT_EQ(Column(3), (Texts{"1/1/2019", "2/1/2020", "31/1/2020", "1/2/2020", "1/1/2021"}));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (Texts{"Charlie", "Delta", "Echo", "alpha", "bravo"}));
    EXPECT_EQ(Clicked, (std::vector<int>{2, 2, -1, 3, 1}));
    EXPECT_GT(grid->GetCompares(), 0);
}

TEST_F(VezGridSortTest, ShiftClicksSortByTwoIndexes)
{
    grid->SortSettings().SetIndexShow(true);
    Show();
    ClickHeader(2);
    ClickHeader(1, {plat::ssShift});
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "u2;u1");
    EXPECT_EQ(Column(2), (Texts{"-2.5", "9", "9", "10", "100"}));
    EXPECT_EQ(Column(1), (Texts{"Charlie", "alpha", "bravo", "Delta", "Echo"}));
    ClickHeader(1, {plat::ssShift});
    EXPECT_EQ(grid->SortIndexes().SaveToString(), "u2;d1");
    EXPECT_EQ(Column(1), (Texts{"Charlie", "bravo", "alpha", "Delta", "Echo"}));
    EXPECT_EQ(grid->SortSettings().SaveToString(), "i;u2;d1");
}

TEST_F(VezGridSortTest, SortStateTextsSortTheGrid)
{
    grid->SortSettings().LoadFromString("u9");  // no such column: nothing is compared
    EXPECT_EQ(Column(0), (Texts{"r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(grid->GetCompares(), 0);
    grid->SortSettings().LoadFromString("d2");
    EXPECT_EQ(Column(2), (Texts{"100", "10", "9", "9", "-2.5"}));
    grid->SortSettings().LoadFromString("i;u3;d1");
    EXPECT_EQ(Column(3), (Texts{"1/1/2019", "2/1/2020", "31/1/2020", "1/2/2020", "1/1/2021"}));
    grid->SortSettings().SetIndexShow(false);
    grid->Sort(1, sdDescending);
    EXPECT_EQ(grid->SortSettings().SaveToString(), "d1");
    try {
        grid->SortSettings().LoadFromString("x");
        ADD_FAILURE() << "no error";
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "Invalid sort settings specifier");
    }
    try {
        grid->SortIndexes().Clear();
        grid->QSortIndexed();
        ADD_FAILURE() << "no error";
    } catch (const ZOdeVuzeViriz& E) {
        EXPECT_EQ(E.Message(), "No indexes specified for indexed sort");
    }
    try {
        grid->SortSettings().SetRow(1);
        ADD_FAILURE() << "no error";
    } catch (const plat::Exception& E) {
        EXPECT_EQ(E.Message(), "Sort row should be smaller than number of fixed rows");
    }
}

TEST_F(VezGridSortTest, RowsCarryTheirRecordsHeightsMarksAndSelection)
{
    grid->SetCellColor(1, 4, plat::clRed);  // alpha
    grid->AddCheckBox(2, 4, true, false);
    grid->SetRowHeights(4, 40);
    grid->ShowModified().SetEnabled(true);
    grid->SetRowModified(4, true);
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->Navigation().SetMoveRowOnSort(true);
    grid->SetRow(3);  // Echo, which selects it alone
    grid->SetRowSelect(4, true);
    grid->SortSettings().SetColumn(1);
    grid->SortSettings().SetIgnoreCase(true);
    grid->SortSettings().SetAutoFormat(false);
    grid->QSort();
    EXPECT_EQ(Column(1), (Texts{"alpha", "bravo", "Charlie", "Delta", "Echo"}));
    EXPECT_EQ(grid->GetCellColor(1, 1), plat::clRed);
    EXPECT_EQ(grid->FindCellProperties(1, 1)->GetOwnerRow(), 1);  // so it repaints where it is
    bool Checked = false;
    EXPECT_TRUE(grid->GetCheckBoxState(2, 1, Checked));
    EXPECT_TRUE(Checked);
    EXPECT_EQ(grid->GetRowHeights(1), 40);
    EXPECT_TRUE(grid->GetRowModified(1));
    EXPECT_FALSE(grid->GetRowModified(4));
    EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{5, 1}));
    // Rows selected one by one keep the current row where it is.
    EXPECT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(grid->GetSortRow(), 5);
    // Undone through the cross-reference, everything goes back.
    grid->QUnSort();
    EXPECT_EQ(Column(0), (Texts{"r1", "r2", "r3", "r4", "r5"}));
    EXPECT_EQ(grid->GetCellColor(1, 4), plat::clRed);
    EXPECT_EQ(grid->GetRowHeights(4), 40);
    EXPECT_EQ(grid->SelectedRows(), (std::vector<int>{3, 4}));
}

// ACols columns, a fixed row and ARows rows below it named "r1", "r2", ... in column 0.
void OpenNamedRows(TVezEzuzorEvad& G, int ACols, int ARows)
{
    G.SetColCount(ACols);
    G.SetRowCount(ARows + 1);
    G.SetFixedRows(1);
    for (int R = 1; R <= ARows; ++R)
        G.SetCells(0, R, "r" + std::to_string(R));
}

// Row ARow's texts, each followed by "|".
std::string RowTexts(TVezEzuzorEvad& G, int ARow)
{
    std::string Row;
    for (int C = 0; C < G.GetColCount(); ++C)
        Row += G.GetCells(C, ARow) + "|";
    return Row;
}

// A grid of the class itself with no heights, marks or selection to carry moves its stored rows
// once at the end of a pass: a record still learns the row it lands in, in either direction, and
// the way back.
TEST(VezGridSortRoads, RowsPlacedOnceTellTheirRecordsTheRowTheyLandIn)
{
    TVezEzuzorEvad G(nullptr);
    OpenNamedRows(G, 2, 300);
    for (int R = 1; R <= 300; ++R)
        G.SetCells(1, R, std::to_string((R * 37) % 101));
    G.SetCellColor(1, 7, plat::clRed);
    const auto ExpectRecordAt = [&G](int ARow) {
        EXPECT_EQ(G.GetCells(0, ARow), "r7");
        EXPECT_EQ(G.GetCellColor(1, ARow), plat::clRed);
        EXPECT_EQ(G.FindCellProperties(1, ARow)->GetOwnerRow(), ARow);
    };
    for (const TSortDirection Direction : {sdAscending, sdDescending}) {
        G.Sort(1, Direction);
        int Landing = 1;
        while (Landing < 300 && G.GetCells(0, Landing) != "r7")
            ++Landing;
        ASSERT_NE(Landing, 7);
        ExpectRecordAt(Landing);
    }
    G.QUnSort();
    ExpectRecordAt(7);
}

// A grid of the class itself moves each row once at the end of a pass, its exchanges counted;
// a derived grid hears every exchange through SortSwapRows. Both end alike, with what travels
// with the rows, the counters and the way back: many equal values in random order broken on
// the next columns, numbers with thousand separators, negatives, blanks and words mixed, in both
// directions and with Full off, over a fixed row, a hidden row and a footer. (A merged block
// makes every pass compare cell by cell, moving the rows exchange by exchange.)
TEST(VezGridSortRoads, RowsPlacedOnceEndLikeRowsExchangedOneByOne)
{
    class TWatchedGrid final : public TVezEzuzorEvad {
    public:
        using TVezEzuzorEvad::TVezEzuzorEvad;
        int Heard = 0;
        void SortSwapRows(int ARow1, int ARow2) override
        {
            ++Heard;
            TVezEzuzorEvad::SortSwapRows(ARow1, ARow2);
        }
    };
    const std::vector<std::string> Amounts{"1,234.5", "-7", "", "abc", "12", "-0.5", "1,000", "12"};
    const auto Fill = [&Amounts](TVezEzuzorEvad& G) {
        OpenNamedRows(G, 4, 401);
        std::mt19937 Random(86);
        for (int R = 1; R < 402; ++R) {
            G.SetCells(1, R, "v" + std::to_string(Random() % 7));
            G.SetCells(2, R, Amounts[Random() % Amounts.size()]);
            G.SetCells(3, R, std::to_string(Random() % 5));
            if (R % 17 == 0)
                G.SetRowHeights(R, 20 + R % 5);
            if (R % 13 == 0)
                G.SetRowModified(R, true);
        }
        G.SetCellColor(3, 9, plat::clRed);
        G.ShowModified().SetEnabled(true);
        G.SetFixedFooters(1);
        G.HideRow(5);
    };
    const auto State = [](TVezEzuzorEvad& G) {
        std::vector<std::string> Out;
        for (int R = 0; R < G.GetRowCount(); ++R) {
            Out.push_back(RowTexts(G, R) + std::to_string(G.GetRowHeights(R)) + (G.GetRowModified(R) ? "m" : "") +
                          (G.GetCellColor(3, R) == plat::clRed ? "red" : ""));
        }
        Out.push_back("compares " + std::to_string(G.GetCompares()) + " swaps " + std::to_string(G.GetSwaps()) +
                      " sort row " + std::to_string(G.GetSortRow()));
        return Out;
    };
    TVezEzuzorEvad Placed(nullptr);
    TWatchedGrid Exchanged(nullptr);
    Fill(Placed);
    Fill(Exchanged);
    const std::vector<std::string> Before = State(Placed);
    struct TStep {
        int Column;
        TSortDirection Direction;
        bool Full;
    };
    for (const TStep Step : {TStep{1, sdAscending, true}, TStep{2, sdDescending, true}, TStep{1, sdDescending, false},
                             TStep{3, sdAscending, true}}) {
        SCOPED_TRACE("column " + std::to_string(Step.Column));
        for (TVezEzuzorEvad* G : {&Placed, static_cast<TVezEzuzorEvad*>(&Exchanged)}) {
            G->SortSettings().SetFull(Step.Full);
            G->Sort(Step.Column, Step.Direction);
        }
        EXPECT_EQ(State(Placed), State(Exchanged));
        EXPECT_EQ(Exchanged.Heard, Exchanged.GetSwaps());
    }
    EXPECT_GT(Placed.GetSwaps(), 100);
    Placed.QUnSort();
    Exchanged.QUnSort();
    EXPECT_EQ(State(Placed), State(Exchanged));
    Placed.SetCompares(0);
    Placed.SetSwaps(0);
    std::vector<std::string> After = State(Placed);
    std::vector<std::string> Expected = Before;
    After.pop_back();
    Expected.pop_back();
    EXPECT_EQ(After, Expected);
}

// A grid of the class itself reads each whole column it compares from its stored rows in one
// pass; a derived grid showing its cells through a hook, sorted by the shown texts, compares cell
// by cell and asks each cell its type. Both end alike, counters included: many equal values broken
// on the next columns, a column moved after the cells were written (its cells no longer at its
// index in the rows), hidden rows, and check boxes in the sorted column, which sort by their check.
TEST(VezGridSortRoads, ColumnsReadWholeSortLikeCellsReadOneByOne)
{
    class TShownGrid final : public TVezEzuzorEvad {
    public:
        using TVezEzuzorEvad::TVezEzuzorEvad;
    };
    const auto Fill = [](TVezEzuzorEvad& G) {
        OpenNamedRows(G, 5, 600);
        std::mt19937 Random(7);
        for (int R = 1; R < 601; ++R) {
            G.SetCells(1, R, "v" + std::to_string(Random() % 9));
            G.SetCells(2, R, std::to_string(Random() % 6));
            G.SetCells(3, R, R % 11 == 0 ? "" : "w" + std::to_string(Random() % 4));
            G.SetCells(4, R, std::to_string(static_cast<int>(Random() % 50) - 20) + ".5");
        }
        // The words go left of the labels: every column right of 0 lies elsewhere in the rows.
        G.MoveColumn(3, 1);
        for (int R = 3; R < 601; R += 37)
            G.HideRow(R);
    };
    const auto State = [](TVezEzuzorEvad& G) {
        std::vector<std::string> Out;
        for (int R = 0; R < G.GetRowCount(); ++R) {
            bool Checked = false;
            Out.push_back(RowTexts(G, R) + (G.GetCheckBoxState(2, G.RealRowIndex(R), Checked) ? (Checked ? "x" : "o") : ""));
        }
        Out.push_back("compares " + std::to_string(G.GetCompares()) + " swaps " + std::to_string(G.GetSwaps()));
        return Out;
    };
    TVezEzuzorEvad Whole(nullptr);
    TShownGrid Shown(nullptr);
    Shown.OnGetDisplText = [](plat::TObject*, int, int, std::string&) {};
    Shown.SortSettings().SetSortOnVirtualCells(true);
    for (TVezEzuzorEvad* G : {&Whole, static_cast<TVezEzuzorEvad*>(&Shown)}) {
        Fill(*G);
        for (int R = 1; R < G->GetRowCount(); ++R)
            if (R % 3 == 0 && R % 10 != 6)
                G->AddCheckBox(2, G->RealRowIndex(R), R % 5 == 0, false);
    }
    struct TStep {
        int Column;
        TSortDirection Direction;
    };
    for (const TStep Step : {TStep{2, sdAscending}, TStep{1, sdDescending}, TStep{4, sdAscending},
                             TStep{3, sdDescending}}) {
        SCOPED_TRACE("column " + std::to_string(Step.Column));
        Whole.Sort(Step.Column, Step.Direction);
        Shown.Sort(Step.Column, Step.Direction);
        EXPECT_EQ(State(Whole), State(Shown));
    }
    EXPECT_GT(Whole.GetSwaps(), 100);
}

// A cell the grid calls a check box sorts by its check, not its text, also where a descendant
// calls it so: unchecked boxes all tie and the next column decides. Plain cells sort by their
// texts.
TEST(VezGridSortKinds, CellsCalledCheckBoxesSortByTheirChecks)
{
    class TBoxedGrid final : public TVezEzuzorEvad {
    public:
        using TVezEzuzorEvad::TVezEzuzorEvad;
        TCellType GetCellType(int ARealCol, int ADisplRow) override
        {
            return ARealCol == 1 && ADisplRow > 0 ? ctCheckBox : TVezEzuzorEvad::GetCellType(ARealCol, ADisplRow);
        }
    };
    const auto Fill = [](TVezEzuzorEvad& G) {
        G.SetColCount(3);
        G.SetRowCount(5);
        const Texts Labels{"c", "a", "d", "b"};
        const Texts Next{"2", "4", "1", "3"};
        for (int R = 1; R < 5; ++R) {
            G.SetCells(0, R, Labels[static_cast<std::size_t>(R - 1)]);
            G.SetCells(1, R, Labels[static_cast<std::size_t>(R - 1)]);
            G.SetCells(2, R, Next[static_cast<std::size_t>(R - 1)]);
        }
    };
    const auto Column = [](TVezEzuzorEvad& G, int ACol) {
        Texts Out;
        for (int R = 1; R < G.GetRowCount(); ++R)
            Out.push_back(G.GetCells(ACol, R));
        return Out;
    };
    const Texts ByText{"a", "b", "c", "d"};
    const Texts ByNext{"d", "c", "b", "a"};
    {
        TVezEzuzorEvad Plain(nullptr);
        Fill(Plain);
        Plain.Sort(0, sdAscending);
        EXPECT_EQ(Column(Plain, 0), ByText);
        Plain.Sort(1, sdAscending);
        EXPECT_EQ(Column(Plain, 1), ByText);
    }
    {
        TBoxedGrid Boxed(nullptr);
        Fill(Boxed);
        Boxed.Sort(1, sdAscending);
        EXPECT_EQ(Column(Boxed, 1), ByNext);
    }
}

TEST_F(VezGridSortTest, TheCurrentRowFollowsItsDataWithMoveRowOnSort)
{
    int Changes = 0;
    grid->OnRowChanged = [&](plat::TObject*, int, int) { ++Changes; };
    grid->SetRow(3);  // Echo
    grid->SortSettings().SetColumn(1);
    grid->SortSettings().SetIgnoreCase(true);
    grid->QSort();
    EXPECT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(Changes, 2);  // the move, and the sort that changed what the row holds
    grid->SetRow(1);         // alpha
    grid->Navigation().SetMoveRowOnSort(true);
    grid->SortSettings().SetDirection(sdDescending);
    grid->QSort();
    EXPECT_EQ(grid->GetRow(), 5);
    EXPECT_EQ(grid->GetCells(1, 5), "alpha");
    EXPECT_EQ(Changes, 4);
}

TEST_F(VezGridSortTest, HiddenColumnsMoveAlongAndBreakTies)
{
    grid->SetCells(2, 2, "10");  // bravo now ties with Delta in column 2 ...
    grid->HideColumn(3);         // ... and the hidden date decides
    grid->SortSettings().SetColumn(2);
    grid->QSort();
    EXPECT_EQ(Column(2), (Texts{"-2.5", "9", "10", "10", "100"}));
    EXPECT_EQ(Column(1), (Texts{"Charlie", "alpha", "bravo", "Delta", "Echo"}));
    grid->UnHideColumnsAll();
    EXPECT_EQ(Column(3), (Texts{"1/1/2019", "2/1/2020", "31/1/2020", "1/2/2020", "1/1/2021"}));
}

// What the grid keeps by real row follows the shown rows a sort moves below a hidden one: the
// check states a check-box column sorts by, and the rows selected one by one that
// RowSelectPersistent keeps.
TEST_F(VezGridSortTest, BelowAHiddenRowCheckStatesAndKeptSelectionsGoWithTheirRows)
{
    for (int R = 1; R < 6; ++R)
        grid->AddCheckBox(2, R, R % 2 == 1, false);  // Delta, Echo and Charlie checked
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().SetRowSelectPersistent(true);
    grid->Navigation().SetMoveRowOnSort(true);
    grid->HideRow(1);            // Delta: bravo, Echo, alpha, Charlie show
    grid->SetRowSelect(2, true);  // bravo, by its real row
    const auto Selected = [this] {
        Texts Names;
        for (int R = 1; R < grid->GetRowCount(); ++R)
            if (grid->GetRowSelect(grid->RealRowIndex(R)))
                Names.push_back(grid->GetCells(1, R));
        return Names;
    };

    grid->Sort(1, sdAscending);
    EXPECT_EQ(Column(1), (Texts{"Charlie", "Echo", "alpha", "bravo"}));
    EXPECT_EQ(Selected(), (Texts{"bravo"}));

    grid->Sort(2, sdAscending);  // unchecked first, ties by the dates
    EXPECT_EQ(Column(1), (Texts{"alpha", "bravo", "Charlie", "Echo"}));
    EXPECT_EQ(Selected(), (Texts{"bravo"}));
    bool Checked = true;
    ASSERT_TRUE(grid->GetCheckBoxState(2, grid->RealRowIndex(1), Checked));
    EXPECT_FALSE(Checked);
}

TEST_F(VezGridSortTest, FooterRowsStayBelowTheSortedRows)
{
    grid->SetFixedFooters(1);
    grid->SortSettings().SetColumn(1);
    grid->QSort();
    EXPECT_EQ(Column(1), (Texts{"Delta", "Echo", "alpha", "bravo", "Charlie"}));
    grid->SetFixedFooters(0);
    grid->SetCells(1, 5, "footer");
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    grid->SortSettings().SetDirection(sdDescending);
    const int MaxRows = grid->GetMaxRowCount();
    grid->QSort();
    EXPECT_EQ(Column(1), (Texts{"bravo", "alpha", "Echo", "Delta", "footer"}));
    EXPECT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(grid->GetMaxRowCount(), MaxRows);
    // The scratch rows the sort used past the footer are empty again.
    for (int R = 6; R < 9; ++R)
        for (int C = 0; C < 4; ++C)
            EXPECT_EQ(grid->GetCells(C, R), "") << C << "," << R;
}

TEST_F(VezGridSortTest, AFailingSortLeavesTheGridAsItWas)
{
    grid->SetRowCount(40);
    grid->SetTopRow(3);
    grid->SetRow(4);
    grid->SortSettings().SetColumn(1);
    grid->SortSettings().SetAutoFormat(false);
    int Calls = 0;
    grid->OnGetFormat = [&](plat::TObject*, int, TSortStyle&, std::string&, std::string&) {
        if (++Calls == 20)
            throw plat::Exception("format failed");
    };
    EXPECT_THROW(grid->QSort(), plat::Exception);
    EXPECT_EQ(grid->GetRowCount(), 40);
    EXPECT_EQ(grid->GetNormalRowCount(), 40);
    EXPECT_EQ(grid->GetRow(), 4);
    EXPECT_EQ(grid->GetTopRow(), 3);
    EXPECT_EQ(grid->GetMaxRowCount(), 40);
    for (int R = 40; R < 43; ++R)
        for (int C = 0; C < 4; ++C)
            EXPECT_EQ(grid->GetCells(C, R), "") << C << "," << R;
}

TEST_F(VezGridSortTest, ShownTextsAreSortedWhileAHookChangesThem)
{
    // The hook shows the amounts negated: the shown order is the stored one reversed.
    grid->OnGetDisplText = [](plat::TObject*, int ACol, int ARow, std::string& Value) {
        if (ACol == 2 && ARow > 0)
            Value = Value[0] == '-' ? Value.substr(1) : "-" + Value;
    };
    grid->SortSettings().SetColumn(2);
    grid->QSort();
    EXPECT_EQ(Column(2), (Texts{"100", "10", "9", "9", "-2.5"}));
    grid->SortSettings().SetSortOnVirtualCells(false);
    grid->QSort();
    EXPECT_EQ(Column(2), (Texts{"-2.5", "9", "9", "10", "100"}));
}

TEST_F(VezGridSortTest, RowsThatComeOrGoMakeTheUnsortOrderNew)
{
    grid->SortSettings().SetColumn(1);
    grid->QSort();
    grid->InsertRowAt(1);
    grid->QUnSort();
    EXPECT_EQ(Column(1), (Texts{"", "Charlie", "Delta", "Echo", "alpha", "bravo"}));
    EXPECT_EQ(grid->SortXRef().Count(), 7);
    grid->RemoveRowAt(1);
    grid->MoveRow(1, 3);
    grid->QUnSort();
    EXPECT_EQ(Column(1), (Texts{"Delta", "Echo", "Charlie", "alpha", "bravo"}));
}

// Rows hidden or shown between a sort and the click that undoes it: while the rows hidden are
// those hidden at the sort (a filter taken off, a row shown and hidden again) every shown row is
// back at its place, and the order before the sort comes back; with other rows hidden the sort's
// cross-reference no longer tells where the shown rows were, and the undo moves nothing.
TEST_F(VezGridSortTest, UndoingASortAfterRowsWereHiddenOrShownMovesRowsOnlyToWhereTheyWere)
{
    struct TCase {
        const char* Name;
        void (*BeforeSort)(TVezEzuzorEvad&);
        void (*AfterSort)(TVezEzuzorEvad&);
        Texts Rows;
    };
    const TCase Cases[] = {
        {"a filter taken off", [](TVezEzuzorEvad&) {},
         [](TVezEzuzorEvad& G) {
             TIntList Filtered(-1, -1);
             Filtered.Add(2);
             Filtered.Add(3);
             G.HideRowList(Filtered);
             G.RemoveAllFilters();
         },
         Texts{"r1", "r2", "r3", "r4", "r5"}},
        {"the row hidden at the sort shown and hidden again", [](TVezEzuzorEvad& G) { G.HideRows(2, 2); },
         [](TVezEzuzorEvad& G) {
             G.UnHideRows(2, 2);
             G.HideRows(2, 2);
         },
         Texts{"r1", "r3", "r4", "r5"}},
        // Descending by name the rows show alpha, Echo, Delta, Charlie; bravo comes back second.
        {"the row hidden at the sort shown, another hidden", [](TVezEzuzorEvad& G) { G.HideRows(2, 2); },
         [](TVezEzuzorEvad& G) {
             G.UnHideRows(2, 2);
             G.HideRows(5, 5);
         },
         Texts{"r4", "r2", "r3", "r1"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        delete grid;
        SetUp();
        grid->SortSettings().SetUndoSort(true);
        Show();
        Case.BeforeSort(*grid);
        ClickHeader(1);
        ClickHeader(1);
        Case.AfterSort(*grid);
        ClickHeader(1);
        EXPECT_EQ(grid->SortSettings().GetColumn(), -1);
        EXPECT_EQ(Column(0), Case.Rows);
    }
}

// Rows: 1 Delta, 2 bravo, 3 Echo, 4 alpha, 5 Charlie; by name they become Charlie, Delta, Echo,
// alpha, bravo, so bravo's row goes from 2 to 5 and rows 1, 2 and 5 change places. A block within
// one row goes with it, a block the moves would tear apart is split first, and a block of rows
// that stay (the header) stays. The block list and the cells' records agree after the sort and
// through a filter pass and its undo, which tear blocks apart and make them anew.
TEST_F(VezGridSortTest, MergedBlocksGoWithTheirRowOrAreSplitWhereTheSortWouldTearThem)
{
    using Blocks = std::vector<plat::TGridRect>;
    struct Merge {
        int Col, Row, SpanX, SpanY;
    };
    struct Case {
        const char* Name;
        std::function<void()> Arrange;  // before the merges
        std::vector<Merge> Merges;
        std::function<void()> Act;
        Blocks Expected;
    };
    const auto Nothing = [] {};
    const auto ByName = [this] { grid->Sort(1, sdAscending); };
    const std::vector<Case> Cases{
        {"a header click carries a one-row block and splits a two-row one", Nothing,
         {{2, 0, 2, 1}, {2, 2, 2, 1}, {3, 4, 1, 2}}, [this] { ClickHeader(1); }, Blocks{{2, 0, 3, 0}, {2, 5, 3, 5}}},
        {"column 0 kept in place splits a block holding it", [this] { grid->SortSettings().SetNormalCellsOnly(true); },
         {{0, 1, 2, 1}, {2, 2, 2, 1}}, ByName, Blocks{{2, 5, 3, 5}}},
        {"the sort column moving alone splits a block holding it and leaves the others",
         [this] { grid->SortSettings().SetSingleColumn(true); }, {{1, 2, 2, 1}, {3, 1, 1, 2}}, ByName,
         Blocks{{3, 1, 3, 2}}},
        {"an indexed sort", Nothing, {{2, 2, 2, 1}, {3, 4, 1, 2}},
         [this] { grid->SortSettings().LoadFromString("i;u1"); }, Blocks{{2, 5, 3, 5}}},
        {"an unsort splits a block over rows it moves back", ByName, {{2, 5, 2, 1}, {3, 1, 1, 2}},
         [this] { grid->QUnSort(); }, Blocks{{2, 2, 3, 2}}},
        {"one pair of rows exchanged", Nothing, {{1, 5, 2, 1}, {3, 1, 1, 2}}, [this] { grid->SortSwapRows(2, 5); },
         Blocks{{1, 2, 2, 2}}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        delete grid;
        SetUp();
        Show();
        C.Arrange();
        for (const Merge& M : C.Merges)
            ASSERT_TRUE(grid->MergeCells(M.Col, M.Row, M.SpanX, M.SpanY));
        C.Act();
        ExpectConsistentBlocks(*grid);
        EXPECT_EQ(grid->MergedCells().Blocks(), C.Expected);
        // Echo and alpha, which lie between the blocks in every case.
        TIntList Filtered(-1, -1);
        Filtered.Add(3);
        Filtered.Add(4);
        grid->HideRowList(Filtered);
        ExpectConsistentBlocks(*grid);
        EXPECT_NO_THROW(grid->UnHideRowList());
        ExpectConsistentBlocks(*grid);
        EXPECT_EQ(grid->MergedCells().Blocks(), C.Expected);
    }
}

// Grouping sorts by the group column first: a block within a row goes with its row and stays
// whole while header rows come in and the group column goes.
TEST_F(VezGridSortTest, GroupingCarriesABlockWithItsRow)
{
    grid->SetColCount(5);
    grid->SetCells(4, 2, "b4");
    ASSERT_TRUE(grid->MergeCells(3, 2, 2, 1));  // bravo's date and the cell beside it
    grid->Group(2);
    ExpectConsistentBlocks(*grid);
    int Bravo = -1;
    for (int R = 1; R < grid->GetRowCount(); ++R)
        if (grid->GetCells(1, R) == "bravo")
            Bravo = R;
    ASSERT_NE(Bravo, -1);
    EXPECT_EQ(grid->MergedCells().Blocks(), (std::vector<plat::TGridRect>{{2, Bravo, 3, Bravo}}));
    EXPECT_EQ(grid->GetCellText(3, Bravo), "31/1/2020");
    grid->UnGroup();
    ExpectConsistentBlocks(*grid);
}

TEST_F(VezGridSortTest, SortedHeadersShowTheirIndicatorsAndColours)
{
    grid->SortSettings().SetHeaderColor(plat::clYellow);
    grid->SortSettings().SetHeaderColorTo(plat::clYellow);
    Show();
    ClickHeader(2);
    const QImage One = plat::testing::Screenshot(*grid, "grid-sorted-by-one-column.png");
    const plat::TRect Sorted = grid->CellRect(2, 0);
    EXPECT_EQ(One.pixel(Sorted.Left + 3, Sorted.Top + 3), qRgb(255, 255, 0));
    const plat::TRect Other = grid->CellRect(1, 0);
    EXPECT_NE(One.pixel(Other.Left + 3, Other.Top + 3), qRgb(255, 255, 0));

    grid->SortSettings().SetIndexShow(true);
    ClickHeader(2);
    ClickHeader(1, {plat::ssShift});
    const QImage Two = plat::testing::Screenshot(*grid, "grid-sorted-by-two-indexes.png");
    EXPECT_NE(One, Two);
}

}  // namespace
}  // namespace skelda::grid::testing
