/*
 * Checks the detail drop-down's item collection and how the selected index follows it: caption
 * lookup, SetItemIndex with valid and out-of-range values, removal, copying with SetItems, change
 * notices, and changes made between or during openings. Each test starts from "Apple", "Apricot",
 * "" and "apple", so lookups meet an exact match, a difference only in case and an empty caption.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "tests/dropdowns/base/ItemRemovalCases.h"
#include "tests/dropdowns/detail/DetailDropDownFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;

namespace skelda::dropdowns::testing {
namespace {

class DetailItemsTest : public DetailDropDownFixture {
protected:
    DetailItemsTest() { SetCaptions({"Apple", "Apricot", "", "apple"}); }
};

TEST_F(DetailItemsTest, IndexOfFindsTheFirstExactCaption)
{
    const struct {
        const char* Value;
        int Index;
    } cases[] = {{"Apple", 0}, {"apple", 3}, {"APPLE", -1}, {"App", -1}, {"Apple ", -1}, {"", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(dropDown->GetItems().IndexOf(c.Value), c.Index);
    }
}

TEST_F(DetailItemsTest, SetItemIndexSelectsValidItemsAndNone)
{
    struct Case {
        const char* Name;
        int From;
        int Value;
        int ItemIndex;
        std::string Text;
        std::vector<std::string> Events;
    } const cases[] = {
        {"an item", -1, 1, 1, "Apricot", {"select Apricot"}},
        {"another item", 0, 3, 3, "apple", {"select apple"}},
        {"the current item again", 1, 1, 1, "Apricot", {}},
        {"none", 1, -1, -1, "", {}},
        {"below none", 1, -2, 1, "Apricot", {}},
        {"past the items", 1, 4, 1, "Apricot", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        dropDown->SetItemIndex(c.From);
        log.Clear();

        dropDown->SetItemIndex(c.Value);

        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        EXPECT_EQ(SelectedText(), c.Text);
        EXPECT_EQ(log.Entries(), c.Events);
    }
}

TEST_F(DetailItemsTest, TheSelectionDropsWhenItsItemGoes)
{
    // Each shared removal case starts from ItemsBefore new items with item 2 selected and gives
    // the index expected afterwards. Repaint then draws with that index.
    for (const TItemRemovalCase& c : ItemRemovalCases()) {
        dropDown->GetItems().Clear();
        for (int i = 0; i < c.ItemsBefore; ++i)
            dropDown->GetItems().Add().SetCaption("Item " + std::to_string(i));
        dropDown->SetItemIndex(2);
        c.Remove(dropDown->GetItems());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndexAfter) << c.What;
        dropDown->Repaint();
    }
}

TEST_F(DetailItemsTest, SetItemsCopiesEveryPartOfTheItems)
{
    TDetailItems source;
    TDetailItem& item = source.Add();
    item.SetCaption("Vertical");
    item.SetImageIndex(3);
    item.SetEnabled(false);
    item.SetNotes("<b>5/8</b> wave");
    TBitmap bitmap;
    bitmap.SetSize(7, 5);
    TPicture picture;
    picture.SetGraphic(&bitmap);
    item.SetImage(picture);

    dropDown->SetItems(source);

    ASSERT_EQ(dropDown->GetItems().Count(), 1);
    const TDetailItem& copy = dropDown->GetItems().GetItem(0);
    EXPECT_EQ(copy.GetCaption(), "Vertical");
    EXPECT_EQ(copy.GetImageIndex(), 3);
    EXPECT_FALSE(copy.GetEnabled());
    EXPECT_EQ(copy.GetNotes(), "<b>5/8</b> wave");
    EXPECT_EQ(copy.GetImage().GetWidth(), 7);
    EXPECT_EQ(copy.GetImage().GetHeight(), 5);
    // The copy gets its own graphic rather than sharing the source's.
    EXPECT_NE(copy.GetImage().GetGraphic(), item.GetImage().GetGraphic());
}

TEST_F(DetailItemsTest, CaptionAndImageIndexChangesAreReported)
{
    TDetailItems items;
    TDetailItem& item = items.Add();
    int changes = 0;
    items.OnChange = [&](TObject*) { ++changes; };

    item.SetCaption("Dipole");
    item.SetCaption("Dipole");
    item.SetImageIndex(2);
    item.SetImageIndex(2);
    item.SetNotes("notes");

    // Only the first SetCaption and the first SetImageIndex report a change; repeating a value or
    // setting notes does not, which gives 2.
    EXPECT_EQ(changes, 2);
}

TEST_F(DetailItemsTest, TheListFollowsItemsChangedBetweenOpenings)
{
    ClickDropButton();
    dropDown->HideDropDown(false);
    // As many items as before, other captions.
    SetCaptions({"One", "Two", "Three", "Four"});

    // Time passes before reopening, as in the drawing tests.
    ui.Clock().Advance(300);
    ClickDropButton();

    // The selector must rebuild from the new captions even though the count, 4, is the same.
    ASSERT_EQ(Selector().GetItems().Count(), 4);
    EXPECT_EQ(Selector().GetItems().GetItem(0).GetCaption(), "One");
    EXPECT_EQ(Selector().GetItems().GetItem(3).GetCaption(), "Four");
}

TEST_F(DetailItemsTest, ACancelledPopupPutsBackTheChosenItemAfterAnEarlierOneWent)
{
    SetCaptions({"Alpha", "Bravo", "Charlie", "Delta"});
    dropDown->SetItemIndex(2);
    ClickDropButton();
    // Deleting Alpha while the list is open moves Charlie from index 2 to 1. Cancelling restores
    // the chosen item at its new position.
    dropDown->GetItems().Delete(0);

    Press(VK_ESCAPE);

    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
}

}  // namespace
}  // namespace skelda::dropdowns::testing
