// The release, the double click and the fixed-cell editors on a real grid, driven through the
// input simulator.

#include "VezGridTesting.h"

#include "grid/controls/TDropList.h"
#include "grid/editing/mouse/TGridTransCombo.h"
#include "grid/editing/mouse/TGridTransEdit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridReleaseTest : public VezGridTest {
protected:
    // One column of texts under a header; column 0 sorts, so a press anywhere in the header
    // row counts as its own.
    void Fill(TVezEzuzorEvad& Grid, const std::vector<std::string>& Texts)
    {
        Grid.SetFixedCols(0);
        Grid.SetColCount(2);
        Grid.SetRowCount(static_cast<int>(Texts.size()) + 1);
        for (int R = 0; R < static_cast<int>(Texts.size()); ++R)
            Grid.SetCells(0, R + 1, Texts[R]);
        Grid.SortSettings().SetShow(true);
    }
    std::vector<std::string> Column(TVezEzuzorEvad& Grid)
    {
        std::vector<std::string> Out;
        for (int R = 1; R < Grid.GetRowCount(); ++R)
            Out.push_back(Grid.GetCells(0, R));
        return Out;
    }
    // A click on the header of column 0, well apart from the click before it.
    void ClickHeader(TVezEzuzorEvad& Grid)
    {
        ui.Clock().Advance(1000);
        ui.Simulator().Click(Grid, {20, 8});
    }
    template <typename T>
    T* Child(TVezEzuzorEvad& Grid)
    {
        for (int I = 0; I < Grid.ControlCount(); ++I)
            if (auto* Found = dynamic_cast<T*>(Grid.Controls(I)))
                return Found;
        return nullptr;
    }
};

TEST_F(VezGridReleaseTest, HeaderClicksSortAscendingThenDescending)
{
    Fill(*grid, {"c", "a", "d", "b"});
    std::vector<int> Sorted;
    grid->OnClickSort = [&](plat::TObject*, int ACol) { Sorted.push_back(ACol); };
    Show();
    ClickHeader(*grid);
    EXPECT_EQ(Column(*grid), (std::vector<std::string>{"a", "b", "c", "d"}));
    ClickHeader(*grid);
    EXPECT_EQ(Column(*grid), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(Sorted, (std::vector<int>{0, 0}));
    EXPECT_EQ(grid->SortSettings().GetDirection(), sdDescending);
}

// An OnCellValidate that refuses keeps the header's editor open on its cell until a value
// passes; the accepted value is written and the owner told.
TEST_F(VezGridReleaseTest, RefusedFixedCellEditKeepsTheEditorOpen)
{
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->SetCells(2, 0, "Name");
    grid->MouseActions().SetFixedRowsEdit(fceDblClick);
    int Done = 0;
    grid->OnCellValidate = [](plat::TObject*, int, int, std::string& Value, bool& Valid) { Valid = !Value.empty(); };
    grid->OnEditingDone = [&](plat::TObject*) { ++Done; };
    Show();
    const plat::TRect Header = grid->CellRect(2, 0);
    ui.Simulator().DoubleClick(*grid, {Header.Left + 20, Header.Top + 8});
    auto* Editor = Child<TGridTransEdit>(*grid);
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(Editor->GetVisible());
    EXPECT_EQ(Editor->GetText(), "Name");
    EXPECT_EQ(Editor->GetLeft(), Header.Left + 1);

    Editor->SetText("");
    EXPECT_FALSE(Editor->StopEdit());
    EXPECT_TRUE(Editor->GetVisible());
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_EQ(grid->GetCells(2, 0), "Name");
    EXPECT_EQ(Done, 0);

    Editor->SetText("Title");
    grid->SetFocus();
    EXPECT_FALSE(Editor->GetVisible());
    EXPECT_EQ(grid->GetCells(2, 0), "Title");
    EXPECT_EQ(Done, 1);
}

// The owner is asked about a header by its real column, whether the grid paints the header or
// the mouse works it, also past a hidden column.
TEST_F(VezGridReleaseTest, HeaderQuestionsNameTheRealColumnPastAHiddenColumn)
{
    grid->SetColCount(5);
    grid->SetRowCount(4);
    grid->HideColumn(1);
    grid->SetHoverFixedCells(hfAll);
    grid->ControlLook().SetFixedDropDownButton(true);
    grid->MouseActions().SetFixedRowsEdit(fceDblClick);
    std::set<int> DropDownCols;
    grid->OnCanShowFixedDropDown = [&](plat::TObject*, int ARealCol, bool&) { DropDownCols.insert(ARealCol); };
    std::set<int> EditedHeaderCols;
    grid->OnCanEditCell = [&](plat::TObject*, int ADisplRow, int ARealCol, bool&) {
        if (ADisplRow == 0)
            EditedHeaderCols.insert(ARealCol);
    };
    Show();
    // Shown column 2 is real column 3.
    const plat::TRect Header = grid->CellRect(2, 0);
    ui.Simulator().MouseMove(*grid, {Header.Right - 8, Header.Top + 8});
    ui.Pump();
    plat::testing::Screenshot(*grid);
    ui.Simulator().Click(*grid, {Header.Right - 8, Header.Top + 8});
    ui.Clock().Advance(1000);
    ui.Simulator().DoubleClick(*grid, {Header.Left + 20, Header.Top + 8});
    EXPECT_EQ(DropDownCols, std::set<int>{3});
    EXPECT_EQ(EditedHeaderCols, std::set<int>{3});
}

TEST_F(VezGridReleaseTest, FixedCellComboOverAHeaderCell)
{
    grid->SetColCount(4);
    grid->SetRowCount(6);
    for (int C = 1; C < 4; ++C)
        grid->SetCells(C, 0, "Column " + std::to_string(C));
    grid->MouseActions().SetFixedRowsEditor(fceComboList);
    grid->MouseActions().FixedComboValues().Add("Column 2");
    grid->MouseActions().FixedComboValues().Add("Frequency");
    Show();
    grid->EditFixedCell(2, 0);
    auto* Combo = Child<TGridTransCombo>(*grid);
    ASSERT_NE(Combo, nullptr);
    EXPECT_TRUE(Combo->GetVisible());
    EXPECT_EQ(Combo->GetStyle(), plat::csDropDownList);
    EXPECT_EQ(Combo->Items().Count(), 2);
    const plat::TRect Header = grid->CellRect(2, 0);
    EXPECT_EQ(Combo->GetLeft(), Header.Left);
    EXPECT_EQ(Combo->GetTop(), Header.Top);
    plat::testing::Screenshot(*grid).save(
        QString::fromStdString(plat::testing::ArtifactPath("vez-grid-fixed-cell-combo.png")), "PNG");
}

// A vertical group's items are each at least the glyph high; the second one is picked.
TEST_F(VezGridReleaseTest, ClickRadioItemPicksTheItemUnderThePoint)
{
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetRowHeights(1, 60);
    plat::TStringList* Items = grid->CreateRadio(1, 1, 0, 0);
    Items->Add("AM");
    Items->Add("FM");
    Items->Add("SSB");
    std::vector<int> Clicked;
    grid->OnRadioClick = [&](plat::TObject*, int ACol, int ARow, int AIdx) {
        Clicked = {ACol, ARow, AIdx};
    };
    Show();
    grid->ClickRadioItem(1, 1, 10, 20);
    int Idx = -1;
    ASSERT_TRUE(grid->GetRadioIdx(1, 1, Idx));
    EXPECT_EQ(Idx, 1);
    EXPECT_EQ(Clicked, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(grid->GetCol(), 1);
    EXPECT_EQ(grid->GetRow(), 1);
}

// With column 1 hidden the group at real column 4 shows in column 3, right of the block merged
// over real columns 2 and 3: a click there picks the item and makes the group's cell current.
TEST_F(VezGridReleaseTest, AClickedRadioGroupPastAHiddenColumnPicksItsItem)
{
    grid->SetColCount(6);
    grid->SetRowCount(3);
    grid->SetRowHeights(1, 60);
    grid->SetOptions(grid->GetOptions() + plat::TGridOptions{plat::goEditing});
    grid->MergeCells(2, 1, 2, 1);
    plat::TStringList* Items = grid->CreateRadio(4, 1, 0, 0);
    Items->Add("AM");
    Items->Add("FM");
    grid->HideColumn(1);
    std::vector<int> Clicked;
    grid->OnRadioClick = [&](plat::TObject*, int ACol, int ARow, int AIdx) { Clicked = {ACol, ARow, AIdx}; };
    Show();
    const plat::TRect Cell = grid->CellRect(3, 1);
    ui.Simulator().Click(*grid, {Cell.Left + 10, Cell.Top + 20});
    int Idx = -1;
    ASSERT_TRUE(grid->GetRadioIdx(4, 1, Idx));
    EXPECT_EQ(Idx, 1);
    EXPECT_EQ(Clicked, (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->GetRow(), 1);
}

// A release on a header's filter glyph drops the column's distinct values down below it, after
// the entry that clears the filter; a second release there closes the list.
TEST_F(VezGridReleaseTest, FilterGlyphDropsTheColumnsValuesDown)
{
    grid->SetColCount(3);
    grid->SetRowCount(5);
    const char* const Towns[] = {"Oslo", "Bergen", "Oslo", "Tromso"};
    for (int R = 1; R <= 4; ++R)
        grid->SetCells(1, R, Towns[R - 1]);
    grid->SetFilterDropDownAuto(true);
    Show();
    const plat::TRect Header = grid->CellRect(1, 0);
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*grid, {Header.Right - 10, Header.Top + 5});
    auto* List = Child<TDropList>(*grid);
    ASSERT_NE(List, nullptr);
    ASSERT_TRUE(List->GetVisible());
    std::vector<std::string> Shown;
    for (int I = 0; I < List->Items().Count(); ++I)
        Shown.push_back(List->Items().GetStrings(I));
    EXPECT_EQ(Shown, (std::vector<std::string>{"(All)", "Bergen", "Oslo", "Tromso"}));
    EXPECT_EQ(List->GetTop(), Header.Top + 16);
    EXPECT_EQ(List->GetItemIndex(), 0);
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*grid, {Header.Right - 10, Header.Top + 5});
    EXPECT_FALSE(List->GetVisible());
}

// An event that frees the grid ends the release: nothing after it runs on the freed grid.
TEST_F(VezGridReleaseTest, GridFreedByFixedCellClickEndsTheRelease)
{
    Fill(*grid, {"b", "a", "c"});
    int Sorted = 0;
    grid->OnClickSort = [&](plat::TObject*, int) { ++Sorted; };
    // The handler is freed with the grid: the fixture's pointer is cleared before the delete.
    grid->OnFixedCellClick = [this](plat::TObject*, int, int) { delete std::exchange(grid, nullptr); };
    Show();
    ClickHeader(*grid);
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(Sorted, 0);
}

class TRaisingSortGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    void QSort() override { throw plat::Exception("sort failed"); }
};

// The sort's update lock and LeftCol come back also when the sort raises.
TEST_F(VezGridReleaseTest, RaisingSortGivesBackTheLockAndLeftCol)
{
    auto* Grid = new TRaisingSortGrid(form);
    Fill(*Grid, {"b", "a", "c"});
    Grid->SetColCount(30);
    Grid->SetOptions(Grid->GetOptions() + plat::TGridOptions{plat::goRowSelect});
    Grid->Navigation().SetKeepHorizScroll(true);
    int Raised = 0;
    plat::Application->OnException = [&](plat::TObject*, const plat::Exception&) { ++Raised; };
    Grid->SetParent(form);
    form->Show();
    Grid->SetLeftCol(5);
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*Grid, {20, 8});
    plat::Application->OnException = nullptr;
    EXPECT_EQ(Raised, 1);
    EXPECT_EQ(Grid->GetUpdateCount(), 0);
    EXPECT_EQ(Grid->GetLeftCol(), 5);
}

}  // namespace
}  // namespace skelda::grid::testing
