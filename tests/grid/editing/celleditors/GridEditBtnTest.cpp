// The edit-with-button and value-and-unit editors on the fake grid: the keys they hand back, the
// ellipsis click, the unit's split and join, the walk out of the text, paste, completion and the
// character rules of the numeric and float variants.

#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/core/TStringList.h"
#include "platform/system/ClipboardText.h"
#include "tests/grid/editing/celleditors/CellEditorsFixture.h"

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Fixture for the edit-with-button editor on the fake grid. The current cell is {2,1}, and both
// its value and its first value are "abc", so each handed value below reads "abc" unless a test
// types something else.
class GridEditBtnTest : public CellEditorsFixture {
protected:
    GridEditBtnTest()
    {
        edit = Open<TGridEditBtn>();
        grid.Current = {2, 1};
        grid.Cell = "abc";
        grid.Original = "abc";
    }
    // Start clears the grid log after reopening and setting the text. The log then holds only what
    // the next key or click causes, which is all grid.Handed() compares.
    void Start(const std::string& Text, int Caret)
    {
        Reopen(*edit);
        edit->SetText(Text);
        edit->SetSelStart(Caret);
        grid.Log.clear();
    }
    // Clicks the middle of the editor's button and pumps the queue, so the click handlers have run
    // before the checks. It takes any TVeeEditBtn, so the unit editor uses it too.
    void ClickButton(TVeeEditBtn& Editor)
    {
        TVezSpeedButton& button = Editor.Button().Button();
        ui.Simulator().Click(button, {button.GetWidth() / 2, button.GetHeight() / 2});
        ui.Pump();
    }

    TGridEditBtn* edit = nullptr;
};

TEST_F(GridEditBtnTest, EachKeyGoesBackToTheGridOrToTheOwnersOnKeyDown)
{
    // Each row gives the name, the key, goTabs, advance-on-Enter and the expected grid calls. Up
    // and Down validate and end the edit with their key code. Page Up and Page Down end the edit
    // without validating. Left, Right, Home and End only reach the owner's KeyDownEvent, so the
    // caret moves within the text.
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell abc; Validate abc; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell abc; Validate abc; DoneInplaceEdit 13"},
        {"Enter advancing", plat::VK_RETURN, true, true,
         "SetCurrentCell abc; Validate abc; CloseInplaceEdit; TakeGridFocus; Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "DoneInplaceEdit 27"},
        {"Up", plat::VK_UP, false, false, "SetCurrentCell abc; Validate abc; DoneInplaceEdit 38"},
        {"Down", plat::VK_DOWN, true, true, "SetCurrentCell abc; Validate abc; DoneInplaceEdit 40"},
        {"Left", plat::VK_LEFT, false, false, "KeyDownEvent 37"},
        {"Right", plat::VK_RIGHT, true, true, "KeyDownEvent 39"},
        {"Page Up", plat::VK_PRIOR, false, false, "DoneInplaceEdit 33"},
        {"Page Down", plat::VK_NEXT, true, true, "DoneInplaceEdit 34"},
        {"End", plat::VK_END, false, false, "KeyDownEvent 35"},
        {"Home", plat::VK_HOME, true, true, "KeyDownEvent 36"},
    };
    // The caret sits at 1, inside "abc", before every row.
    ExpectKeys(cases, [&] { Start("abc", 1); });
    // The grid's keys with Ctrl held are the edit's own.
    Start("abc", 1);
    // Ctrl+Enter is not handed to the grid, so the log stays empty.
    Press(plat::VK_RETURN, {plat::ssCtrl});
    EXPECT_EQ(grid.Handed(), "");
}

TEST_F(GridEditBtnTest, EscapeShowsTheCellsFirstValueBeforeTheEditorHides)
{
    grid.Original = "first";
    Start("typed", 5);
    std::string shownAtClose;
    // OnExit fires as the editor loses focus, so it records the text still shown at that moment.
    // That text must already be the first value, not the typed one.
    edit->OnExit = [&](plat::TObject*) { shownAtClose = edit->GetText(); };
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(shownAtClose, "first");
}

TEST_F(GridEditBtnTest, ARefusedValueStaysSelectedWithTheValidatedTextAndEnterDoesNotAdvance)
{
    // With Accept false, the fake grid refuses the value, and Settle is the text the validation
    // leaves behind. Advance-on-Enter is on, so the test can show that no Advance follows a
    // refusal.
    grid.Accept = false;
    grid.Settle = "fixed";
    grid.Nav.SetAdvanceOnEnter(true);
    Start("typed", 5);
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell typed; Validate typed");
    EXPECT_EQ(edit->GetText(), "fixed");
    EXPECT_EQ(edit->GetSelText(), "fixed");
    EXPECT_TRUE(edit->Focused());
}

TEST_F(GridEditBtnTest, TheUnitEditorsKeysJoinTheValueWithItsUnitForTheCell)
{
    // The unit editor is opened lower on the form, at y 40, so it does not overlap the plain
    // editor at y 10.
    auto* unit = Open<TGridUnitEditBtn>(plat::Bounds(10, 40, 160, 22));
    unit->Units().Add("mm");
    unit->Units().Add("m");
    grid.Cell = "12mm";
    const TKeyCase cases[] = {
        // Unclaimed without goTabs: the focus moves on, and the edit ends as on any leaving.
        {"Tab", plat::VK_TAB, false, false, "CloseInplaceEdit"},
        {"Tab with goTabs", plat::VK_TAB, true, false,
         "SetCurrentCell 12mm; Validate 12mm; CloseInplaceEdit; TakeGridFocus; TabNavigation"},
        {"Enter", plat::VK_RETURN, false, false, "SetCurrentCell 12mm; Validate 12mm; DoneInplaceEdit 13"},
        {"Enter advancing", plat::VK_RETURN, true, true,
         "SetCurrentCell 12mm; Validate 12mm; CloseInplaceEdit; TakeGridFocus; Advance 2,1 forward LeftRight"},
        {"Escape", plat::VK_ESCAPE, true, true, "DoneInplaceEdit 27"},
        {"Up", plat::VK_UP, false, false, "SetCurrentCell 12mm; Validate 12mm; DoneInplaceEdit 38"},
        {"Down", plat::VK_DOWN, true, true, "SetCurrentCell 12mm; Validate 12mm; DoneInplaceEdit 40"},
        {"Left", plat::VK_LEFT, false, false, ""},
        {"Right", plat::VK_RIGHT, true, true, ""},
        {"Page Up", plat::VK_PRIOR, false, false, "DoneInplaceEdit 33"},
        {"Page Down", plat::VK_NEXT, true, true, "DoneInplaceEdit 34"},
        {"End", plat::VK_END, false, false, ""},
        {"Home", plat::VK_HOME, true, true, ""},
    };
    // This loop replaces ExpectKeys because every case must load "12mm" through LoadTextAndUnit
    // after Reopen. The handed value joins the text "12" with the unit "mm". Left, Right, Home and
    // End hand nothing here, while the plain editor hands KeyDownEvent for them.
    for (const TKeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetTabs(c.Tabs);
        grid.Nav.SetAdvanceOnEnter(c.AdvanceOnEnter);
        Reopen(*unit);
        unit->LoadTextAndUnit("12mm");
        grid.Log.clear();
        Press(c.Key);
        EXPECT_EQ(grid.Handed(), c.Handed);
    }
}

TEST_F(GridEditBtnTest, TheUnitEditorSplitsTheSettledValueAndLosesNothingWithoutAUnit)
{
    auto* unit = Open<TGridUnitEditBtn>(plat::Bounds(10, 40, 160, 22));
    unit->Units().Add("mm");
    unit->Units().Add("m");
    const struct {
        const char* loaded;
        const char* text;
        const char* unitId;
    } splits[] = {{"12mm", "12", "mm"}, {"3m", "3", "m"}, {"7", "7", ""}, {"", "", ""}};
    for (const auto& c : splits) {
        unit->SetUnitID("m");
        unit->LoadTextAndUnit(c.loaded);
        EXPECT_EQ(unit->GetText(), c.text) << c.loaded;
        EXPECT_EQ(unit->GetUnitID(), c.unitId) << c.loaded;
    }

    // The settled "40" carries no unit. The editor shows it as text with an empty unit, all
    // selected, instead of joining "mm" to it again.
    grid.Accept = false;
    grid.Settle = "40";
    Reopen(*unit);
    unit->LoadTextAndUnit("5mm");
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid.Handed(), "SetCurrentCell 5mm; Validate 5mm");
    EXPECT_EQ(unit->GetText(), "40") << "the refused value shows the cell's value, not the value and a unit twice";
    EXPECT_EQ(unit->GetUnitID(), "");
    EXPECT_EQ(unit->GetSelText(), "40");

    // The cell value "9m" differs from the loaded "5mm". Escape must show the cell's value, read
    // joined through GetTextAndUnit.
    grid.Accept = true;
    grid.Cell = "9m";
    Reopen(*unit);
    unit->LoadTextAndUnit("5mm");
    std::string shownAtClose;
    unit->OnExit = [&](plat::TObject*) { shownAtClose = unit->GetTextAndUnit(); };
    Press(plat::VK_ESCAPE);
    EXPECT_EQ(shownAtClose, "9m") << "Escape shows the cell's value as it is";
}

TEST_F(GridEditBtnTest, TheButtonRunsTheEllipsisClickAndMayEndTheEdit)
{
    // With column 1 hidden, the Ellips call for current cell {2,1} is logged as column 3. The
    // ellipsis handler puts "picked " in front of the value, and the result comes back selected
    // with focus kept.
    grid.HideCol(1);
    grid.Ellipsis = [](std::string& Value) { Value = "picked " + Value; };
    Start("abc", 0);
    ClickButton(*edit);
    EXPECT_EQ(grid.Handed(), "Ellips 3,1 abc");
    EXPECT_EQ(edit->GetText(), "picked abc");
    EXPECT_EQ(edit->GetSelText(), "picked abc");
    EXPECT_TRUE(edit->Focused());

    // With stop-after-click set, F4 first reaches the owner's KeyDownEvent (115). It then runs the
    // ellipsis, closes the edit and gives the focus to the grid.
    edit->SetStopEditAfterClick(true);
    Start("abc", 0);
    Press(plat::VK_F4);
    EXPECT_EQ(grid.Handed(), "KeyDownEvent 115; Ellips 3,1 abc; CloseInplaceEdit; TakeGridFocus");
    EXPECT_TRUE(gridWindow->Focused());

    // On the unit editor, the ellipsis click also shows exactly one popup menu.
    auto* unit = Open<TGridUnitEditBtn>(plat::Bounds(10, 40, 160, 22));
    unit->Units().Add("mm");
    unit->SetText("4");
    grid.Log.clear();
    ClickButton(*unit);
    EXPECT_EQ(grid.Handed(), "Ellips 3,1 4");
    EXPECT_EQ(unit->GetText(), "picked 4");
    ASSERT_EQ(ui.Menus().Shown().size(), 1u) << "the units menu follows";
}

// Turns on the cursor walk out of the editor without always-edit. The direction is set to
// top-to-bottom so the tests can check it is restored after each walk advances left or right.
class CursorWalkTest : public GridEditBtnTest {
protected:
    CursorWalkTest()
    {
        grid.Nav.SetCursorWalkEditor(true);
        grid.Nav.SetCursorWalkAlwaysEdit(false);
        grid.Nav.SetAdvanceDirection(adTopBottom);
    }
};

TEST_F(CursorWalkTest, TheArrowsAtTheEndsOfTheTextWalkIntoTheNeighbouringCells)
{
    const struct {
        const char* name;
        plat::TGridCoord current;
        unsigned key;
        int caret;
        plat::TShiftState shift;
        const char* handed;
        int col;
    } cases[] = {
        {"onto a clickable cell", {2, 1}, plat::VK_RIGHT, 2, {}, "KeyDownEvent 39; Validate ab; CloseInplaceEdit", 3},
        {"past a merged block", {3, 2}, plat::VK_RIGHT, 2, {}, "KeyDownEvent 39; Validate ab; CloseInplaceEdit", 5},
        {"into a plain cell", {2, 1}, plat::VK_LEFT, 0, {},
         "KeyDownEvent 37; TakeGridFocus; CloseInplaceEdit; Advance 2,1 back LeftRight", 2},
        {"from the last column before the right fixed ones", {5, 1}, plat::VK_RIGHT, 2, {},
         "KeyDownEvent 39; TakeGridFocus; CloseInplaceEdit; Advance 5,1 forward LeftRight", 5},
        {"from the first column", {1, 1}, plat::VK_LEFT, 0, {},
         "KeyDownEvent 37; TakeGridFocus; CloseInplaceEdit; Advance 1,1 back LeftRight", 1},
        {"caret inside", {2, 1}, plat::VK_RIGHT, 1, {}, "KeyDownEvent 39", 2},
        {"with Shift", {2, 1}, plat::VK_RIGHT, 2, {plat::ssShift}, "KeyDownEvent 39", 2},
    };
    // Seven columns of width 64, one fixed column on the right, four clickable control cells and a
    // block at {3,2}. Tracing two rows: Right at the end of "ab" in {2,1} lands on control cell
    // {3,1}, so Current.X becomes 3. Right from {3,2} lands on column 5, where {5,2} is a control
    // cell.
    grid.Widths = std::vector<int>(7, 64);
    grid.RightCols = 1;
    grid.ControlCells = {{3, 1}, {0, 1}, {6, 1}, {5, 2}};
    grid.Blocks[{3, 2}] = {1, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Current = c.current;
        Start("ab", c.caret);
        Press(c.key, c.shift);
        EXPECT_EQ(grid.Handed(), c.handed);
        EXPECT_EQ(grid.Current.X, c.col) << "a walk onto a clickable cell makes it current";
        EXPECT_EQ(grid.Nav.GetAdvanceDirection(), adTopBottom) << "the direction comes back";
    }

    // With always-edit on, walking left onto a plain cell also asks the grid to reopen the editor.
    grid.Nav.SetCursorWalkAlwaysEdit(true);
    grid.Current = {2, 1};
    Start("ab", 0);
    Press(plat::VK_LEFT);
    EXPECT_THAT(grid.Log, Contains("ReopenEditor"));

    // A refused value keeps the editor on its cell.
    grid.Accept = false;
    grid.Settle = "settled";
    grid.Current = {2, 1};
    Start("ab", 2);
    // The walk validates "ab", and the refusal stops it before CloseInplaceEdit. The settled text
    // is shown and column 2 stays current.
    Press(plat::VK_RIGHT);
    EXPECT_EQ(grid.Handed(), "KeyDownEvent 39; Validate ab");
    EXPECT_EQ(edit->GetText(), "settled");
    EXPECT_EQ(grid.Current.X, 2);
}

TEST_F(GridEditBtnTest, APastePassesTheOwnersEventsAndReachesTheCell)
{
    grid.HideCol(1);
    // Each row gives a clipboard text, the selection before the paste and whether the owner allows
    // the clipboard, then the expected text, selection and caret. The trailing "\r\n" or "\n" does
    // not reach the text: "xy\r\n" at caret 1 in "abc" gives "axybc" with the caret at 3.
    const struct {
        const char* name;
        const char* clipboard;
        int selStart;
        int selLength;
        bool allow;
        const char* text;
        const char* selected;
        int caret;
    } cases[] = {
        {"inserted at the caret", "xy\r\n", 1, 0, true, "axybc", "", 3},
        {"in place of the selection", "xy\n", 1, 1, true, "axyc", "xy", 1},
        {"refused by the owner", "xy", 1, 0, false, "abc", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.AllowClipboard = c.allow;
        Start("abc", c.selStart);
        edit->SetSelLength(c.selLength);
        plat::SetClipboardText(c.clipboard);
        edit->Perform(plat::WM_PASTE);
        EXPECT_EQ(edit->GetText(), c.text);
        EXPECT_EQ(edit->GetSelText(), c.selected);
        EXPECT_EQ(edit->GetSelStart(), c.caret);
        // An allowed paste is logged as BeforePaste with column 3 and the value "xy", and the
        // resulting text reaches the grid's EditText. A refused paste never calls BeforePaste.
        if (c.allow) {
            EXPECT_THAT(grid.Log, Contains(::testing::StartsWith("BeforePaste 3 xy")));
            EXPECT_EQ(grid.EditText, c.text);
        } else {
            EXPECT_THAT(grid.Log, Not(Contains(::testing::StartsWith("BeforePaste"))));
        }
    }
    grid.AllowClipboard = true;
    // The owner's BeforePaste can replace the value, and the replacement is what gets inserted.
    grid.BeforePaste = [](std::string& Value, bool&) { Value = "42"; };
    Start("", 0);
    edit->Perform(plat::WM_PASTE);
    EXPECT_EQ(edit->GetText(), "42");
}

TEST_F(GridEditBtnTest, TypingCompletesFromTheLookupListAndTheOwnerHearsTheKeysFromTheGrid)
{
    // With lookup on, typing "be" completes from "Berlin" to "berlin", with the completed part
    // "rlin" selected. The owner hears KeyPress 98 marked as coming from the grid, and KeyUpEvent
    // 66. Backspace then removes only the selected completion.
    grid.LookupOn = true;
    grid.Items = {"Berlin"};
    Start("", 0);
    Type("be");
    EXPECT_EQ(edit->GetText(), "berlin");
    EXPECT_EQ(edit->GetSelText(), "rlin");
    EXPECT_THAT(grid.Log, Contains("KeyPress 98 grid"));
    EXPECT_THAT(grid.Log, Contains("KeyUpEvent 66"));

    Press(plat::VK_BACK);
    EXPECT_EQ(edit->GetText(), "be");
}

TEST_F(GridEditBtnTest, TheNumericAndFloatVariantsFilterTypedCharacters)
{
    // The grid's Kind picks the character rule. The numeric variant drops 'a' and '-' from "1a-2"
    // with one beep each, 2 in all, leaving "12". The float variant turns "1.2.3,4x" into "1.234"
    // without a beep, and the plain variant keeps everything.
    const struct {
        TEditorType kind;
        const char* typed;
        const char* text;
        int beeps;
    } cases[] = {
        {edNumericEditBtn, "1a-2", "12", 2},
        {edFloatEditBtn, "1.2.3,4x", "1.234", 0},
        {edEditBtn, "1a,x", "1a,x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid.Kind = c.kind;
        Start("", 0);
        const int before = Beeps();
        Type(c.typed);
        EXPECT_EQ(edit->GetText(), c.text);
        EXPECT_EQ(Beeps() - before, c.beeps);
    }
    auto* unit = Open<TGridUnitEditBtn>(plat::Bounds(10, 40, 160, 22));
    // The numeric unit variant keeps a leading minus and drops the 'x', so "-5x" becomes "-5".
    grid.Kind = edNumericUnitEditBtn;
    unit->SetText("");
    Type("-5x");
    EXPECT_EQ(unit->GetText(), "-5");
}

TEST_F(GridEditBtnTest, ADoubleClickReachesTheOwnerWithTheCurrentCell)
{
    Start("abc", 0);
    // A double click inside the editor reaches the owner as DblClickCell, logged as "1,2" for
    // current cell {2,1}.
    ui.Simulator().DoubleClick(*edit, {5, 5});
    ui.Pump();
    EXPECT_THAT(grid.Log, Contains("DblClickCell 1,2"));
}

}  // namespace
}  // namespace skelda::grid::testing
