// Editing beside hidden rows and columns on a real grid, typed into the focused grid: what an edit
// remembers, marks and picks lands on the row and the cell the user edited.

#include "VezGridTesting.h"

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

class VezGridEditBesideHiddenLinesTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        for (int R = 1; R < 6; ++R)
            for (int C = 1; C < 5; ++C)
                grid->SetCells(C, R, std::string(1, static_cast<char>('a' + C - 1)) + std::to_string(R));
        Show();
        grid->SetFocus();
    }
    void Press(unsigned Key)
    {
        ui.Simulator().KeyPress(Key, {});
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // Opens the editor on a shown cell with F2, types Text over what it holds and ends with Enter.
    void EditTo(int ADisplCol, int ADisplRow, const std::string& Text)
    {
        grid->FocusCell(ADisplCol, ADisplRow);
        Press(plat::VK_F2);
        for (std::size_t I = grid->NormalEdit()->GetText().size(); I > 0; --I)
            Press(plat::VK_BACK);
        Type(Text);
        Press(plat::VK_RETURN);
    }
    std::vector<int> PickedRows() const
    {
        std::vector<int> Rows;
        for (int R = 0; R < grid->GetRowCount(); ++R)
            if (grid->GetRowSelect(R))
                Rows.push_back(R);
        return Rows;
    }
};

// Enter with AdvanceOnEnter picks the row it moves to among the disjunct row picks: the row the
// user sees current, also below a hidden row (the picks keep shown rows unless persistent).
TEST_F(VezGridEditBesideHiddenLinesTest, EnterPicksTheRowItMovesToBelowAHiddenRow)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->Navigation().SetAdvanceDirection(adTopBottom);
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->HideRow(1);
    EditTo(1, 2, "x");
    ASSERT_EQ(grid->GetRow(), 3);
    EXPECT_EQ(PickedRows(), std::vector<int>{3});
}

// An edit that leaves the cell as it was is no change, and one that changes it is, beside a
// hidden column too: the value the edit started from is the edited cell's own.
TEST_F(VezGridEditBesideHiddenLinesTest, AnEditIsValidatedAgainstTheEditedCellsOwnTextBesideAHiddenColumn)
{
    struct Case {
        const char* What;
        const char* Typed;
        bool Validated;
    };
    const Case Cases[] = {
        {"the text it held", "b2", false},
        {"the hidden neighbour's text", "a2", true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        grid->SetCells(2, 2, "b2");
        grid->HideColumn(1);
        bool Validated = false;
        grid->OnCellValidate = [&](plat::TObject*, int, int, std::string&, bool&) { Validated = true; };
        EditTo(1, 2, C.Typed);
        EXPECT_EQ(Validated, C.Validated);
        EXPECT_EQ(grid->GetCells(2, 2), C.Typed);
        grid->OnCellValidate = nullptr;
        grid->UnHideColumn(1);
    }
}

// A changed value marks the row the user edited as modified, below a hidden row too.
TEST_F(VezGridEditBesideHiddenLinesTest, AChangedValueMarksTheEditedRowBelowAHiddenRow)
{
    grid->HideRow(1);
    EditTo(1, 2, "new");
    EXPECT_TRUE(grid->GetRowModified(2));
    EXPECT_FALSE(grid->GetRowModified(3));
}

// Down out of the editor with disjunct row picks leaves only the new current row picked: under
// RowSelectPersistent the picks are kept by real row, below a hidden row too.
TEST_F(VezGridEditBesideHiddenLinesTest, DownOutOfTheEditorPicksTheNewRowByItsRealRowWhenPicksPersist)
{
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->MouseActions().SetRowSelectPersistent(true);
    grid->HideRow(1);
    grid->FocusCell(1, 2);
    Press(plat::VK_F2);
    Type("x");
    Press(plat::VK_DOWN);
    ASSERT_EQ(grid->GetRow(), 3);
    // Shown row 3 is real row 4.
    EXPECT_TRUE(grid->GetRowSelect(4));
    EXPECT_FALSE(grid->GetRowSelect(3));
}

// Walking right out of the editor at the end of its text goes on to the column shown after a
// merged block, also when a hidden column lies inside the block: that column takes no place.
TEST_F(VezGridEditBesideHiddenLinesTest, WalkingOutOfABlockGoesOnToTheColumnShownAfterItPastAHiddenColumnInside)
{
    grid->SetColCount(7);
    grid->Navigation().SetCursorWalkEditor(true);
    grid->MergeCells(2, 1, 3, 1);
    grid->HideColumn(3);
    // A check box two shown columns after the block, where a walk by the block's real columns lands.
    grid->AddCheckBox(6, 1, false, false);
    grid->FocusCell(2, 1);
    Press(plat::VK_F2);
    Press(plat::VK_RIGHT);
    EXPECT_EQ(grid->GetCol(), 4);
    EXPECT_EQ(grid->GetRow(), 1);
}

// With AlwaysEdit the focus coming back opens the editor, but not over an always-visible combo
// box, which opens itself: the combo box is the current cell's own, asked by its real column
// beside a hidden column.
TEST_F(VezGridEditBesideHiddenLinesTest, TheFocusComingBackLeavesACellsOwnAlwaysVisibleComboBoxClosed)
{
    struct Case {
        int DisplCol;
        bool EditorOpens;
    };
    const Case Cases[] = {{2, false}, {3, true}};
    auto* Other = new plat::TEdit(form);
    Other->SetParent(form);
    Other->SetBounds(750, 0, 40, 24);
    grid->Navigation().SetAlwaysEdit(true);
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    grid->OnHasComboBox = [](plat::TObject*, int ARealCol, int, bool& Has) { Has = ARealCol == 3; };
    grid->HideColumn(1);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.DisplCol);
        Other->SetFocus();
        grid->FocusCell(C.DisplCol, 2);
        grid->SetFocus();
        EXPECT_EQ(grid->GetEditorMode(), C.EditorOpens);
    }
}

// A block whose base column is hidden is edited at the cell it shows first: the edit starts from
// the base's text, the owner validates the base, and the value goes there, leaving the block's
// other cells empty.
TEST_F(VezGridEditBesideHiddenLinesTest, AnEditOfABlockWhoseBaseColumnIsHiddenWritesTheBase)
{
    grid->SetCells(2, 2, "");
    grid->MergeCells(1, 2, 2, 1);
    grid->SetCells(1, 2, "m");
    grid->HideColumn(1);
    std::vector<int> ValidatedCols;
    grid->OnCellValidate = [&](plat::TObject*, int ARealCol, int, std::string&, bool&) {
        ValidatedCols.push_back(ARealCol);
    };
    EditTo(1, 2, "m");
    EXPECT_TRUE(ValidatedCols.empty());
    EditTo(1, 2, "z");
    EXPECT_EQ(ValidatedCols, std::vector<int>{1});
    EXPECT_EQ(grid->GetCells(1, 2), "z");
    EXPECT_EQ(grid->GetCells(2, 2), "");
}

}  // namespace
}  // namespace skelda::grid::testing
