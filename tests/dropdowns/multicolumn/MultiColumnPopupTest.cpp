/*
 * Drives the open list with the mouse and keyboard through the fixture's simulator, and checks
 * what the drop-down chooses, shows and logs. The constructor fills five items and logs each close
 * as "up" or "up cancelled", next to the "select" entries, so tests can assert the order of
 * closing and choosing. Grid row numbers are one above item indexes because of the header row: row
 * 3 is item 2.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "tests/dropdowns/multicolumn/MultiColumnFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::dropdowns::multicolumn::testing {
namespace {

class MultiColumnPopupTest : public MultiColumnFixture {
protected:
    MultiColumnPopupTest()
    {
        SetItems({"Alpha", "Bravo", "Banana", "Charlie", "Delta"});
        dropDown->OnDropUp = [this](TObject*, bool Cancelled) { log.Add(Cancelled ? "up cancelled" : "up"); };
    }

    // Replaces the items with Count lines named "Item n".
    void ManyItems(int Count)
    {
        dropDown->GetItems().Clear();
        for (int i = 0; i < Count; ++i)
            AddItem({"Item " + std::to_string(i)});
        dropDown->EndUpdate();
    }
};

TEST_F(MultiColumnPopupTest, TheMouseAndTheKeyboardOpenTheList)
{
    dropDown->SetItemIndex(2);
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(FocusManager::Focused(), &Grid());
    EXPECT_EQ(Grid().GetRowCount(), 6);
    EXPECT_EQ(Grid().GetFixedRows(), 1);
    EXPECT_EQ(Grid().GetColCount(), 2);
    // Item 2 sits on row 3 under the header, so the grid holds six rows for five items.
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // Alt+Up in the list closes it through the drop-down, keeping the item.
    Press(VK_UP, {ssAlt});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);

    const struct {
        unsigned Key;
        TShiftState Shift;
    } keys[] = {{VK_F4, {}}, {VK_DOWN, {ssAlt}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Key);
        dropDown->SetFocus();
        Press(k.Key, k.Shift);
        EXPECT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(FocusManager::Focused(), &Grid());
        // Closing between keys lets each key open the list again from the edit.
        dropDown->HideDropDown(false);
        ASSERT_FALSE(dropDown->GetDroppedDown());
    }
}

TEST_F(MultiColumnPopupTest, OpeningWithoutAnItemHighlightsTheFirstRowAndChoosesNothing)
{
    Open();
    // The first row is only highlighted: the index stays -1 and the text empty.
    EXPECT_EQ(Grid().GetRow(), 1);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_EQ(dropDown->GetText(), "");
}

TEST_F(MultiColumnPopupTest, ALeftClickOnAnItemRowChoosesIt)
{
    Open();

    // The header and the right button choose nothing.
    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    // A click on the header cell and a right click on an item row leave the list open and log
    // nothing.
    ui.Simulator().Click(Grid(), CellCentre(1, 4), mbRight);
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_THAT(log.Entries(), IsEmpty());

    ui.Simulator().Click(Grid(), CellCentre(1, 3));

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // "up" comes before the select entry, and focus returns to the drop-down.
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Banana"));
    EXPECT_EQ(FocusManager::Focused(), dropDown);
}

TEST_F(MultiColumnPopupTest, ArrowsShowTheRowAtOnceAndEnterChoosesIt)
{
    dropDown->SetItemIndex(0);
    Open();

    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Grid().GetRow(), 3);
    // While the list is open, each arrow key already moves the index and the text.
    EXPECT_EQ(dropDown->GetText(), "Banana");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);

    Press(VK_RETURN);

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Banana"));
}

TEST_F(MultiColumnPopupTest, EscapeBringsBackTheItemAndTextOfTheOpening)
{
    const struct {
        const char* Name;
        int ItemIndex;
        std::string Text;
    } cases[] = {
        {"an item", 1, "Bravo"},
        {"no item", -1, ""},
        {"a typed text naming no item", -1, "xyz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        dropDown->SetFocus();
        dropDown->SetItemIndex(c.ItemIndex);
        // Text is typed only in the case with no item, giving text that names no item.
        if (!c.Text.empty() && c.ItemIndex < 0)
            Type(c.Text);
        Open();
        Press(VK_DOWN);
        Press(VK_DOWN);
        // Confirms the arrows did change the text, so the restore below means something.
        ASSERT_NE(dropDown->GetText(), c.Text);

        Press(VK_ESCAPE);

        EXPECT_FALSE(dropDown->GetDroppedDown());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        // Escape logs only "up cancelled", with no select.
        EXPECT_THAT(log.Entries(), ElementsAre("up cancelled"));
    }
}

TEST_F(MultiColumnPopupTest, AnOutsideClickTakesNoRowTheWheelOnlyHighlighted)
{
    dropDown->SetItemIndex(1);
    Open();

    ui.Simulator().Wheel(Grid(), CellCentre(0, 2), -120);
    ui.Simulator().Wheel(Grid(), CellCentre(0, 2), -120);
    EXPECT_EQ(Grid().GetRow(), 4);
    // Unlike the arrows, the wheel moves the row (2 to 4) but not the text.
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    // Nor does a right click make it chosen.
    ui.Simulator().Click(Grid(), CellCentre(0, 4), mbRight);

    ui.Simulator().Click(*other, {5, 5});

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    // The outside click closes with a plain "up" and no select, keeping item 1.
    EXPECT_THAT(log.Entries(), ElementsAre("up"));
}

TEST_F(MultiColumnPopupTest, ARowConfirmedAtAnEarlierOpeningIsNotTakenAgain)
{
    Open();
    Press(VK_DOWN);
    Press(VK_RETURN);
    ASSERT_EQ(dropDown->GetItemIndex(), 1);
    // Clearing the chosen index, so that an outside click at the next opening could only bring
    // item 1 back from the earlier Enter.
    dropDown->SetItemIndex(-1);
    dropDown->SetFocus();

    Open();
    ui.Simulator().Click(*other, {5, 5});

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_EQ(dropDown->GetText(), "");
}

TEST_F(MultiColumnPopupTest, CharactersTypedIntoTheListSearchTheLookupLines)
{
    Open();

    Type("b");
    // Matching ignores case by default: "b" finds Bravo, then "ba" finds Banana.
    EXPECT_EQ(Grid().GetRow(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    Type("a");
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // Neither "bax" nor "x" alone begins a line: nothing moves.
    Type("x");
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // The search starts afresh.
    Type("d");
    EXPECT_EQ(Grid().GetRow(), 5);
    EXPECT_EQ(dropDown->GetText(), "Delta");
    EXPECT_TRUE(dropDown->GetDroppedDown());

    // Case-sensitive, a lower-case letter finds no capital.
    dropDown->SetCaseSensitive(true);
    // With case sensitivity on, "dc" and "c" find nothing and the row stays; "C" then finds
    // Charlie on row 4.
    Type("c");
    EXPECT_EQ(Grid().GetRow(), 5);
    Type("C");
    EXPECT_EQ(Grid().GetRow(), 4);

    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 3);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
}

TEST_F(MultiColumnPopupTest, BackspaceInTheListTakesTheFoundTailThenTheSearchLetters)
{
    Open();
    Type("ba");
    ASSERT_EQ(dropDown->GetText(), "Banana");
    // The found item's remaining letters are left selected after the typed prefix.
    EXPECT_EQ(SelectedText(), "nana");

    Press(VK_BACK);
    EXPECT_EQ(dropDown->GetText(), "Ba");
    EXPECT_EQ(dropDown->GetSelStart(), 2);
    Press(VK_BACK);
    // The second Backspace drops a search letter and leaves it as typed, lower-case "b".
    EXPECT_EQ(dropDown->GetText(), "b");
    EXPECT_EQ(dropDown->GetSelStart(), 1);

    // The search goes on from the letters left.
    Type("r");
    EXPECT_EQ(Grid().GetRow(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    EXPECT_EQ(SelectedText(), "avo");
}

TEST_F(MultiColumnPopupTest, TheSearchScrollsTheFoundRowIntoView)
{
    ManyItems(60);
    Open();
    Type("item 5");
    // "item 5" matches "Item 5" on row 6, and the added "9" reaches "Item 59" on the last row. A
    // non-empty cell rectangle is taken as the row being in view.
    EXPECT_EQ(Grid().GetRow(), 6);
    Type("9");
    EXPECT_EQ(Grid().GetRow(), 60);
    EXPECT_FALSE(Grid().CellRect(0, 60).IsEmpty());
}

TEST_F(MultiColumnPopupTest, TabInTheListDoesNothing)
{
    Open();
    Press(VK_TAB);
    // Tab neither closes the list, moves focus, nor moves the row.
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(FocusManager::Focused(), &Grid());
    EXPECT_EQ(Grid().GetRow(), 1);
}

TEST_F(MultiColumnPopupTest, OpeningShowsTheChosenRow)
{
    ManyItems(60);
    dropDown->SetItemIndex(45);

    Open();

    EXPECT_EQ(Grid().GetRow(), 46);
    // Index 45 opens on row 46, scrolled so that its cell is in view.
    EXPECT_FALSE(Grid().CellRect(0, 46).IsEmpty());
    EXPECT_EQ(dropDown->GetText(), "Item 45");
}

TEST_F(MultiColumnPopupTest, AnItemIndexPastShrunkItemsOpensWithNoItemChosen)
{
    dropDown->SetItemIndex(4);
    dropDown->GetItems().Delete(4);
    dropDown->GetItems().Delete(3);

    Open();
    // The two deletions remove the chosen item and leave a header and three rows; the list opens
    // on row 1 with no item chosen.
    EXPECT_EQ(Grid().GetRowCount(), 4);
    EXPECT_EQ(Grid().GetRow(), 1);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);

    Press(VK_ESCAPE);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    // Escape restores the opening's state: no item, but the text "Delta" from before the
    // deletions.
    EXPECT_EQ(dropDown->GetText(), "Delta");
}

TEST_F(MultiColumnPopupTest, WithoutItemsTheListIsOneEmptyRowThatChoosesNothing)
{
    dropDown->GetItems().Clear();
    Open();
    EXPECT_EQ(Grid().GetRowCount(), 1);
    // With no items, the single row is not a fixed header.
    EXPECT_EQ(Grid().GetFixedRows(), 0);

    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    Press(VK_RETURN);

    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_EQ(dropDown->GetText(), "");
    // The click and the Enter choose nothing; the log holds one "up" and no select.
    EXPECT_THAT(log.Entries(), ElementsAre("up"));
}

TEST_F(MultiColumnPopupTest, ItemsChangedWhileClosedShowAtTheNextOpening)
{
    Open();
    Press(VK_ESCAPE);
    AddItem({"Echo"});

    Open();
    // The item added while the list was closed appears: a header plus six rows.
    EXPECT_EQ(Grid().GetRowCount(), 7);
    // Typing completes from the added item too, with no EndUpdate.
    Press(VK_ESCAPE);
    // Typing in the edit completes from the added item too.
    Type("e");
    EXPECT_EQ(dropDown->GetText(), "Echo");
}

}  // namespace
}  // namespace skelda::dropdowns::multicolumn::testing
