// The item selector's layout: item sizes, rows of Columns items, the caption arrangements, the
// panel's size and how many items a page shows.

#include "ItemSelectorFixture.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TItemAppearance.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"

#include <gmock/gmock.h>

namespace skelda::dropdowns::testing {
namespace {

using ::testing::ElementsAre;

class ItemSelectorLayoutTest : public ItemSelectorFixture {
protected:
    // The caption's size as the selector measures it.
    plat::TSize Measure(const std::string& Caption) const
    {
        // The canvas gets the selector's item font, and DrawHtmlText over a 1000x500 box returns
        // the extent the markup takes.
        plat::testing::TRecordingCanvas canvas;
        canvas.Font().Assign(selector->GetItemAppearance().Font());
        return DrawHtmlText(canvas, Caption, plat::Rect(0, 0, 1000, 500), nullptr, false, 0);
    }
};

TEST_F(ItemSelectorLayoutTest, SevenSwatchesInThreeColumns)
{
    selector->SetColumns(3);
    AddSwatches(7);
    for (int i = 0; i < 7; ++i) {
        // Swatches are 22 pixels square after a 2-pixel margin, in column i % 3 and row i / 3;
        // item 4, for instance, spans (24, 24) to (46, 46).
        const int left = 2 + (i % 3) * 22;
        const int top = 2 + (i / 3) * 22;
        EXPECT_EQ(Panel().GetItemRect(i), plat::Rect(left, top, left + 22, top + 22)) << i;
    }
    // Seven items fill three rows (3, 3, 1); with the margin on both sides the panel is 70 by 70.
    EXPECT_EQ(selector->GetSelectorPanelSize(), plat::TPoint(3 * 22 + 4, 3 * 22 + 4));
    // Any index outside 0..6 gives the all -1 rectangle.
    EXPECT_EQ(Panel().GetItemRect(7), plat::Rect(-1, -1, -1, -1));
    EXPECT_EQ(Panel().GetItemRect(-1), plat::Rect(-1, -1, -1, -1));

    // Hit tests: left and top edges inside, right and bottom outside.
    EXPECT_EQ(Panel().ItemAtPos(2, 2), 0);
    // Row 1 begins at y 24, so y 23 is still in row 0 and picks item 1, while y 24 picks item 4.
    EXPECT_EQ(Panel().ItemAtPos(24, 23), 1);
    EXPECT_EQ(Panel().ItemAtPos(24, 24), 4);
    // Item 6 spans y 46 to 68, so 67 is its last pixel row and 68 is below every item.
    EXPECT_EQ(Panel().ItemAtPos(2, 67), 6);
    EXPECT_EQ(Panel().ItemAtPos(2, 68), -1);
    EXPECT_EQ(Panel().ItemAtPos(24, 67), -1) << "the last row holds one item";
    EXPECT_EQ(Panel().ItemAtPos(1, 1), -1);

    // Nothing but a positive change of Columns lays out again.
    for (int ignored : {0, -2, 3}) {
        // 0 and -2 are refused, and 3 is the value already set, so none of them lays out again.
        selector->SetColumns(ignored);
        EXPECT_EQ(selector->GetColumns(), 3) << ignored;
    }
    // One column stacks all seven: 26 wide and 7 * 22 + 4 = 158 high, with item 6 from y 134 to
    // 156.
    selector->SetColumns(1);
    EXPECT_EQ(selector->GetSelectorPanelSize(), plat::TPoint(22 + 4, 7 * 22 + 4));
    EXPECT_EQ(Panel().GetItemRect(6), plat::Rect(2, 2 + 6 * 22, 24, 2 + 7 * 22));
}

TEST_F(ItemSelectorLayoutTest, CaptionLayouts)
{
    selector->SetSelectorType(stColor);
    AddItem("<b>Red</b>", 0x0000FF);
    const plat::TSize text = Measure("<b>Red</b>");
    ASSERT_GT(text.cx, 0);
    // The item's inner area starts at (6, 6): the items area's 2 and the item's 4 pixels.
    struct Case {
        TItemLayout layout;
        plat::TPoint size;
        plat::TPoint swatch;
    };
    // Beside layouts: 8 pixels of padding, the 14-pixel swatch, a 4-pixel gap, the caption and 4
    // more; height is the taller of caption and swatch plus 8. Stacked layouts take the wider of
    // caption plus 4 and swatch, and stack padding, swatch, gap and caption.
    const int sideWidth = 8 + 14 + 4 + text.cx + 4;
    const int sideHeight = std::max(text.cy, 14) + 8;
    const int stackWidth = std::max(text.cx + 4, 14) + 8;
    const int stackHeight = 8 + 14 + 4 + text.cy;
    // Caption left pushes the swatch right by the caption and the gap; caption top pushes it down
    // by the caption and the gap; stacked layouts centre it in the inner width, offset (stackWidth
    // - 8 - 14) / 2.
    const Case cases[] = {
        {ilCaptionRight, {sideWidth, sideHeight}, {6, 6}},
        {ilCaptionLeft, {sideWidth, sideHeight}, {6 + text.cx + 4, 6}},
        {ilCaptionTop, {stackWidth, stackHeight}, {6 + (stackWidth - 8 - 14) / 2, 6 + text.cy + 4}},
        {ilCaptionBottom, {stackWidth, stackHeight}, {6 + (stackWidth - 8 - 14) / 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        selector->SetItemLayout(c.layout);
        selector->UpdateSelectorPanel();
        const plat::TRect r = Panel().GetItemRect(0);
        EXPECT_EQ(plat::TPoint(r.Width(), r.Height()), c.size);

        plat::testing::TRecordingCanvas canvas;
        Panel().DrawItem(0, canvas);
        const std::string swatch = "Rectangle(" + std::to_string(c.swatch.X) + "," + std::to_string(c.swatch.Y) + "," +
                                   std::to_string(c.swatch.X + 14) + "," + std::to_string(c.swatch.Y + 14) + ")";
        // Exactly one Rectangle call is expected, the 14 by 14 swatch at the case's corner.
        EXPECT_THAT(canvas.CallsOf("Rectangle"), ElementsAre(::testing::StartsWith(swatch)));
    }
}

TEST_F(ItemSelectorLayoutTest, APictureWinsOverTheImageOfTheList)
{
    constexpr plat::TColor kPictureColor = 0x0000FF, kImageColor = 0xFF0000;
    plat::TBitmap bitmap;
    bitmap.SetSize(16, 16);
    bitmap.Canvas().Brush().SetColor(kImageColor);
    bitmap.Canvas().FillRect(plat::Rect(0, 0, 16, 16));
    // The list lives on the heap so that deleting it at the end can show the selector letting go
    // of it.
    auto* images = new plat::TImageList(nullptr);
    images->Add(bitmap, nullptr);
    plat::TPicture picture;
    picture.Bitmap().SetSize(30, 20);
    picture.Bitmap().Canvas().Brush().SetColor(kPictureColor);
    picture.Bitmap().Canvas().FillRect(plat::Rect(0, 0, 30, 20));

    selector->SetImages(images);
    // Item 0 has both a 30x20 picture and list image 0, while item 1 has only the 16x16 list
    // image.
    AddItem("").SetImage(picture);
    selector->GetItems().GetItem(0).SetImageIndex(0);
    AddItem("").SetImageIndex(0);
    selector->UpdateSelectorPanel();
    const plat::TRect r0 = Panel().GetItemRect(0);
    const plat::TRect r1 = Panel().GetItemRect(1);
    // Both items take the biggest box: the 30x20 picture plus 8 of padding, 38 by 28.
    EXPECT_EQ(plat::TPoint(r0.Width(), r0.Height()), plat::TPoint(8 + 30, 8 + 20)) << "the largest box sizes all";

    plat::testing::TRecordingCanvas canvas(200, 200);
    Panel().DrawItem(0, canvas);
    Panel().DrawItem(1, canvas);
    // Item 0 shows the picture's colour, so its picture is drawn instead of the list image.
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r0.Left + 5, r0.Top + 5), kPictureColor);
    // The list's smaller image stands centred beside where a caption would be.
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r1.Left + 5, r1.Top + 4 + 2), kImageColor);
    // In the 20-pixel-high inner area the 16-pixel image is centred 2 pixels down, so Top + 6 is
    // image and Top + 5 still background.
    EXPECT_EQ(plat::testing::PixelAt(canvas.Image(), r1.Left + 5, r1.Top + 4 + 1), kBackground);

    // Once the list is freed, the selector no longer reports it.
    delete images;
    EXPECT_EQ(selector->GetImages(), nullptr);
}

TEST_F(ItemSelectorLayoutTest, ACaptionIsMeasuredAgainWhenItTheFontOrTheAppearanceChanges)
{
    TSelectorItem& item = AddItem("Red");
    selector->UpdateSelectorPanel();
    const int narrow = Panel().GetItemRect(0).Width();
    // A plain caption is 8 pixels of padding, the caption and a 4-pixel gap wide.
    EXPECT_EQ(narrow, 8 + Measure("Red").cx + 4);

    item.SetCaption("Red and orange");
    // The caption change alone relays out; no UpdateSelectorPanel call comes before this check.
    EXPECT_EQ(Panel().GetItemRect(0).Width(), 8 + Measure("Red and orange").cx + 4);

    const int lowPx = Panel().GetItemRect(0).Height();
    selector->GetItemAppearance().Font().SetSize(20);
    selector->UpdateSelectorPanel();
    // At size 20 the height follows the newly measured caption height plus 8.
    EXPECT_EQ(Panel().GetItemRect(0).Height(), Measure("Red and orange").cy + 8);
    EXPECT_GT(Panel().GetItemRect(0).Height(), lowPx);

    // A whole appearance given to the selector brings its font, which the captions are measured in.
    const int regularPx = Panel().GetItemRect(0).Width();
    // The current font is copied first so bold is the only difference; Measure then reads the font
    // the selector took from this appearance.
    TItemAppearance bold;
    bold.Font().Assign(selector->GetItemAppearance().Font());
    bold.Font().SetStyle(plat::TFontStyles{plat::fsBold});
    selector->SetItemAppearance(bold);
    selector->UpdateSelectorPanel();
    EXPECT_EQ(Panel().GetItemRect(0).Width(), 8 + Measure("Red and orange").cx + 4);
    EXPECT_GT(Panel().GetItemRect(0).Width(), regularPx);
}

TEST_F(ItemSelectorLayoutTest, EmptyAndFlatSelectorsShowNoItems)
{
    // With no items the panel is 100 by 50 and no item is visible.
    EXPECT_EQ(selector->GetSelectorPanelSize(), plat::TPoint(100, 50));
    EXPECT_EQ(selector->GetVisibleItemCount(), 0);

    selector->SetColumns(2);
    AddSwatches(40);
    // Six whole 22-pixel rows fit in 150 pixels, and two columns make 12 visible items.
    EXPECT_EQ(selector->GetVisibleItemCount(), 150 / 22 * 2);

    // An item height of 0 leaves no page to move by.
    selector->OnItemSize = [](plat::TObject*, plat::TPoint& Size) { Size = {30, 0}; };
    // The OnItemSize handler replaces every item's size with 30 by 0, and the visible count falls
    // to 0.
    selector->UpdateSelectorPanel();
    EXPECT_EQ(selector->GetVisibleItemCount(), 0);
}

}  // namespace
}  // namespace skelda::dropdowns::testing
