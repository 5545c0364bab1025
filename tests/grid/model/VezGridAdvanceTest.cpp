// Tab, Enter and the type-ahead search on a real grid: the grid's answers reach the walks and
// the search, and the owner's events arrive with the grid's own values.

#include "tests/grid/model/VezGridTesting.h"

#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridAdvanceTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(5);
        grid->SetRowCount(5);
        Show();
    }
    void Editing()
    {
        plat::TGridOptions Options = grid->GetOptions();
        Options.Include(plat::goEditing);
        grid->SetOptions(Options);
    }
};

TEST_F(VezGridAdvanceTest, TabPassesCellsTheOwnerKeepsFromEditing)
{
    Editing();
    grid->Navigation().SetAdvanceAutoEdit(false);
    grid->OnCanEditCell = [](plat::TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol != 2; };
    grid->FocusCell(1, 1);
    grid->TabNavigation(false);
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->GetRow(), 1);

    // Nothing editable: Tab stays where it was pressed.
    grid->OnCanEditCell = [](plat::TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    grid->TabNavigation(false);
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_EQ(grid->GetRow(), 1);
}

TEST_F(VezGridAdvanceTest, TabAtTheLastCellAddsARowTheOwnerIsToldOf)
{
    grid->Navigation().SetAdvanceInsert(true);
    grid->Navigation().SetAdvanceAutoEdit(false);
    int Added = -1;
    grid->OnAutoAddRow = [&](plat::TObject*, int ARow) {
        Added = ARow;
        EXPECT_EQ(grid->GetRow(), ARow);  // the new row is current when the owner hears of it
    };
    grid->FocusCell(4, 4);
    grid->TabNavigation(false);
    EXPECT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(Added, 5);
    EXPECT_EQ(grid->GetCol(), 1);
    EXPECT_EQ(grid->GetRow(), 5);
}

TEST_F(VezGridAdvanceTest, EnterGoesWhereOnAutoAdvanceSends)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->OnAutoAdvance = [](plat::TObject*, int OldRow, int OldCol, int& NewRow, int& NewCol, bool&) {
        EXPECT_EQ(OldRow, 1);
        EXPECT_EQ(OldCol, 1);
        NewRow = 3;
        NewCol = 2;
    };
    grid->FocusCell(1, 1);
    grid->AdvanceToNextCell(1, 1, false, false, true, false, false);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_EQ(grid->GetRow(), 3);
}

TEST_F(VezGridAdvanceTest, EnterDownTheLastColumnAddsAColumn)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->Navigation().SetAdvanceInsert(true);
    grid->Navigation().SetAdvanceDirection(adTopBottom);
    int Inserted = -1;
    grid->OnAutoInsertCol = [&](plat::TObject*, int ACol) { Inserted = ACol; };
    grid->FocusCell(4, 4);
    grid->AdvanceToNextCell(4, 4, false, false, true, false, false);
    EXPECT_EQ(grid->GetColCount(), 6);
    EXPECT_EQ(Inserted, 5);
    EXPECT_EQ(grid->GetCol(), 5);
    EXPECT_EQ(grid->GetRow(), 1);
}

// An owner that closes the form from OnAutoAdvance (a lookup window taking the value): the
// advance touches nothing afterwards.
TEST_F(VezGridAdvanceTest, EnterStopsWhenOnAutoAdvanceFreesTheGrid)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->OnAutoAdvance = [this](plat::TObject*, int, int, int&, int&, bool&) {
        TProbeGrid* Doomed = grid;
        grid = nullptr;
        delete Doomed;
    };
    TProbeGrid* Grid = grid;
    Grid->FocusCell(1, 1);
    Grid->AdvanceToNextCell(1, 1, true, false, true, true, false);
    EXPECT_EQ(grid, nullptr);
}

// With real column 2 hidden, display column 2 shows real column 3, which the owner keeps from
// editing: every walk passes it by.
TEST_F(VezGridAdvanceTest, WalksAskTheOwnerOnceForTheRealColumnBehindAHiddenOne)
{
    Editing();
    grid->Navigation().SetAdvanceAutoEdit(false);
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->HideColumn(2);
    grid->OnCanEditCell = [](plat::TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol != 3; };

    grid->FocusCell(1, 1);
    grid->TabNavigation(false);
    EXPECT_EQ(grid->GetCol(), 3) << "Tab";
    grid->TabNavigation(true);
    EXPECT_EQ(grid->GetCol(), 1) << "Shift+Tab";
    grid->AdvanceToNextCell(1, 1, false, false, true, false, false);
    EXPECT_EQ(grid->GetCol(), 3) << "Enter";
    EXPECT_EQ(grid->GetRow(), 1);
}

// Blocks lie at real columns and Tab walks displayed ones: a hidden column inside a block shortens
// the step over it, one before it moves the block left, one after it changes nothing. Tab lands on
// the first column after the block and Shift+Tab from there on the block's first.
TEST_F(VezGridAdvanceTest, TabStepsOverAMergedBlockByTheColumnsItShows)
{
    struct Case {
        const char* Name;
        int Hidden;      // real column
        int BlockStart;  // real columns BlockStart .. BlockStart + 2
        int From;        // displayed columns
        int After;
    };
    const Case Cases[] = {
        {"nothing hidden", -1, 2, 2, 5},
        {"hidden inside the block", 3, 2, 2, 4},
        {"hidden before the block", 1, 3, 2, 5},
        {"hidden after the block", 6, 2, 2, 5},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        delete grid;
        SetUp();
        grid->SetColCount(9);
        Editing();
        grid->Navigation().SetAdvanceAutoEdit(false);
        grid->MergeCells(C.BlockStart, 2, 3, 1);
        if (C.Hidden >= 0)
            grid->HideColumn(C.Hidden);

        grid->FocusCell(C.From, 2);
        grid->TabNavigation(false);
        EXPECT_EQ(grid->GetCol(), C.After) << "Tab";
        EXPECT_EQ(grid->GetRow(), 2);
        grid->TabNavigation(true);
        EXPECT_EQ(grid->GetCol(), C.From) << "Shift+Tab";
        EXPECT_EQ(grid->GetRow(), 2);
    }
}

// The advance fires the changing events itself before it moves: the move does not fire them again.
TEST_F(VezGridAdvanceTest, EnterFiresOnCellChangingOnce)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    std::vector<std::string> Changes;
    grid->OnCellChanging = [&](plat::TObject*, int OldRow, int OldCol, int NewRow, int NewCol, bool&) {
        Changes.push_back(std::to_string(OldCol) + "," + std::to_string(OldRow) + " to " + std::to_string(NewCol) +
                          "," + std::to_string(NewRow));
    };
    grid->FocusCell(1, 1);
    Changes.clear();
    grid->AdvanceToNextCell(1, 1, false, false, true, false, false);
    EXPECT_EQ(Changes, (std::vector<std::string>{"1,1 to 2,1"}));
    EXPECT_EQ(grid->GetCol(), 2);
}

TEST_F(VezGridAdvanceTest, SearchReadsTheSortColumnsPlainText)
{
    grid->SortSettings().SetShow(true);
    grid->SortSettings().SetColumn(2);
    grid->SetCellText(2, 1, "b");
    grid->SetCellText(2, 2, "<b>ab</b>c");
    grid->SetCellText(2, 3, "ABD");
    EXPECT_EQ(grid->Search("AB"), 2);
    EXPECT_EQ(grid->Search("ABD"), 3);
    EXPECT_EQ(grid->Search("ab"), -1);
}

}  // namespace
}  // namespace skelda::grid::testing
