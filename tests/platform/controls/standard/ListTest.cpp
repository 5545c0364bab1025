// List boxes and combo boxes: items kept with and without a window, choices by code and by the
// user, and the events each gives.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/core/Exception.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Copies the lines into a vector, in order, through GetStrings from 0 to Count()-1, so gmock
// matchers can compare them; an empty TStrings gives an empty vector.
std::vector<std::string> Lines(const TStrings& Items)
{
    std::vector<std::string> lines;
    for (int i = 0; i < Items.Count(); ++i)
        lines.push_back(Items.GetStrings(i));
    return lines;
}

// Each control added here has its events wired to log entries named after the event, so tests
// compare the order of events by those names.
class ListTest : public StandardFixture {
protected:
    TListBox* AddList()
    {
        // The list sits at 10,10 and is 150 by 120; only OnClick and OnDblClick are logged.
        auto* list = AddControl<TListBox>(*form, Bounds(10, 10, 150, 120));
        list->OnClick = log.Notify("click");
        list->OnDblClick = log.Notify("dblclick");
        return list;
    }
    // The style is set before the events are wired; OnSelect is left unset so a test can attach it
    // later and see how the events change.
    TComboBox* AddCombo(TComboBoxStyle Style)
    {
        auto* combo = AddControl<TComboBox>(*form, Bounds(10, 150, 150, 21));
        combo->SetStyle(Style);
        combo->OnClick = log.Notify("click");
        combo->OnChange = log.Notify("change");
        combo->OnDropDown = log.Notify("dropdown");
        combo->OnCloseUp = log.Notify("closeup");
        return combo;
    }
    // Middle of line Index of a list whose lines are RowHeight high.
    static TPoint LinePoint(int Index, int RowHeight) { return {20, Index * RowHeight + RowHeight / 2}; }
};

// The same item handling before and after the window exists.
TEST_F(ListTest, ItemsSortingAndTheChoiceSurviveTheWindow)
{
    // The whole body runs twice, once with the window made before any item exists and once with it
    // made later, and ends by freeing the list so each pass starts from a fresh one.
    for (const bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst ? "window first" : "window later");
        TListBox* list = AddList();
        if (windowFirst)
            list->HandleNeeded();
        TStrings& items = list->Items();
        items.Add("pear");
        items.Add("apple");
        items.Add("Cherry");
        list->SetItemIndex(1);
        EXPECT_EQ(list->GetItemIndex(), 1);

        // The expected order puts "Cherry" between "apple" and "pear", so sorting ignores case,
        // and "apple" stays the choice at its new place.
        list->SetSorted(true);
        EXPECT_THAT(Lines(items), ElementsAre("apple", "Cherry", "pear"));
        // Once sorted, Add puts the new line in its sorted place rather than at the end.
        items.Add("banana");
        EXPECT_THAT(Lines(items), ElementsAre("apple", "banana", "Cherry", "pear"));

        list->SetItemIndex(2);
        items.Delete(0);
        EXPECT_EQ(list->GetItemIndex(), 1) << "the choice follows its line";
        EXPECT_EQ(items.GetStrings(list->GetItemIndex()), "Cherry");
        items.SetStrings(1, "cherry");
        // In the first pass the window is made only here, after the choice and the rename; in the
        // second this call finds the window already there.
        list->HandleNeeded();
        EXPECT_EQ(list->GetItemIndex(), 1);
        // Lines are now banana, cherry and pear; deleting cherry, the chosen line, leaves no
        // choice.
        items.Delete(1);
        EXPECT_EQ(list->GetItemIndex(), -1) << "the choice goes with its line";

        list->SetItemIndex(7);
        EXPECT_EQ(list->GetItemIndex(), -1);
        EXPECT_THROW(items.GetStrings(3), EStringListError);
        EXPECT_TRUE(log.Entries().empty()) << "code changes run no events";
        // Freed here so the next pass starts with a new list.
        delete list;
    }
}

TEST_F(ListTest, TheUserChoosingALineClicksOnceAndDoubleClicks)
{
    TListBox* list = AddList();
    for (const char* item : {"one", "two", "three", "four"})
        list->Items().Add(item);
    // Owner-drawn with a fixed height of 20, line i spans y from 20*i to 20*i+20, so LinePoint(1,
    // 20) lands at y=30.
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(20);
    form->Show();
    // Focus is needed for the later key press to reach the list.
    list->SetFocus();

    ui.Simulator().Click(*list, LinePoint(1, 20));
    EXPECT_EQ(list->GetItemIndex(), 1);
    EXPECT_THAT(log.Entries(), ElementsAre("click"));

    // The same line again is still a click; a double click adds its own event.
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*list, LinePoint(1, 20));
    EXPECT_EQ(Count("click"), 2);
    // Each clock advance keeps the presses apart in time, so separate clicks are not joined into a
    // double click.
    ui.Clock().Advance(1000);
    ui.Simulator().DoubleClick(*list, LinePoint(2, 20));
    EXPECT_EQ(list->GetItemIndex(), 2);
    EXPECT_EQ(Count("dblclick"), 1);

    log.Clear();
    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_EQ(list->GetItemIndex(), 3);
    EXPECT_THAT(log.Entries(), ElementsAre("click"));

    // Below the last line: nothing chosen, no click.
    log.Clear();
    ui.Clock().Advance(1000);
    // Four lines of 20 end at y=80; y=110 is still inside the 120-high list but below every line.
    ui.Simulator().Click(*list, {20, 110});
    EXPECT_TRUE(log.Entries().empty());
    // With the second argument true a point past the lines gives -1; with it false it gives
    // Count(), here 4, one past the last line.
    EXPECT_EQ(list->ItemAtPos({20, 110}, true), -1);
    EXPECT_EQ(list->ItemAtPos({20, 110}, false), 4);
    EXPECT_EQ(list->ItemAtPos(LinePoint(2, 20), true), 2);
}

// Every line is as high as the others, so the view measures one; a new height must reach it.
TEST_F(ListTest, ANewItemHeightReachesTheShownList)
{
    TListBox* list = AddList();
    list->SetStyle(lbOwnerDrawFixed);
    // The height is set before the items exist and before the window is shown.
    list->SetItemHeight(20);
    for (const char* item : {"one", "two", "three"})
        list->Items().Add(item);
    form->Show();
    EXPECT_EQ(list->ItemAtPos(LinePoint(2, 20), true), 2);
    list->SetItemHeight(30);
    EXPECT_EQ(list->ItemAtPos(LinePoint(1, 30), true), 1);
    EXPECT_EQ(list->ItemAtPos(LinePoint(2, 30), true), 2);
}

TEST_F(ListTest, MultiSelectKeepsSeveralLines)
{
    TListBox* list = AddList();
    for (const char* item : {"a", "b", "c", "d"})
        list->Items().Add(item);
    list->SetMultiSelect(true);
    // Several lines are chosen before the window exists, and the count must survive Show.
    list->SetSelected(0, true);
    list->SetSelected(2, true);
    EXPECT_EQ(list->SelCount(), 2);
    form->Show();
    EXPECT_TRUE(list->GetSelected(2));
    EXPECT_EQ(list->SelCount(), 2);

    list->SetSelected(0, false);
    EXPECT_EQ(list->SelCount(), 1);
    // Four lines, so index 4 is out of range and throws EListError.
    EXPECT_THROW(list->GetSelected(4), EListError);
}

TEST_F(ListTest, OwnerDrawnLinesAreDrawnByOnDrawItem)
{
    TListBox* list = AddList();
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(18);
    for (const char* item : {"red", "green", "blue"})
        list->Items().Add(item);
    list->SetItemIndex(1);
    std::vector<int> drawn;
    // Records every index drawn and fills the line's rectangle with its own colour, or yellow when
    // it is selected.
    list->OnDrawItem = [&](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
        drawn.push_back(index);
        const TColor colors[] = {clRed, clLime, clBlue};
        list->Canvas().Brush().SetColor(state.Contains(odSelected) ? clYellow : colors[index]);
        list->Canvas().FillRect(rect);
    };
    form->Show();
    const QImage picture = Screenshot(*list, "listbox_ownerdraw.png");
    // A superset, since a line may be drawn more than once while the window appears.
    EXPECT_THAT(drawn, ::testing::IsSupersetOf({0, 1, 2}));
    // The offset turns client coordinates into coordinates of the screenshot.
    const TPoint origin = list->WidgetClientOffset();
    EXPECT_EQ(PixelAt(picture, origin.X + 60, origin.Y + 9), clRed);
    EXPECT_EQ(PixelAt(picture, origin.X + 60, origin.Y + 27), clYellow);
    EXPECT_EQ(PixelAt(picture, origin.X + 60, origin.Y + 45), clBlue);
}

// Lines added at the end reach the view together; lines inserted or deleted in between must
// still land where the items have them, and a painting shows every line.
TEST_F(ListTest, AShownListPaintsTheLinesWhereTheItemsHaveThem)
{
    TListBox* list = AddList();
    list->SetStyle(lbOwnerDrawFixed);
    list->SetItemHeight(18);
    const std::map<std::string, TColor> colors = {
        {"red", clRed}, {"lime", clLime}, {"blue", clBlue}, {"yellow", clYellow}, {"aqua", clAqua}};
    // The colour is looked up by the line's text, so the painting shows which text each row holds;
    // at() throws for text missing from the map.
    list->OnDrawItem = [&](TWinControl*, int index, TRect rect, TOwnerDrawState) {
        list->Canvas().Brush().SetColor(colors.at(list->Items().GetStrings(index)));
        list->Canvas().FillRect(rect);
    };
    form->Show();
    // Samples the middle of each 18-high row, one colour per item, in item order.
    auto painted = [&] {
        const QImage picture = Screenshot(*list);
        const TPoint origin = list->WidgetClientOffset();
        std::vector<TColor> lines;
        for (int i = 0; i < list->Items().Count(); ++i)
            lines.push_back(PixelAt(picture, origin.X + 60, origin.Y + i * 18 + 9));
        return lines;
    };

    TStrings& items = list->Items();
    items.Add("red");
    items.Add("blue");
    // Insert puts "lime" between red and blue; "yellow" then goes at the end, giving red, lime,
    // blue, yellow.
    items.Insert(1, "lime");
    items.Add("yellow");
    EXPECT_THAT(painted(), ElementsAre(clRed, clLime, clBlue, clYellow));
    items.Add("aqua");
    items.Delete(0);
    items.SetStrings(0, "red");
    EXPECT_THAT(painted(), ElementsAre(clRed, clBlue, clYellow, clAqua));
    // "lime" becomes the fifth line, index 4, and must be choosable at once.
    items.Add("lime");
    list->SetItemIndex(4);
    EXPECT_EQ(list->GetItemIndex(), 4) << "a line just added can be chosen";
}

TEST_F(ListTest, ComboChoicesByCodeRunNothingAndKeepTheTextInStep)
{
    // Runs the checks for a combo with an edit field (csDropDown) and one without
    // (csDropDownList).
    for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        TComboBox* combo = AddCombo(style);
        TStrings& items = combo->Items();
        items.Add("20 m");
        items.Add("40 m");
        EXPECT_EQ(combo->GetItemIndex(), -1) << "adding lines chooses none";
        // Choosing a line by code sets the text to that line, both before and after the window is
        // shown.
        combo->SetItemIndex(1);
        EXPECT_EQ(combo->GetText(), "40 m");
        form->Show();
        EXPECT_EQ(combo->GetItemIndex(), 1);
        EXPECT_EQ(combo->GetText(), "40 m");

        // Inserting above the chosen "40 m" moves the choice from 1 to 2; deleting that line
        // clears both choice and text.
        items.Insert(0, "10 m");
        EXPECT_EQ(combo->GetItemIndex(), 2);
        items.Delete(2);
        EXPECT_EQ(combo->GetItemIndex(), -1);
        EXPECT_EQ(combo->GetText(), "");

        combo->SetText("20 m");
        if (style == csDropDownList) {
            EXPECT_EQ(combo->GetItemIndex(), 1) << "a list without an edit field chooses the line";
            // "80 m" matches no line, and the earlier choice stays.
            combo->SetText("80 m");
            EXPECT_EQ(combo->GetItemIndex(), 1);
        } else {
            EXPECT_EQ(combo->GetText(), "20 m");
        }
        // Nothing in this pass, by code, may have logged any event.
        EXPECT_TRUE(log.Entries().empty());
        // Hidden and freed so the second style starts from a new combo on a hidden form.
        form->Hide();
        delete combo;
    }
}

TEST_F(ListTest, ComboEventsOfTheUser)
{
    TComboBox* combo = AddCombo(csDropDown);
    for (const char* item : {"a", "b", "c"})
        combo->Items().Add(item);
    // Starts on "a" before the window is shown.
    combo->SetItemIndex(0);
    form->Show();
    combo->SetFocus();

    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_EQ(combo->GetItemIndex(), 1);
    // A user's choice by the arrow key logs click, then change.
    EXPECT_THAT(log.Entries(), ElementsAre("click", "change"));

    log.Clear();
    // With OnSelect attached, the next arrow key, which moves to "c", logs select in place of
    // change.
    combo->OnSelect = log.Notify("select");
    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_THAT(log.Entries(), ElementsAre("click", "select"));

    log.Clear();
    ui.Simulator().TypeText("x");
    // Typing goes into the edit field after "c", and logs only change.
    EXPECT_EQ(combo->GetText(), "cx");
    EXPECT_THAT(log.Entries(), ElementsAre("change"));

    log.Clear();
    // Each call repeating the state already set adds no event, so two opens and two closes log one
    // dropdown and one closeup.
    combo->SetDroppedDown(true);
    EXPECT_TRUE(combo->GetDroppedDown());
    combo->SetDroppedDown(true);
    combo->SetDroppedDown(false);
    combo->SetDroppedDown(false);
    EXPECT_THAT(log.Entries(), ElementsAre("dropdown", "closeup"));

    combo->SetDropDownCount(3);
    EXPECT_EQ(combo->GetDropDownCount(), 3);
}

TEST_F(ListTest, OnDropDownMayFillTheListBeforeItShows)
{
    TComboBox* combo = AddCombo(csDropDownList);
    // Replaces the logging handler from AddCombo; the list starts empty and is filled only while
    // dropping down.
    combo->OnDropDown = [&](TObject*) { combo->Items().Add("filled"); };
    form->Show();
    combo->SetDroppedDown(true);
    // The item added by the handler is there while the list is down.
    EXPECT_EQ(combo->Items().Count(), 1);
    combo->SetDroppedDown(false);
}

}  // namespace
