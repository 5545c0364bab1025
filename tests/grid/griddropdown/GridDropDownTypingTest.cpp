// Typing into the edit and into the open popup: completion, lookup, narrowing and neither, in
// both styles; the stepping keys; an edited cell of the popup.

#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/griddropdown/GridDropDownFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace plat;
using ::testing::ElementsAre;

namespace skelda::grid::testing {
namespace {

using Texts = std::vector<std::string>;

class GridDropDownTypingTest : public GridDropDownFixture {
protected:
    std::string SelectedText() const { return dropDown->GetSelText(); }
};

TEST_F(GridDropDownTypingTest, TypingIntoTheEditCompletesFromTheItems)
{
    SetItems({"Alpha", "Bravo", "Banana", "Charlie"});
    Type("ban");
    EXPECT_EQ(dropDown->GetText(), "Banana");
    EXPECT_EQ(SelectedText(), "ana");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_FALSE(dropDown->GetDroppedDown());

    // A character that begins no line keeps the text as typed and the item.
    dropDown->SetItemIndex(-1);
    Type("q");
    EXPECT_EQ(dropDown->GetText(), "q");
    EXPECT_EQ(dropDown->GetItemIndex(), -1);

    // Typed before text the user wrote, "b" finds Bravo, but the user's text stays.
    Press(VK_HOME);
    Type("b");
    EXPECT_EQ(dropDown->GetText(), "bq");
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
}

TEST_F(GridDropDownTypingTest, ItemsAddedOrRemovedWithoutEndUpdateAreCompletedFrom)
{
    ExpectCompletionFromItemsAddedOrRemovedWithoutEndUpdate();
}

// The keys the two column drop-downs share behave alike in both: the multi-column drop-down runs
// the same table.
TEST_F(GridDropDownTypingTest, TheSharedKeysOfTheEditAndThePopup)
{
    ExpectTheSharedKeys();
}

TEST_F(GridDropDownTypingTest, BlanksAroundTheTypedLettersKeepTheLookupFromReplacingThem)
{
    // The lookup searches for the letters without the blanks: its find begins with them, but not
    // with what the user typed.
    SetItems({"Bravo"});
    // The completion of "b" has written the item's "B" before the blank.
    const std::pair<std::string, std::string> cases[] = {{" b", " b"}, {" br", " br"}, {"b ", "B "}, {" b ", " b "}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        // Escape empties the text and ends the search.
        Press(VK_ESCAPE);
        ASSERT_EQ(dropDown->GetText(), "");
        Type(typed);
        EXPECT_EQ(dropDown->GetText(), shown);
    }
}

TEST_F(GridDropDownTypingTest, CompletionUpperCasesLetterByLetter)
{
    SetItems({"Straße", "Strom"});
    Type("straß");
    // The sharp s stays one letter: the tail is not shifted and no typed letter is cut.
    EXPECT_EQ(dropDown->GetText(), "Straße");
    EXPECT_EQ(SelectedText(), "e");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(GridDropDownTypingTest, LookupInThePopupMovesToTheRowOfTheFoundItem)
{
    SetItems({"Alpha", "Bravo", "Banana", "Charlie", "Delta"});
    Open();
    Type("b");
    EXPECT_EQ(Grid().GetRow(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    Type("a");
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    EXPECT_EQ(dropDown->GetSelText(), "nana");
    // "bax" begins nothing: nothing moves and the search starts afresh.
    Type("x");
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    Type("d");
    EXPECT_EQ(Grid().GetRow(), 5);
    EXPECT_EQ(dropDown->GetText(), "Delta");
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 4);
}

TEST_F(GridDropDownTypingTest, AfterASortTheLookupMovesToTheItemsRow)
{
    SetItems({"Delta", "Charlie", "Bravo", "Alpha"});
    dropDown->SetSorting(gsSingleColumn);
    Open();
    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    ASSERT_EQ(Rows(), (Texts{"Alpha", "Bravo", "Charlie", "Delta"}));

    Type("c");

    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
}

TEST_F(GridDropDownTypingTest, InTheListStyleACharacterThatExtendsNoMatchStartsOver)
{
    SetItems({"Alpha", "Bravo", "Banana", "Charlie"});
    dropDown->SetStyle(dsDropDownList);
    EXPECT_FALSE(dropDown->GetEditorEnabled());

    const struct {
        const char* Typed;
        int ItemIndex;
        const char* Text;
    } steps[] = {{"b", 1, "Bravo"}, {"a", 2, "Banana"}, {"c", 3, "Charlie"}, {"z", 3, "Charlie"}, {"a", 0, "Alpha"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Typed);
        Type(step.Typed);
        EXPECT_EQ(dropDown->GetItemIndex(), step.ItemIndex);
        EXPECT_EQ(dropDown->GetText(), step.Text);
    }
}

TEST_F(GridDropDownTypingTest, HomeAndEndChooseTheFirstAndLastRowOnlyInTheListStyle)
{
    SetItems({"Alpha", "Bravo", "Charlie"});
    dropDown->SetItemIndex(1);
    Press(VK_END);
    EXPECT_EQ(dropDown->GetItemIndex(), 1) << "an editable text keeps End for the caret";

    dropDown->SetStyle(dsDropDownList);
    Press(VK_END);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
    Press(VK_HOME, {ssShift});
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    Press(VK_HOME);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "Alpha");
}

class GridDropDownNarrowingTest : public GridDropDownTypingTest {
protected:
    GridDropDownNarrowingTest()
    {
        SetItems({"Berlin", "Bern", "Bonn"});
        dropDown->SetLookupMethod(lmNarrowDown);
    }
};

TEST_F(GridDropDownNarrowingTest, TypingIntoThePopupNarrowsTheRowsAndCompletesFromTheFirst)
{
    Open();
    Type("ber");
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern"}));
    EXPECT_EQ(Grid().GetRow(), 1);
    EXPECT_EQ(dropDown->GetText(), "Berlin");
    EXPECT_EQ(dropDown->GetSelText(), "lin");

    // Backspace takes the completed tail away first, then the typed letters, and the rows the
    // removed letters hid come back.
    Press(VK_BACK);
    EXPECT_EQ(dropDown->GetText(), "Ber");
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern"}));
    Press(VK_BACK);
    Press(VK_BACK);
    EXPECT_EQ(dropDown->GetText(), "b");
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn"}));
    Type("er");
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern"}));

    // Nothing left: the header row stays and so does the text.
    Type("x");
    EXPECT_EQ(Rows(), Texts{});
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(dropDown->GetText(), "Berlin");

    Press(VK_BACK);
    Press(VK_BACK);
    ASSERT_EQ(Rows(), (Texts{"Berlin", "Bern"}));
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Bern");
}

TEST_F(GridDropDownNarrowingTest, RowsTheNarrowingHidWhileItemsWentChooseTheItemsTheyShow)
{
    Open();
    Type("bo");
    ASSERT_EQ(Rows(), (Texts{"Bonn"}));
    // Berlin goes while its row and Bern's are hidden; Bern is item 0 now, Bonn item 1.
    dropDown->GetItems().Delete(0);
    Press(VK_BACK);
    Press(VK_BACK);
    Press(VK_BACK);
    ASSERT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn"}));
    while (Grid().GetCells(0, Grid().GetRow()) != "Bern")
        Press(Grid().GetRow() < 2 ? VK_DOWN : VK_UP);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetText(), "Bern");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(GridDropDownNarrowingTest, WhileTheRowsAreNarrowedTheChoiceIsTheItemTheEditAndTheRowShow)
{
    // What an OnChange handler reads while the user narrows: an edit that names an item holds
    // that item, or none yet.
    std::vector<std::string> named;
    dropDown->SetItemIndex(1);
    Open();
    dropDown->OnChange = [&](TObject*) {
        const int index = dropDown->GetItemIndex();
        const std::string text = dropDown->GetText();
        if (index >= 0 && (text == "Berlin" || text == "Bern" || text == "Bonn"))
            named.push_back(text + " holds " + dropDown->GetItems().GetItem(index).Line(0));
    };
    Type("bo");
    ASSERT_EQ(Rows(), (Texts{"Bonn"}));
    EXPECT_EQ(dropDown->GetText(), "Bonn");
    EXPECT_EQ(dropDown->GetItemIndex(), 2) << "the row shows Bonn, item 2";
    for (const std::string& change : named)
        EXPECT_EQ(change.substr(0, change.find(' ')), change.substr(change.rfind(' ') + 1)) << change;
}

TEST_F(GridDropDownNarrowingTest, APopupReopenedAfterANarrowedCloseShowsEveryItemOnce)
{
    SetItems({"Berlin", "Bern", "Bonn", "Bremen", "Hamburg", "Hannover", "Mainz", "Minden"});
    dropDown->SetLookupMethod(lmNarrowDown);
    for (const unsigned closer : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(closer == VK_RETURN ? "closed by Enter" : "closed by Escape");
        dropDown->SetItemIndex(-1);
        Open();
        Type("br");
        ASSERT_EQ(Rows(), (Texts{"Bremen"}));
        Press(closer);
        ASSERT_FALSE(dropDown->GetDroppedDown());
        ui.Clock().Advance(1000);
        Open();
        Type("n");
        EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn", "Bremen", "Hannover", "Mainz", "Minden"}));
        Press(VK_BACK);
        Press(VK_BACK);
        EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn", "Bremen", "Hamburg", "Hannover", "Mainz", "Minden"}));
        Press(VK_ESCAPE);
        ui.Clock().Advance(1000);
    }
}

TEST_F(GridDropDownNarrowingTest, AnAcceptedCloseChoosesTheRowCurrentAfterTheNarrowingHidTheOneBefore)
{
    // Bravo's row is current; "e" hides it and the row before, and begins no item, so the edit
    // shows what was typed.
    SetItems({"Alpha", "Bravo", "Charlie", "Delta"});
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "a click elsewhere");
        dropDown->SetItemIndex(1);
        Open();
        Type("e");
        ASSERT_EQ(Rows(), (Texts{"Charlie", "Delta"}));
        ASSERT_EQ(dropDown->GetText(), "e");
        const std::string current = Grid().GetCells(0, Grid().GetRow());
        if (enter)
            Press(VK_RETURN);
        else
            ui.Simulator().Click(*other, {5, 5});
        ASSERT_FALSE(dropDown->GetDroppedDown());
        EXPECT_EQ(dropDown->GetText(), current);
        EXPECT_EQ(dropDown->GetItems().GetItem(dropDown->GetItemIndex()).Line(0), current);
        ui.Clock().Advance(1000);
    }
}

TEST_F(GridDropDownNarrowingTest, ANarrowingTakenBackElsewhereStartsOverWithTheNextLetter)
{
    // The rows of a narrowing come back at the next opening, or when the edit takes the focus:
    // a new search that begins with a letter of the old one narrows from every row.
    SetItems({"Berlin", "Bern", "Bonn", "Bremen", "Hannover"});
    for (const bool refocused : {false, true}) {
        SCOPED_TRACE(refocused ? "the edit took the focus again" : "opened again");
        Open();
        Type("br");
        ASSERT_EQ(Rows(), (Texts{"Bremen"}));
        Press(VK_ESCAPE);
        if (refocused) {
            other->SetFocus();
            dropDown->SetFocus();
        }
        ui.Clock().Advance(1000);
        Open();
        Type("b");
        EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn", "Bremen"}));
        Press(VK_ESCAPE);
        ui.Clock().Advance(1000);
    }
}

TEST_F(GridDropDownNarrowingTest, ARowOfAnItemThatWentWhileThePopupWasOpenLeavesTheChoiceAndItsText)
{
    SetItems({"Berlin", "Bern", "Bonn", "Hamburg"});
    dropDown->SetLookupMethod(lmNarrowDown);
    dropDown->SetItemIndex(3);
    Open();
    dropDown->GetItems().Delete(2);
    // "b" makes Berlin's row current and completes the edit with it: Berlin is chosen.
    Type("b");
    ASSERT_EQ(dropDown->GetItemIndex(), 0);
    Type("o");
    ASSERT_EQ(Rows(), (Texts{"Bonn"})) << "the row of the item that went is still shown";
    EXPECT_NE(dropDown->GetText(), "Bonn") << "Bonn is no item any more";
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "Berlin");
}

TEST_F(GridDropDownNarrowingTest, TheEditTakesTheFocusWithoutRaisingAfterTheItemsWentUnderANarrowedPopup)
{
    dropDown->GetItems().Clear();
    for (int i = 0; i < 40; ++i)
        AddItem({"Item " + std::to_string(i)});
    dropDown->SetItemIndex(5);
    Press(VK_F4);
    Type("2");
    dropDown->GetItems().Clear();
    Press(VK_ESCAPE);
    ui.Clock().Advance(1000);
    ClickDropButton();
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_NO_THROW(dropDown->SetFocus());
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
}

TEST_F(GridDropDownNarrowingTest, OpeningAfterTheApplicationClearedANarrowedChoicesItemsRaisesNothing)
{
    // The user narrows and chooses; the application refreshes its list; the user opens it again.
    const std::size_t errorBoxes = ui.ErrorBoxes().size();
    for (const bool refill : {false, true}) {
        SCOPED_TRACE(refill ? "cleared and refilled" : "cleared");
        dropDown->GetItems().Clear();
        for (int i = 0; i < 40; ++i)
            AddItem({"Item " + std::to_string(i), "x"});
        Open();
        Type("3");
        Press(VK_RETURN);
        ASSERT_FALSE(dropDown->GetDroppedDown());
        dropDown->GetItems().Clear();
        if (refill)
            AddItem({"Hamburg", "7"});
        ui.Clock().Advance(1000);
        Press(VK_F4);
        EXPECT_EQ(ui.ErrorBoxes().size(), errorBoxes) << (ui.ErrorBoxes().empty() ? "" : ui.ErrorBoxes().back());
        EXPECT_EQ(Rows(), refill ? Texts{"Hamburg"} : Texts{});
        Press(VK_ESCAPE);
        ui.Clock().Advance(1000);
    }
}

TEST_F(GridDropDownNarrowingTest, ATextFoundInsideARowIsNotCompletedOverTheTypedLetters)
{
    Open();
    Type("erl");
    EXPECT_EQ(Rows(), (Texts{"Berlin"}));
    EXPECT_EQ(dropDown->GetText(), "erl");
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetText(), "Berlin");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(GridDropDownNarrowingTest, TheFirstCharacterTypedIntoTheEditOpensTheNarrowedPopup)
{
    dropDown->SetAutoShowDropDown(true);
    Type("o");
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Rows(), (Texts{"Bonn"}));
    EXPECT_EQ(Grid().GetRow(), 1);
    Type("n");
    EXPECT_EQ(Rows(), (Texts{"Bonn"}));
    Press(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bonn");
}

TEST_F(GridDropDownNarrowingTest, TheListStyleNarrowsWithoutWritingTheText)
{
    dropDown->SetStyle(dsDropDownList);
    dropDown->SetItemIndex(2);
    Open();
    Type("ber");
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern"}));
    EXPECT_EQ(Grid().GetRow(), 1);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "Berlin");
}

TEST_F(GridDropDownNarrowingTest, TheListStylesBackspaceShortensTheSearchNotTheChosenItemsText)
{
    dropDown->SetStyle(dsDropDownList);
    Open();
    Type("bo");
    ASSERT_EQ(Rows(), (Texts{"Bonn"}));
    // The application chooses while the user searches; Backspace then widens the search.
    dropDown->SetItemIndex(1);
    Press(VK_BACK);
    EXPECT_EQ(Rows(), (Texts{"Berlin", "Bern", "Bonn"}));
    EXPECT_EQ(dropDown->GetText(), "Bern");
    ui.Simulator().Click(*other, {5, 5});
    ASSERT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetText(), dropDown->GetItems().GetItem(dropDown->GetItemIndex()).Line(0));
}

TEST_F(GridDropDownTypingTest, WithoutALookupMethodTypingMovesNothing)
{
    SetItems({"Alpha", "Bravo"});
    dropDown->SetLookupMethod(lmNone);
    for (const TDropDownStyle style : {dsDropDown, dsDropDownList}) {
        SCOPED_TRACE(style);
        dropDown->SetStyle(style);
        dropDown->SetItemIndex(0);
        Open();
        Type("b");
        EXPECT_EQ(Grid().GetRow(), 1);
        EXPECT_EQ(Rows(), (Texts{"Alpha", "Bravo"}));
        EXPECT_EQ(dropDown->GetText(), "Alpha");
        Press(VK_ESCAPE);
        ASSERT_FALSE(dropDown->GetDroppedDown());
    }
    dropDown->SetStyle(dsDropDownList);
    Type("b");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
}

TEST_F(GridDropDownTypingTest, TheApplicationsRowsAreLookedUpAndCountedFromZero)
{
    FillGrid({"Berlin", "Bern", "Bonn"});
    dropDown->SetStyle(dsDropDownList);
    Type("bo");
    EXPECT_EQ(dropDown->GetText(), "Bonn");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);

    Open();
    EXPECT_EQ(Grid().GetRow(), 3);
    Type("bern");
    EXPECT_EQ(Grid().GetRow(), 2);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Bern");
}

TEST_F(GridDropDownTypingTest, EnterInAnEditedCellEndsTheEditAndShowsTheLookupCell)
{
    FillGrid({"Alpha", "Bravo"});
    dropDown->SetGridEditable(true);
    dropDown->SetRowSelect(false);
    dropDown->SetItemIndex(1);

    // Another column: the editing ends and the popup stays.
    Open();
    Press(VK_RIGHT);
    Type("9");
    ui.Pump();
    ASSERT_TRUE(Grid().GetEditorMode());
    Press(VK_RETURN);
    EXPECT_FALSE(Grid().GetEditorMode());
    EXPECT_EQ(Grid().GetCells(1, 2), "9");
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetText(), "Bravo");

    // The lookup column: the edited text is chosen.
    Press(VK_LEFT);
    Type("Z");
    ui.Pump();
    Type("ulu");
    ASSERT_TRUE(Grid().GetEditorMode());
    Press(VK_RETURN);

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(Grid().GetCells(0, 2), "Zulu");
    EXPECT_EQ(dropDown->GetText(), "Zulu");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
}

}  // namespace
}  // namespace skelda::grid::testing
