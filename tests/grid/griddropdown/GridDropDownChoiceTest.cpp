// The item chosen in a grid drop-down with UseItems as the application deletes or inserts items
// under it, by every way of doing so: the choice moves with its item, goes with it, and never
// names a place past the list. Without UseItems the index is a row of the grid and stays.

#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TCollection.h"
#include "tests/dropdowns/base/ItemRemovalCases.h"
#include "tests/grid/griddropdown/GridDropDownFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;

namespace skelda::grid::testing {
namespace {

class GridDropDownChoiceTest : public GridDropDownFixture {
protected:
    // Count items, "Item 0" and on, in one column, with the third chosen.
    void ChooseThirdOf(int Count)
    {
        if (dropDown->GetColumns().Count() == 0)
            dropDown->GetColumns().Add().SetHeader("Name");
        dropDown->GetItems().Clear();
        for (int i = 0; i < Count; ++i)
            AddItem({"Item " + std::to_string(i)});
        dropDown->SetItemIndex(2);
        ASSERT_EQ(dropDown->GetText(), "Item 2");
    }
    // The lookup line of the chosen item; empty for none.
    std::string Chosen() const
    {
        const int index = dropDown->GetItemIndex();
        return index < 0 ? std::string() : dropDown->GetItems().GetItem(index).Line(0);
    }
};

TEST_F(GridDropDownChoiceTest, TheChoiceFollowsItsItemAsItemsGo)
{
    for (const dropdowns::testing::TItemRemovalCase& c : dropdowns::testing::ItemRemovalCases()) {
        SCOPED_TRACE(c.What);
        ChooseThirdOf(c.ItemsBefore);
        c.Remove(dropDown->GetItems());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndexAfter);
        EXPECT_EQ(Chosen(), c.ItemIndexAfter < 0 ? "" : "Item 2");
        dropDown->Repaint();
    }
}

TEST_F(GridDropDownChoiceTest, TheChoiceFollowsItsItemAsItemsComeByEveryWayOfAddingThem)
{
    using TBase = TCollectionOf<TDropDownItem>;
    const struct {
        const char* What;
        std::function<void(TDropDownItems&)> Insert;
        int ItemIndexAfter;
    } cases[] = {
        {"Insert before it", [](TDropDownItems& Items) { Items.Insert(0); }, 3},
        {"Insert before it through the base collection",
         [](TDropDownItems& Items) { static_cast<TBase&>(Items).Insert(1); }, 3},
        {"Insert after it through the base collection",
         [](TDropDownItems& Items) { static_cast<TBase&>(Items).Insert(3); }, 2},
        {"Add through the base collection", [](TDropDownItems& Items) { static_cast<TBase&>(Items).Add(); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ChooseThirdOf(4);
        c.Insert(dropDown->GetItems());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndexAfter);
        EXPECT_EQ(Chosen(), "Item 2");
    }
}

TEST_F(GridDropDownChoiceTest, EscapePutsBackTheItemOfTheOpeningWhereverItWent)
{
    ChooseThirdOf(4);
    Open();
    Press(VK_DOWN);
    ASSERT_EQ(dropDown->GetText(), "Item 3");
    dropDown->GetItems().Delete(0);
    Press(VK_ESCAPE);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(Chosen(), "Item 2");
    EXPECT_EQ(dropDown->GetText(), "Item 2");
}

TEST_F(GridDropDownChoiceTest, ARowOfTheOpenPopupChoosesTheItemItShowsAfterItemsCameOrWent)
{
    ChooseThirdOf(5);
    Open();
    // "Item 2" stands at row 3; its row keeps showing it as items before it go and come.
    dropDown->GetItems().Delete(0);
    dropDown->GetItems().Delete(0);
    dropDown->GetItems().Insert(0).Text().Add("New");
    ASSERT_EQ(Chosen(), "Item 2");
    Press(VK_DOWN);
    EXPECT_EQ(dropDown->GetText(), "Item 3");
    EXPECT_EQ(Chosen(), "Item 3");
    // Rows 1 and 2 showed the deleted items: the choice stays where it was.
    Press(VK_UP);
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(Chosen(), "Item 2");
    Press(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(Chosen(), "Item 2");
    EXPECT_EQ(dropDown->GetText(), "Item 2");
}

TEST_F(GridDropDownChoiceTest, TheApplicationsOwnHandlersHearEveryChangeBesideTheChoice)
{
    ChooseThirdOf(5);
    Open();
    std::vector<std::string> heard;
    dropDown->GetItems().OnItemRemoved = [&heard](int Index) { heard.push_back("removed " + std::to_string(Index)); };
    dropDown->GetItems().OnItemInserted = [&heard](int Index) { heard.push_back("inserted " + std::to_string(Index)); };
    dropDown->GetItems().Delete(0);
    dropDown->GetItems().Insert(4).Text().Add("New");
    EXPECT_EQ(heard, (std::vector<std::string>{"removed 0", "inserted 4"}));
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(Chosen(), "Item 2");
    EXPECT_EQ(dropDown->GetText(), "Item 2");
    // The popup's rows still name their items: the row below the choice chooses "Item 3".
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(Chosen(), "Item 3");
}

// The following of the items is the drop-down's: an application that followed them too, in any
// form, would take it over, so FollowEntries asks for what only a drop-down makes.
template <typename TItems>
concept ApplicationCanFollowItems =
    requires(TItems& Items, int& Index, std::function<void()> Repaint) { Items.FollowEntries(Index, Index, Repaint); } ||
    requires(TItems& Items, int& Index, std::function<void()> Repaint) {
        Items.FollowEntries({}, Index, Index, Repaint);
    };
static_assert(!ApplicationCanFollowItems<TDropDownItems>);

TEST_F(GridDropDownChoiceTest, WithoutItemsTheChosenRowStaysWhateverTheItemsDo)
{
    for (int i = 0; i < 4; ++i)
        AddItem({"Item " + std::to_string(i)});
    FillGrid({"Alpha", "Bravo", "Charlie", "Delta"});
    dropDown->SetItemIndex(2);
    ASSERT_EQ(dropDown->GetText(), "Charlie");
    dropDown->GetItems().Delete(0);
    dropDown->GetItems().Insert(0);
    dropDown->GetItems().Clear();
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Charlie");
}

}  // namespace
}  // namespace skelda::grid::testing
