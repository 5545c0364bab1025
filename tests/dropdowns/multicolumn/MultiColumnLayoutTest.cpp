/*
 * Checks how the popup sizes its grid. It covers how a fixed popup width is shared over the
 * columns by their widths, sharing again after a user resize, auto width taken from the columns,
 * auto-size columns measured from image and text, row heights with and without word wrap, and the
 * column-sizing option. Most sizing cases build a fresh drop-down with NewDropDown, open it, read
 * the grid's column or row sizes, then hide it.
 */
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "tests/dropdowns/multicolumn/MultiColumnFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;

namespace skelda::dropdowns::multicolumn::testing {
namespace {

class MultiColumnLayoutTest : public MultiColumnFixture {
protected:
    // A drop-down of its own for each case: the popup keeps the size it was left at.
    TVezMultiColumnDropDown* NewDropDown(const std::vector<int>& WidthsPx, int ItemCount)
    {
        // Each drop-down has the same bounds, one column per given width, and ItemCount one-line
        // items.
        auto* d = CreateDropDown<TVezMultiColumnDropDown>(form);
        d->SetParent(form);
        d->SetBounds(20, 60, 200, 21);
        for (int width : WidthsPx)
            d->GetColumns().Add().SetWidth(width);
        for (int i = 0; i < ItemCount; ++i)
            d->GetItems().Add().Text().Add("Item " + std::to_string(i));
        d->EndUpdate();
        return d;
    }
    // Reads the widths the popup grid actually uses, which can differ from the drop-down's column
    // settings.
    static std::vector<int> GridWidths(const TVezMultiColumnDropDown& D)
    {
        std::vector<int> widths;
        for (int i = 0; i < D.GetVezColGrid()->GetColCount(); ++i)
            widths.push_back(D.GetVezColGrid()->GetColWidths(i));
        return widths;
    }
    // The text's extent in Font as the popup measures it.
    static TRect Measured(const std::string& Text, const TFont& Font, unsigned Format, int WidthPx = 1000)
    {
        TBitmap bitmap;
        bitmap.SetSize(10, 10);
        bitmap.Canvas().Font().Assign(Font);
        TRect r{0, 0, WidthPx, 500};
        bitmap.Canvas().DrawText(Text, r, DT_CALCRECT | Format);
        return r;
    }
};

// The popup width minus one is shared by weight, and the rounding error is carried on. For 200
// over three columns of 100: 199×100/300 = 66.33 gives 66, 66, and the last gets 67. For 150 over
// {100, 50}: 149 gives 99.33→99, then the carried 0.33 plus 0.67 reaches one, so 50. For 218 with
// 60 items: 17 goes to the scroll bar first, leaving 200.
TEST_F(MultiColumnLayoutTest, ThePopupWidthIsSpreadOverTheColumnsByTheirWidth)
{
    const struct {
        const char* Name;
        int PopupWidthPx;
        std::vector<int> Widths;
        int ItemCount;
        std::vector<int> Expected;
    } cases[] = {
        {"the width plus one is the sum: unchanged", 201, {100, 100}, 5, {100, 100}},
        {"the rounding error is carried to the last column", 200, {100, 100, 100}, 5, {66, 66, 67}},
        {"a vertical scroll bar takes its room first", 218, {100, 100}, 60, {100, 100}},
        {"a narrower popup takes a pixel where the error reaches one", 150, {100, 50}, 5, {99, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVezMultiColumnDropDown* d = NewDropDown(c.Widths, c.ItemCount);
        d->SetDropDownAutoWidth(false);
        d->SetDropDownWidth(c.PopupWidthPx);
        d->ShowDropDown();
        ASSERT_TRUE(d->GetDroppedDown());
        // With auto width off, the popup keeps exactly the width set.
        EXPECT_EQ(d->GetDropDownForm()->GetWidth(), c.PopupWidthPx);
        EXPECT_EQ(GridWidths(*d), c.Expected);
        d->HideDropDown(true);
    }
}

TEST_F(MultiColumnLayoutTest, AUserResizeSpreadsTheColumnsAgain)
{
    TVezMultiColumnDropDown* d = NewDropDown({100, 100}, 5);
    d->SetDropDownAutoWidth(false);
    d->SetDropDownWidth(201);
    d->ShowDropDown();
    TDropDownForm& popup = *d->GetDropDownForm();

    popup.SetWidth(301);
    // The sizing handler is called directly after the width change: 300 over 100 and 100 gives 150
    // each.
    popup.OnSizing(&popup);

    EXPECT_EQ(GridWidths(*d), (std::vector<int>{150, 150}));
}

TEST_F(MultiColumnLayoutTest, WithoutSpreadingTheColumnsKeepTheirWidth)
{
    TVezMultiColumnDropDown* d = NewDropDown({100, 40}, 5);
    d->SetColumnSizeWithDropDown(false);
    d->SetDropDownAutoWidth(false);
    d->SetDropDownWidth(300);
    d->ShowDropDown();
    // With spreading off, the grid keeps 100 and 40 though the popup is 300 wide.
    EXPECT_EQ(GridWidths(*d), (std::vector<int>{100, 40}));
}

TEST_F(MultiColumnLayoutTest, AutoWidthMakesThePopupAsWideAsTheColumns)
{
    const struct {
        const char* Name;
        int ItemCount;
        int ExpectedPx;
    } cases[] = {
        {"every row fits", 5, 100 + 60 + 2},
        {"a vertical scroll bar", 60, 100 + 60 + 17 + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVezMultiColumnDropDown* d = NewDropDown({100, 60}, c.ItemCount);
        d->SetColumnSizeWithDropDown(false);
        d->ShowDropDown();
        // RequiredWidth is the sum of the column widths, plus 17 when 60 rows need a vertical
        // scroll bar. The popup adds 2, so 100+60+17+2 = 179.
        EXPECT_EQ(d->GetVezColGrid()->RequiredWidth(), c.ExpectedPx - 2);
        EXPECT_EQ(d->GetDropDownForm()->GetWidth(), c.ExpectedPx);
        d->HideDropDown(true);
    }
}

TEST_F(MultiColumnLayoutTest, AnAutoSizeColumnTakesItsWidestImageAndText)
{
    auto* images = new TImageList(form);
    images->SetWidth(16);
    images->SetHeight(16);
    TBitmap bitmap;
    bitmap.SetSize(16, 16);
    images->Add(bitmap, nullptr);
    images->Add(bitmap, nullptr);
    dropDown->SetImages(images);
    TDropDownColumn& column = dropDown->GetColumns().Add();
    column.SetAutoSize(true);
    column.SetColumnType(ctImage);
    column.SetWidth(10);
    AddItem({"Short"}, 0);
    AddItem({"A much longer text"}, 1);
    dropDown->SetColumnSizeWithDropDown(false);

    Open();

    // The widest cell wins: a 16 px image, plus 4, plus the longer text's single-line width, plus
    // 6.
    const int expected = 16 + 4 + Measured("A much longer text", column.Font(), DT_SINGLELINE).Width() + 6;
    EXPECT_EQ(Grid().GetColWidths(0), expected);
    EXPECT_EQ(Grid().GetColumns().GetItem(0).GetWidth(), expected);
    // The drop-down's own column is not touched.
    EXPECT_EQ(column.GetWidth(), 10);

    // Spread over the popup, the measured width is the column's weight.
    dropDown->HideDropDown(true);
    // The two grid widths come out equal only if the first column weighs its measured width, not
    // its setting of 10.
    dropDown->GetColumns().Add().SetWidth(expected);
    dropDown->SetColumnSizeWithDropDown(true);
    Open();
    EXPECT_EQ(Grid().GetColWidths(0), Grid().GetColWidths(1));
}

TEST_F(MultiColumnLayoutTest, WrappedColumnsSizeEachRowToItsTallestCell)
{
    const std::string longText = "one two three four five six seven eight nine ten";
    TDropDownColumn& wrapped = dropDown->GetColumns().Add();
    wrapped.SetWordwrap(true);
    wrapped.SetWidth(60);
    dropDown->GetColumns().Add().SetWidth(80);
    AddItem({"ok", "x"});
    AddItem({longText, "y"});
    AddItem({"", "z"});
    dropDown->SetDropDownRowHeight(30);

    Open();

    const int tall = Measured(longText, wrapped.Font(), DT_WORDBREAK, 60).Height() + 6;
    // Guards that the long text really wraps taller than a short row; otherwise row 2 could not
    // tell the cases apart.
    ASSERT_GT(tall, 24);
    // The header row takes 25, rows with short cells take 24 rather than the row height of 30, and
    // the wrapped row takes its measured height plus 6.
    EXPECT_EQ(Grid().GetRowHeights(0), 25);
    EXPECT_EQ(Grid().GetRowHeights(1), 24);
    EXPECT_EQ(Grid().GetRowHeights(2), tall);
    EXPECT_EQ(Grid().GetRowHeights(3), 24);
}

TEST_F(MultiColumnLayoutTest, WithoutWrappingRowsTakeTheDropDownsRowHeight)
{
    SetItems({"Alpha", "Bravo"});
    dropDown->SetDropDownRowHeight(30);
    dropDown->SetHeaderHeight(40);
    Open();
    // Without wrap, the header takes HeaderHeight and every item row takes DropDownRowHeight.
    EXPECT_EQ(Grid().GetRowHeights(0), 40);
    EXPECT_EQ(Grid().GetRowHeights(1), 30);
    EXPECT_EQ(Grid().GetRowHeights(2), 30);
}

TEST_F(MultiColumnLayoutTest, ColumnSizingFollowsTheSetting)
{
    SetItems({"Alpha"});
    dropDown->SetColumnSizing(true);
    Open();
    EXPECT_TRUE(Grid().GetOptions().Contains(goColSizing));
    dropDown->HideDropDown(true);
    // Closing and reopening with the setting changed shows that goColSizing is applied again at
    // each opening.
    dropDown->SetColumnSizing(false);
    Open();
    EXPECT_FALSE(Grid().GetOptions().Contains(goColSizing));
}

}  // namespace
}  // namespace skelda::dropdowns::multicolumn::testing
