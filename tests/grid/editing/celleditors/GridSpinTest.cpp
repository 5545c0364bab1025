// The spin editor on the fake grid: the keys it hands back, the paging keys on the value, the
// spin buttons' events, Escape and refused values.

#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// Fixture for the spin editor on the fake grid. The cell {2,1} holds "42" as both its value and
// its first value.
class GridSpinTest : public CellEditorsFixture {
protected:
    GridSpinTest()
    {
        spin = Open<TGridSpin>();
        grid.Current = {2, 1};
        grid.Cell = "42";
        grid.Original = "42";
    }
    // Puts the caret at 0 and clears the log last, so grid.Handed() shows only the next key's
    // calls.
    void Start(const std::string& Text)
    {
        Reopen(*spin);
        spin->SetText(Text);
        spin->SetSelStart(0);
        grid.Log.clear();
    }
    // Clicks at 3,3 inside the up or down timer button, then pumps so the step and its event have
    // run.
    void ClickSpin(bool Up)
    {
        TVezTimerSpeedButton& button = Up ? spin->Button().UpButton() : spin->Button().DownButton();
        ui.Simulator().Click(button, {3, 3});
        ui.Pump();
    }

    TGridSpin* spin = nullptr;
};

TEST_F(GridSpinTest, EachKeyGoesBackToTheGridOrStepsTheValueAsDescribed)
{
    // The paging keys change the value and report a SpinClick with the new value: 42 goes to 43 up
    // or 41 down. End and Home jump to 0 and 100. Left and Right hand nothing to the grid.
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell 42; Validate 42; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell 42; Validate 42; DoneInplaceEdit 13"},
        {"Enter advancing", plat::VK_RETURN, false, true,
         "SetCurrentCell 42; Validate 42; CloseInplaceEdit; TakeGridFocus; Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "DoneInplaceEdit 27"},
        {"Up", plat::VK_UP, false, false, "SetCurrentCell 42; Validate 42; DoneInplaceEdit 38"},
        {"Down", plat::VK_DOWN, true, true, "SetCurrentCell 42; Validate 42; DoneInplaceEdit 40"},
        {"Left", plat::VK_LEFT, false, false, ""},
        {"Right", plat::VK_RIGHT, true, true, ""},
        {"Page Up", plat::VK_PRIOR, false, false, "SpinClick 2,1 43 up"},
        {"Page Down", plat::VK_NEXT, true, true, "SpinClick 2,1 41 down"},
        {"End", plat::VK_END, false, false, "SpinClick 2,1 0 down"},
        {"Home", plat::VK_HOME, false, false, "SpinClick 2,1 100 up"},
    };
    ExpectKeys(cases, [&] { Start("42"); });
}

TEST_F(GridSpinTest, PagingStepsOnlyWithinTheLimitsAndEndAndHomeGoToThem)
{
    // With increment 10 a step happens only if it stays within 0 to 100. So 95 stays at 95 on Page
    // Up, because 105 is past the top, while 90 becomes 100. Likewise 5 stays at 5 on Page Down,
    // while 15 becomes 5.
    spin->SetIncrement(10);
    const struct {
        const char* start;
        unsigned key;
        const char* result;
    } cases[] = {
        {"95", plat::VK_PRIOR, "95"}, {"90", plat::VK_PRIOR, "100"}, {"0", plat::VK_NEXT, "0"},
        {"5", plat::VK_NEXT, "5"},    {"15", plat::VK_NEXT, "5"},    {"42", plat::VK_END, "0"},
        {"42", plat::VK_HOME, "100"},
    };
    for (const auto& c : cases) {
        Start(c.start);
        Press(c.key);
        EXPECT_EQ(spin->GetText(), c.result) << c.start << " key " << c.key;
    }
    // A float spin pages by its increment the same way.
    spin->SetSpinType(sptFloat);
    // Page Up from 99.75 would give 100.25, past the top, so the value stays. Page Down then gives
    // 99.25.
    spin->SetIncrementFloat(0.5);
    Start("99.75");
    Press(plat::VK_PRIOR);
    EXPECT_DOUBLE_EQ(spin->GetFloatValue(), 99.75);
    Press(plat::VK_NEXT);
    EXPECT_DOUBLE_EQ(spin->GetFloatValue(), 99.25);
}

TEST_F(GridSpinTest, TheSpinButtonsTellTheOwnerOfEachStepByTheSpinType)
{
    Start("42");
    ClickSpin(true);
    ClickSpin(false);
    spin->SetSpinType(sptFloat);
    ClickSpin(true);
    spin->SetSpinType(sptTime);
    ClickSpin(false);
    spin->SetSpinType(sptDate);
    ClickSpin(true);
    // Only the SpinClick entries are kept. Each spin type logs its own event, and only the integer
    // event carries the new value.
    std::vector<std::string> steps;
    for (const std::string& entry : grid.Log)
        if (entry.find("SpinClick") != std::string::npos)
            steps.push_back(entry);
    EXPECT_THAT(steps, ElementsAre("SpinClick 2,1 43 up", "SpinClick 2,1 42 down", "FloatSpinClick 2,1 up",
                                   "TimeSpinClick 2,1 down", "DateSpinClick 2,1 up"));
}

TEST_F(GridSpinTest, EscapeShowsTheCellsFirstValueAndARefusalTheCellsValueWithTheCaretAtTheEnd)
{
    grid.Original = "17";
    Start("42");
    std::string shownAtClose;
    spin->OnExit = [&](plat::TObject*) { shownAtClose = spin->GetText(); };
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(shownAtClose, "17");
    spin->OnExit = nullptr;

    grid.Accept = false;
    // The refused "420" shows the settled "50" with the caret at 2, the end of the text, and the
    // focus stays in the spin.
    grid.Settle = "50";
    Start("420");
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell 420; Validate 420");
    EXPECT_EQ(spin->GetText(), "50");
    EXPECT_EQ(spin->GetSelStart(), 2);
    EXPECT_TRUE(spin->Focused());
}

TEST_F(GridSpinTest, TabAndEnterTypeNothingAndTheSpinClaimsTabOnlyWithGoTabs)
{
    Start("42");
    // Enter and Escape are claimed from the dialog manager at once; Tab is not.
    EXPECT_EQ(spin->Perform(plat::CM_WANTSPECIALKEY, plat::VK_TAB), 0);
    EXPECT_NE(spin->Perform(plat::CM_WANTSPECIALKEY, plat::VK_RETURN), 0);
    EXPECT_NE(spin->Perform(plat::CM_WANTSPECIALKEY, plat::VK_ESCAPE), 0);
    grid.Tabs = true;
    EXPECT_EQ(spin->Perform(plat::CM_WANTSPECIALKEY, plat::VK_TAB), 0) << "the spin follows goTabs alone";
    // The fixture's SetTabs makes the spin claim Tab, where setting grid.Tabs alone did not. After
    // that, the Tab and Enter characters add nothing to "42".
    SetTabs(true);
    EXPECT_NE(spin->Perform(plat::CM_WANTSPECIALKEY, plat::VK_TAB), 0);
    spin->Perform(plat::WM_CHAR, U'\t');
    spin->Perform(plat::WM_CHAR, U'\r');
    EXPECT_EQ(spin->GetText(), "42");
}

}  // namespace
}  // namespace skelda::grid::testing
