// Typed characters on the fake grid: what WM_CHAR opens, swallows or passes on, how the grid's
// KeyPress ends Escape and Enter, and the type-ahead search. Cells are 64 x 20 pixels with a
// one-pixel line after each: column C starts at 65 * C, row R at 21 * R.

#include "grid/editing/keyboard/TCharInput.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/editing/keyboard/FakeCharInputGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// WM_CHAR with the key data given; the library's handling is logged with the character it got.
// Answers the message as the handler left it.
plat::TMessage SendChar(TCharInput& W, FakeCharInputGrid& G, char32_t Ch, std::uint32_t KeyData = 1)
{
    // WParam carries the character and LParam the key data, so a test can add flags such as
    // KF_KEYPAD to the default of 1.
    plat::TMessage message{plat::WM_CHAR, Ch, static_cast<plat::LPARAM>(KeyData), 0};
    // The callback stands for the library's own WM_CHAR handling. It reads WParam only when it is
    // called, so a character the handler changed or zeroed before passing it on shows in the log
    // as changed. It answers true, as the fake's events do when nothing frees the grid.
    W.WMChar(message, [&G, &message] {
        G.Log.push_back("Inherited " + std::to_string(message.WParam));
        return true;
    });
    // Tests read WParam (zero for a swallowed character) and Result from the message handed back.
    return message;
}

// The grid's KeyPress; the library's is logged. Answers the key as it was left.
char32_t SendKeyPress(TCharInput& W, FakeCharInputGrid& G, char32_t Key)
{
    // KeyPress takes the key by reference, so the test reads back what the handler left, such as 0
    // for a swallowed Enter. The callback stands for the library's KeyPress and logs the key it
    // receives.
    W.KeyPress(Key, [&G](char32_t& K) {
        G.Log.push_back("Library " + std::to_string(static_cast<unsigned>(K)));
        return true;
    });
    return Key;
}

// Every test starts on a grid of 4 columns and 8 rows whose column 1 holds the names below. Until
// a test moves it, the current cell is 1,1, which is where the tests' CanEdit 1,1 and MouseDown
// 67,23 come from.
class CharInputTest : public ::testing::Test {
protected:
    FakeCharInputGrid G{4, 8};
    TKeyboardState S;
    // W keeps G and S, so both are declared above it: members are built in declaration order.
    TCharInput W{G, S};

    CharInputTest()
    {
        // Row 0 stays empty. Upper-cased, the texts give the search's answers: A finds Alpha at
        // row 2, AB finds abacus at row 3 before ABC at row 6, ABB finds Abbey at row 4, B finds
        // beta at row 1 and D finds delta at row 5.
        const char* names[] = {"", "beta", "Alpha", "abacus", "Abbey", "delta", "ABC", "gamma"};
        for (int r = 0; r < 8; ++r)
            G.Texts[{1, r}] = names[r];
    }

    plat::TMessage Char(char32_t Ch, std::uint32_t KeyData = 1) { return SendChar(W, G, Ch, KeyData); }
    char32_t Press(char32_t Key) { return SendKeyPress(W, G, Key); }
    // Each byte becomes one key, so only ASCII keys can be typed this way; a \b in the string
    // sends backspace (8).
    void TypeSearch(const std::string& Keys)
    {
        for (const char c : Keys)
            Press(static_cast<char32_t>(c));
    }
    // Keeps the text of each Search entry in log order. The rfind at 0 is a prefix test, and
    // substr(7) drops Search and its space.
    std::vector<std::string> Searches() const
    {
        std::vector<std::string> found;
        for (const std::string& e : G.Log)
            if (e.rfind("Search ", 0) == 0)
                found.push_back(e.substr(7));
        return found;
    }
    // Type-ahead search needs auto goto when sorted. Incremental chooses whether typed keys grow
    // one search text or each key searches alone.
    void SortedGrid(bool Incremental)
    {
        G.Nav.SetAutoGotoWhenSorted(true);
        G.Nav.SetAutoGotoIncremental(Incremental);
    }
};

// ---- Type-ahead search ----------------------------------------------------------------------------

TEST_F(CharInputTest, IncrementalSearchGrowsTheTextAndMovesToTheFirstMatchingRow)
{
    SortedGrid(true);
    TypeSearch("a");
    EXPECT_EQ(G.CurrentRow().Index(), 2) << "Alpha: the first row starting with A";
    // The search text keeps the typed case while the search gets it upper-cased, which is why AB
    // matches abacus.
    TypeSearch("b");
    EXPECT_THAT(Searches(), ElementsAre("A", "AB"));
    EXPECT_EQ(G.CurrentRow().Index(), 3) << "abacus, in any case";
    EXPECT_EQ(G.SearchInc, "ab");
    EXPECT_EQ(G.SearchTics, 0) << "each key restarts the text's lifetime";
    EXPECT_TRUE(G.Logged("Library 98")) << "the library's KeyPress still runs";

    TypeSearch("b");
    EXPECT_EQ(G.CurrentRow().Index(), 4) << "ABBEY";
    // Backspace shortens abb to ab and searches again with the shorter text.
    TypeSearch("\b");
    EXPECT_EQ(G.SearchInc, "ab");
    EXPECT_EQ(Searches().back(), "AB");
}

TEST_F(CharInputTest, AMissClearsTheSearchTextAndTheRowStays)
{
    SortedGrid(true);
    // A finds row 2. AX finds nothing, so the text empties and the row stays where A put it.
    TypeSearch("ax");
    EXPECT_THAT(Searches(), ElementsAre("A", "AX"));
    EXPECT_EQ(G.SearchInc, "");
    EXPECT_EQ(G.CurrentRow().Index(), 2);
    TypeSearch("d");
    EXPECT_EQ(Searches().back(), "D") << "the next key starts a new search";
    EXPECT_EQ(G.CurrentRow().Index(), 5);
}

TEST_F(CharInputTest, WithoutIncrementalEachCharacterSearchesAlone)
{
    SortedGrid(false);
    TypeSearch("ab");
    // Each key is searched on its own: A found row 2, then B finds beta at row 1.
    EXPECT_THAT(Searches(), ElementsAre("A", "B"));
    EXPECT_EQ(G.CurrentRow().Index(), 1);
    // 5 is the fake's starting value, so no reset happened.
    EXPECT_EQ(G.SearchTics, 5) << "only the incremental text has a lifetime";
}

TEST_F(CharInputTest, BackspaceRemovesAWholeCharacter)
{
    SortedGrid(true);
    G.SearchInc = "a\xC3\xA9";  // aé
    // Backspace must take both bytes of the two-byte UTF-8 character, not only the last byte.
    Press(8);
    EXPECT_EQ(G.SearchInc, "a");
    G.SearchInc.clear();
    // Backspace on an empty text leaves it empty.
    Press(8);
    EXPECT_EQ(G.SearchInc, "");
}

TEST_F(CharInputTest, NoSearchWithEditingOrWithoutAutoGoto)
{
    G.Nav.SetAutoGotoIncremental(true);
    // Incremental alone is not enough: without auto goto when sorted, no search runs.
    TypeSearch("a");
    G.Nav.SetAutoGotoWhenSorted(true);
    // With editing on, a typed character goes to the editor instead of the search.
    G.Opts.Include(plat::goEditing);
    TypeSearch("a");
    EXPECT_THAT(Searches(), IsEmpty());
    EXPECT_EQ(G.CurrentRow().Index(), 1);
}

// ---- WM_CHAR ----------------------------------------------------------------------------------------

TEST_F(CharInputTest, WithEditingACharacterOpensTheEditorWithIt)
{
    SortedGrid(true);
    G.Opts.Include(plat::goEditing);
    // The owner's OnKeyPress turns x (120) into X. The editor opens with the changed character,
    // and the keyboard state keeps it.
    G.OnKeyPress = [](char32_t& Key) { Key = U'X'; };
    Char(U'x');
    EXPECT_THAT(G.Log, ElementsAre("KeyPress 120", "ShowEditorChar X"));
    EXPECT_EQ(S.StartEditChar, U'X');
    EXPECT_THAT(Searches(), IsEmpty());
}

TEST_F(CharInputTest, WhichCharactersOpenTheEditor)
{
    struct Case {
        const char* name;
        char32_t ch;
        bool controlCell;
        std::vector<std::string> expected;
    };
    // Backspace opens the editor like a printable character. Tab, other control characters and
    // characters above 255 go to the library without a KeyPress. A control cell at 1,1 gets the
    // KeyPress but neither an editor nor the library.
    const Case cases[] = {
        {"backspace", 8, false, {"KeyPress 8", "ShowEditorChar \b"}},
        {"tab goes on", 9, false, {"Inherited 9"}},
        {"a control character goes on", 1, false, {"Inherited 1"}},
        {"above 255 goes on", 0x416, false, {"Inherited 1046"}},
        {"a control cell takes no editor", U'a', true, {"KeyPress 97"}},
    };
    G.Opts.Include(plat::goEditing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log and the control cells are reset per case, so one case's entries do not show in
        // the next.
        G.Log.clear();
        G.ControlCells.clear();
        if (c.controlCell)
            G.ControlCells.insert({1, 1});
        Char(c.ch);
        EXPECT_EQ(G.Log, c.expected);
    }
}

TEST_F(CharInputTest, ACellWithFormControlsTakesNoCharacter)
{
    G.Opts.Include(plat::goEditing);
    G.FormControls = {{1, 1}};
    // The character is answered with Result 1 before any KeyPress or library call.
    EXPECT_EQ(Char(U'a').Result, 1);
    EXPECT_THAT(G.Log, IsEmpty());
}

TEST_F(CharInputTest, ClipboardControlCharactersNeverReachACell)
{
    G.Nav.SetAllowClipboardShortCuts(true);
    SortedGrid(true);
    // With the shortcuts allowed and Ctrl held, each clipboard character has its WParam zeroed.
    // None of them reaches KeyPress, the editor or the library.
    G.Held.insert(plat::VK_CONTROL);
    for (const char32_t ch : {U'\x03', U'\x16', U'\x18'}) {
        SCOPED_TRACE(static_cast<unsigned>(ch));
        EXPECT_EQ(Char(ch).WParam, 0u);
    }
    EXPECT_THAT(G.Log, IsEmpty());

    G.Nav.SetAllowClipboardShortCuts(false);
    // Ctrl is still held here.
    Char(U'\x16');
    EXPECT_THAT(G.Log, ElementsAre("Inherited 22")) << "without the shortcuts the library decides";
}

TEST_F(CharInputTest, TheKeypadsDecimalKeyTypesTheLocaleSeparator)
{
    struct Case {
        const char* name;
        bool excel;
        std::uint32_t keyData;
        std::string typed;
    };
    // Only the keypad flag together with the setting swaps the full stop for the fake's separator,
    // a comma.
    const Case cases[] = {
        {"keypad with the setting", true, 1 | plat::KF_KEYPAD, "ShowEditorChar ,"},
        {"main full stop with the setting", true, 1, "ShowEditorChar ."},
        {"keypad without the setting", false, 1 | plat::KF_KEYPAD, "ShowEditorChar ."},
    };
    G.Opts.Include(plat::goEditing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G.Log.clear();
        G.ExcelDecimal = c.excel;
        Char(U'.', c.keyData);
        EXPECT_EQ(G.Log.back(), c.typed);
    }
}

TEST_F(CharInputTest, EditOnDblClickOnlyAsksTheOwnerBeforeEditing)
{
    // With edit on double-click only, the owner is asked first. A no leaves editing off, and the
    // character goes to the library.
    G.Actions.SetEditOnDblClickOnly(true);
    G.CanEditAnswer = false;
    Char(U'a');
    EXPECT_FALSE(G.Opts.Contains(plat::goEditing));
    EXPECT_THAT(G.Log, ElementsAre("CanEdit 1,1", "Inherited 97"));

    G.Log.clear();
    G.CanEditAnswer = true;
    // A yes lets the character run as on an editing grid: CanEdit, then KeyPress, then the editor.
    Char(U'a');
    EXPECT_THAT(G.Log, ElementsAre("CanEdit 1,1", "KeyPress 97", "ShowEditorChar a"));
}

TEST_F(CharInputTest, RangeSelectAndEditOpensTheEditorOnTheCellScrolledIntoView)
{
    G.Actions.SetRangeSelectAndEdit(true);
    // With 40 rows of 20 pixels in a 200-pixel grid, the current cell at row 30 lies off screen,
    // so it is scrolled in first.
    G.Heights = std::vector<int>(40, 20);
    G.Height = 200;  // rows 1 .. 8 show
    G.Current = {2, 30};
    G.OnKeyPress = [](char32_t& Key) { Key = U'Q'; };
    // The press lands two pixels inside the scrolled cell. After ScrollInView the fake's top-left
    // is 2,30, so that cell is drawn where column 1 and row 1 start, at 65,21; two pixels in gives
    // 67,23.
    Char(U'q');
    EXPECT_THAT(G.Log, ElementsAre("KeyPress 113", "ScrollInView 2,30", "MouseDown 67,23", "Inherited 113"))
        << "the owner's change of the character is not used";
    EXPECT_EQ(S.StartEditChar, U'q');
    EXPECT_TRUE(G.Opts.Contains(plat::goEditing));

    G.Log.clear();
    // With Ctrl held, the press does not happen.
    G.Held.insert(plat::VK_CONTROL);
    Char(U'q');
    EXPECT_FALSE(G.Logged("MouseDown 67,23")) << "Ctrl held types no cell";
}

// ---- KeyPress: Escape and Enter ----------------------------------------------------------------------

TEST_F(CharInputTest, EscapeWritesTheCachedTextBackWhileEditing)
{
    G.Opts.Include(plat::goEditing);
    // Without the editor, Escape only fires the owner's KeyPress.
    Press(27);
    EXPECT_THAT(G.Log, ElementsAre("KeyPress 27")) << "nothing to write back without the editor";
    G.Log.clear();
    G.Editing = true;
    // With the editor open, the cached text is written before the owner's KeyPress. The key comes
    // back unchanged, and the library's KeyPress is skipped.
    EXPECT_EQ(Press(27), 27u);
    EXPECT_THAT(G.Log, ElementsAre("CommitCellCache", "KeyPress 27")) << "the library never sees Escape";
}

TEST_F(CharInputTest, EnterOnAReadOnlyCellWithoutAdvanceIsSwallowed)
{
    G.Nav.SetAdvanceOnEnter(false);
    // Enter with no advance and no editor is zeroed after the owner's KeyPress, and the library
    // does not see it.
    EXPECT_EQ(Press(13), 0u);
    EXPECT_THAT(G.Log, ElementsAre("KeyPress 13"));
}

TEST_F(CharInputTest, EnterFromAnEditorAdvancesToTheNextCell)
{
    struct Case {
        const char* name;
        bool autoEdit;
        bool targetHoldsControl;
        char32_t key;
        std::vector<std::string> expected;
    };
    // The Advance flags read DoEdit, Again, Forward, AutoEdit, Force, so 10100 is an advance from
    // 1,1 with the editor, going forward.
    const Case cases[] = {
        {"without auto edit the key ends", false, false, 0, {"Advance 1,1 10100", "KeyPress 13"}},
        {"a control cell at the new row opens the editor", true, true, 13,
         {"Advance 1,1 10100", "KeyPress 13", "ShowInplaceEdit"}},
        {"otherwise the library gets Enter", true, false, 13, {"Advance 1,1 10100", "Library 13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G.Log.clear();
        G.Current = {1, 1};
        G.Opts.Include(plat::goEditing);
        G.Editing = true;
        G.Focused = false;
        G.Nav.SetAdvanceOnEnter(true);
        G.Nav.SetAdvanceAutoEdit(c.autoEdit);
        // AdvanceTo moves the current cell to 2,2. The control cell is put at column 1 of row 2,
        // the new row.
        G.AdvanceTo = {2, 2};
        G.ControlCells.clear();
        if (c.targetHoldsControl)
            G.ControlCells.insert({1, 2});
        EXPECT_EQ(Press(13), c.key);
        EXPECT_EQ(G.Log, c.expected);
    }
}

// ---- A handler that frees the grid ------------------------------------------------------------------

TEST(CharInputFreeingTest, AnEventThatFreesTheGridEndsTheHandler)
{
    struct Case {
        const char* name;
        const char* frees;
        std::function<void(FakeCharInputGrid&)> setup;
        bool enter;  // Enter through KeyPress, else "a" through WM_CHAR
        std::vector<std::string> expected;
    };
    // Each case frees the grid in one event, and the log must end at that event. Options logs
    // nothing, so where it frees, the log ends at the entry before it. Those two cases show the
    // order: a double-click grid switches editing on after CanEdit, and a range-select grid does
    // so after KeyPress and before the press.
    const Case cases[] = {
        {"key press before the editor", "KeyPress", [](FakeCharInputGrid& G) { G.Opts.Include(plat::goEditing); },
         false, {"KeyPress 97"}},
        {"owner's edit check", "CanEdit", [](FakeCharInputGrid& G) { G.Actions.SetEditOnDblClickOnly(true); }, false,
         {"CanEdit 1,1"}},
        {"range-select press", "MouseDown", [](FakeCharInputGrid& G) { G.Actions.SetRangeSelectAndEdit(true); }, false,
         {"KeyPress 97", "MouseDown 67,23"}},
        {"editing switched on for a double-click grid", "Options",
         [](FakeCharInputGrid& G) { G.Actions.SetEditOnDblClickOnly(true); }, false, {"CanEdit 1,1"}},
        {"editing switched on for a range-select press", "Options",
         [](FakeCharInputGrid& G) { G.Actions.SetRangeSelectAndEdit(true); }, false, {"KeyPress 97"}},
        {"advance", "Advance",
         [](FakeCharInputGrid& G) {
             // Enter with no editor: DoEdit is 0, so the flags read 00100.
             G.Focused = false;
             G.Nav.SetAdvanceOnEnter(true);
         },
         true, {"Advance 1,1 00100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid, state and worker per case, declared in that order because the worker keeps
        // the other two.
        FakeCharInputGrid grid(4, 8);
        TKeyboardState state;
        TCharInput worker(grid, state);
        grid.Frees = {c.frees};
        c.setup(grid);
        if (c.enter)
            SendKeyPress(worker, grid, 13);
        else
            SendChar(worker, grid, U'a');
        EXPECT_EQ(grid.Log, c.expected);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
