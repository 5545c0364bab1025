// The rows, columns and cells picked one by one stay on the data they were picked on while
// lines open, close, move and change places, from code and from the keyboard, with hidden
// lines about: a line that goes takes its picks with it, the others keep theirs.

#include "VezGridTesting.h"

#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TGrouping.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/InputSimulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using Labels = std::vector<std::string>;

// A line operation and the picks left after it, by their data: rows and columns in the order
// shown, cells in the order picked.
struct LineCase {
    const char* Name;
    void (*Run)(TVezEzuzorEvad&);
    Labels Rows;
    Labels Cols;
    Labels Cells;
};

// 7 x 10 cells, one fixed row and column. Every cell holds where it started, "column:row"; the
// fixed row names the columns ("c3") and the fixed column the rows ("r4"), so that a pick is
// read back as the data it stands on wherever that data went.
class VezGridDisjunctSelectionTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(7);
        grid->SetRowCount(10);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        grid->SetDefaultColWidth(40);
        grid->SetDefaultRowHeight(18);
        for (int ARealCol = 0; ARealCol < 7; ++ARealCol)
            for (int ARow = 0; ARow < 10; ++ARow)
                grid->SetCells(ARealCol, ARow, Label(ARealCol, ARow));
        TMouseActions& Actions = grid->MouseActions();
        Actions.SetDisjunctRowSelect(true);
        Actions.SetDisjunctColSelect(true);
        Actions.SetDisjunctCellSelect(true);
        Show();
        grid->SetFocus();
    }

    static std::string Label(int ARealCol, int ARow)
    {
        if (ARow == 0)
            return "c" + std::to_string(ARealCol);
        if (ARealCol == 0)
            return "r" + std::to_string(ARow);
        return std::to_string(ARealCol) + ":" + std::to_string(ARow);
    }

    // Picks rows r3 and r6, columns c2 and c5 and the cells 2:3, 4:6 and 5:8 as an application
    // does, at the places they are shown.
    void PickLines()
    {
        grid->SetRowSelect(DisplRowOf("r3"), true);
        grid->SetRowSelect(DisplRowOf("r6"), true);
        grid->SetColSelect(DisplColOf("c2"), true);
        grid->SetColSelect(DisplColOf("c5"), true);
        for (const auto& [Col, Row] : {std::pair{"c2", "r3"}, std::pair{"c4", "r6"}, std::pair{"c5", "r8"}})
            grid->SelectedCells().Add(TShownCol(DisplColOf(Col)), TShownRow(DisplRowOf(Row)));
    }

    int DisplRowOf(const std::string& ARowLabel) const
    {
        return testing::DisplRowOf(*grid, ARowLabel);
    }

    int DisplColOf(const std::string& AColLabel) const
    {
        for (int ADisplCol = 0; ADisplCol < grid->GetColCount(); ++ADisplCol)
            if (grid->GetCells(grid->RealColIndex(ADisplCol), 0) == AColLabel)
                return ADisplCol;
        ADD_FAILURE() << AColLabel << " is not shown";
        return -1;
    }

    // The shown rows whose flag is set, by their data.
    Labels SelectedRows() const
    {
        Labels Rows;
        for (int ADisplRow = grid->GetFixedRows(); ADisplRow < grid->GetRowCount(); ++ADisplRow)
            if (grid->GetRowSelect(ADisplRow))
                Rows.push_back(grid->GetCells(0, ADisplRow));
        return Rows;
    }

    Labels SelectedCols() const
    {
        Labels Cols;
        for (int ADisplCol = grid->GetFixedCols(); ADisplCol < grid->GetColCount(); ++ADisplCol)
            if (grid->GetColSelect(ADisplCol))
                Cols.push_back(grid->GetCells(grid->RealColIndex(ADisplCol), 0));
        return Cols;
    }

    // The listed cells in the order they were picked, by the data at the shown place the list
    // names.
    Labels ListedCells() const
    {
        Labels Cells;
        for (int I = 0; I < grid->SelectedCells().Count(); ++I) {
            const TShownCell Shown = grid->SelectedCells().Item(I);
            Cells.push_back(grid->GetCells(grid->RealColIndex(Shown.Col.Index()), Shown.Row.Index()));
        }
        return Cells;
    }

    // The cells the grid paints and reports as selected, row by row.
    Labels CellsShownSelected() const
    {
        Labels Cells;
        for (int ADisplRow = 0; ADisplRow < grid->GetRowCount(); ++ADisplRow)
            for (int ADisplCol = 0; ADisplCol < grid->GetColCount(); ++ADisplCol)
                if (grid->IsSelected(ADisplCol, ADisplRow))
                    Cells.push_back(grid->GetCells(grid->RealColIndex(ADisplCol), ADisplRow));
        return Cells;
    }

    void Key(unsigned VirtualKey) { ui.Simulator().KeyPress(VirtualKey); }

    // Each case on a new grid whose lines Hide hid before the picks.
    void ExpectPicksFollow(std::span<const LineCase> Cases, void (*Hide)(TVezEzuzorEvad&))
    {
        for (const LineCase& C : Cases) {
            SCOPED_TRACE(C.Name);
            SetUp();
            Hide(*grid);
            PickLines();
            C.Run(*grid);
            EXPECT_EQ(SelectedRows(), C.Rows);
            EXPECT_EQ(SelectedCols(), C.Cols);
            EXPECT_EQ(ListedCells(), C.Cells);
            EXPECT_THAT(CellsShownSelected(), UnorderedElementsAreArray(C.Cells));
        }
    }
};

// Rows from code, hidden rows above and between the picks: display and real rows differ.
TEST_F(VezGridDisjunctSelectionTest, PicksFollowTheirRowsThroughRowOperations)
{
    const LineCase Cases[] = {
        {"InsertRows above", [](TVezEzuzorEvad& G) { G.InsertRows(2, 2); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"InsertRows between", [](TVezEzuzorEvad& G) { G.InsertRows(4, 1); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"RemoveRows of a picked row", [](TVezEzuzorEvad& G) { G.RemoveRows(4, 1); },
         {"r3"}, {"c2", "c5"}, {"2:3", "5:8"}},
        {"RemoveRows above", [](TVezEzuzorEvad& G) { G.RemoveRows(1, 1); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"MoveRow down over picks", [](TVezEzuzorEvad& G) { G.MoveRow(2, 6); },
         {"r6", "r3"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"MoveRow of a picked row", [](TVezEzuzorEvad& G) { G.MoveRow(4, 1); },
         {"r6", "r3"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"SwapRows of a picked and a plain row", [](TVezEzuzorEvad& G) { G.SwapRows(2, 6); },
         {"r6", "r3"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"SwapRows of two picked rows", [](TVezEzuzorEvad& G) { G.SwapRows(2, 4); },
         {"r6", "r3"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        // Hiding and showing take real rows.
        {"HideRow between the picks", [](TVezEzuzorEvad& G) { G.HideRow(4); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"HideRow of a picked row", [](TVezEzuzorEvad& G) { G.HideRow(6); },
         {"r3"}, {"c2", "c5"}, {"2:3", "5:8"}},
        {"UnHideRow above the picks", [](TVezEzuzorEvad& G) { G.UnHideRow(2); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"UnHideRows all", [](TVezEzuzorEvad& G) { G.UnHideRowsAll(); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        // The picks cleared take the pick a hidden row keeps along: it comes back unpicked.
        {"ClearRowSelect while a picked row is hidden",
         [](TVezEzuzorEvad& G) {
             G.HideRow(6);
             G.ClearRowSelect();
             G.UnHideRow(6);
         },
         {}, {"c2", "c5"}, {"2:3", "5:8"}},
    };
    // Shown: r1 r3 r4 r6 r7 r8 r9 at display rows 1 .. 7.
    ExpectPicksFollow(Cases, [](TVezEzuzorEvad& G) {
        G.HideRow(2);
        G.HideRow(5);
    });
}

// Columns from code take real columns; a hidden column left of the picks makes the shown place
// of every picked column one less than its real one.
TEST_F(VezGridDisjunctSelectionTest, PicksFollowTheirColumnsThroughColumnOperationsWithAHiddenColumn)
{
    const LineCase Cases[] = {
        {"InsertCols once the hidden column is shown",
         [](TVezEzuzorEvad& G) {
             G.UnHideColumn(1);
             G.InsertCols(4, 1);
         },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"InsertCols left of the hidden column", [](TVezEzuzorEvad& G) { G.InsertCols(1, 2); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"RemoveCols of a picked column", [](TVezEzuzorEvad& G) { G.RemoveCols(4, 1); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "5:8"}},
        {"RemoveCols of the hidden column", [](TVezEzuzorEvad& G) { G.RemoveCols(1, 1); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"RemoveCols of two, one picked", [](TVezEzuzorEvad& G) { G.RemoveCols(2, 2); },
         {"r3", "r6"}, {"c5"}, {"4:6", "5:8"}},
        {"MoveColumn of a picked column", [](TVezEzuzorEvad& G) { G.MoveColumn(1, 5); },
         {"r3", "r6"}, {"c5", "c2"}, {"2:3", "4:6", "5:8"}},
        {"MoveColumn over picks", [](TVezEzuzorEvad& G) { G.MoveColumn(5, 2); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"SwapColumns of a picked and a plain column", [](TVezEzuzorEvad& G) { G.SwapColumns(2, 6); },
         {"r3", "r6"}, {"c5", "c2"}, {"2:3", "4:6", "5:8"}},
        {"SwapColumns of two picked columns", [](TVezEzuzorEvad& G) { G.SwapColumns(4, 5); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"SwapColumns of a picked and the hidden column", [](TVezEzuzorEvad& G) { G.SwapColumns(2, 1); },
         {"r3", "r6"}, {"c5"}, {"4:6", "5:8"}},
        {"UnHideColumn left of the picks", [](TVezEzuzorEvad& G) { G.UnHideColumn(1); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"HideColumn between the picks", [](TVezEzuzorEvad& G) { G.HideColumn(3); },
         {"r3", "r6"}, {"c2", "c5"}, {"2:3", "4:6", "5:8"}},
        {"HideColumns of picked columns", [](TVezEzuzorEvad& G) { G.HideColumns(4, 5); },
         {"r3", "r6"}, {"c2"}, {"2:3"}},
        {"UnHideColumnsAll after a picked column was hidden",
         [](TVezEzuzorEvad& G) {
             G.HideColumn(2);
             G.UnHideColumnsAll();
         },
         {"r3", "r6"}, {"c5"}, {"4:6", "5:8"}},
    };
    ExpectPicksFollow(Cases, [](TVezEzuzorEvad& G) { G.HideColumn(1); });
}

// Insert and Delete as a user types them, with the settings that allow them; a hidden row above
// makes the row the keyboard works on a real row other than the current one.
TEST_F(VezGridDisjunctSelectionTest, PicksFollowTheirRowsWhenTheKeyboardInsertsAndDeletesRows)
{
    grid->Navigation().SetAllowInsertRow(true);
    grid->Navigation().SetAllowDeleteRow(true);
    grid->HideRow(2);
    grid->SetRow(DisplRowOf("r4"));
    PickLines();

    Key(plat::VK_INSERT);
    EXPECT_EQ(grid->GetRowCount(), 10);
    const int NewRow = DisplRowOf("r4") - 1;
    EXPECT_EQ(grid->GetCells(0, NewRow), "") << "the new row opened above r4";
    EXPECT_EQ(grid->GetRow(), NewRow);
    EXPECT_THAT(ListedCells(), ElementsAre("2:3", "4:6", "5:8"));
    EXPECT_THAT(CellsShownSelected(), UnorderedElementsAre("2:3", "4:6", "5:8"));
    EXPECT_THAT(SelectedCols(), ElementsAre("c2", "c5"));
    // The keyboard took the current row to the new one, which became the one selected row.
    EXPECT_THAT(SelectedRows(), ElementsAre(""));

    // Delete takes the new row again, the current one: the rows below move up with their picks.
    grid->SetRowSelect(NewRow, false);
    grid->SetRowSelect(DisplRowOf("r3"), true);
    grid->SetRowSelect(DisplRowOf("r6"), true);
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetRowCount(), 9);
    EXPECT_EQ(grid->GetCells(0, NewRow), "r4");
    EXPECT_THAT(SelectedRows(), ElementsAre("r3", "r6"));
    EXPECT_THAT(ListedCells(), ElementsAre("2:3", "4:6", "5:8"));

    // A picked row deleted takes its picks with it.
    grid->SetRow(DisplRowOf("r6"));
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetRowCount(), 8);
    EXPECT_THAT(SelectedRows(), IsEmpty());
    EXPECT_THAT(ListedCells(), ElementsAre("2:3", "5:8"));
    EXPECT_THAT(CellsShownSelected(), UnorderedElementsAre("2:3", "5:8"));
}

// With RowSelectPersistent the row picks are kept at real rows, which hiding and showing rows
// leave as they are: the picks stay on their rows, a hidden one's coming back with it.
TEST_F(VezGridDisjunctSelectionTest, PersistentRowPicksStayOnTheirRowsWhileRowsAreHiddenAndShown)
{
    TMouseActions& Actions = grid->MouseActions();
    Actions.SetDisjunctCellSelect(false);
    Actions.SetDisjunctColSelect(false);
    Actions.SetRowSelectPersistent(true);
    const auto RowsShownSelected = [this] {
        Labels Rows;
        for (int ADisplRow = grid->GetFixedRows(); ADisplRow < grid->GetRowCount(); ++ADisplRow)
            if (grid->IsSelected(1, ADisplRow))
                Rows.push_back(grid->GetCells(0, ADisplRow));
        return Rows;
    };
    grid->SetRowSelect(3, true);
    grid->SetRowSelect(6, true);

    grid->HideRow(2);
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r3", "r6"));
    grid->HideRow(3);
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r6"));
    grid->UnHideRowsAll();
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r3", "r6"));
}

// Ctrl+A picks every row shown, past hidden rows, and none of the hidden ones.
TEST_F(VezGridDisjunctSelectionTest, SelectAllByKeyPicksTheShownRowsPastHiddenOnes)
{
    grid->MouseActions().SetDisjunctCellSelect(false);
    grid->MouseActions().SetDisjunctColSelect(false);
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goRangeSelect);
    grid->SetOptions(Options);
    grid->HideRow(2);
    grid->HideRow(8);
    ui.Simulator().KeyPress('A', {plat::ssCtrl});
    EXPECT_THAT(SelectedRows(), ElementsAre("r1", "r3", "r4", "r5", "r6", "r7", "r9"));
    grid->UnHideRowsAll();
    EXPECT_THAT(SelectedRows(), ElementsAre("r1", "r3", "r4", "r5", "r6", "r7", "r9"));
}

// With RowSelectPersistent the row picks are kept at real rows: a line operation moves them by
// real rows, a picked hidden row's with the others, and the operations that act on the picked
// rows find them at the rows they were picked on.
class VezGridPersistentRowPicksTest : public VezGridDisjunctSelectionTest {
protected:
    void SetUp() override
    {
        VezGridDisjunctSelectionTest::SetUp();
        TMouseActions& Actions = grid->MouseActions();
        Actions.SetDisjunctCellSelect(false);
        Actions.SetDisjunctColSelect(false);
        Actions.SetRowSelectPersistent(true);
    }

    // Shown: r1 r3 r4 r6 r7 r8 r9 at display rows 1 .. 7; picked: r3, r6 and the hidden r5.
    void HideTwoAndPickThree()
    {
        grid->HideRow(2);
        grid->HideRow(5);
        for (const int ARealRow : {3, 5, 6})
            grid->SetRowSelect(ARealRow, true);
    }

    Labels ShownRows() const
    {
        Labels Rows;
        for (int ADisplRow = grid->GetFixedRows(); ADisplRow < grid->GetRowCount(); ++ADisplRow)
            Rows.push_back(grid->GetCells(0, ADisplRow));
        return Rows;
    }

    // The shown rows the grid paints and reports as picked.
    Labels RowsShownSelected() const
    {
        Labels Rows;
        for (int ADisplRow = grid->GetFixedRows(); ADisplRow < grid->GetRowCount(); ++ADisplRow)
            if (grid->IsSelected(1, ADisplRow))
                Rows.push_back(grid->GetCells(0, ADisplRow));
        return Rows;
    }
};

TEST_F(VezGridPersistentRowPicksTest, PicksFollowTheirRowsPastHiddenRows)
{
    struct Case {
        const char* Name;
        void (*Run)(TVezEzuzorEvad&);
        Labels Shown;
        Labels Picked;
        // Every row shown again: the hidden r5 comes back picked, wherever it lies now.
        Labels PickedOnceAllShown;
    };
    const Case Cases[] = {
        {"InsertRows above", [](TVezEzuzorEvad& G) { G.InsertRows(1, 2); },
         {"", "", "r1", "r3", "r4", "r6", "r7", "r8", "r9"}, {"r3", "r6"}, {"r3", "r5", "r6"}},
        {"InsertRows between", [](TVezEzuzorEvad& G) { G.InsertRows(3, 1); },
         {"r1", "r3", "", "r4", "r6", "r7", "r8", "r9"}, {"r3", "r6"}, {"r3", "r5", "r6"}},
        {"RemoveRows of a picked row", [](TVezEzuzorEvad& G) { G.RemoveRows(4, 1); },
         {"r1", "r3", "r4", "r7", "r8", "r9"}, {"r3"}, {"r3", "r5"}},
        {"RemoveRows above", [](TVezEzuzorEvad& G) { G.RemoveRows(1, 1); },
         {"r3", "r4", "r6", "r7", "r8", "r9"}, {"r3", "r6"}, {"r3", "r5", "r6"}},
        {"MoveRow down over picks", [](TVezEzuzorEvad& G) { G.MoveRow(2, 6); },
         {"r1", "r4", "r6", "r7", "r8", "r3", "r9"}, {"r6", "r3"}, {"r6", "r5", "r3"}},
        {"MoveRow of a picked row", [](TVezEzuzorEvad& G) { G.MoveRow(4, 1); },
         {"r6", "r1", "r3", "r4", "r7", "r8", "r9"}, {"r6", "r3"}, {"r6", "r3", "r5"}},
        {"SwapRows of a picked and a plain row", [](TVezEzuzorEvad& G) { G.SwapRows(2, 6); },
         {"r1", "r8", "r4", "r6", "r7", "r3", "r9"}, {"r6", "r3"}, {"r5", "r6", "r3"}},
        {"SwapRows of two picked rows", [](TVezEzuzorEvad& G) { G.SwapRows(2, 4); },
         {"r1", "r6", "r4", "r3", "r7", "r8", "r9"}, {"r6", "r3"}, {"r6", "r5", "r3"}},
        {"Sort moving the picks with their rows",
         [](TVezEzuzorEvad& G) {
             G.Navigation().SetMoveRowOnSort(true);
             G.Sort(1, sdDescending);
         },
         {"r9", "r8", "r7", "r6", "r4", "r3", "r1"}, {"r6", "r3"}, {"r5", "r6", "r3"}},
        {"SelectRows of every real row", [](TVezEzuzorEvad& G) { G.SelectRows(1, 9); },
         {"r1", "r3", "r4", "r6", "r7", "r8", "r9"}, {"r1", "r3", "r4", "r6", "r7", "r8", "r9"},
         {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"UnSelectRows of the last real rows", [](TVezEzuzorEvad& G) {
             G.SetRowSelect(8, true);
             G.SetRowSelect(9, true);
             G.UnSelectRows(6, 4);
         },
         {"r1", "r3", "r4", "r6", "r7", "r8", "r9"}, {"r3"}, {"r3", "r5"}},
        {"HideSelectedRows", [](TVezEzuzorEvad& G) { G.HideSelectedRows(); },
         {"r1", "r4", "r7", "r8", "r9"}, {}, {"r3", "r5", "r6"}},
        {"HideUnSelectedRows", [](TVezEzuzorEvad& G) { G.HideUnSelectedRows(); },
         {"r3", "r6"}, {"r3", "r6"}, {"r3", "r5", "r6"}},
        {"RemoveSelectedRows", [](TVezEzuzorEvad& G) { G.RemoveSelectedRows(); },
         {"r1", "r4", "r7", "r8", "r9"}, {}, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        HideTwoAndPickThree();
        C.Run(*grid);
        EXPECT_EQ(ShownRows(), C.Shown);
        EXPECT_EQ(RowsShownSelected(), C.Picked);
        grid->UnHideRowsAll();
        EXPECT_EQ(RowsShownSelected(), C.PickedOnceAllShown);
    }
}

// The keys pick by real row too: the row the current cell moves to, a range taken with Shift,
// and a row inserted or deleted by key with a hidden row above.
TEST_F(VezGridPersistentRowPicksTest, KeysPickTheRowsTheyAreOnPastAHiddenRow)
{
    grid->Navigation().SetAllowInsertRow(true);
    grid->Navigation().SetAllowDeleteRow(true);
    grid->HideRow(2);
    grid->SetRow(DisplRowOf("r1"));
    Key(plat::VK_DOWN);
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r3"));
    grid->SetRow(DisplRowOf("r1"));
    ui.Simulator().KeyPress(plat::VK_DOWN, {plat::ssShift});
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r1", "r3"));

    grid->SetRow(DisplRowOf("r4"));
    Key(plat::VK_INSERT);
    EXPECT_EQ(grid->GetCells(0, grid->GetRow()), "");
    EXPECT_THAT(RowsShownSelected(), ElementsAre("")) << "the new row is the one picked";
    grid->SetRowSelect(grid->RealRowIndex(DisplRowOf("r6")), true);
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetCells(0, grid->GetRow()), "r4");
    EXPECT_THAT(RowsShownSelected(), ElementsAre("r6"));
}

// Rows picked by the mouse below a hidden row are the rows the user clicked, whichever way the
// click picks them: a Ctrl+click on a picked row of a drag source, which drops it, a right
// click, a click on a node's row with AutoSelectGroup.
TEST_F(VezGridDisjunctSelectionTest, RowsPickedByTheMouseBelowAHiddenRowAreTheRowsClicked)
{
    struct TCase {
        const char* Name;
        std::function<void()> Pick;
        Labels Rows;
    };
    const auto Mid = [this](int ADisplCol, int ADisplRow) {
        const plat::TRect R = grid->CellRect(ADisplCol, ADisplRow);
        return plat::TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    };
    const TCase Cases[] = {
        {"Ctrl+click on a picked row of a drag source",
         [&] {
             grid->DragDropSettings().SetOleDropSource(true);
             grid->SetRowSelect(DisplRowOf("r4"), true);
             grid->SetRowSelect(DisplRowOf("r6"), true);
             ui.Simulator().KeyDown(plat::VK_CONTROL);
             ui.Simulator().Click(*grid, Mid(2, DisplRowOf("r4")), plat::mbLeft, {plat::ssCtrl});
             ui.Simulator().KeyUp(plat::VK_CONTROL);
         },
         {"r6"}},
        {"right click",
         [&] {
             grid->MouseActions().SetSelectOnRightClick(true);
             ui.Simulator().Click(*grid, Mid(2, DisplRowOf("r4")), plat::mbRight);
         },
         {"r4"}},
        {"a node's row",
         [&] {
             grid->Grouping().SetAutoSelectGroup(true);
             grid->AddNode(4, 3);
             ui.Simulator().Click(*grid, Mid(2, DisplRowOf("r4")));
         },
         {"r4", "r5", "r6"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        delete grid;
        SetUp();
        TMouseActions& Actions = grid->MouseActions();
        Actions.SetDisjunctCellSelect(false);
        Actions.SetDisjunctColSelect(false);
        grid->HideRow(2);
        ui.Clock().Advance(1000);
        Case.Pick();
        ui.Pump();
        EXPECT_EQ(SelectedRows(), Case.Rows);
    }
}

// Under HotmailRowSelect a click on a row's box below a hidden row touches that row's pick
// alone; the row shown after it keeps its own.
TEST_F(VezGridDisjunctSelectionTest, ARowsBoxBelowAHiddenRowLeavesTheNextRowsPick)
{
    TMouseActions& Actions = grid->MouseActions();
    Actions.SetDisjunctCellSelect(false);
    Actions.SetDisjunctColSelect(false);
    Actions.SetHotmailRowSelect(true);
    for (int ARealRow = 0; ARealRow < 10; ++ARealRow)
        grid->AddCheckBox(0, ARealRow, false, false);
    grid->HideRow(2);
    const int Row = DisplRowOf("r4");
    const plat::TRect Cell = grid->CellRect(0, Row);
    const plat::TPoint Box{(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2};
    ASSERT_TRUE(grid->IsInCheckBox(0, Row, Box.X, Box.Y));
    ui.Simulator().Click(*grid, Box);
    ui.Pump();
    EXPECT_THAT(SelectedRows(), ::testing::Each(::testing::Eq("r4")));
}

// With DisjunctRowSelect switched off again after HotmailRowSelect, a row's box shows whether the
// range selection holds the row, also where the picks would be kept at real rows: below a hidden
// row the box of the row clicked is the one checked.
TEST_F(VezGridPersistentRowPicksTest, ARowsBoxBelowAHiddenRowShowsTheRangeSelection)
{
    TMouseActions& Actions = grid->MouseActions();
    Actions.SetHotmailRowSelect(true);
    Actions.SetDisjunctRowSelect(false);
    grid->HideRow(2);
    const plat::TRect Cell = grid->CellRect(3, DisplRowOf("r4"));
    ui.Simulator().Click(*grid, {(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2});
    ui.Pump();
    Labels Checked;
    for (int ARealRow = 1; ARealRow < 10; ++ARealRow) {
        bool State = false;
        if (grid->GetCheckBoxState(0, ARealRow, State) && State)
            Checked.push_back(Label(0, ARealRow));
    }
    EXPECT_THAT(Checked, ElementsAre("r4"));
}

// A pick kept at a real row is painted again where that row shows, below a hidden row; a pick of
// a hidden row paints nothing.
TEST_F(VezGridPersistentRowPicksTest, APickRepaintsTheRowItsRealRowShowsAt)
{
    grid->HideRow(2);
    const auto RowsPaintedAfter = [this](const std::function<void()>& Pick) {
        std::set<std::string> Rows;
        for (const auto& [ARealCol, ARow] : CellsPaintedAfter(*grid, Pick))
            if (ARow >= grid->GetFixedRows())
                Rows.insert(grid->GetCells(0, ARow));
        return Rows;
    };
    EXPECT_THAT(RowsPaintedAfter([this] { grid->SetRowSelect(5, true); }), ElementsAre("r5"));
    EXPECT_THAT(RowsPaintedAfter([this] { grid->SetRowSelect(5, false); }), ElementsAre("r5"));
    EXPECT_THAT(RowsPaintedAfter([this] { grid->SetRowSelect(2, true); }), IsEmpty());
}

}  // namespace
}  // namespace skelda::grid::testing
