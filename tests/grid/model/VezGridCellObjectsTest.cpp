/*
 * Checks how check boxes, cell graphics, image lists, scroll bars and typed readers behave when
 * rows or columns are hidden, where some calls take shown indexes and others real ones. Each test
 * starts from the fixture's three-column, eight-row grid, whose column 2 carries a text per row so
 * moved or removed rows can be told apart. The tests drive the grid directly or through the UI
 * simulator, and then read back both the shown rows and the real ones. Several tests rebuild the
 * fixture inside a loop, so that each variant starts from an unchanged grid.
 */
#include "grid/cells/TVezGridUndoRedo.h"
#include "grid/model/ZOdeVuzeViriz.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::VezGridTest;

class VezGridCellObjectsTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(3);
        grid->SetRowCount(8);
        // Row 0 is left without text; rows 1 to 7 get "r1" to "r7", which Column2 reads back in
        // order.
        for (int R = 1; R < 8; ++R)
            grid->SetCellText(2, R, "r" + std::to_string(R));
    }
    // A point inside the check box of a shown cell.
    plat::TPoint PointInBox(int ACol, int ARow)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        // Scans every pixel of the cell's rectangle and returns the first one the grid places in
        // the box, so the tests do not depend on where the box is drawn inside the cell.
        for (int X = R.Left; X < R.Right; ++X)
            for (int Y = R.Top; Y < R.Bottom; ++Y)
                if (grid->IsInCheckBox(ACol, ARow, X, Y))
                    return {X, Y};
        // The failure is recorded, but a point is still returned so the caller can go on and
        // report its own expectations.
        ADD_FAILURE() << "no box in the cell";
        return {R.Left, R.Top};
    }
    std::vector<std::string> Column2()
    {
        std::vector<std::string> Texts;
        // Starts at row 1 because row 0 has no text; GetRowCount bounds the loop, so the result
        // shrinks as rows are removed.
        for (int R = 1; R < grid->GetRowCount(); ++R)
            Texts.push_back(grid->GetCellText(2, R));
        return Texts;
    }
};

TEST_F(VezGridCellObjectsTest, AHiddenRowsBoxIsReachedInItsParkedRow)
{
    grid->HideRow(3);
    // AddCheckBox takes a real row: with row 3 hidden, display row 3 shows real row 4, so the box
    // does not appear there, yet IsChecked on row 3 still finds it.
    grid->AddCheckBox(1, 3, true, false);
    EXPECT_EQ(grid->GetCellType(1, 3), ctEmpty) << "display row 3 shows real row 4";
    EXPECT_TRUE(grid->IsChecked(1, 3));
    grid->AddCheckBox(1, 7, cbChecked);
    EXPECT_EQ(grid->GetCellType(1, 6), ctTriStateCheckBox) << "real row 7 lies in display row 6";
    EXPECT_TRUE(grid->IsChecked(1, 7));
    // Row 8 is one past the last real row of eight (0 to 7), so the call raises.
    EXPECT_THROW(grid->AddCheckBox(1, 8, false, false), plat::Exception);
    grid->UnHideRow(3);
    EXPECT_EQ(grid->GetCellType(1, 3), ctCheckBox);
    EXPECT_EQ(grid->GetCellText(2, 3), "r3");
}

// The owner hears the state of the box the user toggled, also below a hidden row, by the mouse
// (in the click and as the button comes up) and by the space key.
TEST_F(VezGridCellObjectsTest, ABoxBelowAHiddenRowReportsItsOwnStateWhenToggled)
{
    for (const bool ByKey : {false, true}) {
        SCOPED_TRACE(ByKey ? "space" : "click");
        // Rebuilds the fixture so the second pass does not inherit the boxes, the hidden row or
        // the handlers of the first.
        delete grid;
        SetUp();
        Show();
        grid->SetFocus();
        plat::TGridOptions Options = grid->GetOptions();
        Options.Include(plat::goEditing);
        grid->SetOptions(Options);
        // Every box unchecked: the toggled one, real row 4, shown at 3 once row 2 is hidden, is
        // the only one checked afterwards.
        for (int R = 1; R < 8; ++R)
            grid->AddCheckBox(1, R, false, false);
        // After row 2 is hidden, display row 3 is real row 4, which is the cell both the click and
        // the key aim at.
        grid->HideRow(2);
        std::vector<bool> Heard;
        grid->OnCheckBoxClick = [&](plat::TObject*, int, int, bool State) { Heard.push_back(State); };
        std::vector<bool> HeardUp;
        grid->OnCheckBoxMouseUp = [&](plat::TObject*, int, int, bool State) { HeardUp.push_back(State); };
        if (ByKey) {
            grid->SetCol(1);
            grid->SetRow(3);
            ui.Simulator().KeyPress(plat::VK_SPACE, {});
        } else {
            ui.Simulator().Click(*grid, PointInBox(1, 3), plat::mbLeft);
        }
        ui.Pump();
        bool Now = false;
        // GetCheckBoxState takes the real row, so this reads the box the user saw at display row
        // 3.
        ASSERT_TRUE(grid->GetCheckBoxState(1, 4, Now));
        EXPECT_TRUE(Now) << "the box shown at row 3 is real row 4's";
        EXPECT_EQ(Heard, std::vector<bool>{true});
        // A mouse toggle fires OnCheckBoxMouseUp as well as OnCheckBoxClick; a space key fires
        // only the click event.
        EXPECT_EQ(HeardUp, ByKey ? std::vector<bool>{} : std::vector<bool>{true});
    }
}

// A header's box with CheckAllCheck sets the boxes of the rows shown below it; a hidden row's
// box keeps its state.
TEST_F(VezGridCellObjectsTest, AHeaderBoxChecksTheShownRowsBelowAHiddenOne)
{
    Show();
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->MouseActions().SetCheckAllCheck(true);
    // Row 0 gets a box too, and it is the header box that the click toggles.
    for (int R = 0; R < 8; ++R)
        grid->AddCheckBox(1, R, false, false);
    grid->HideRow(2);
    ui.Simulator().Click(*grid, PointInBox(1, 0), plat::mbLeft);
    ui.Pump();
    for (int RealRow = 1; RealRow < 8; ++RealRow) {
        bool Checked = false;
        ASSERT_TRUE(grid->GetCheckBoxState(1, RealRow, Checked));
        // Every real row except the hidden row 2 is expected to end up checked by the header
        // click.
        EXPECT_EQ(Checked, RealRow != 2) << "real row " << RealRow;
    }
}

// Column 0's row check box shows and sets the selection of the row it is shown in: with
// RowSelectPersistent the selection keeps a row by its real index, and a row hidden above moves
// the shown rows off their real ones.
TEST_F(VezGridCellObjectsTest, RowCheckBoxesFollowTheirOwnRowsSelectionPastAHiddenRow)
{
    for (const bool Persistent : {false, true}) {
        SCOPED_TRACE(Persistent ? "kept by real row" : "kept by shown row");
        delete grid;
        SetUp();
        TMouseActions& Actions = grid->MouseActions();
        Actions.SetDisjunctRowSelect(true);
        Actions.SetRowSelectPersistent(Persistent);
        Actions.SetHotmailRowSelect(true);
        grid->HideRow(2);
        // Shown row 3 is real row 4; the selection names it as it keeps it.
        const auto Kept = [&](int ADisplRow) { return Persistent ? grid->RealRowIndex(ADisplRow) : ADisplRow; };
        grid->SetRowSelect(Kept(3), true);
        EXPECT_TRUE(grid->GetCellGraphic(0, 3)->GetCellBoolean());
        EXPECT_FALSE(grid->GetCellGraphic(0, 2)->GetCellBoolean());
        // IsChecked takes the real row, so the box selected through shown row 3 is read at real
        // row 4.
        EXPECT_TRUE(grid->IsChecked(0, 4)) << "real row 4's box";
        EXPECT_FALSE(grid->IsChecked(0, 3));

        // Real row 5 is shown at row 4, so checking its box selects what Kept(4) names.
        grid->SetCheckBoxState(0, 5, true);
        EXPECT_TRUE(grid->GetRowSelect(Kept(4)));
        grid->UnCheckAll(0);
        grid->CheckAll(0);
        std::vector<int> Selected;
        // Eight rows with one hidden leave GetRowCount at 7, so shown rows 1 to 6 are each
        // expected to be selected.
        for (int R = 1; R < grid->GetRowCount(); ++R)
            if (grid->GetRowSelect(Kept(R)))
                Selected.push_back(R);
        EXPECT_EQ(Selected, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "every shown row";
        if (Persistent) {
            // Only checked with persistent selection, because without it index 2 names a shown row
            // and is selected.
            EXPECT_FALSE(grid->GetRowSelect(2)) << "the hidden row is none of them";
        }
    }
}

TEST_F(VezGridCellObjectsTest, RemoveCheckedRowsTakesTheRowsOfOneStateInOnePass)
{
    grid->AddCheckBoxColumn(1);
    for (const int R : {2, 5, 6})
        grid->SetCheckBoxState(1, R, true);
    std::vector<plat::TRect> Notices;
    grid->OnCellsChanged = [&](plat::TObject*, const plat::TRect& R) { Notices.push_back(R); };
    // Rows 2, 5 and 6 are checked, so removing the checked rows leaves r1, r3, r4 and r7, and the
    // change is reported in a single OnCellsChanged notice.
    grid->RemoveCheckedRows(1, true);
    EXPECT_EQ(Column2(), (std::vector<std::string>{"r1", "r3", "r4", "r7"}));
    EXPECT_EQ(Notices.size(), 1u);
    grid->RemoveCheckedRows(1, false);
    // Removing the unchecked rows then takes every remaining data row, which leaves only row 0.
    EXPECT_EQ(grid->GetRowCount(), 1);
}

TEST_F(VezGridCellObjectsTest, UndoingAToggleRestoresTheBox)
{
    TVezGridUndoRedo undo(form);
    grid->SetUndoRedo(&undo);
    grid->SetCellText(1, 1, "caption");
    grid->AddCheckBox(1, 1, false, false);
    grid->AddCheckBox(1, 2, cbUnchecked);
    grid->SetCellText(2, 3, "abc");
    grid->AddCheckBox(2, 3, false, true);
    grid->SetCellText(2, 3, "abc");
    for (const auto Cell : {plat::TPoint{1, 1}, plat::TPoint{1, 2}, plat::TPoint{2, 3}})
        grid->ToggleCheckBox(Cell.X, Cell.Y);
    // A box created with its final argument true keeps its state in the cell text, which the
    // toggle turns to "Y".
    ASSERT_EQ(grid->GetCellText(2, 3), "Y");
    undo.Undo();
    EXPECT_EQ(grid->GetCellText(2, 3), "abc") << "a data box gets its text back";
    undo.Undo();
    TCheckBoxState Tri = cbChecked;
    grid->GetCheckBoxState(1, 2, Tri);
    EXPECT_EQ(Tri, cbUnchecked);
    undo.Undo();
    EXPECT_FALSE(grid->IsChecked(1, 1));
    EXPECT_EQ(grid->GetCellText(1, 1), "caption") << "a check box's caption is never written over";
    undo.Redo();
    EXPECT_TRUE(grid->IsChecked(1, 1));
    // Detaches the undo object, which lives on the stack, before it is destroyed at the end of the
    // test.
    grid->SetUndoRedo(nullptr);
}

TEST_F(VezGridCellObjectsTest, TheCellOwnsItsObjectWhateverTheKind)
{
    TCellGraphic* Made = grid->CreateCellGraphic(1, 4);
    ASSERT_NE(Made, nullptr);
    // Creating a graphic puts no text into the raw cell.
    EXPECT_EQ(grid->GetRawCell(1, 4), "") << "no blank carries the object";
    Made->SetCellType(ctVirtCheckBox);
    EXPECT_TRUE(grid->RemoveCellGraphic(1, 4)) << "freed here, or LeakSanitizer reports it";
    EXPECT_EQ(grid->GetCellGraphic(1, 4), nullptr);

    grid->MouseActions().SetHotmailRowSelect(true);
    grid->AddCheckBox(0, 2, false, false);
    // A row check box in column 0 uses the grid's shared graphic instead of an object of its own.
    EXPECT_EQ(grid->GetCellGraphic(0, 2), &grid->SharedCellGraphic());
    grid->RemoveCellGraphic(0, 2);
    // Removing the graphic from cell (0,2) leaves the shared object in place and keeps its type.
    EXPECT_EQ(grid->SharedCellGraphic().GetCellType(), ctRowCheckBox) << "the shared box is never a cell's";
}

// An image list kept in a cell past a hidden column repaints the cell where it shows when its
// images change, not the cell shown at the list's real column.
TEST_F(VezGridCellObjectsTest, AChangedImageListRepaintsItsShownCellPastAHiddenColumn)
{
    grid->SetColCount(5);
    grid->SetGridImages(new plat::TImageList(form));
    // Hiding column 1 shifts real column 3 to shown column 2, which is where the repaint is
    // expected.
    grid->HideColumn(1);
    grid->AddMultiImage(3, 2, 1, haLeft, vaTop);
    // Cleared here so that only the repaint caused by the image change is recorded.
    grid->RepaintedCells.clear();
    grid->GetCellImageList(3, 2)->Add(4);
    EXPECT_EQ(grid->RepaintedCells, (std::set<std::pair<int, int>>{{2, 2}})) << "real column 3 shows at 2";
}

TEST_F(VezGridCellObjectsTest, AutoRangeScrollBarTakesTheRowAndTheTextsHeight)
{
    grid->SetRowHeights(2, 30);
    grid->SetCellText(1, 2, "one\ntwo\nthree");
    grid->AddScrollBar(1, 2, true);
    const TScrollProp Three = grid->GetScrollProp(1, 2);
    // A row height of 30 gives a page size of 30; the range follows the text, three lines giving
    // three times the range of one.
    EXPECT_EQ(Three.PageSize, 30);
    grid->SetCellText(1, 2, "one");
    const TScrollProp One = grid->GetScrollProp(1, 2);
    EXPECT_GT(One.Range, 0);
    EXPECT_EQ(Three.Range, 3 * One.Range);
}

TEST_F(VezGridCellObjectsTest, TypedReadersRaiseTheGridsError)
{
    grid->SetCellText(1, 1, "abc");
    EXPECT_THROW(grid->GetCellInt(1, 1), ZOdeVuzeViriz);
    EXPECT_THROW(grid->GetCellFloat(1, 1), ZOdeVuzeViriz);
    grid->HideRow(5);
    // With row 5 hidden, display row 6 is real row 7, which GetAllCellFloat reads by its real
    // index.
    grid->SetCellFloat(1, 6, 2.5);
    EXPECT_DOUBLE_EQ(grid->GetAllCellFloat(1, 7), 2.5);
}

}  // namespace
}  // namespace skelda::grid
