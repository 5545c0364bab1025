/*
 * Drives the detail drop-down's popup list with simulated clicks, keys, typing and wheel notches
 * and a fake clock, all through DetailDropDownFixture. The constructor sets six captions and hooks
 * OnDropUp, so the log holds "up" or "up cancelled" after the fixture's "select" entries. Tests
 * can then check the order in which a pick and a close are reported. Open clicks the drop button
 * and empties the log, so later checks see only what follows the opening. ManyItems and ItemInView
 * build a scrolling list and test whether a row lies inside the selector's client area. Several
 * tests advance the clock between steps, because letter search groups keys into bursts and the
 * drop button waits before reopening.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TScreen.h"
#include "tests/dropdowns/detail/DetailDropDownFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace plat;
using ::testing::ElementsAre;

namespace skelda::dropdowns::testing {
namespace {

class DetailPopupTest : public DetailDropDownFixture {
protected:
    // Pairs of captions share a first letter (Apple/Apricot, Banana/Blueberry), so letter search
    // must pick between neighbours. The last caption begins with a two-byte UTF-8 letter, which
    // lets tests check that characters rather than bytes are compared.
    DetailPopupTest()
    {
        SetCaptions({"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "\xC3\x9C" "bung"});
        // Cancelled separates Escape or an outside click from a commit, and the two entries let
        // the tests assert which one closed the list.
        dropDown->OnDropUp = [this](TObject*, bool Cancelled) { log.Add(Cancelled ? "up cancelled" : "up"); };
    }

    void Open()
    {
        ClickDropButton();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        // Emptying the log here drops whatever the opening itself reported, so ElementsAre checks
        // start at the first action after the list appears.
        log.Clear();
    }
    // Many items, so that the list scrolls.
    void ManyItems(int Count)
    {
        // Clearing first keeps the six default captions out, so index i holds "Item i" and an
        // index like 45 means the same row in every test.
        dropDown->GetItems().Clear();
        for (int i = 0; i < Count; ++i)
            dropDown->GetItems().Add().SetCaption("Item " + std::to_string(i));
    }
    bool ItemInView(int Index) const
    {
        // GetItemRect is in panel coordinates. Adding the panel's top moves the row into the
        // selector's client area, and that top goes negative as the list scrolls. Example: at 22
        // px a row, item 45 has Top 990; with the panel at -900 it sits at 90, in view if 90 + 22
        // fits the client height.
        const TRect r = Panel().GetItemRect(Index);
        const int top = r.Top + Panel().GetTop();
        return top >= 0 && top + r.Height() <= Selector().GetClientHeight();
    }
};

TEST_F(DetailPopupTest, TheDropButtonOpensTheListUnderTheEditWithTheCurrentItemFocused)
{
    // A current item set before opening lets the test check that the selector takes over the
    // edit's index.
    dropDown->SetItemIndex(2);

    ClickDropButton();

    ASSERT_TRUE(dropDown->GetDroppedDown());
    // Opening moves keyboard focus from the edit into the list's selector.
    EXPECT_EQ(FocusManager::Focused(), &Selector());
    ASSERT_EQ(Selector().GetItems().Count(), 6);
    EXPECT_EQ(Selector().GetItems().GetItem(4).GetCaption(), "Cherry");
    EXPECT_EQ(Selector().GetItemIndex(), 2);
    EXPECT_EQ(Selector().GetColumns(), 1);
    // As wide as the edit inside the popup's border; items span the list.
    EXPECT_EQ(Popup().GetWidth(), dropDown->GetWidth() + 2);
    EXPECT_EQ(Panel().GetItemRect(0).Height(), 22);
    // Only a lower bound, so the exact margin for border and scroll bar is not pinned down.
    EXPECT_GT(Panel().GetItemRect(0).Width(), dropDown->GetWidth() - 30);
}

TEST_F(DetailPopupTest, TheKeyboardOpensTheList)
{
    const struct {
        unsigned Key;
        TShiftState Shift;
    } keys[] = {{VK_F4, {}}, {VK_DOWN, {ssAlt}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Key);
        Press(k.Key, k.Shift);
        EXPECT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(FocusManager::Focused(), &Selector());
        dropDown->HideDropDown(false);
        ASSERT_FALSE(dropDown->GetDroppedDown());
    }
}

TEST_F(DetailPopupTest, OpeningScrollsTheCurrentItemIntoView)
{
    // Sixty rows with item 45 current put the current row well below the first screenful, so it
    // can only be in view if the opening scrolled.
    ManyItems(60);
    dropDown->SetItemIndex(45);

    Open();

    // Checked first, because without a scroll bar every row would be in view and ItemInView(45)
    // would prove nothing.
    ASSERT_TRUE(Selector().VertScrollBar().IsScrollBarVisible());
    EXPECT_TRUE(ItemInView(45));
}

TEST_F(DetailPopupTest, ClickingAnItemPicksItAndClosesTheList)
{
    Open();

    ui.Simulator().Click(Panel(), ItemCentre(3));

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 3);
    EXPECT_EQ(dropDown->GetText(), "Blueberry");
    EXPECT_EQ(SelectedText(), "Blueberry");
    // The pick is reported before the close, and the close comes as "up", not "up cancelled".
    EXPECT_THAT(log.Entries(), ElementsAre("select Blueberry", "up"));
    // Focus goes back from the selector to the edit once the list closes.
    EXPECT_EQ(FocusManager::Focused(), dropDown);
}

TEST_F(DetailPopupTest, ArrowsMoveThroughTheOpenListAndEnterKeepsTheItem)
{
    dropDown->SetItemIndex(1);
    Open();

    // Two Downs from Apricot reach index 3; the edit text follows each move while the list stays
    // open.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(Selector().GetItemIndex(), 3);
    EXPECT_EQ(dropDown->GetText(), "Blueberry");
    Press(VK_UP);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    Press(VK_END);
    EXPECT_EQ(dropDown->GetItemIndex(), 5);
    Press(VK_HOME);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    // Up on the first row stays at 0, so the list does not wrap.
    Press(VK_UP);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    // Down leaves index 1 as the current row; Enter then keeps that row rather than the one
    // current at the opening.
    Press(VK_DOWN);
    EXPECT_TRUE(dropDown->GetDroppedDown());

    Press(VK_RETURN);

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Apricot");
    // Uses back() because the moves above logged "select" entries before the close.
    EXPECT_EQ(log.Entries().back(), "up");
}

TEST_F(DetailPopupTest, ArrowsOnTheClosedEditStepThroughTheItems)
{
    // The first Down on the closed edit lands on item 0 and reports it.
    Press(VK_DOWN);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_UP);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Apricot");
    // Each step on the closed edit, the step back included, reports a select, and the list never
    // opens.
    EXPECT_THAT(log.Entries(), ElementsAre("select Apple", "select Apricot", "select Banana", "select Apricot"));
    EXPECT_FALSE(dropDown->GetDroppedDown());
}

TEST_F(DetailPopupTest, ACancelledListPutsBackTheItemAndTheTextOfItsOpening)
{
    struct Case {
        const char* Name;
        int StartItem;
        const char* StartText;
        bool ByClickOutside;
    } const cases[] = {
        {"an item, Escape", 1, "Apricot", false},
        {"an item, a click outside", 1, "Apricot", true},
        {"none with typed text, Escape", -1, "xy", false},
        {"none with typed text, a click outside", -1, "xy", true},
        {"none and blank, Escape", -1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The drop button does not reopen the popup right after it lost the activation.
        ui.Clock().Advance(300);
        dropDown->SetFocus();
        // With a start item, SetText writes that caption by code. With none, the text is typed so
        // that it counts as user input, which can set the modified flag that is compared at the
        // end.
        dropDown->SetItemIndex(c.StartItem);
        // Emptying first keeps the previous case's text from being extended by the typing below.
        dropDown->SetText("");
        if (c.StartItem >= 0)
            dropDown->SetText(c.StartText);
        else
            Type(c.StartText);
        // Taken before opening so the check after the cancel compares against the state at the
        // opening, whatever that is for typed or written text.
        const bool modified = dropDown->GetIsModified();
        Open();
        // Two Downs move the index off the start, and the ASSERT makes sure the cancel has
        // something to put back.
        Press(VK_DOWN);
        Press(VK_DOWN);
        ASSERT_NE(dropDown->GetItemIndex(), c.StartItem);

        if (c.ByClickOutside)
            ui.Simulator().Click(*other, {5, 5});
        else
            Press(VK_ESCAPE);

        EXPECT_FALSE(dropDown->GetDroppedDown());
        EXPECT_EQ(dropDown->GetItemIndex(), c.StartItem);
        EXPECT_EQ(dropDown->GetText(), c.StartText);
        EXPECT_EQ(dropDown->GetIsModified(), modified);
        // Escape and an outside click both report the close as cancelled.
        EXPECT_EQ(log.Entries().back(), "up cancelled");
    }
}

TEST_F(DetailPopupTest, LettersInTheOpenListSearchItInBurstsOfHalfASecond)
{
    Open();

    // Case is ignored: "b" finds Banana, the first caption starting with B.
    Type("b");
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    ui.Clock().Advance(200);
    // Shift types nothing and adds nothing to the search.
    Press(VK_SHIFT);
    // The L extends the burst to "bl", which first matches Blueberry, the row after Banana.
    Type("L");
    EXPECT_EQ(dropDown->GetItemIndex(), 3);
    EXPECT_EQ(dropDown->GetText(), "Blueberry");
    EXPECT_TRUE(dropDown->GetDroppedDown());

    ui.Clock().Advance(400);
    Type("c");
    EXPECT_EQ(dropDown->GetItemIndex(), 4);
    EXPECT_EQ(dropDown->GetText(), "Cherry");
    EXPECT_TRUE(dropDown->GetDroppedDown());
    // A letter no key of the layout types searches upper-cased too.
    ui.Clock().Advance(600);
    Type("\xC3\xBC");
    EXPECT_EQ(dropDown->GetItemIndex(), 5);
    // Each hit of the search reports a select while the list stays open.
    EXPECT_THAT(log.Entries(),
                ElementsAre("select Banana", "select Blueberry", "select Cherry", "select \xC3\x9C" "bung"));
}

TEST_F(DetailPopupTest, WhileTheListIsOpenBackspaceAndDeleteLeaveTheShownCaption)
{
    dropDown->SetItemIndex(1);
    Open();

    // Backspace and Delete would edit the closed edit's text. With the list open they change
    // neither the caption nor the index, so Enter keeps Apricot.
    Press(VK_BACK);
    Press(VK_DELETE);
    EXPECT_EQ(dropDown->GetText(), "Apricot");
    Press(VK_RETURN);

    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Apricot");
}

TEST_F(DetailPopupTest, ALetterFoundFarDownTheListScrollsItIntoView)
{
    ManyItems(60);
    // Zulu becomes index 60, after Item 0 to Item 59, and is the only caption starting with z.
    dropDown->GetItems().Add().SetCaption("Zulu");
    Open();

    Type("z");

    EXPECT_EQ(dropDown->GetItemIndex(), 60);
    EXPECT_TRUE(ItemInView(60));
}

TEST_F(DetailPopupTest, WithTheEditorOffLettersAndKeysPickFromTheClosedList)
{
    dropDown->SetEditorEnabled(false);

    Type("c");
    EXPECT_EQ(dropDown->GetItemIndex(), 4);
    ui.Clock().Advance(600);
    // Sent 600 ms after the "c", so "ap" is a new burst and lands on Apple, the first caption
    // beginning with those letters.
    Type("ap");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "Apple");
    EXPECT_FALSE(dropDown->GetDroppedDown());

    // Without the editor, Home and End pick the ends of the list, and in the open list Left and
    // Right step through it.
    Press(VK_END);
    EXPECT_EQ(dropDown->GetItemIndex(), 5);
    Press(VK_HOME);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    // Open starts at item 0; Right twice reaches 2, and Left goes back to 1.
    Open();
    Press(VK_RIGHT);
    Press(VK_RIGHT);
    Press(VK_LEFT);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DetailPopupTest, PageKeysMoveByTheItemsThatShow)
{
    ManyItems(20);
    dropDown->SetItemIndex(0);
    Open();
    // Read after opening because the page size comes from the shown popup. A page of one row would
    // make Next act like Down, hence the ASSERT.
    const int page = Selector().GetVisibleItemCount();
    ASSERT_GT(page, 1);

    Press(VK_NEXT);
    EXPECT_EQ(dropDown->GetItemIndex(), page);
    EXPECT_TRUE(ItemInView(page));
    Press(VK_PRIOR);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    // Twenty Next presses overshoot and stop at the last row, 19, which is scrolled into view.
    for (int i = 0; i < 20; ++i)
        Press(VK_NEXT);
    EXPECT_EQ(dropDown->GetItemIndex(), 19);
    EXPECT_TRUE(ItemInView(19));
    EXPECT_TRUE(dropDown->GetDroppedDown());

    // The closed edit pages through the same list.
    Press(VK_RETURN);
    ASSERT_FALSE(dropDown->GetDroppedDown());
    Press(VK_PRIOR);
    EXPECT_EQ(dropDown->GetItemIndex(), 19 - page);
}

TEST_F(DetailPopupTest, PageKeysOnAnEmptyListDoNothing)
{
    dropDown->GetItems().Clear();
    Open();
    // With no items, zero rows show, so the page keys must leave the index at -1 and the list
    // open.
    ASSERT_EQ(Selector().GetVisibleItemCount(), 0);

    Press(VK_NEXT);
    Press(VK_PRIOR);

    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(DetailPopupTest, TheItemHeightStaysAtOnePixelOrMore)
{
    // Zero and negative heights both come back as 1, so the panel can still lay out rows and at
    // least one fits.
    for (int height : {0, -5}) {
        dropDown->SetItemHeight(height);
        EXPECT_EQ(dropDown->GetItemHeight(), 1);
    }
    Open();
    EXPECT_EQ(Panel().GetItemRect(0).Height(), 1);
    EXPECT_GT(Selector().GetVisibleItemCount(), 0);
}

TEST_F(DetailPopupTest, TheWheelStepsThroughTheItemsOpenAndClosed)
{
    dropDown->SetItemIndex(0);
    // A delta of -120, one notch down, steps the closed edit from item 0 to item 1.
    ui.Simulator().Wheel(*dropDown, {10, 10}, -120);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);

    ManyItems(60);
    dropDown->SetItemIndex(1);
    Open();
    // Over the open list the wheel moves the selection itself, not only the view: -120 gives 2,
    // +120 gives 1, and the edit's index follows while the list stays open.
    ui.Simulator().Wheel(Panel(), ItemCentre(1), -120);
    EXPECT_EQ(Selector().GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    ui.Simulator().Wheel(Panel(), ItemCentre(1), 120);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

}  // namespace
}  // namespace skelda::dropdowns::testing
