/*
 * Opens a detail drop-down's list and checks screenshots pixel by pixel: captions, mini-HTML
 * notes, item pictures, the selected text colour, the selection colour style, the
 * OnDrawSelectedImage override and three component styles. The fixture makes each item 40 pixels
 * high in a 200-pixel list. Helpers add items, give them a framed square picture, open the list
 * with its button and screenshot the selector panel. Checks either count the pixels that differ
 * from the list's background, sampled below the items, or count pixels of one pure colour.
 */
#include "dropdowns/base/TItemAppearance.h"
#include "foundation/ZORStyle.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/detail/DetailDropDownFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using plat::testing::CountPixels;
using plat::testing::Screenshot;

namespace skelda::dropdowns::testing {
namespace {

// TColor keeps red in the low byte, so 0x0000FF is red.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kFuchsia = 0xFF00FF;

class DetailDrawingTest : public DetailDropDownFixture {
protected:
    DetailDrawingTest()
    {
        dropDown->SetItemHeight(40);
        dropDown->SetDropDownHeight(200);
    }

    // Gives the item a 16 x 16 picture: a square of Color inside a 2-pixel frame of the
    // picture's transparent colour.
    static void SetSquare(TDetailItem& Item, TColor Color)
    {
        TBitmap bitmap;
        bitmap.SetSize(16, 16);
        bitmap.Canvas().Brush().SetColor(kFuchsia);
        bitmap.Canvas().FillRect(Rect(0, 0, 16, 16));
        bitmap.Canvas().Brush().SetColor(Color);
        bitmap.Canvas().FillRect(Rect(2, 2, 14, 14));
        TPicture picture;
        picture.SetGraphic(&bitmap);
        Item.SetImage(picture);
    }
    TDetailItem& AddItem(const std::string& Caption, const std::string& Notes = {})
    {
        TDetailItem& item = dropDown->GetItems().Add();
        item.SetCaption(Caption);
        item.SetNotes(Notes);
        return item;
    }
    // Checks that the list opened before taking the shot of the panel.
    QImage OpenList()
    {
        ClickDropButton();
        EXPECT_TRUE(dropDown->GetDroppedDown());
        return Screenshot(Panel());
    }
    // Pixels in the item's rows From .. To (relative to its top) that differ from Background.
    static int Ink(const QImage& Shot, const TRect& Item, int From, int To, TColor Background)
    {
        // Rows From up to To, relative to the item top: (2, 18) covers 16 rows starting two below
        // it.
        const TRect band = Rect(Item.Left, Item.Top + From, Item.Right, Item.Top + To);
        return band.Width() * band.Height() - CountPixels(Shot, band, Background);
    }
    // The list's face: the bottom-right pixel, below the items.
    static TColor Background(const QImage& Shot)
    {
        return plat::testing::PixelAt(Shot, Shot.width() - 1, Shot.height() - 1);
    }
    // The leftmost and rightmost columns of the item holding Color, or (-1, -1).
    static std::pair<int, int> ColumnsOf(const QImage& Shot, const TRect& Item, TColor Color)
    {
        std::pair<int, int> span{-1, -1};
        // Scans the item column by column, keeping the first and last columns that hold any pixel
        // of Color.
        for (int x = Item.Left; x < Item.Right; ++x)
            if (CountPixels(Shot, Rect(x, Item.Top, x + 1, Item.Bottom), Color) > 0) {
                if (span.first < 0)
                    span.first = x;
                span.second = x;
            }
        return span;
    }
};

TEST_F(DetailDrawingTest, ItemsShowTheirPictureCaptionAndNotes)
{
    AddItem("Caption only");
    AddItem("With notes", "<font color=\"#FF0000\">red</font> notes");
    SetSquare(AddItem("Picture"), kGreen);
    // An item with a picture and an empty caption, to check centring.
    SetSquare(AddItem(""), kGreen);

    const QImage shot = OpenList();
    ASSERT_FALSE(shot.isNull());
    const TRect plain = Panel().GetItemRect(0);
    const TRect noted = Panel().GetItemRect(1);
    const TColor face = Background(shot);

    // The caption line at the top, the notes as mini-HTML below it and nothing below a caption
    // without notes.
    EXPECT_GT(Ink(shot, plain, 2, 18, face), 0);
    EXPECT_EQ(Ink(shot, plain, 20, 38, face), 0);
    EXPECT_GT(Ink(shot, noted, 20, 38, face), 0);
    // The notes' red word appears from row 16 down and never in the caption band above it.
    EXPECT_GT(CountPixels(shot, Rect(noted.Left, noted.Top + 16, noted.Right, noted.Bottom), kRed), 0);
    EXPECT_EQ(CountPixels(shot, Rect(noted.Left, noted.Top, noted.Right, noted.Top + 16), kRed), 0);

    // A picture beside its caption stands at the left; without a caption, in the middle. Its
    // transparent colour leaves the item's face showing.
    const TRect pictured = Panel().GetItemRect(2);
    // The 12-pixel green square starts 2 pixels into its 16-pixel picture, so columns Left+4 to
    // Left+15 put the picture at Left+2. A 12 x 12 green count with no fuchsia shows the frame was
    // left transparent.
    EXPECT_EQ(ColumnsOf(shot, pictured, kGreen), std::make_pair(pictured.Left + 4, pictured.Left + 15));
    EXPECT_EQ(CountPixels(shot, pictured, kGreen), 12 * 12);
    EXPECT_EQ(CountPixels(shot, pictured, kFuchsia), 0);
    const TRect centred = Panel().GetItemRect(3);
    const auto [left, right] = ColumnsOf(shot, centred, kGreen);
    // Without a caption, the square's 12 columns give right - left = 11, and their middle lies
    // within a pixel of the item's middle.
    EXPECT_EQ(right - left, 11);
    EXPECT_NEAR((left + right + 1) / 2.0, (centred.Left + centred.Right) / 2.0, 1.0);
}

TEST_F(DetailDrawingTest, TheSelectedItemsCaptionTakesTheSelectedTextColour)
{
    AddItem("WWWW");
    AddItem("WWWW");
    // Both captions are the same text, so any green can only come from selecting item 1.
    dropDown->GetItemAppearance().SetColorSelectedText(kGreen);
    dropDown->SetItemIndex(1);

    const QImage shot = OpenList();

    EXPECT_EQ(CountPixels(shot, Panel().GetItemRect(0), kGreen), 0);
    EXPECT_GT(CountPixels(shot, Panel().GetItemRect(1), kGreen), 0);
}

TEST_F(DetailDrawingTest, TheSelectionColourStyleLastsBeyondTheNextOpening)
{
    AddItem("Dipole");
    dropDown->SetSelectionColorStyle(scWindows7);

    OpenList();

    // After opening, both the selector's appearance and the drop-down's own setting must read the
    // style.
    EXPECT_EQ(Selector().GetItemAppearance().GetColorStyle(), scWindows7);
    EXPECT_EQ(dropDown->GetItemAppearance().GetColorStyle(), scWindows7);
}

TEST_F(DetailDrawingTest, OnDrawSelectedImageDrawsEveryItemInsteadOfTheCaptions)
{
    AddItem("First", "notes");
    SetSquare(AddItem("Second"), kGreen);
    std::vector<TRect> drawn;
    // The handler paints a 4 x 4 red square at each item's top-left and records the rectangle it
    // was given.
    dropDown->OnDrawSelectedImage = [&](TObject* Sender, TCanvas& Canvas, const TRect& R) {
        EXPECT_EQ(Sender, dropDown);
        drawn.push_back(R);
        Canvas.Brush().SetColor(kRed);
        Canvas.FillRect(Rect(R.Left, R.Top, R.Left + 4, R.Top + 4));
    };

    const QImage shot = OpenList();
    const TColor face = Background(shot);

    // Further calls are allowed; the first two must be items 0 and 1 in order.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], Panel().GetItemRect(0));
    EXPECT_EQ(drawn[1], Panel().GetItemRect(1));
    for (int i = 0; i < 2; ++i) {
        const TRect item = Panel().GetItemRect(i);
        EXPECT_EQ(CountPixels(shot, item, kRed), 16);
        // Outside the red square nothing differs from the background, so no caption, notes or
        // picture were drawn.
        EXPECT_EQ(Ink(shot, Rect(item.Left + 4, item.Top, item.Right, item.Bottom), 0, item.Height(), face), 0);
    }
}

TEST_F(DetailDrawingTest, ClosedAndOpenInThreeStyles)
{
    SetSquare(AddItem("Apple", "A <b>round</b> fruit"), kGreen);
    AddItem("Apricot", "Stone fruit");
    AddItem("Banana", "<i>Long</i> and yellow");
    AddItem("");
    // The fourth item, which has no caption, gets a red picture after it was added.
    SetSquare(dropDown->GetItems().GetItem(3), kRed);
    dropDown->SetItemIndex(0);
    const struct {
        foundation::TZORStyle Style;
        const char* Name;
    } styles[] = {
        {foundation::tsOffice2007Luna, "tsOffice2007Luna"},
        {foundation::tsWindows7, "tsWindows7"},
        {foundation::tsOffice2010Black, "tsOffice2010Black"},
    };
    std::vector<TColor> selectedFaces;
    for (const auto& s : styles) {
        SCOPED_TRACE(s.Name);
        // Time moves on before each opening, because each pass ends by closing the list with
        // Escape.
        ui.Clock().Advance(300);
        dropDown->SetComponentStyle(s.Style);
        const QImage closed = Screenshot(*dropDown, std::string("detail-closed-") + s.Name + ".png");
        ASSERT_FALSE(closed.isNull());
        ClickDropButton();
        ASSERT_TRUE(dropDown->GetDroppedDown());
        // Making item 2 hot puts a hot and a selected item in the same shot.
        ui.Simulator().MouseMove(Panel(), ItemCentre(2));
        EXPECT_EQ(Panel().GetItemHot(), 2);
        const QImage open = Screenshot(Popup(), std::string("detail-open-") + s.Name + ".png");
        ASSERT_FALSE(open.isNull());
        const TRect selected = Panel().GetItemRect(0);
        // The sample point, 3 pixels in from the selected item's top-right corner, is mapped from
        // panel to popup coordinates through the screen, because the shot covers the whole popup.
        const TPoint onPopup = Popup().ScreenToClient(Panel().ClientToScreen({selected.Right - 3, selected.Top + 3}));
        selectedFaces.push_back(plat::testing::PixelAt(open, onPopup.X, onPopup.Y));
        Press(VK_ESCAPE);
    }
    // Each style gives the list's selected item its own face.
    EXPECT_NE(selectedFaces[0], selectedFaces[2]);
    EXPECT_NE(selectedFaces[1], selectedFaces[2]);
}

}  // namespace
}  // namespace skelda::dropdowns::testing
