/*
 * Tests the grid's in-place editor: how F2, typing, Enter, Down, Tab, Escape and loss of focus
 * open, fill and close it, how committed text reaches the cell and OnSetEditText, and how the edit
 * limit and edit masks restrict input. InplaceEditTest starts from GridTest's focused string grid
 * with goEditing on, current cell 1,1 holding "7.1" and 1,2 holding "14.0". Every commit is logged
 * as "col,row=value", so a test can check that exactly one commit happened. InplaceFieldTest puts
 * a TInplaceEdit alone on a form to test its multi-line text, caret line, wrapping, password mode
 * and mapping between points and characters.
 */
#include "GridTestSupport.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/testing/EventLog.h"

#include <gmock/gmock.h>

#include <string>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Runs the shared grid with editing allowed and two known cell texts, and records every commit the
// grid reports.
class InplaceEditTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid->SetOptions(grid->GetOptions().Include(goEditing));
        grid->SetCells(1, 1, "7.1");
        grid->SetCells(1, 2, "14.0");
        // Each commit appends one entry such as "1,1=7.15", so ElementsAre with a single entry
        // proves that one key committed exactly once.
        grid->OnSetEditText = [this](TObject*, int ACol, int ARow, const std::string& Value) {
            log.Add(std::to_string(ACol) + "," + std::to_string(ARow) + "=" + Value);
        };
    }
    void Key(unsigned VirtualKey, TShiftState Shift = {}) { ui.Simulator().KeyPress(VirtualKey, Shift); }
    TInplaceEdit* Editor() const { return grid->InplaceEditor(); }
    // The editor object can exist while hidden, so only a visible editor counts as an open edit.
    bool Editing() const { return Editor() && Editor()->GetVisible(); }

    EventLog log;
};

TEST_F(InplaceEditTest, F2ShowsTheEditorOverTheCurrentCellWithItsEditText)
{
    // The hook appends to the value it is given, so the editor shows "7.1 MHz" rather than the
    // cell's "7.1": the editor is loaded through OnGetEditText, not straight from the cell.
    grid->OnGetEditText = [](TObject*, int, int, std::string& Value) { Value += " MHz"; };
    Key(VK_F2);
    ASSERT_TRUE(Editing());
    EXPECT_EQ(Editor()->GetText(), "7.1 MHz");
    EXPECT_EQ(Editor()->GetBoundsRect(), grid->CellRect(1, 1));
    EXPECT_EQ(FocusManager::Focused(), Editor());
    // F2 leaves the caret at the end, nothing selected.
    EXPECT_EQ(Editor()->GetSelStart(), 7);
    EXPECT_EQ(Editor()->GetSelLength(), 0);
}

// F2 leaves the caret at the end, so typing "5" makes "7.15" in every case. Enter keeps the cell
// at 1,1, Down moves to 1,2, and Tab with goTabs moves to 2,1.
TEST_F(InplaceEditTest, KeysThatEndTheEditCommitThroughSetEditText)
{
    struct Case {
        const char* what;
        unsigned key;
        bool tabs;
        int col, row;
    };
    const Case cases[] = {
        {"enter", VK_RETURN, false, 1, 1},
        {"down", VK_DOWN, false, 1, 2},
        {"tab", VK_TAB, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case changed the cell, the log and the current cell, so each case starts
        // again from "7.1" at 1,1 with an empty log.
        log.Clear();
        grid->SetCells(1, 1, "7.1");
        TGridOptions options = grid->GetOptions();
        // Only the Tab case runs with goTabs; the others run with it switched off.
        grid->SetOptions(c.tabs ? options.Include(goTabs) : options.Exclude(goTabs));
        grid->SetCol(1);
        grid->SetRow(1);
        Key(VK_F2);
        ui.Simulator().TypeText("5");
        Key(c.key);
        EXPECT_EQ(grid->GetCells(1, 1), "7.15");
        EXPECT_THAT(log.Entries(), ElementsAre("1,1=7.15"));
        EXPECT_FALSE(Editing());
        EXPECT_EQ(grid->GetCol(), c.col);
        EXPECT_EQ(grid->GetRow(), c.row);
        // After the commit the focus must be back on the grid, not left on the hidden editor.
        EXPECT_EQ(FocusManager::Focused(), grid);
    }
}

TEST_F(InplaceEditTest, EscapePutsBackTheTextTheEditorWasLoadedWith)
{
    Key(VK_F2);
    ui.Simulator().TypeText("999");
    Key(VK_ESCAPE);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(grid->GetCells(1, 1), "7.1");
    EXPECT_EQ(FocusManager::Focused(), grid);

    // With the editor always shown it stays, holding the loaded text again.
    grid->SetOptions(grid->GetOptions().Include(goAlwaysShowEditor));
    // Including goAlwaysShowEditor opens the editor by itself, without F2.
    ASSERT_TRUE(Editing());
    ui.Simulator().TypeText("x");
    Key(VK_ESCAPE);
    // An always-shown editor stays open after Escape; only its text returns to the loaded "7.1".
    EXPECT_TRUE(Editing());
    EXPECT_EQ(Editor()->GetText(), "7.1");
}

TEST_F(InplaceEditTest, TypingOnTheGridStartsAnEditWithThatCharacter)
{
    // The first character replaces the cell's "7.1" rather than being appended, which is why the
    // text becomes "35" and not "7.135".
    ui.Simulator().TypeText("3");
    // The edit opens only once the queued events run, so Editing is checked after Pump.
    ui.Pump();
    ASSERT_TRUE(Editing());
    ui.Simulator().TypeText("5");
    EXPECT_EQ(Editor()->GetText(), "35");
    Key(VK_RETURN);
    EXPECT_EQ(grid->GetCells(1, 1), "35");

    // Without goEditing the grid takes no text.
    grid->SetOptions(grid->GetOptions().Exclude(goEditing));
    ui.Simulator().TypeText("4");
    ui.Pump();
    EXPECT_FALSE(Editing());
    EXPECT_EQ(grid->GetCells(1, 1), "35");
}

// A scanner types faster than the event queue runs: the keys after the one that opened the
// editor come in behind its character, not ahead of it.
TEST_F(InplaceEditTest, KeysTypedBeforeTheQueueRunsComeInBehindTheCharacterThatOpenedTheEditor)
{
    // Empty cell, so the editor's text is exactly the typed characters in the order they came.
    grid->SetCells(1, 1, "");
    ui.Simulator().TypeText("typed12345");
    // One Pump after all ten characters: "typed12345" coming out in order shows the nine later
    // keys were queued behind the opening "t".
    ui.Pump();
    ASSERT_TRUE(Editing());
    EXPECT_EQ(Editor()->GetText(), "typed12345");
    Key(VK_RETURN);
    EXPECT_EQ(grid->GetCells(1, 1), "typed12345");
}

TEST_F(InplaceEditTest, AnAlwaysShownEditorFollowsTheCurrentCell)
{
    grid->SetOptions(grid->GetOptions().Include(goAlwaysShowEditor));
    ASSERT_TRUE(Editing());
    // The loaded text is selected: typing replaces it.
    ui.Simulator().TypeText("2");
    // Down commits the typed "2" to 1,1 and reloads the editor from 1,2 at that cell's rectangle.
    Key(VK_DOWN);
    EXPECT_EQ(grid->GetCells(1, 1), "2");
    ASSERT_TRUE(Editing());
    EXPECT_EQ(Editor()->GetText(), "14.0");
    EXPECT_EQ(Editor()->GetBoundsRect(), grid->CellRect(1, 2));
    // Right leaves the text only at its end.
    Editor()->SetSelStart(1);
    Key(VK_RIGHT);
    EXPECT_EQ(grid->GetCol(), 1);
    EXPECT_EQ(Editor()->GetSelStart(), 2);
    Editor()->SetSelStart(4);
    Key(VK_RIGHT);
    EXPECT_EQ(grid->GetCol(), 2);
    // Leaving the cell with Right commits the unchanged "14.0", so the cell keeps its text.
    EXPECT_EQ(grid->GetCells(1, 2), "14.0");
}

TEST_F(InplaceEditTest, LeavingTheGridCommitsTheEdit)
{
    // A second grid on the same form gives the focus somewhere else to go without closing the
    // form.
    auto* other = new TOpenStringGrid(form);
    other->SetBounds(450, 0, 100, 100);
    other->SetParent(form);
    Key(VK_F2);
    ui.Simulator().TypeText("8");
    other->SetFocus();
    // Moving the focus away commits the edit: "7.1" plus the typed "8".
    EXPECT_EQ(grid->GetCells(1, 1), "7.18");
    EXPECT_FALSE(Editing());
}

TEST_F(InplaceEditTest, TheLengthLimitHoldsForWhatIsTypedAndMinusOneForbidsChanges)
{
    // The limit counts characters, not bytes: "αβ" plus five typed letters stops at six
    // characters, so "η" is dropped, although the six Greek letters take twelve bytes in UTF-8.
    grid->EditLimit = 6;
    grid->SetCells(1, 1, "αβ");
    Key(VK_F2);
    ui.Simulator().TypeText("γδεζη");
    EXPECT_EQ(Editor()->GetText(), "αβγδεζ");
    Key(VK_RETURN);

    // With a limit of -1, neither typing nor Backspace changes the text loaded from the previous
    // commit.
    grid->EditLimit = -1;
    Key(VK_F2);
    ui.Simulator().TypeText("x");
    Key(VK_BACK);
    EXPECT_EQ(Editor()->GetText(), "αβγδεζ");
}

TEST_F(InplaceEditTest, LongAndMultiLineTextsSurviveAnEdit)
{
    const std::string longText(40000, 'w');
    const std::string lines = "first\r\nsecond";
    // F2 then Enter with nothing typed must hand back a 40000-character text and a CR LF text
    // unchanged.
    for (const std::string& text : {longText, lines}) {
        grid->SetCells(1, 1, text);
        Key(VK_F2);
        Key(VK_RETURN);
        EXPECT_EQ(grid->GetCells(1, 1), text);
    }
}

TEST_F(InplaceEditTest, AnEditMaskShapesTheTextAndAnIncompleteOneKeepsTheEditOpen)
{
    // Row 1 and the other rows get different masks, so one test covers a mask whose blanks may be
    // left open and one whose every position is required.
    grid->OnGetEditMask = [](TObject*, int, int ARow, std::string& Value) {
        Value = ARow == 1 ? "99:99;1;_" : "00:00;1;_";
    };
    grid->SetCells(1, 1, "");
    Key(VK_F2);
    ui.Simulator().TypeText("1a23");
    // The "a" is rejected, the ":" is inserted by the mask, and the unfilled last position is kept
    // as a space: "1a23" becomes "12:3 ".
    EXPECT_EQ(Editor()->GetText(), "12:3 ");
    Key(VK_RETURN);
    EXPECT_EQ(grid->GetCells(1, 1), "12:3 ");

    // Every position of the second row's mask is required.
    grid->SetCells(1, 2, "");
    grid->SetRow(2);
    Key(VK_F2);
    ui.Simulator().TypeText("12");
    // Down with an incomplete required mask shows one error box and refuses the move: the edit
    // stays open on row 2 and the cell is not written.
    Key(VK_DOWN);
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("Invalid input value."));
    EXPECT_TRUE(Editing());
    EXPECT_EQ(grid->GetRow(), 2);
    EXPECT_EQ(grid->GetCells(1, 2), "");
    EXPECT_EQ(Editor()->GetText(), "12:  ");
}

// The editor on its own, without a grid: the multi-line field under it.
class InplaceFieldTest : public ::testing::Test {
protected:
    // A visible, focused editor of 200 x 80 pixels at 10,10 on a shown form, with no grid around
    // it.
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 300);
        edit = new TInplaceEdit(form);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 200, 80);
        edit->SetVisible(true);
        form->Show();
        edit->SetFocus();
    }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    TInplaceEdit* edit = nullptr;
};

TEST_F(InplaceFieldTest, LinesKeepTheirBreaksAndTheCaretKnowsItsLine)
{
    struct Case {
        const char* text;
        int caret;
        int line;
        int lines;
    };
    const Case cases[] = {
        {"", 0, 0, 1},
        {"one\r\ntwo\r\nthree", 2, 0, 3},
        {"one\r\ntwo\r\nthree", 5, 1, 3},
        {"one\r\ntwo\r\nthree", 13, 2, 3},
        {"lf\nonly", 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->SetText(c.text);
        edit->SetSelStart(c.caret);
        EXPECT_EQ(edit->GetText(), c.text);
        EXPECT_EQ(edit->CaretLine(), c.line);
        EXPECT_EQ(edit->LineCount(), c.lines);
    }
}

TEST_F(InplaceFieldTest, EnterStartsALineOnlyWithWantReturn)
{
    edit->SetText("ab");
    edit->SetSelStart(1);
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_EQ(edit->GetText(), "ab");
    edit->SetWantReturn(true);
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_EQ(edit->GetText(), "a\r\nb");
    EXPECT_EQ(edit->CaretLine(), 1);
}

TEST_F(InplaceFieldTest, WrappingPasswordModeAndRecreationKeepTheText)
{
    const std::string text = "a long line of words that cannot fit into the narrow field at all";
    edit->SetText(text);
    edit->SetWordWrap(true);
    // Pump lets the field lay out the wrapped text before LineCount is read.
    ui.Pump();
    EXPECT_EQ(edit->GetText(), text);
    EXPECT_GT(edit->LineCount(), 1) << "a wrapped field shows more lines than the text has";
    edit->SetWordWrap(false);
    ui.Pump();
    EXPECT_EQ(edit->LineCount(), 1);

    edit->SetPasswordMode(true);
    edit->SetPasswordChar(U'*');
    EXPECT_EQ(edit->GetText(), text);
    EXPECT_EQ(edit->LineCount(), 1);
    edit->SetWantReturn(true);
    edit->SetFocus();
    edit->SetSelStart(0);
    // Even with WantReturn set and the focus on the field, Enter in password mode adds no line
    // break.
    ui.Simulator().KeyPress(VK_RETURN);
    EXPECT_EQ(edit->GetText(), text) << "a password is one line";
}

TEST_F(InplaceFieldTest, PointsAndCharactersMapBothWaysInsideTheFormatRectangle)
{
    edit->SetText("one\r\ntwo");
    ui.Pump();
    const TPoint first = edit->PointOfChar(0);
    // Offset 4 is the "t" of "two", just after "one\r\n", so it lies on a lower line than offset
    // 0.
    const TPoint second = edit->PointOfChar(4);
    EXPECT_GT(second.Y, first.Y);
    // A point a little inside the character's top left maps back to offset 4.
    EXPECT_EQ(edit->CharAtPoint({second.X + 1, second.Y + 2}), 4);

    // The format rectangle moves the text's origin to at least 20,15 inside the field.
    edit->SetFormatRect({20, 15, 180, 80});
    ui.Pump();
    const TPoint moved = edit->PointOfChar(0);
    EXPECT_GE(moved.X, 20);
    EXPECT_GE(moved.Y, 15);

    edit->SetAlignment(taRightJustify);
    ui.Pump();
    // Right alignment in a 160-pixel format rectangle pushes the first character more than 100
    // pixels right of the left-aligned position.
    EXPECT_GT(edit->PointOfChar(0).X, moved.X + 100) << "right-aligned text starts near the right edge";
}

}  // namespace
