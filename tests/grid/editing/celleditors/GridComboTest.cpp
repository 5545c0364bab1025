// The combo box editor on the fake grid: the keys it hands back, the closed list's Up and Down,
// refused values, completion, the wheel, the drop width, the caret under the click and history.

#include "grid/editing/celleditors/TGridCombo.h"
#include "platform/controls/core/InputQueries.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

#include <functional>
#include <string>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;

class GridComboTest : public CellEditorsFixture {
protected:
    // The items are Alpha, Bravo and Charlie, at indices 0, 1 and 2, and the cell's value starts
    // as Bravo.
    GridComboTest()
    {
        combo = Open<TGridCombo>();
        for (const char* item : {"Alpha", "Bravo", "Charlie"})
            combo->Items().Add(item);
        grid.Current = {2, 1};
        grid.Cell = "Bravo";
        grid.Original = "Bravo";
    }
    // The edit starts again with Text in the combo.
    void Start(const std::string& Text)
    {
        // The combo is reopened before its text is set, the caret goes to the end of Text, and the
        // log is cleared last, so Handed shows only what the test's keys cause.
        Reopen(*combo);
        combo->SetText(Text);
        combo->SetSelStart(static_cast<int>(Text.size()));
        grid.Log.clear();
    }
    // The focus goes elsewhere without ending the edit.
    void LookAway()
    {
        // Editing is off while the focus moves, so losing the focus is not taken as the end of the
        // edit; it is set back on afterwards.
        grid.Editing = false;
        gridWindow->SetFocus();
        grid.Editing = true;
    }

    TGridCombo* combo = nullptr;
};

TEST_F(GridComboTest, EachKeyOfAnOpenEditableComboGoesBackToTheGridAsDescribed)
{
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell Bravo; Validate Bravo; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell Bravo; Validate Bravo; DoneInplaceEdit 13"},
        {"Enter advancing", plat::VK_RETURN, false, true, "SetCurrentCell Bravo; Validate Bravo; DoneInplaceEdit 13"},
        {"Escape", plat::VK_ESCAPE, false, false, "CloseInplaceEdit; TakeGridFocus"},
        {"Up", plat::VK_UP, false, false, "CloseInplaceEdit; TakeGridFocus; GridKeyDown 38"},
        {"Down", plat::VK_DOWN, true, true, "CloseInplaceEdit; TakeGridFocus; GridKeyDown 40"},
        {"Left", plat::VK_LEFT, false, false, ""},
        {"Right", plat::VK_RIGHT, false, false, ""},
        {"Page Up", plat::VK_PRIOR, false, false, "DoneInplaceEdit 33"},
        {"Page Down", plat::VK_NEXT, true, false, "DoneInplaceEdit 34"},
        {"End", plat::VK_END, false, false, ""},
        {"Home", plat::VK_HOME, false, true, ""},
    };
    // With ComboGetUpDown off, Up and Down go to the grid; with AdvanceAutoEdit off, Enter does
    // not reopen an editor.
    grid.Nav.SetComboGetUpDown(false);
    grid.Nav.SetAdvanceAutoEdit(false);
    ExpectKeys(cases, [&] { Start("Bravo"); });
    // Tab the grid wants without goTabs goes to the grid once the edit ended.
    SetTabs(false);
    grid.Tabs = true;
    Start("Bravo");
    Press(plat::VK_TAB);
    // The numbers are key codes: 9 is Tab, here passed on to the grid after the edit closed.
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Bravo; Validate Bravo; DoneInplaceEdit 9; PassKey 9");
    // Enter reopens the editor on the new cell when it advances into editing.
    grid.Nav.SetAdvanceOnEnter(true);
    grid.Nav.SetAdvanceAutoEdit(true);
    Start("Bravo");
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Bravo; Validate Bravo; DoneInplaceEdit 13; ReopenEditor");
}

TEST_F(GridComboTest, UpAndDownMoveTheRowFromAClosedListOnlyWithoutComboGetUpDown)
{
    // Even with AlwaysEdit on, Down hands the grid its key, and the option is left as it was.
    grid.Nav.SetAlwaysEdit(true);
    grid.Nav.SetComboGetUpDown(false);
    Start("Bravo");
    Press(plat::VK_DOWN);
    EXPECT_EQ(grid.Handed(), "CloseInplaceEdit; TakeGridFocus; GridKeyDown 40")
        << "the grid takes the focus without opening an editor on its arrival";
    EXPECT_TRUE(grid.Nav.GetAlwaysEdit());

    grid.Nav.SetComboGetUpDown(true);
    Start("Bravo");
    // Starting on Bravo (index 1), Down moves the combo to Charlie (index 2) when the combo keeps
    // the arrows.
    combo->SetItemIndex(1);
    Press(plat::VK_DOWN);
    EXPECT_EQ(grid.Handed(), "");
    EXPECT_EQ(combo->GetItemIndex(), 2) << "the combo kept Down";

    grid.Nav.SetComboGetUpDown(false);
    Start("Bravo");
    combo->SetItemIndex(1);
    // With the list open, Up moves from index 1 to 0 even though ComboGetUpDown is off.
    combo->SetDroppedDown(true);
    ASSERT_TRUE(combo->GetDroppedDown());
    Press(plat::VK_UP);
    EXPECT_EQ(grid.Handed(), "");
    EXPECT_EQ(combo->GetItemIndex(), 0) << "the open list took Up";
}

TEST_F(GridComboTest, AListStyleComboClosesWithTheArrowsAsideWhileTheListMayNotCloseItAgain)
{
    // A list-style combo with DirectComboClose gives Left to the grid as a close followed by the
    // grid's key 37.
    combo->SetStyle(plat::csDropDownList);
    grid.Actions.SetDirectComboClose(true);
    Start("Bravo");
    Press(plat::VK_LEFT);
    EXPECT_EQ(grid.Handed(), "CloseInplaceEdit; GridKeyDown 37; DoneInplaceEdit 0");
    EXPECT_TRUE(grid.Actions.GetDirectComboClose());

    Start("Bravo");
    // Index 2 is Charlie, so Enter commits Charlie rather than the starting text.
    combo->SetItemIndex(2);
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Charlie; Validate Charlie; CloseInplaceEdit; DoneInplaceEdit 13");
}

TEST_F(GridComboTest, ARefusedValueStaysSelectedWithTheValidatedTextAndEnterDoesNotAdvance)
{
    // Accept false makes validation refuse the value, and Settle is the text validation leaves
    // behind.
    grid.Accept = false;
    grid.Settle = "Alpha?";
    grid.Nav.SetAdvanceOnEnter(true);
    Start("Zulu");
    // Key down and key up are sent separately so the state between them can be checked.
    ui.Simulator().KeyDown(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell Zulu; Validate Zulu");
    EXPECT_EQ(combo->GetText(), "Alpha?");
    EXPECT_EQ(combo->GetSelText(), "Alpha?");
    ui.Simulator().KeyUp(plat::VK_RETURN);
    ui.Pump();

    // A refused Tab leaves the caret at the end of the settled text.
    grid.Tabs = true;
    Start("Zulu");
    Press(plat::VK_TAB);
    EXPECT_EQ(combo->GetText(), "Alpha?");
    // "Alpha?" has six characters, so the caret sits at 6 with nothing selected.
    EXPECT_EQ(combo->GetSelStart(), 6);
    EXPECT_EQ(combo->GetSelLength(), 0);
    EXPECT_TRUE(combo->Focused());
}

TEST_F(GridComboTest, EscapeShowsTheCellsValueAgainBeforeTheEditorHides)
{
    // The cell holds Alpha while the combo shows Zulu, so Escape must bring back the cell's value,
    // item 0.
    grid.Cell = "Alpha";
    Start("Zulu");
    std::string shownAtClose;
    combo->OnExit = [&](plat::TObject*) { shownAtClose = combo->GetText(); };
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(shownAtClose, "Alpha");
    EXPECT_EQ(combo->GetItemIndex(), 0);
    EXPECT_EQ(grid.Cell, "Alpha");
}

TEST_F(GridComboTest, TypingCompletesFromTheItemsFirstThenFromTheLookupList)
{
    // The lookup list holds Delta and Cherry. "Ch" matches Charlie in the combo's items before
    // Cherry in the lookup list, so index 2 is chosen.
    grid.LookupOn = true;
    grid.Items = {"Delta", "Cherry"};
    Start("");
    Type("Ch");
    EXPECT_EQ(combo->GetText(), "Charlie");
    EXPECT_EQ(combo->GetSelText(), "arlie");
    EXPECT_EQ(combo->GetItemIndex(), 2);
    EXPECT_EQ(combo->GetItemIdx(), 2);
    EXPECT_TRUE(combo->GetItemChange());

    Start("");
    // "de" matches only Delta, from the lookup list; the typed "de" stays lowercase and "lta" is
    // selected after it.
    Type("de");
    EXPECT_EQ(combo->GetText(), "delta") << "the typed part keeps its case";
    EXPECT_EQ(combo->GetSelText(), "lta");

    // Backspace stops completing until another key.
    Press(plat::VK_BACK);
    EXPECT_EQ(combo->GetText(), "de");
    // After Backspace, WorkMode is off, so no completion happens until the next key.
    EXPECT_FALSE(combo->GetWorkMode());

    grid.LookupOn = false;
    Start("");
    // With the lookup list off, "Dx" matches nothing and stays as typed.
    Type("Dx");
    EXPECT_EQ(combo->GetText(), "Dx");
}

TEST_F(GridComboTest, TheWheelStepsThroughTheItemsAndStopsAtBothEnds)
{
    // Column 1 is hidden, so the shown column 2 is reported as real column 3.
    grid.HideCol(1);
    Start("Bravo");
    combo->SetItemIndex(1);
    const struct {
        int delta;
        int index;
        const char* reported;
    } steps[] = {
        {-120, 2, "ComboChange 3,1 2 Charlie"},
        // The last item stays; nothing past the end is reported.
        {-120, 2, "ComboChange 3,1 2 Charlie"},
        {120, 1, "ComboChange 3,1 1 Bravo"},
        {120, 0, "ComboChange 3,1 0 Alpha"},
        {120, 0, "ComboChange 3,1 0 Alpha"},
    };
    for (const auto& step : steps) {
        grid.Log.clear();
        // A delta of -120 moves down one item and +120 moves up one; at either end the index stays
        // put but the change is still reported.
        ui.Simulator().Wheel(*combo, {20, 10}, step.delta);
        ui.Pump();
        EXPECT_EQ(combo->GetItemIndex(), step.index) << step.delta;
        // Each notch makes exactly two owner calls: the edit change with the new text, then the
        // combo change.
        ASSERT_EQ(grid.Log.size(), 2u);
        EXPECT_EQ(grid.Log[0], std::string("EditChange 3,1 ") + combo->GetText());
        EXPECT_EQ(grid.Log[1], step.reported);
    }
}

TEST_F(GridComboTest, TheOpenListIsAsWideAsItsWidestItemWithRoomForTheScrollBar)
{
    // Each character measures 7 pixels, so widths are easy to work out.
    grid.CharWidthPx = 7;
    combo->Items().Clear();
    combo->Items().Add("short");
    combo->SizeDropDownWidth();
    EXPECT_EQ(combo->GetDroppedWidth(), 160) << "never narrower than the combo";

    combo->Items().Add(std::string(30, 'w'));
    combo->SizeDropDownWidth();
    // Thirty 'w's measure 30 * 7 = 210 pixels, plus 8 makes 218.
    EXPECT_EQ(combo->GetDroppedWidth(), 30 * 7 + 8);

    // With a drop-down count of 1, the two items need a scroll bar, so the margin grows from 8 to
    // 25: 210 + 25 = 235.
    combo->SetDropDownCount(1);
    combo->SizeDropDownWidth();
    EXPECT_EQ(combo->GetDroppedWidth(), 30 * 7 + 25);
}

// A long list is measured at its first opening only; an item added, changed or cleared, or another
// canvas font, is measured at the next, and the width follows.
TEST_F(GridComboTest, TheOpenListsWidthIsMeasuredAgainOnlyWhenTheItemsOrTheFontChanged)
{
    // Change runs before the measuring; WidthPx is the expected width and Measured is how many
    // measurements the grid counted.
    struct Case {
        const char* Name;
        std::function<void()> Change;
        int WidthPx;
        int Measured;
    };
    // The cases run in order on one combo, each starting from the state the previous one left.
    const Case Cases[] = {
        {"nothing changed", [] {}, 30 * 7 + 8, 0},
        {"an item added", [this] { combo->Items().Add(std::string(32, 'w')); }, 32 * 7 + 8, 1},
        {"an item's text changed", [this] { combo->Items().SetStrings(1, std::string(40, 'w')); }, 40 * 7 + 8, 1},
        {"the items cleared", [this] { combo->Items().Clear(); }, 160, 0},
        {"the items back", [this] { combo->Items().Add(std::string(30, 'w')); }, 30 * 7 + 8, 1},
        {"the font grown",
         [this] {
             grid.Font.SetSize(grid.Font.GetSize() + 4);
             grid.CharWidthPx = 9;
         },
         30 * 9 + 8, 1},
        {"the font's style changed", [this] {
             grid.Font.SetStyle({plat::fsBold});
             grid.CharWidthPx = 10;
         },
         30 * 10 + 8, 1},
    };
    combo->Items().Clear();
    combo->Items().Add(std::string(30, 'w'));
    // One measurement is made first, so the "nothing changed" case finds nothing left to measure.
    combo->SizeDropDownWidth();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Change();
        // The counter is reset after Change, so it counts only the measurements SizeDropDownWidth
        // makes.
        grid.Measured = 0;
        combo->SizeDropDownWidth();
        EXPECT_EQ(combo->GetDroppedWidth(), C.WidthPx);
        EXPECT_EQ(grid.Measured, C.Measured);
    }
}

TEST_F(GridComboTest, AClickThatOpenedTheEditorPutsTheCaretUnderTheMouse)
{
    // With EditSelectAll off, the text is not selected in full when focused, leaving the caret
    // where the click put it.
    grid.Nav.SetEditSelectAll(false);
    Start("Charlie");
    LookAway();
    // ClickStarted marks the edit as opened by a click; the combo clears it once used.
    grid.ClickStarted = true;
    const plat::TPoint at{4, 10};
    // The cursor is placed at (4, 10) in the combo's own coordinates before the focus arrives, so
    // the caret lands at CharAtPos of that point, within the first two characters of Charlie.
    ui.Input().SetCursorPos(combo->ClientToScreen(at));
    combo->SetFocus();
    ui.Pump();
    EXPECT_EQ(combo->GetSelStart(), combo->CharAtPos(at));
    EXPECT_LT(combo->GetSelStart(), 2);
    EXPECT_FALSE(grid.ClickStarted);
}

TEST_F(GridComboTest, LeavingWithHistoryAddsANewTextToTheItems)
{
    grid.History = true;
    Start("Zulu");
    gridWindow->SetFocus();
    ui.Pump();
    // Zulu joins the three items, making four.
    EXPECT_GE(combo->Items().IndexOf("Zulu"), 0);
    EXPECT_THAT(grid.Log, Contains("CloseInplaceEdit"));

    Start("");
    gridWindow->SetFocus();
    ui.Pump();
    // The count stays at four: leaving with empty text adds nothing.
    EXPECT_EQ(combo->Items().Count(), 4) << "an empty text is no item";
}

TEST_F(GridComboTest, TypedKeysReachTheOwnerFromTheComboAndEnterFiresOnReturnKey)
{
    int returns = 0;
    combo->OnReturnKey = [&](plat::TObject* Sender) {
        EXPECT_EQ(Sender, combo);
        ++returns;
    };
    Start("");
    Type("q");
    // 113 is the character code of 'q', and "editor" says the key came from the combo.
    EXPECT_THAT(grid.Log, Contains("KeyPress 113 editor"));
    EXPECT_THAT(grid.Log, Contains("EditChange 2,1 q")) << "the change reaches the owner on the display column";
    Start("Bravo");
    Press(plat::VK_RETURN);
    EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace skelda::grid::testing
