/*
 * Tests how typing into the multi-column drop-down's edit completes the text from the items'
 * lookup lines. Keys are sent through the UI simulator, and each test reads back the text, the
 * selection, the item index and the event log. The fixture's five items are set in the
 * constructor. Each table case calls Reset first, so the item index, case matching and log from
 * one case do not carry into the next. Several tests show that the text differs between key-down
 * and key-up. While a key is down, the typed case and a capped tail stand; the release writes the
 * item's whole line.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/core/Utf8.h"
#include "tests/dropdowns/base/TypeKeys.h"
#include "tests/dropdowns/multicolumn/MultiColumnFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::dropdowns::multicolumn::testing {
namespace {

const std::string kSharpS = "\xC3\x9F";   // ß
const std::string kSmallUe = "\xC3\xBC";  // ü
const std::string kCapitalUe = "\xC3\x9C";  // Ü

class MultiColumnTypingTest : public MultiColumnFixture {
protected:
    // The items include a sharp s and a capital umlaut. Cases can then check that completion
    // counts characters rather than UTF-8 bytes, and that a lower-case umlaut completes to the
    // capital one when case is not matched.
    MultiColumnTypingTest() { SetItems({"Apple", "Abacus", "Banana", "Stra" + kSharpS + "e", kCapitalUe + "bung"}); }

    // The cases write backspace as \b and delete as \x7f inside one key string, and all of it goes
    // through the shared TypeKeys helper.
    void Keys(const std::string& Keys) { dropdowns::testing::TypeKeys(ui.Simulator(), Keys); }
    void Reset()
    {
        // Index -1 means no item is chosen, which is the state every case starts from. Match case
        // goes back to off because only some cases turn it on.
        dropDown->SetItemIndex(-1);
        dropDown->SetMatchCase(false);
        log.Clear();
    }
};

TEST_F(MultiColumnTypingTest, TypedTextCompletesFromTheFirstLookupLineItBegins)
{
    // Text is the whole edit text after the keys, Selected is the highlighted tail, and ItemIndex
    // is the chosen item (-1 for none). In the "ax" case the item index stays 0 from the first
    // letter, and the typed part keeps the capital A that the completion wrote.
    struct Case {
        const char* Name;
        bool MatchCase;
        std::string Keys;
        std::string Text;
        std::string Selected;
        int ItemIndex;
    } const cases[] = {
        {"a letter completes, the key-up writes the item's line", false, "a", "Apple", "pple", 0},
        {"the next letter moves on to the next line", false, "ab", "Abacus", "acus", 1},
        {"a letter no line continues keeps the typed part", false, "ax", "Ax", "", 0},
        {"backspace does not complete again", false, "ab\b", "Ab", "", 1},
        {"the next letter after backspace completes", false, "a\bb", "Abacus", "acus", 1},
        {"delete does not complete", false, "ab\x7f", "Ab", "", 1},
        {"match case: lower case stays alone", true, "b", "b", "", -1},
        {"match case: the line's case completes", true, "Ba", "Banana", "nana", 2},
        {"characters, not bytes: the umlaut completes", false, kSmallUe + "b", kCapitalUe + "bung", "ung", 4},
        {"characters, not bytes: the typed part stays", false, kSmallUe + "bx", kCapitalUe + "bx", "", 4},
        {"a sharp s keeps the tail in place", false, "stra" + kSharpS, "Stra" + kSharpS + "e", "e", 3},
        {"a sharp s typed before the end completes", false, "stra" + kSharpS + "e", "Stra" + kSharpS + "e", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        // Match case is set after Reset, so a case that needs it is the only one that sees it on.
        dropDown->SetMatchCase(c.MatchCase);
        Keys(c.Keys);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_EQ(SelectedText(), c.Selected);
        // The selection always ends at the end of the text, counted in characters. For Ü followed
        // by "bung" that end is 5, although the UTF-8 string holds 6 bytes.
        EXPECT_EQ(dropDown->GetSelStart() + dropDown->GetSelLength(), Utf8Length(c.Text));
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        // No case adds anything to the log, including the ones that complete.
        EXPECT_THAT(log.Entries(), IsEmpty());
    }
}

// Items added or removed with no EndUpdate after them are what the next key completes from: the
// text shown names the item chosen.
TEST_F(MultiColumnTypingTest, ItemsAddedOrRemovedWithoutEndUpdateAreCompletedFrom)
{
    ExpectCompletionFromItemsAddedOrRemovedWithoutEndUpdate();
}

// The keys the two column drop-downs share behave alike in both: the grid drop-down runs the
// same table.
TEST_F(MultiColumnTypingTest, TheSharedKeysOfTheEditAndThePopup)
{
    ExpectTheSharedKeys();
}

// KeyDown alone completes and keeps the typed lower case. Only KeyUp rewrites the text with the
// item's own line. The selection stays on the completed tail through both releases.
TEST_F(MultiColumnTypingTest, BeforeTheKeyIsReleasedTheTypedCaseStands)
{
    ui.Simulator().KeyDown('A');
    ui.Simulator().KeyDown('B');
    EXPECT_EQ(dropDown->GetText(), "abacus");
    EXPECT_EQ(SelectedText(), "acus");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);

    ui.Simulator().KeyUp('B');
    EXPECT_EQ(dropDown->GetText(), "Abacus");
    EXPECT_EQ(SelectedText(), "acus");
    ui.Simulator().KeyUp('A');
    EXPECT_EQ(dropDown->GetText(), "Abacus");
    EXPECT_EQ(SelectedText(), "acus");
}

TEST_F(MultiColumnTypingTest, ACompletionAppendsAtMost255Characters)
{
    // The 300-character tail is longer than the 255 characters a key-down completion appends. So
    // while Q is down, the text shows "q" plus the first 255 of them.
    const std::string tail(300, 'z');
    AddItem({"Q" + tail});
    dropDown->EndUpdate();

    ui.Simulator().KeyDown('Q');
    EXPECT_EQ(dropDown->GetText(), "q" + tail.substr(0, 255));
    EXPECT_EQ(dropDown->GetSelLength(), 255);

    // The released key shows the item's whole line.
    ui.Simulator().KeyUp('Q');
    // Key-up writes the full 301-character line, and the selection covers all 300 characters after
    // the typed Q.
    EXPECT_EQ(dropDown->GetText(), "Q" + tail);
    EXPECT_EQ(dropDown->GetSelLength(), 300);
}

TEST_F(MultiColumnTypingTest, OnlyTheUsersTypingIsCompleted)
{
    SetItems({"Apple pie", "Apple"});

    dropDown->SetItemIndex(1);
    EXPECT_EQ(dropDown->GetText(), "Apple");
    // Text set from code is not completed: "Appl" stays, and item 1 stays chosen.
    dropDown->SetText("Appl");
    EXPECT_EQ(dropDown->GetText(), "Appl");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);

    // What the user wrote behind the caret is neither replaced nor cut.
    dropDown->SetText("xyz");
    dropDown->SetSelStart(0);
    // With the caret at 0, the typed a goes in ahead of "xyz". The text after the caret stays as
    // it was.
    Type("a");
    EXPECT_EQ(dropDown->GetText(), "axyz");
}

TEST_F(MultiColumnTypingTest, CompletedTextReadsAsModified)
{
    Type("ab");
    EXPECT_EQ(dropDown->GetText(), "Abacus");
    // Both modified flags read true after a completion, not just after plain typing.
    EXPECT_TRUE(dropDown->GetIsModified());
    EXPECT_TRUE(dropDown->GetModified());
}

TEST_F(MultiColumnTypingTest, EnterTakesTheLineThatMatchesButForCase)
{
    std::vector<char32_t> pressed;
    dropDown->OnKeyPress = [&](TObject*, char32_t& Key) { pressed.push_back(Key); };
    // "bANANA" matches "Banana" in everything but case, which is the case Enter resolves.
    dropDown->SetText("bANANA");

    Press(VK_RETURN);

    EXPECT_EQ(dropDown->GetText(), "Banana");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    // Enter still reaches OnKeyPress as a carriage return after it has taken the line.
    EXPECT_THAT(pressed, ElementsAre(U'\r'));

    dropDown->SetText("nothing");
    // Text that no line matches is left as it is, and the item chosen before stays chosen.
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetText(), "nothing");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
}

TEST_F(MultiColumnTypingTest, ReturnIsTabMovesOnWithoutTypingEnter)
{
    std::vector<char32_t> pressed;
    dropDown->OnKeyPress = [&](TObject*, char32_t& Key) { pressed.push_back(Key); };
    dropDown->SetReturnIsTab(true);
    // The drop-down keeps ReturnIsTab to itself, so the base class getter reads false.
    EXPECT_FALSE(dropDown->TVezCustomDropDown::GetReturnIsTab());
    dropDown->SetText("apple");

    Press(VK_RETURN);
    // Pump runs the pending UI messages before focus on other is checked. Enter completes "apple"
    // and never reaches OnKeyPress.
    ui.Pump();

    EXPECT_EQ(dropDown->GetText(), "Apple");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_TRUE(other->Focused());
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(MultiColumnTypingTest, EscapeOnTheClosedEditKeepsOnlyANamedItem)
{
    dropDown->SetText("abacus");
    Press(VK_ESCAPE);
    // Escape on text that names an item case-insensitively chooses that item and writes its line.
    // Text that names no item is cleared, and the index goes to -1.
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Abacus");

    dropDown->SetText("xyz");
    Press(VK_ESCAPE);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_EQ(dropDown->GetText(), "");
}

TEST_F(MultiColumnTypingTest, SteppingKeysMoveThroughTheItems)
{
    SetItems({"I0", "I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8", "I9", "I10", "I11", "I12"});
    struct Step {
        unsigned Key;
        int ItemIndex;
    } const steps[] = {
        {VK_UP, 0},  {VK_DOWN, 1}, {VK_NEXT, 11}, {VK_NEXT, 12}, {VK_DOWN, 12},
        {VK_PRIOR, 2}, {VK_PRIOR, 0}, {VK_UP, 0}, {VK_END, 0}, {VK_HOME, 0},
    };
    // This trace starts from no item, over 13 items. Up picks index 0, Down goes to 1, and Next
    // jumps ten to 11 and then stops at the last, 12. Prior goes back to 2 and then 0. With the
    // editor on, End and Home leave the index at 0.
    dropDown->SetItemIndex(-1);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Key);
        Press(s.Key);
        EXPECT_EQ(dropDown->GetItemIndex(), s.ItemIndex);
        // The text always follows the index, for example "I11" after the first Next.
        EXPECT_EQ(dropDown->GetText(), "I" + std::to_string(s.ItemIndex));
    }

    // Without the editor Home and End step too; with Alt nothing steps.
    dropDown->SetEditorEnabled(false);
    Press(VK_END);
    EXPECT_EQ(dropDown->GetItemIndex(), 12);
    Press(VK_HOME);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    Press(VK_NEXT, {ssAlt});
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(MultiColumnTypingTest, TheWheelOverTheEditSteps)
{
    dropDown->SetItemIndex(1);
    // A wheel delta of -120 steps one item down, and +120 steps one item up. Starting from 1, that
    // gives 2, and two steps up then land on 0.
    ui.Simulator().Wheel(*dropDown, {10, 10}, -120);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    ui.Simulator().Wheel(*dropDown, {10, 10}, 120);
    ui.Simulator().Wheel(*dropDown, {10, 10}, 120);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(MultiColumnTypingTest, WithoutItemsOrLookupColumnTheEditIsPlain)
{
    // Lookup column -1 turns completion off, and with it Escape's lookup. Typed text stays as
    // typed, and Escape keeps text that no item names.
    dropDown->SetLookupColumn(-1);
    dropDown->EndUpdate();
    Type("ab");
    EXPECT_EQ(dropDown->GetText(), "ab");
    dropDown->SetText("apple");
    Press(VK_ESCAPE);
    EXPECT_EQ(dropDown->GetText(), "apple");
}

}  // namespace
}  // namespace skelda::dropdowns::multicolumn::testing
