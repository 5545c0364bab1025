// The check box and push button editors on the fake grid: the keys they hand back, the toggle
// the grid writes back, and the button's ellipsis click.

#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

namespace skelda::grid::testing {
namespace {

class GridCheckBoxTest : public CellEditorsFixture {
protected:
    // Every key case expects "Advance 2,1" or nothing, which relies on the current cell set here.
    GridCheckBoxTest()
    {
        check = Open<TGridCheckBox>();
        grid.Current = {2, 1};
    }
    // Restarts the edit with the box showing Checked; the toggle state is counted from this state.
    void Start(bool Checked)
    {
        // The box is hidden before it is set and reopened, so Reopen shows it afresh with the new
        // state.
        check->SetVisible(false);
        check->SetChecked(Checked);
        Reopen(*check);
    }

    TGridCheckBox* check = nullptr;
};

TEST_F(GridCheckBoxTest, EachKeyGoesBackToTheGridOrToTheBox)
{
    // Each case gives a name, the key, whether goTabs is on, whether Enter advances, and the calls
    // the grid should be handed.
    const TKeyCase cases[] = {
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Enter", plat::VK_RETURN, false, false, "CloseInplaceEdit; TakeGridFocus; Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, "CloseInplaceEdit; TakeGridFocus; GridKeyDown 38"},
        {"Down", plat::VK_DOWN, true, true, "CloseInplaceEdit; TakeGridFocus; GridKeyDown 40"},
        {"Left", plat::VK_LEFT, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Right", plat::VK_RIGHT, true, true, "CloseInplaceEdit; TakeGridFocus"},
        {"Page Up", plat::VK_PRIOR, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Page Down", plat::VK_NEXT, true, true, "CloseInplaceEdit; TakeGridFocus"},
        {"End", plat::VK_END, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Home", plat::VK_HOME, true, true, ""},
        {"Space", plat::VK_SPACE, false, false, ""},
    };
    // Start(false) runs before each case, so every key meets an unchecked, freshly shown box.
    ExpectKeys(cases, [&] { Start(false); });
}

TEST_F(GridCheckBoxTest, TheGridLearnsWhetherTheUserToggledTheBoxSinceItShowed)
{
    Start(false);
    EXPECT_FALSE(check->GetToggled());
    // Space toggles the box and marks it toggled.
    Press(plat::VK_SPACE);
    EXPECT_TRUE(check->GetChecked());
    EXPECT_TRUE(check->GetToggled());
    Press(plat::VK_SPACE);
    EXPECT_FALSE(check->GetToggled()) << "toggled back to the state it showed";

    // One click toggles once: the press does, the box's own click on it does not again.
    ui.Simulator().Click(*check, {6, 8});
    ui.Pump();
    EXPECT_TRUE(check->GetChecked());
    EXPECT_TRUE(check->GetToggled());

    // Showing it again starts afresh; the grid's own setting is no toggle.
    Start(false);
    // A change made by code rather than by the user leaves GetToggled false.
    check->SetChecked(true);
    EXPECT_FALSE(check->GetToggled());
}

TEST_F(GridCheckBoxTest, EscapePutsTheBoxBackAsItShowedBeforeTheEditorHides)
{
    Start(true);
    Press(plat::VK_SPACE);
    ASSERT_FALSE(check->GetChecked());
    bool checkedAtClose = false;
    // OnExit runs as the editor hides, so checkedAtClose shows the state at that moment rather
    // than after.
    check->OnExit = [&](plat::TObject*) { checkedAtClose = check->GetChecked(); };
    Press(plat::VK_ESCAPE);
    EXPECT_TRUE(checkedAtClose);
    EXPECT_FALSE(check->GetToggled());
}

class GridButtonTest : public CellEditorsFixture {
protected:
    GridButtonTest()
    {
        button = Open<TGridButton>();
        button->SetText("Go");
        grid.Current = {2, 1};
        // Original is what Escape restores, so it differs from the "changed" cell each case starts
        // with.
        grid.Original = "before";
    }

    TGridButton* button = nullptr;
};

TEST_F(GridButtonTest, TheArrowsAndEscapeGoToTheGridAfterTheButtonLeaves)
{
    const TKeyCase cases[] = {
        {"Tab", plat::VK_TAB, true, false, "CloseInplaceEdit"},
        {"Enter", plat::VK_RETURN, false, true, ""},
        {"Escape", plat::VK_ESCAPE, false, false,
         "CommitCellCache; CloseInplaceEdit; EditMode off; TakeGridFocus; SendKeyDown 27"},
        {"Up", plat::VK_UP, false, false,
         "SendKeyDown 38; CloseInplaceEdit; EditMode off; TakeGridFocus; SendKeyUp 38"},
        {"Down", plat::VK_DOWN, true, true,
         "SendKeyDown 40; CloseInplaceEdit; EditMode off; TakeGridFocus; SendKeyUp 40"},
        {"Left", plat::VK_LEFT, false, false,
         "SendKeyDown 37; CloseInplaceEdit; EditMode off; TakeGridFocus; SendKeyUp 37"},
        {"Right", plat::VK_RIGHT, true, true,
         "SendKeyDown 39; CloseInplaceEdit; EditMode off; TakeGridFocus; SendKeyUp 39"},
        {"Page Up", plat::VK_PRIOR, false, false, ""},
        {"Page Down", plat::VK_NEXT, true, true, ""},
        {"End", plat::VK_END, false, false, ""},
        {"Home", plat::VK_HOME, true, true, ""},
    };
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTabs(c.Tabs);
        grid.Nav.SetAdvanceOnEnter(c.AdvanceOnEnter);
        // Each case starts from "changed", so only a key that restores the original leaves
        // "before" in the cell.
        grid.Cell = "changed";
        Reopen(*button);
        Press(c.Key);
        EXPECT_EQ(grid.Handed(), c.Handed);
        if (c.Key == plat::VK_ESCAPE) {
            EXPECT_EQ(grid.Cell, "before");
        }
    }
    Reopen(*button);
    // A nonzero reply means the button claims the key for itself: Escape and Left are claimed,
    // Return is not.
    EXPECT_NE(button->Perform(plat::CM_WANTSPECIALKEY, plat::VK_ESCAPE), 0);
    EXPECT_NE(button->Perform(plat::CM_WANTSPECIALKEY, plat::VK_LEFT), 0);
    EXPECT_EQ(button->Perform(plat::CM_WANTSPECIALKEY, plat::VK_RETURN), 0);
}

TEST_F(GridButtonTest, ReleasingSpaceOrTheMouseRunsTheEllipsisClickIntoTheCell)
{
    // With column 1 hidden, the current shown column 2 is real column 3, which is why the log
    // reads "3,1".
    grid.HideCol(1);
    // Each run of the ellipsis appends "!", so every click or Space shows as one more mark.
    grid.Ellipsis = [](std::string& Value) { Value += "!"; };
    ui.Simulator().Click(*button, {10, 10});
    ui.Pump();
    // The ellipsis receives the button's text; its result becomes the cell's value and the
    // button's new caption.
    EXPECT_EQ(grid.Handed(), "Ellips 3,1 Go; SetCurrentCell Go!");
    EXPECT_EQ(button->GetText(), "Go!");
    EXPECT_TRUE(button->Focused());

    // The log is cleared so the next check covers only the Space press.
    grid.Log.clear();
    Press(plat::VK_SPACE);
    EXPECT_EQ(grid.Handed(), "Ellips 3,1 Go!; SetCurrentCell Go!!");
    EXPECT_EQ(grid.Cell, "Go!!");
}

}  // namespace
}  // namespace skelda::grid::testing
