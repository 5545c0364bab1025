/*
 * Checks the data side of the multi-column drop-down. It covers the defaults of the drop-down, its
 * list grid, a column and an item; copying columns and items by value; finding items by one line;
 * choosing items by index; keeping the chosen index right as items are removed; and what the
 * drop-down's Assign carries over. Every test uses the fixture's form and drop-down, with columns
 * and items added through the fixture helpers.
 */
#include "dropdowns/multicolumn/TDropDownColumns.h"
#include "dropdowns/multicolumn/TDropDownItems.h"
#include "platform/graphics/TFont.h"
#include "tests/dropdowns/base/ItemRemovalCases.h"
#include "tests/dropdowns/multicolumn/MultiColumnFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace plat;

namespace skelda::dropdowns::multicolumn::testing {
namespace {

// An empty subclass, so these tests get their own suite name over the shared fixture.
class MultiColumnItemsTest : public MultiColumnFixture {};

TEST_F(MultiColumnItemsTest, ConstructionDefaults)
{
    TVezMultiColumnDropDown& d = *dropDown;
    EXPECT_EQ(d.GetItemIndex(), -1);
    EXPECT_EQ(d.GetLookupColumn(), 0);
    EXPECT_FALSE(d.GetCaseSensitive());
    EXPECT_FALSE(d.GetMatchCase());
    EXPECT_TRUE(d.GetMatchStart());
    EXPECT_FALSE(d.GetReturnIsTab());
    EXPECT_TRUE(d.GetDropDownAutoWidth());
    EXPECT_EQ(d.GetDropDownRowHeight(), 22);
    EXPECT_FALSE(d.GetColumnSizing());
    EXPECT_TRUE(d.GetColumnSizeWithDropDown());
    EXPECT_EQ(d.GetHeaderColor(), 0xFFFFFF);
    EXPECT_EQ(d.GetHeaderColorTo(), 0x808080);
    EXPECT_EQ(d.GetHeaderHeight(), 25);
    // The base's style (tsOffice2007Luna) gave the header font its colour; the selection colour
    // style scOffice2007 gave the lines theirs.
    EXPECT_EQ(d.HeaderFont().GetColor(), 0x723708);
    EXPECT_EQ(d.GetLineColor(), 0xF1EDEB);
    EXPECT_EQ(d.GetFixedLineColor(), 0xD1BBA4);
    EXPECT_EQ(d.GetSelectionTextColor(), 0);
    EXPECT_EQ(d.GetSelectionColorStyle(), scOffice2007);
    EXPECT_EQ(d.GetComponentStyle(), foundation::tsOffice2007Luna);
    EXPECT_EQ(d.GetDropDownColor(), 0xFFFFFF);
    EXPECT_EQ(d.GetDropDownHeight(), 200);
    EXPECT_TRUE(d.GetAutoSelect());
    EXPECT_EQ(d.GetRowCount(), 0);
    EXPECT_EQ(d.GetColumns().GetOwner(), &d);
    EXPECT_EQ(d.GetItems().GetOwner(), &d);

    // The list exists before the first opening, as a child of the popup.
    TVezColGrid& grid = Grid();
    EXPECT_EQ(grid.GetParent(), dropDown->GetDropDownForm());
    EXPECT_EQ(grid.GetHeight(), 180);
    EXPECT_EQ(grid.GetGridLineWidth(), 1);
    // The qualified call reads the base string grid's own value, 0, while the grid's getter
    // reports 1; both are pinned so the two stay apart.
    EXPECT_EQ(grid.plat::TStringGrid::GetGridLineWidth(), 0);
    EXPECT_FALSE(grid.GetDefaultDrawing());
    EXPECT_EQ(grid.GetFixedCols(), 0);
    EXPECT_EQ(grid.GetFixedRows(), 1);
    EXPECT_TRUE(grid.GetOptions().Contains(goRowSelect));
    EXPECT_TRUE(grid.GetOptions().Contains(goHorzLine));
    EXPECT_FALSE(grid.GetOptions().Contains(goRangeSelect));
    EXPECT_FALSE(grid.GetOptions().Contains(goDrawFocusSelected));
    EXPECT_EQ(grid.GetBorderStyle(), bsNone);

    // A column and an item built alone, outside any drop-down, fix the values that new entries
    // start from.
    const TDropDownColumn column;
    EXPECT_FALSE(column.GetWordwrap());
    EXPECT_EQ(column.GetWidth(), 80);
    EXPECT_FALSE(column.GetAutoSize());
    EXPECT_EQ(column.GetAlignment(), taLeftJustify);
    EXPECT_EQ(column.GetColor(), 0xFFFFFF);
    EXPECT_EQ(column.GetColumnType(), ctText);
    EXPECT_FALSE(column.GetEllipsis());
    EXPECT_EQ(TDropDownItem().GetImageIndex(), -1);
}

TEST_F(MultiColumnItemsTest, ColumnsAndItemsCopyByValue)
{
    TDropDownColumn source;
    source.SetWordwrap(true);
    source.SetWidth(33);
    source.SetAutoSize(true);
    source.SetHeader("H");
    source.SetAlignment(taCenter);
    source.SetColor(0x123456);
    source.SetColumnType(ctImage);
    source.Font().SetColor(0x00FF00);
    source.SetEllipsis(true);
    TDropDownColumn copy;
    copy.Assign(source);
    // Changing the source's font after Assign leaves the copy at green, so the copy holds a font
    // of its own.
    source.Font().SetColor(0);
    EXPECT_TRUE(copy.GetWordwrap());
    EXPECT_EQ(copy.GetWidth(), 33);
    EXPECT_TRUE(copy.GetAutoSize());
    EXPECT_EQ(copy.GetHeader(), "H");
    EXPECT_EQ(copy.GetAlignment(), taCenter);
    EXPECT_EQ(copy.GetColor(), 0x123456);
    EXPECT_EQ(copy.GetColumnType(), ctImage);
    EXPECT_EQ(copy.Font().GetColor(), 0x00FF00);
    EXPECT_TRUE(copy.GetEllipsis());

    TDropDownItem item;
    item.SetImageIndex(3);
    item.Text().Add("a");
    item.Text().Add("b");
    TDropDownItem itemCopy;
    itemCopy.Assign(item);
    // Clearing the source's lines afterwards shows that the lines were copied, not shared.
    item.Text().Clear();
    EXPECT_EQ(itemCopy.GetImageIndex(), 3);
    // Line(1) is the second line. Line(2) is past the end and gives an empty string, and
    // HasLine(-1) is false, so out-of-range indexes give empty or false.
    EXPECT_EQ(itemCopy.Line(1), "b");
    EXPECT_EQ(itemCopy.Line(2), "");
    EXPECT_FALSE(itemCopy.HasLine(-1));
}

TEST_F(MultiColumnItemsTest, IndexInColumnSkipsItemsWithoutTheLine)
{
    TDropDownItems items;
    items.Add().Text().Add("only one line");
    TDropDownItem& second = items.Add();
    second.Text().Add("x");
    second.Text().Add("");
    TDropDownItem& third = items.Add();
    third.Text().Add("y");
    third.Text().Add("Value");

    EXPECT_EQ(items.IndexInColumn(1, ""), 1);
    EXPECT_EQ(items.IndexInColumn(1, "Value"), 2);
    EXPECT_EQ(items.IndexInColumn(1, "value"), -1);
    EXPECT_EQ(items.IndexInColumn(5, ""), -1);
}

TEST_F(MultiColumnItemsTest, ItemIndexWritesTheLookupLine)
{
    dropDown->GetColumns().Add();
    dropDown->GetColumns().Add();
    AddItem({"Alpha", "first"});
    AddItem({"Bravo"});
    dropDown->SetLookupColumn(1);

    // With lookup column 1, the shown text is the chosen item's second line.
    dropDown->SetItemIndex(0);
    EXPECT_EQ(dropDown->GetText(), "first");
    // An item without the lookup line shows no text.
    dropDown->SetItemIndex(1);
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "");
    // RowCount and beyond change nothing; a negative index chooses none.
    dropDown->SetItemIndex(0);
    dropDown->SetItemIndex(dropDown->GetRowCount());
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "first");
    dropDown->SetItemIndex(-7);
    EXPECT_EQ(dropDown->GetItemIndex(), -1);
    EXPECT_EQ(dropDown->GetText(), "");

    // Lookup by text is case-sensitive here ("First" finds nothing). The empty string finds item
    // 1, whose text showed empty above.
    EXPECT_EQ(dropDown->GetItemIndex("first"), 0);
    EXPECT_EQ(dropDown->GetItemIndex("First"), -1);
    EXPECT_EQ(dropDown->GetItemIndex(""), 1);
}

TEST_F(MultiColumnItemsTest, TheSelectionDropsWhenItsItemGoes)
{
    dropDown->GetColumns().Add();
    dropDown->SetLookupColumn(0);
    // For each shared removal case: refill with ItemsBefore items, choose index 2, apply the
    // removal, and expect ItemIndexAfter. The Repaint then draws with the adjusted index.
    for (const dropdowns::testing::TItemRemovalCase& c : dropdowns::testing::ItemRemovalCases()) {
        dropDown->GetItems().Clear();
        for (int i = 0; i < c.ItemsBefore; ++i)
            AddItem({"Item " + std::to_string(i)});
        dropDown->SetItemIndex(2);
        c.Remove(dropDown->GetItems());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndexAfter) << c.What;
        dropDown->Repaint();
    }
}

TEST_F(MultiColumnItemsTest, AssignCopiesTheSettingsAndTheItemIndexButNotTheText)
{
    SetItems({"Alpha", "Bravo"});
    dropDown->SetItemIndex(1);
    dropDown->SetHeaderHeight(31);
    dropDown->HeaderFont().SetColor(0x0000FF);
    dropDown->SetLookupColumn(1);
    dropDown->SetCaseSensitive(true);

    auto* copy = CreateDropDown<TVezMultiColumnDropDown>(form);
    copy->SetParent(form);
    copy->Assign(*dropDown);
    // Resetting the source's header font after Assign shows that the copy keeps its own font.
    dropDown->HeaderFont().SetColor(0);

    // The index and the item and column lists come across, but the copy's text stays empty.
    EXPECT_EQ(copy->GetItemIndex(), 1);
    EXPECT_EQ(copy->GetText(), "");
    EXPECT_EQ(copy->GetItems().Count(), 2);
    EXPECT_EQ(copy->GetColumns().Count(), 2);
    EXPECT_EQ(copy->GetHeaderHeight(), 31);
    EXPECT_EQ(copy->HeaderFont().GetColor(), 0x0000FF);
    EXPECT_EQ(copy->GetLookupColumn(), 1);
    EXPECT_TRUE(copy->GetCaseSensitive());
}

}  // namespace
}  // namespace skelda::dropdowns::multicolumn::testing
