// The in-place editor on a fake grid, driven through the input simulator: the key steps, the
// character and paste rules as the editor applies them, completion and focus loss.

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/system/ClipboardText.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/editing/inplace/FakeInplaceGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Not;

// Each test gets a form with the editor at (10, 10) and a second TEdit, other, to move the focus
// to. The fake grid is 5 by 5, and its GridControl starts as other.
class InplaceEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 300);
        NewEditor();
        other = new plat::TEdit(form);
        other->SetBounds(10, 100, 100, 22);
        other->SetParent(form);
        grid.GridControl = static_cast<const plat::TWinControl*>(other);
        form->Show();
        editor->SetFocus();
    }
    // Also used after a test deletes the editor, to get a fresh one on the same form and grid.
    void NewEditor()
    {
        editor = new TVezInplaceEdit(form, grid);
        editor->SetParent(form);
        editor->SetBounds(10, 10, 120, 60);
        editor->SetVisible(true);
    }
    // Loads the text and caret, then clears the log, so only the steps of the action under test
    // remain.
    void Start(const std::string& Text, int Caret)
    {
        editor->SetText(Text);
        editor->SetSelStart(Caret);
        grid.Log.clear();
    }
    // Each simulated input is followed by Pump, so queued messages reach the editor before the
    // checks.
    void Press(unsigned Key, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(Key, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // A running count of beeps; tests compare the difference across one action.
    int Beeps() { return ui.Base().Beeper().Count(); }

    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    FakeInplaceGrid grid{5, 5};
    TVezInplaceEdit* editor = nullptr;
    plat::TEdit* other = nullptr;
};

TEST_F(InplaceEditTest, TypedCharactersFollowTheKind)
{
    struct Case {
        TEditorType kind;
        const char* start;
        const char* typed;
        const char* text;
        int beeps;
    };
    // "-1a2-" in edNumeric keeps "-12" and beeps for 'a' and for the second '-'; edPositiveNumeric
    // beeps for the '-' and the 'a'. edFloat drops the second ',' and then '.' and 'x' without a
    // beep, ',' being the fake's decimal separator. edValidChars beeps once, for the 'x' outside
    // "abc". edComboList ignores typing and leaves "q".
    const Case cases[] = {
        {edNumeric, "", "-1a2-", "-12", 2},
        {edPositiveNumeric, "", "-1a2", "12", 2},
        {edFloat, "", "1,5,.x", "1,5", 0},
        {edPositiveFloat, "", "-1", "1", 0},
        {edUpperCase, "", "abc", "ABC", 0},
        {edLowerCase, "", "ABC", "abc", 0},
        {edMixedCase, "", "hello world", "Hello World", 0},
        {edValidChars, "", "abxc", "abc", 1},
        {edComboList, "q", "abc", "q", 0},
    };
    grid.Valid = "abc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        grid.Kind = c.kind;
        Start(c.start, 1);
        const int beeps = Beeps();
        Type(c.typed);
        EXPECT_EQ(editor->GetText(), c.text);
        EXPECT_EQ(Beeps() - beeps, c.beeps);
    }
}

// VK_DECIMAL types nothing while ExcelDecimal is off. Once it is on, the key types the decimal
// separator ','.
TEST_F(InplaceEditTest, TheKeypadDecimalKeyTypesTheSeparatorOnlyWhenAsked)
{
    grid.Kind = edFloat;
    Start("1", 1);
    Press(plat::VK_DECIMAL);
    EXPECT_EQ(editor->GetText(), "1") << "a full stop is the thousand separator here";
    grid.ExcelDecimal = true;
    Press(plat::VK_DECIMAL);
    EXPECT_EQ(editor->GetText(), "1,");
}

TEST_F(InplaceEditTest, TheLimitHoldsForTypingAndAFullEntryAdvances)
{
    grid.Limit = 3;
    editor->SetLengthLimit(3);
    Start("abc", 3);
    Type("d");
    EXPECT_EQ(editor->GetText(), "abc");
    editor->SetSelStart(1);
    editor->SetSelLength(1);
    Type("X");
    EXPECT_EQ(editor->GetText(), "aXc");

    // 70000 is past 65535, so the length check shows the limit still holds at a value above 16
    // bits.
    editor->SetLengthLimit(70000);
    Start(std::string(70000, 'w'), 70000);
    Type("w");
    EXPECT_EQ(editor->GetText().size(), 70000u) << "a 32-bit limit";

    // With AdvanceAuto on, the fourth character fills the limit of 4, and the editor hands the
    // grid a key press of 13, the carriage return.
    grid.Nav.SetAdvanceAuto(true);
    grid.Limit = 4;
    editor->SetLengthLimit(4);
    Start("123", 3);
    Type("4");
    EXPECT_THAT(grid.Log, Contains("GridKeyPress 13"));
}

TEST_F(InplaceEditTest, PastesFollowTheOwnerTheLimitAndTheKind)
{
    struct Case {
        const char* what;
        TEditorType kind;
        int limit;
        bool allow;
        const char* clipboard;
        const char* text;
        bool after;
    };
    // Pasting "wxyz" or "xy" onto "ab" passes the limit of 3 either way, so nothing is pasted and
    // no after-paste event fires. The after-paste event carries the whole text, "abxy" rather than
    // "xy". It fires even when the numeric kind refuses "7x", with "ab" unchanged. A trailing
    // "\r\n" is dropped.
    const Case cases[] = {
        {"pasted", edNormal, 0, true, "xy", "abxy", true},
        {"refused by the owner", edNormal, 0, false, "xy", "ab", false},
        {"longer than the limit", edNormal, 3, true, "wxyz", "ab", false},
        {"over the limit with the text", edNormal, 3, true, "xy", "ab", false},
        {"refused by the kind", edNumeric, 0, true, "7x", "ab", true},
        {"line end dropped", edNormal, 0, true, "xy\r\n", "abxy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.Kind = c.kind;
        editor->SetLengthLimit(c.limit);
        grid.AllowClipboard = c.allow;
        Start("ab", 2);
        plat::SetClipboardText(c.clipboard);
        editor->PasteFromClipboard();
        EXPECT_EQ(editor->GetText(), c.text);
        EXPECT_EQ(grid.Logged(std::string("AfterPaste ") + c.text), c.after);
    }
    // The owner rewrites the pasted text.
    grid.Kind = edNormal;
    editor->SetLengthLimit(0);
    grid.AllowClipboard = true;
    // The clipboard still holds "xy\r\n" from the last case. The owner wraps it before it goes in
    // at caret 0, so the line end is no longer trailing and stays, giving "<xy\r\n>ab".
    grid.BeforePaste = [](std::string& Value, bool&) { Value = "<" + Value + ">"; };
    Start("ab", 0);
    editor->PasteFromClipboard();
    EXPECT_EQ(editor->GetText(), "<xy\r\n>ab");
}

TEST_F(InplaceEditTest, OwnerEventsNameTheRealColumnPastAHiddenOne)
{
    // With column 1 hidden, shown column 2 is real column 3, and that is the column every event
    // must name.
    grid.HideCol(1);
    grid.Current = {2, 1};
    editor->UpdateContents();
    Start("", 0);
    Type("x");
    plat::SetClipboardText("y");
    editor->PasteFromClipboard();
    EXPECT_EQ(editor->GetText(), "xy");
    EXPECT_THAT(grid.EventCols, Each(3));
    EXPECT_EQ(grid.EventCols.size(), 5u) << "the editor's properties, two changes, before and after the paste";
}

TEST_F(InplaceEditTest, CtrlCommandsWorkInEveryKindAndInAFullField)
{
    grid.Limit = 2;
    editor->SetLengthLimit(2);
    for (const TEditorType kind : {edNumeric, edPositiveNumeric, edFloat, edValidChars}) {
        SCOPED_TRACE(kind);
        grid.Kind = kind;
        // ValidSet holds '1' and '2', so edValidChars takes the digits. With the limit of 2 the
        // field is full at "12", yet undo, copy, cut and paste must still work and never beep.
        grid.ValidSet.set('1').set('2');
        Start("1", 1);
        const int beeps = Beeps();
        Type("2");
        Press('Z', {plat::ssCtrl});
        EXPECT_EQ(editor->GetText(), "1") << "undone in the full field";
        Start("12", 2);
        editor->SelectAll();
        Press('C', {plat::ssCtrl});
        EXPECT_EQ(plat::GetClipboardText(), "12");
        Press('X', {plat::ssCtrl});
        EXPECT_EQ(editor->GetText(), "");
        Press('V', {plat::ssCtrl});
        EXPECT_EQ(editor->GetText(), "12");
        EXPECT_EQ(Beeps(), beeps);
    }
}

TEST_F(InplaceEditTest, CopyAndCutAskTheOwnerFirst)
{
    grid.AllowClipboard = false;
    Start("abc", 0);
    editor->SelectAll();
    plat::SetClipboardText("kept");
    editor->CopyToClipboard();
    editor->CutToClipboard();
    EXPECT_EQ(plat::GetClipboardText(), "kept");
    EXPECT_EQ(editor->GetText(), "abc");
    grid.AllowClipboard = true;
    editor->CutToClipboard();
    EXPECT_EQ(plat::GetClipboardText(), "abc");
    EXPECT_EQ(editor->GetText(), "");
    // The refused copy and cut are still asked for and logged. The allowed cut then empties the
    // text and fires one change, with an empty value.
    EXPECT_THAT(grid.Log, ElementsAre("Copy", "Cut", "Cut", "EditChange "));
}

TEST_F(InplaceEditTest, TypingCompletesFromTheLookupListAndBackspaceDoesNot)
{
    grid.LookupOn = true;
    grid.Items = {"Apple", "Apricot"};
    Start("", 0);
    // Completion keeps the typed case, fills the rest from "Apple" and selects the added "ple"
    // (start 2, length 3). Backspace removes that selection and completes nothing; typing "r" then
    // completes from "Apricot".
    Type("ap");
    EXPECT_EQ(editor->GetText(), "apple");
    EXPECT_EQ(editor->GetSelStart(), 2);
    EXPECT_EQ(editor->GetSelLength(), 3);
    Press(plat::VK_BACK);
    EXPECT_EQ(editor->GetText(), "ap");
    Type("r");
    EXPECT_EQ(editor->GetText(), "apricot");

    // The cell's kind has the last word over the item.
    grid.Kind = edUpperCase;
    Start("", 0);
    Type("ap");
    EXPECT_EQ(editor->GetText(), "APPLE");
    grid.Kind = edNumeric;
    grid.Items = {"12ab", "123"};
    Start("", 0);
    Type("1");
    EXPECT_EQ(editor->GetText(), "1") << "an item that is no number completes nothing";
}

TEST_F(InplaceEditTest, UpAndDownLeaveOnlyFromTheOuterLinesAndARefusalRestores)
{
    grid.MultiLine = true;
    Start("a\r\nb\r\nc", 3);  // the middle line
    Press(plat::VK_UP);
    EXPECT_THAT(grid.Log, Not(Contains("Validate a\r\nb\r\nc")));
    EXPECT_EQ(editor->CaretLine(), 0);

    grid.Old = "old";
    grid.Accept = false;
    grid.OnValidate = [this] {
        grid.New = "fixed";
        grid.Old = "changed by validation";
    };
    grid.Log.clear();
    Press(plat::VK_UP);
    EXPECT_THAT(grid.Log, ElementsAre("SetCurrentCell a\r\nb\r\nc validating", "Validate a\r\nb\r\nc",
                                      "EditChange fixed"));
    EXPECT_FALSE(grid.Validating);
    EXPECT_EQ(editor->GetText(), "fixed");
    EXPECT_EQ(grid.Old, "old");
}

// With WantTab on, Shift+Tab validates, hides the editor and passes key 9 to the grid. Once Opts
// includes goTabs, the grid's TabNavigation is called backward instead.
TEST_F(InplaceEditTest, TabValidatesAndGoesToTheGrid)
{
    grid.Tabs = true;
    Start("v", 1);
    Press(plat::VK_TAB, {plat::ssShift});
    EXPECT_THAT(grid.Log, ElementsAre("Validate v", "HideInplaceEdit", "PassKey 9", "EditKeyUpHook v 1"));
    EXPECT_EQ(editor->GetText(), "v");
    grid.Opts = grid.Opts.Include(plat::goTabs);
    Start("v", 1);
    Press(plat::VK_TAB, {plat::ssShift});
    EXPECT_THAT(grid.Log, ElementsAre("Validate v", "HideInplaceEdit", "TabNavigation back", "EditKeyUpHook v 1"));
}

TEST_F(InplaceEditTest, TheCursorWalksOutAndTheDirectionComesBackAlsoWhenTheStepRaises)
{
    // With CursorWalkEditor on, Right at the end of the text advances to the next cell. The step
    // runs with the direction switched to left-right, logged as "LeftRight", and the top-bottom
    // direction is back afterwards.
    grid.Nav.SetCursorWalkEditor(true);
    grid.Nav.SetAdvanceDirection(adTopBottom);
    grid.Current = {2, 1};
    Start("ab", 2);
    Press(plat::VK_RIGHT);
    EXPECT_THAT(grid.Log, Contains("Advance forward 2,1 LeftRight"));
    EXPECT_EQ(grid.Nav.GetAdvanceDirection(), adTopBottom);

    // Into a control cell on the left: validated, then only the column moves.
    grid.ControlCells.insert({1, 1});
    Start("ab", 0);
    Press(plat::VK_LEFT);
    EXPECT_THAT(grid.Log, ElementsAre("Validate ab", "HideInplaceEdit"));
    EXPECT_EQ(grid.Current.X, 1);

    // From a merged block reaching the last normal column the next column is a fixed right one:
    // the walk advances as at the edge, it does not enter that column.
    grid.RightCols = 1;
    // With one fixed right column and a merged block at {2, 1}, the control cell is placed at
    // column 4. The walk must advance as at the edge and leave Current at column 2.
    grid.Blocks[{2, 1}] = {1, 0};
    grid.ControlCells = {{4, 1}};
    grid.Current = {2, 1};
    Start("ab", 2);
    Press(plat::VK_RIGHT);
    EXPECT_THAT(grid.Log, Contains("Advance forward 2,1 LeftRight"));
    EXPECT_EQ(grid.Current.X, 2);
    grid.RightCols = 0;
    grid.Blocks.clear();

    grid.ControlCells.clear();
    grid.Current = {2, 1};
    // The owner's advance throws; the direction must still be top-bottom afterwards.
    grid.RaiseOnAdvance = true;
    Start("ab", 0);
    Press(plat::VK_LEFT);
    EXPECT_EQ(grid.Nav.GetAdvanceDirection(), adTopBottom);
}

TEST_F(InplaceEditTest, LosingTheFocusCommitsAndAnnouncesTheEndUnlessAltBackspaceIsHeld)
{
    grid.Current = {3, 2};
    editor->UpdateContents();
    grid.Cell = "stored";
    grid.History = true;
    Start("typed", 5);
    // Alt+Backspace is held while the focus leaves, so nothing is committed. The key is released
    // with the focus back on the editor before the second part.
    ui.Simulator().KeyDown(plat::VK_BACK, {plat::ssAlt});
    other->SetFocus();
    ui.Pump();
    EXPECT_THAT(grid.Log, Not(Contains("EditingDone 3,2")));
    EXPECT_EQ(editor->GetText(), "typed");
    editor->SetFocus();
    ui.Simulator().KeyUp(plat::VK_BACK, {plat::ssAlt});
    ui.Pump();

    Start("typed", 5);
    // With GridControl cleared, moving the focus to other commits. The log gives the order: the
    // start character is cleared and the text validated. Then the cell's value "stored" is loaded
    // back with a change event, the editor hidden and the cell selected. The key-up hook runs with
    // caret -1, and EditingDone comes last. Because History is on, "typed" joins the lookup items.
    grid.GridControl = nullptr;
    other->SetFocus();
    ui.Pump();
    EXPECT_THAT(grid.Log, ElementsAre("ClearStartEditChar", "Validate typed", "EditChange stored", "HideInplaceEdit",
                                      "SelectCell 3,2",
                                      "EditKeyUpHook stored -1", "EditingDone 3,2"));
    EXPECT_FALSE(grid.IsEditing);
    EXPECT_FALSE(grid.Mode);
    EXPECT_THAT(grid.Items, Contains("typed"));
}

TEST_F(InplaceEditTest, AnOwnerFreeingTheEditorInOnEditChangeStopsEveryStep)
{
    struct Case {
        const char* what;
        unsigned key;
        bool accept;
        bool lookup;
        // The text whose load frees the editor.
        std::string freedOn;
    };
    // In each case OnEditChange deletes the editor when the text being loaded is freedOn. The log
    // must then end with "freed", so no step of the editor runs after the deletion.
    const Case cases[] = {
        {"escape restores the original", plat::VK_ESCAPE, true, false, "original"},
        {"tab loads the accepted value", plat::VK_TAB, true, false, "settled"},
        {"tab loads the refused value back", plat::VK_TAB, false, false, "settled"},
        {"shift+right walks out", plat::VK_RIGHT, true, false, "settled"},
        {"down leaves the row", plat::VK_DOWN, true, false, "settled"},
        {"enter loads the accepted value", plat::VK_RETURN, true, false, "settled"},
        {"lookup completion", 'A', true, true, "aapple"},
        {"focus loss loads the cell", 0, true, false, "stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that freed the editor leaves editor null, so the next case makes a new one.
        if (!editor)
            NewEditor();
        editor->SetFocus();
        grid.Tabs = true;
        grid.Nav.SetCursorWalkEditor(true);
        grid.WidthWhileTyping = true;
        grid.Accept = c.accept;
        grid.LookupOn = c.lookup;
        grid.Items = {"aapple"};
        grid.Original = "original";
        grid.Cell = "stored";
        grid.Old = "old";
        grid.OnValidate = [this] {
            grid.New = "settled";
            grid.Old = "changed by validation";
        };
        Start("a", 1);
        // Log.back() is the entry FireEditChange has just pushed, so the check matches the text
        // being loaded.
        grid.OnEditChange = [&] {
            if (grid.Log.back() != "EditChange " + c.freedOn)
                return;
            grid.Log.push_back("freed");
            delete editor;
            editor = nullptr;
        };
        if (c.key == 0) {
            grid.GridControl = nullptr;
            other->SetFocus();
        } else if (c.lookup) {
            ui.Simulator().KeyPress(c.key);
        } else {
            ui.Simulator().KeyDown(c.key, c.key == plat::VK_RIGHT ? plat::TShiftState{plat::ssShift}
                                                                  : plat::TShiftState{});
        }
        ui.Pump();
        // The hook holds references into this iteration, so it is cleared before the next case can
        // trigger it.
        grid.OnEditChange = nullptr;
        ASSERT_EQ(editor, nullptr);
        EXPECT_EQ(grid.Log.back(), "freed");
        if (!c.accept) {
            EXPECT_EQ(grid.Old, "changed by validation") << "the refusal ended with the editor";
        }
        // Puts back the grid window that the focus-loss case cleared.
        grid.GridControl = static_cast<const plat::TWinControl*>(other);
    }
}

TEST_F(InplaceEditTest, TheGridHearsOfChangesAgainAfterALoadThatRaised)
{
    grid.Cell = "stored";
    Start("typed", 5);
    // OnChange throws during the cell load that the focus loss starts. NoEditChange must be false
    // afterwards, so the grid's change notices are not left switched off.
    editor->OnChange = [](plat::TObject*) { throw std::runtime_error("owner"); };
    try {
        other->SetFocus();
        ui.Pump();
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(grid.NoChange);
}

}  // namespace
}  // namespace skelda::grid::testing
