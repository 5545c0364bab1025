/*
 * Checks what typing into the detail drop-down's edit does. Typed text completes from the first
 * caption it begins, with the completed tail selected. The tests also cover when completion is
 * held back and how Enter, Escape and Delete turn the text into an item. The constructor sets four
 * captions, two of which share a beginning, and the last begins with a two-byte UTF-8 letter. Keys
 * sends a whole string through TypeKeys, while Type and Press come from the fixture. Each case
 * resets the index, the text and MatchCase first, so the cases do not depend on each other.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "tests/dropdowns/base/TypeKeys.h"
#include "tests/dropdowns/detail/DetailDropDownFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::dropdowns::testing {
namespace {

class DetailTypingTest : public DetailDropDownFixture {
protected:
    DetailTypingTest() { SetCaptions({"Apple", "Apricot", "Banana", "Übung"}); }

    // In these strings "\b" and "\x7f" act as Backspace and Delete, as the case names below show.
    void Keys(const std::string& Keys) { TypeKeys(ui.Simulator(), Keys); }
};

TEST_F(DetailTypingTest, TypedTextCompletesFromTheFirstCaptionItBegins)
{
    struct Case {
        const char* Name;
        bool MatchCase;
        std::string Keys;
        // Text is the whole edit content after typing; Selected is the part left selected, which
        // is the completed tail.
        std::string Text;
        std::string Selected;
        int ItemIndex;
    } const cases[] = {
        {"a lower-case letter completes to the first item", false, "a", "apple", "pple", 0},
        {"more letters move on to the next caption", false, "apr", "apricot", "icot", 1},
        {"upper case typed stays as typed", false, "AP", "APple", "ple", 0},
        {"a letter no caption continues drops the tail", false, "ax", "ax", "", 0},
        {"backspace does not complete again", false, "ap\b", "ap", "", 0},
        {"the next letter after backspace completes", false, "ap\bp", "apple", "le", 0},
        {"delete does not complete", false, "apr\x7f", "apr", "", 1},
        {"without match case lower case completes", false, "b", "banana", "anana", 2},
        {"match case: lower case stays alone", true, "b", "b", "", -1},
        {"match case: the caption's case completes", true, "Ba", "Banana", "nana", 2},
        {"characters, not bytes: the umlaut completes", false, "\xC3\xBC", "\xC3\xBC" "bung", "bung", 3},
        {"characters, not bytes: the typed part stays", false, "\xC3\xBC" "bx", "\xC3\xBC" "bx", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reset for each case: no item, an empty edit, the case's MatchCase and an empty log.
        dropDown->SetItemIndex(-1);
        dropDown->SetText("");
        dropDown->SetMatchCase(c.MatchCase);
        log.Clear();
        Keys(c.Keys);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_EQ(SelectedText(), c.Selected);
        // The selection must end at the text's end, counted in characters. For the "bung" case
        // Utf8Length gives 5 where the bytes number 6.
        EXPECT_EQ(dropDown->GetSelStart() + dropDown->GetSelLength(), Utf8Length(c.Text));
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        // Completion moves ItemIndex without reporting a select.
        EXPECT_THAT(log.Entries(), IsEmpty());
    }
}

TEST_F(DetailTypingTest, AfterTheListWasOpenedTypingInTheEditStillOnlyCompletes)
{
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    // Opening and cancelling once first shows that a list opened earlier does not turn later
    // typing into search.
    Press(VK_ESCAPE);
    ASSERT_FALSE(dropDown->GetDroppedDown());

    Type("ap");

    EXPECT_EQ(dropDown->GetText(), "apple");
    EXPECT_EQ(SelectedText(), "ple");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_FALSE(dropDown->GetDroppedDown());
}

TEST_F(DetailTypingTest, CompletedTextReadsAsModified)
{
    Type("ap");

    EXPECT_EQ(dropDown->GetText(), "apple");
    EXPECT_TRUE(dropDown->GetIsModified());
    // Both modified flags are set, although the tail came from completion and not from keys.
    EXPECT_TRUE(dropDown->GetModified());
}

TEST_F(DetailTypingTest, TextWrittenByCodeIsNotCompleted)
{
    // "Apple pie" comes first, so completing "Apple" would move to item 0. Writing by code must
    // leave the text and item 1 as given.
    SetCaptions({"Apple pie", "Apple"});

    dropDown->SetItemIndex(1);
    EXPECT_EQ(dropDown->GetText(), "Apple");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);

    // Shortened by code, the text stays "Appl" and the index stays 1 instead of being matched
    // again.
    dropDown->SetText("Appl");
    EXPECT_EQ(dropDown->GetText(), "Appl");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
}

TEST_F(DetailTypingTest, TextTheUserWroteBehindTheCaretIsKept)
{
    dropDown->SetText("xyz");
    dropDown->SetSelStart(0);

    // With the caret at 0 of "xyz", the letter is inserted and the user's text behind it is kept.
    // No caption begins "axyz", so the index stays -1.
    Type("a");
    EXPECT_EQ(dropDown->GetText(), "axyz");
    EXPECT_EQ(dropDown->GetSelStart(), 1);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);

    // A completed tail left behind the caret is not the user's: the next letter replaces it.
    dropDown->SetText("");
    Type("a");
    ASSERT_EQ(dropDown->GetText(), "apple");
    // Left then Right puts the caret back at 1 with no selection, yet "x" still replaces the
    // completed "pple".
    Press(VK_LEFT);
    Press(VK_RIGHT);
    EXPECT_EQ(dropDown->GetSelStart(), 1);
    Type("x");
    EXPECT_EQ(dropDown->GetText(), "ax");
}

TEST_F(DetailTypingTest, EnterSelectsTheItemWhoseCaptionWasTypedInFull)
{
    SetCaptions({"Apple", "App"});
    // "App" completes to Apple, the first match. Delete removes the selected tail, leaving "App",
    // which matches item 1 exactly.
    Type("App");
    ASSERT_EQ(dropDown->GetText(), "Apple");
    Press(VK_DELETE);
    ASSERT_EQ(dropDown->GetText(), "App");

    Press(VK_RETURN);

    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "App");
    // Only the Enter reports a select; the completion before it did not.
    EXPECT_THAT(log.Entries(), ElementsAre("select App"));
}

TEST_F(DetailTypingTest, EnterMakesATextThatNamesAnItemButForCaseTheItemsCaption)
{
    const struct {
        std::string Keys;
        bool MatchCase;
        const char* Text;
        int ItemIndex;
    } cases[] = {
        {"ba", false, "Banana", 2},
        {"APRICOT", false, "Apricot", 1},
        {"\xC3\xBC", false, "\xC3\x9C" "bung", 3},
        {"banana", true, "Banana", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        dropDown->SetItemIndex(-1);
        dropDown->SetText("");
        dropDown->SetMatchCase(c.MatchCase);
        // Enter matches regardless of case even with MatchCase on. "banana" does not complete
        // under match case, yet Enter still replaces it with "Banana" and selects item 2.
        Keys(c.Keys);
        Press(VK_RETURN);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
    }
}

TEST_F(DetailTypingTest, EscapeInTheEditSelectsTheItemWhoseCaptionIsShown)
{
    dropDown->SetItemIndex(0);
    // SetText by code leaves ItemIndex at 0 while "Banana" is shown.
    dropDown->SetText("Banana");
    log.Clear();

    Press(VK_ESCAPE);

    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    // Escape picks the item whose caption is in the edit and reports it.
    EXPECT_THAT(log.Entries(), ElementsAre("select Banana"));
}

TEST_F(DetailTypingTest, WithoutItemsTypingNeitherCompletesNorTrims)
{
    dropDown->GetItems().Clear();
    dropDown->SetText("xyz");
    dropDown->SetSelStart(1);

    Type("a");

    // Without items the letter is inserted at the caret and nothing after it is dropped.
    EXPECT_EQ(dropDown->GetText(), "xayz");
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
}

}  // namespace
}  // namespace skelda::dropdowns::testing
