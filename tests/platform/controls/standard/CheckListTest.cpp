// The check list box: marks kept per line by code and toggled by the user on the box or with
// the space key, boxes painted in front of the lines, and a list of 100,000 lines.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TCheckListBox.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// This is the height of every line in pixels; AddList sets it as the item height and At uses it to
// find a line's place.
constexpr int kLinePx = 20;
// Inside the box in front of a line, and well inside the line's text.
constexpr int kBoxX = 6;
constexpr int kTextX = 80;

class CheckListTest : public StandardFixture {
protected:
    // Adds a 150 x 120 owner-drawn list with fixed lines of kLinePx. OnClick logs "click".
    // OnClickCheck logs "clickcheck" followed by the item index current at the moment of the
    // toggle.
    TCheckListBox* AddList(std::initializer_list<const char*> Lines)
    {
        auto* list = AddControl<TCheckListBox>(*form, Bounds(10, 10, 150, 120));
        list->SetStyle(lbOwnerDrawFixed);
        list->SetItemHeight(kLinePx);
        for (const char* line : Lines)
            list->Items().Add(line);
        list->OnClick = log.Notify("click");
        // The handler captures list so it can read the item index and show whether the line was
        // already chosen when the toggle event ran.
        list->OnClickCheck = [this, list](TObject*) {
            log.Add("clickcheck");
            log.Add("current " + std::to_string(list->GetItemIndex()));
        };
        return list;
    }
    static std::vector<bool> Marks(TCheckListBox& List)
    {
        std::vector<bool> marks;
        for (int i = 0; i < List.Items().Count(); ++i)
            marks.push_back(List.GetChecked(i));
        return marks;
    }
    static std::vector<std::string> Lines(const TStrings& Items)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < Items.Count(); ++i)
            lines.push_back(Items.GetStrings(i));
        return lines;
    }
    static TPoint At(int X, int Line) { return {X, Line * kLinePx + kLinePx / 2}; }
};

// Marks follow their lines through insert, delete, rename and sort, whether or not the window
// exists yet. Marks set by code run no events.
TEST_F(CheckListTest, MarksStayWithTheirLinesAndCodeRunsNothing)
{
    for (const bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst ? "window first" : "window later");
        TCheckListBox* list = AddList({"b", "c", "d", "e"});
        if (windowFirst)
            form->Show();
        TStrings& items = list->Items();
        list->SetChecked(1, true);
        list->SetChecked(3, true);
        // Inserting "z" at the front shifts the marks on c and e from positions 1 and 3 to 2 and
        // 4.
        items.Insert(0, "z");
        EXPECT_THAT(Marks(*list), ElementsAre(false, false, true, false, true));
        // Deleting position 2 removes c together with its mark. e, now at position 3, keeps its
        // mark.
        items.Delete(2);
        EXPECT_THAT(Marks(*list), ElementsAre(false, false, false, true));
        items.SetStrings(3, "E");
        // The sorted order b, d, E, z puts "E" after "d", so the comparison ignores case. The
        // renamed line keeps its mark and moves to position 2.
        list->SetSorted(true);
        EXPECT_THAT(Lines(items), ElementsAre("b", "d", "E", "z")) << "sorted";
        EXPECT_THAT(Marks(*list), ElementsAre(false, false, true, false));
        form->Show();
        EXPECT_TRUE(list->GetChecked(2)) << "the window shows the marks the items keep";

        // Outside the items: nothing to read, nothing to set.
        list->SetChecked(-1, true);
        list->SetChecked(4, true);
        EXPECT_FALSE(list->GetChecked(-1));
        EXPECT_FALSE(list->GetChecked(4));

        list->Clear();
        items.Add("b");
        EXPECT_FALSE(list->GetChecked(0)) << "Clear takes the marks along";
        EXPECT_TRUE(log.Entries().empty()) << "marks set by code run no events";
        form->Hide();
        delete list;
    }
}

TEST_F(CheckListTest, TheBoxTogglesAndTheTextOnlyChooses)
{
    TCheckListBox* list = AddList({"one", "two", "three", "four"});
    form->Show();
    list->SetFocus();

    ui.Simulator().Click(*list, At(kBoxX, 1));
    EXPECT_THAT(Marks(*list), ElementsAre(false, true, false, false));
    EXPECT_EQ(list->GetItemIndex(), 1) << "the press on the box chooses its line too";
    EXPECT_THAT(log.Entries(), ElementsAre("clickcheck", "current 1", "click"));

    log.Clear();
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*list, At(kTextX, 2));
    EXPECT_EQ(list->GetItemIndex(), 2);
    EXPECT_THAT(Marks(*list), ElementsAre(false, true, false, false));
    EXPECT_THAT(log.Entries(), ElementsAre("click"));

    // A box pressed twice quickly toggles twice; below the last line there is no box.
    log.Clear();
    ui.Clock().Advance(1000);
    ui.Simulator().DoubleClick(*list, At(kBoxX, 3));
    EXPECT_FALSE(list->GetChecked(3));
    EXPECT_EQ(Count("clickcheck"), 2);
    log.Clear();
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*list, At(kBoxX, 5));
    EXPECT_TRUE(log.Entries().empty());

    // Space toggles the current line and searches nothing.
    list->SetItemIndex(0);
    // Space toggles the current line and runs OnClickCheck, but not OnClick. The item index stays
    // 0.
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_THAT(Marks(*list), ElementsAre(true, true, false, false));
    EXPECT_THAT(log.Entries(), ElementsAre("clickcheck", "current 0"));
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_FALSE(list->GetChecked(0));
    log.Clear();
    list->SetItemIndex(-1);
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_TRUE(log.Entries().empty()) << "no current line, nothing to toggle";
}

// The list may go in the handler of its own toggle.
TEST_F(CheckListTest, OnClickCheckMayFreeTheList)
{
    // The handler deletes the list during its own mouse press. The test passes if the press then
    // returns without touching the list and the form is left with no controls.
    TCheckListBox* list = AddList({"one", "two"});
    list->OnClickCheck = [&](TObject*) { delete list; };
    form->Show();
    ui.Simulator().MouseDown(*list, At(kBoxX, 0));
    EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(CheckListTest, BoxesArePaintedInFrontOfTheLines)
{
    for (const TListBoxStyle style : {lbStandard, lbOwnerDrawFixed}) {
        SCOPED_TRACE(style == lbStandard ? "standard" : "owner drawn");
        TCheckListBox* list = AddList({"red", "green"});
        list->SetStyle(style);
        list->SetChecked(0, true);
        // textLeftPx records where OnDrawItem's line rectangle starts; it stays -1 until the
        // handler runs.
        int textLeftPx = -1;
        list->OnDrawItem = [&](TWinControl*, int, TRect rect, TOwnerDrawState) {
            textLeftPx = rect.Left;
            list->Canvas().Brush().SetColor(clRed);
            list->Canvas().FillRect(rect);
        };
        form->Show();
        const QImage picture =
            Screenshot(*list, style == lbStandard ? "checklistbox_standard.png" : "checklistbox_ownerdraw.png");
        // origin shifts the list's client coordinates into the picture.
        const TPoint origin = list->WidgetClientOffset();
        if (style == lbOwnerDrawFixed) {
            EXPECT_GT(textLeftPx, kBoxX) << "the box's room is not the line's";
            EXPECT_EQ(PixelAt(picture, origin.X + kTextX, origin.Y + kLinePx / 2), clRed);
        }
        // The checked box differs from the empty one at the same place in its line.
        int secondTopPx = 1;
        while (list->ItemAtPos({kBoxX, secondTopPx}, true) != 1 && secondTopPx < 60)
            ++secondTopPx;
        int differingPx = 0;
        for (int y = 0; y < secondTopPx; ++y)
            for (int x = 0; x < 2 * kBoxX; ++x)
                differingPx += PixelAt(picture, origin.X + x, origin.Y + y) !=
                               PixelAt(picture, origin.X + x, origin.Y + secondTopPx + y);
        EXPECT_GT(differingPx, 4);
        form->Hide();
        delete list;
    }
}

TEST_F(CheckListTest, AHundredThousandLines)
{
    constexpr int kCount = 100000;
    TCheckListBox* list = AddList({});
    form->Show();
    // The lines are added after the window exists.
    for (int i = 0; i < kCount; ++i)
        list->Items().Add("value " + std::to_string(i));
    // Every tenth line is checked: 0, 10, 20 and so on.
    for (int i = 0; i < kCount; i += 10)
        list->SetChecked(i, true);
    list->SetItemIndex(kCount - 1);
    list->Items().Delete(0);
    EXPECT_TRUE(list->GetChecked(9));
    EXPECT_FALSE(list->GetChecked(0));
    EXPECT_EQ(list->GetItemIndex(), kCount - 2);

    // The current line was scrolled into view: its box is there to press.
    const int top = list->ItemAtPos({kTextX, 1}, true);
    ASSERT_GT(top, kCount - 10);
    const int line = kCount - 2;
    const bool before = list->GetChecked(line);
    // line - top is the row of the current line within the view, and At turns that row into a
    // point on its box.
    ui.Simulator().Click(*list, At(kBoxX, line - top));
    EXPECT_EQ(list->GetChecked(line), !before);
    EXPECT_EQ(Count("clickcheck"), 1);
}

}  // namespace
