/*
 * Tests the image picker drop-down. Its popup holds the items in a grid whose width is set by
 * SetColumns. The tests cover opening, committing and cancelling the popup, and moving by keys,
 * wheel and letter search, open and closed. They also check how ItemIndex maps to ImageIndex, and
 * how items are added from an image list or a folder, where the folder call returns the files it
 * refused. The selected picture must be drawn centred in the edit and can be replaced by an event.
 * Events() hands back the fixture's log, and a call on its own discards entries from the setup.
 * PixelsOfColor finds where a colour shows in a screenshot, for the drawing checks.
 */
#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "dropdowns/base/TItemAppearance.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/RectOps.h"
#include "platform/core/Types.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/base/ItemRemovalCases.h"
#include "tests/dropdowns/imagepicker/ImagePickerFixture.h"
#include "tests/platform/core/TempFiles.h"

#include <QColor>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::dropdowns::testing {
namespace {

class ImagePickerTest : public ImagePickerFixture {};

TEST_F(ImagePickerTest, TheDropButtonOpensTheItemsAndAClickPicksOne)
{
    AddItems(3);
    ClickDropButton();
    ASSERT_TRUE(picker->GetDroppedDown());
    // Once open, the selector holds the picker's items and sits inside the popup.
    EXPECT_EQ(picker->GetItemSelector()->GetItems().Count(), 3);
    EXPECT_EQ(picker->GetItemSelector()->GetParent(), &Popup());

    ClickItem(1);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 1);
    // A click reports change before select.
    EXPECT_THAT(Events(), ElementsAre("change", "select"));
}

TEST_F(ImagePickerTest, KeysOpenThePopupAndEscapeOrAnOutsideClickPutBackTheItemOfTheOpening)
{
    AddItems(4);
    picker->SetItemIndex(1);
    // SetItemIndex by code logs a change and a select of its own, so the log is read here to start
    // the checks empty.
    Events();

    Press(VK_F4);
    ASSERT_TRUE(picker->GetDroppedDown());
    Press(VK_DOWN);
    // In the open popup Down moves ItemIndex at once and reports it.
    EXPECT_TRUE(picker->GetDroppedDown()) << "a move keeps the popup open";
    EXPECT_EQ(picker->GetItemIndex(), 2);
    Press(VK_ESCAPE);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 1);
    // The move and the restore on Escape each report a change and a select.
    EXPECT_THAT(Events(), ElementsAre("change", "select", "change", "select"));

    // A second passes before each reopening, as in the other tests that reopen after a close.
    ui.Clock().Advance(1000);
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(picker->GetDroppedDown());
    Press(VK_END);
    EXPECT_EQ(picker->GetItemIndex(), 3);
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 1);

    ui.Clock().Advance(1000);
    // The outside click moved focus to the other control, so focus is given back before F4.
    picker->SetFocus();
    Press(VK_F4);
    Press(VK_HOME);
    Press(VK_RETURN);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 0) << "Enter keeps the new item";
}

TEST_F(ImagePickerTest, EscapeOnTheClosedEditKeepsTheSelectionMadeThere)
{
    AddItems(4);
    Press(VK_F4);
    // Open and cancel once; Downs on the closed edit then select 0 and 1, and Escape there does
    // not restore anything.
    Press(VK_ESCAPE);
    Press(VK_DOWN);
    Press(VK_DOWN);
    ASSERT_EQ(picker->GetItemIndex(), 1);
    Press(VK_ESCAPE);
    EXPECT_EQ(picker->GetItemIndex(), 1);
}

TEST_F(ImagePickerTest, ArrowKeysInTheOpenPopupMoveByRowsAndColumns)
{
    struct Case {
        int From;
        unsigned Key;
        int To;
    } const cases[] = {
        {1, VK_DOWN, 5},  {8, VK_DOWN, 8},   {-1, VK_DOWN, 0}, {2, VK_UP, 2},   {-1, VK_UP, 0},
        {6, VK_UP, 2},    {5, VK_RIGHT, 6},  {9, VK_RIGHT, 9}, {5, VK_LEFT, 4}, {0, VK_LEFT, 0},
        {5, VK_HOME, 0},  {5, VK_END, 9},
    };
    AddItems(10);
    picker->SetColumns(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.From << " key " << c.Key);
        picker->SetItemIndex(c.From);
        Press(VK_F4);
        ASSERT_TRUE(picker->GetDroppedDown());
        Press(c.Key);
        EXPECT_EQ(picker->GetItemIndex(), c.To);
        EXPECT_EQ(picker->GetItemSelector()->GetItemIndex(), c.To);
        EXPECT_TRUE(picker->GetDroppedDown());
        // Closed and the clock moved on so the next case can open again.
        picker->HideDropDown(false);
        ui.Clock().Advance(1000);
    }
}

TEST_F(ImagePickerTest, ArrowKeysOnTheClosedEditStepThroughTheItems)
{
    AddItems(3);
    const struct {
        unsigned Key;
        int To;
    } steps[] = {{VK_UP, 0}, {VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 2}, {VK_HOME, 0}, {VK_END, 2}, {VK_UP, 1}};
    for (const auto& step : steps) {
        Press(step.Key);
        EXPECT_EQ(picker->GetItemIndex(), step.To) << "key " << step.Key;
    }
    EXPECT_FALSE(picker->GetDroppedDown());
}

TEST_F(ImagePickerTest, TheWheelMovesTheHotItemInThePopupAndTheSelectionOnTheClosedEdit)
{
    AddItems(4);
    picker->SetItemIndex(0);
    Events();

    ui.Simulator().Wheel(*picker, {10, 10}, -120);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 1) << "also before the popup was ever open";
    EXPECT_THAT(Events(), ElementsAre("change", "select"));

    Press(VK_F4);
    // In the open popup the wheel moves only the hot item; ItemIndex and the log stay as they were
    // until Enter.
    ui.Simulator().Wheel(Panel(), {5, 5}, -120);
    ui.Simulator().Wheel(Panel(), {5, 5}, -120);
    EXPECT_TRUE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemSelector()->GetItemHot(), 1);
    EXPECT_EQ(picker->GetItemIndex(), 1);
    EXPECT_THAT(Events(), IsEmpty());
    Press(VK_RETURN);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_EQ(picker->GetItemIndex(), 1);

    ui.Simulator().Wheel(*picker, {10, 10}, 120);
    EXPECT_EQ(picker->GetItemIndex(), 0);
    EXPECT_FALSE(picker->GetDroppedDown());
    EXPECT_THAT(Events(), ElementsAre("change", "select"));
}

TEST_F(ImagePickerTest, EnterOnTheClosedEditReportsTheSelectionAgain)
{
    AddItems(2);
    picker->SetItemIndex(1);
    Events();
    // Enter on the closed edit reports select again without a change, although the index stays 1.
    Press(VK_RETURN);
    EXPECT_EQ(picker->GetItemIndex(), 1);
    EXPECT_THAT(Events(), ElementsAre("select"));
}

TEST_F(ImagePickerTest, ItemIndexAndImageIndex)
{
    AddItems(3);
    for (int i = 0; i < 3; ++i)
        picker->GetItems().GetItem(i).SetImageIndex(10 + i);
    // Index 3 lies past the last item and gives -1. SetImageIndex finds the item holding that
    // image index, so 12 gives item 2. An image index no item has clears both, and a negative item
    // index becomes -1.
    picker->SetItemIndex(3);
    EXPECT_EQ(picker->GetItemIndex(), -1) << "past the items";
    picker->SetImageIndex(12);
    EXPECT_EQ(picker->GetItemIndex(), 2);
    EXPECT_EQ(picker->GetImageIndex(), 12);
    picker->SetImageIndex(99);
    EXPECT_EQ(picker->GetItemIndex(), -1);
    EXPECT_EQ(picker->GetImageIndex(), -1);
    picker->SetItemIndex(1);
    picker->SetItemIndex(-5);
    EXPECT_EQ(picker->GetItemIndex(), -1);
}

TEST_F(ImagePickerTest, TheSelectionDropsWhenItsItemGoes)
{
    for (const TItemRemovalCase& c : ItemRemovalCases()) {
        picker->GetItems().Clear();
        AddItems(c.ItemsBefore);
        picker->SetItemIndex(2);
        c.Remove(picker->GetItems());
        EXPECT_EQ(picker->GetItemIndex(), c.ItemIndexAfter) << c.What;
        // Painting after the removal checks that the control draws with whatever index is left.
        picker->Repaint();
    }
}

TEST_F(ImagePickerTest, ImagesFromTheImageListAreAppendedEachTime)
{
    picker->AddImagesFromImageList();
    EXPECT_EQ(picker->GetItems().Count(), 0) << "no image list";

    // The form owns the list.
    auto* images = new TImageList(form);
    images->SetWidth(8);
    images->SetHeight(8);
    TBitmap bitmap;
    FillBitmap(bitmap, 8, 8, clRed);
    images->Add(bitmap, nullptr);
    images->Add(bitmap, nullptr);
    picker->SetImages(images);
    // Each call appends one item per image, so two calls give image indexes 0, 1, 0, 1, each with
    // a blank caption.
    picker->AddImagesFromImageList();
    picker->AddImagesFromImageList();
    ASSERT_EQ(picker->GetItems().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picker->GetItems().GetItem(i).GetImageIndex(), i % 2);
        EXPECT_EQ(picker->GetItems().GetItem(i).GetCaption(), "");
    }
}

TEST_F(ImagePickerTest, AFolderGivesAnItemPerFileAndABlankOneForAFileThatDoesNotLoad)
{
    TempFolder folder;
    QImage red(12, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("a.png"))));
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("c.PNG"))));
    // b.png is not a picture, so it loads as nothing but still gives an item; the sub folder gives
    // none.
    WriteBytes(folder.File("b.png"), "no picture");
    std::filesystem::create_directory(folder.File("sub"));
    AddItems(1);

    // With captions on, each item is named by its file and the files come in name order.
    picker->AddImagesFromFolder(folder.File("*.*"), true);

    ASSERT_EQ(picker->GetItems().Count(), 4) << "the item there before, then a.png, b.png and c.PNG";
    const struct {
        const char* Caption;
        int WidthPx;
    } expected[] = {{"a.png", 12}, {"", 0}, {"c.PNG", 12}};
    for (int i = 0; i < 3; ++i) {
        const TImageItem& item = picker->GetItems().GetItem(i + 1);
        EXPECT_EQ(item.GetCaption(), expected[i].Caption);
        EXPECT_EQ(item.GetImage().GetWidth(), expected[i].WidthPx);
    }

    // Three more items means "*.png" also matched c.PNG, so the pattern ignores case; item 4 is
    // a.png's 12 by 8 picture.
    picker->AddImagesFromFolder(folder.File("*.png"), false);
    ASSERT_EQ(picker->GetItems().Count(), 7);
    EXPECT_EQ(picker->GetItems().GetItem(4).GetCaption(), "") << "no captions asked for";
    EXPECT_EQ(picker->GetItems().GetItem(4).GetImage().GetHeight(), 8);
    // A folder that does not exist adds nothing.
    picker->AddImagesFromFolder(folder.File("missing/*.*"), true);
    EXPECT_EQ(picker->GetItems().Count(), 7);
}

TEST_F(ImagePickerTest, AFolderSkipsAndNamesWhatIsNoPictureFileWithoutReadingIt)
{
    TempFolder folder;
    QImage red(12, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("valid.png"))));
    // Reading it would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(folder.File("fifo.png").c_str(), 0600), 0);
    // Reading it would never end.
    std::filesystem::create_symlink("/dev/zero", folder.File("zero.png"));
    // Sparse: one byte past the cap costs no disk.
    WriteBytes(folder.File("big.png"), "");
    // 64 MiB plus one byte: (64 << 20) + 1 = 67108865.
    std::filesystem::resize_file(folder.File("big.png"), (std::uintmax_t{64} << 20) + 1);
    // A link to a picture is read as the picture.
    std::filesystem::create_symlink(folder.File("valid.png"), folder.File("linked.png"));

    // Refused paths come back in name order and give no items, unlike b.png above, which did get a
    // blank item.
    const std::vector<std::string> refused = picker->AddImagesFromFolder(folder.File("*.png"), true);

    EXPECT_THAT(refused, ::testing::ElementsAre(folder.File("big.png"), folder.File("fifo.png"),
                                                folder.File("zero.png")));
    ASSERT_EQ(picker->GetItems().Count(), 2);
    const char* captions[] = {"linked.png", "valid.png"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(picker->GetItems().GetItem(i).GetCaption(), captions[i]);
        EXPECT_EQ(picker->GetItems().GetItem(i).GetImage().GetWidth(), 12);
    }
}

// The box holding every pixel of Color in the picture; empty when none has it.
TRect PixelsOfColor(const QImage& Picture, const QColor& Color)
{
    // The box starts inverted, with Left at the width and Right at 0, so the first match sets
    // every edge. Matches at x 3 to 12 end with Left 3 and Right 13. With no match Right stays 0,
    // not above Left, and an empty TRect is returned.
    TRect box{Picture.width(), Picture.height(), 0, 0};
    for (int y = 0; y < Picture.height(); ++y) {
        for (int x = 0; x < Picture.width(); ++x) {
            // Exact colour equality, so blended or highlighted pixels are not counted.
            if (Picture.pixelColor(x, y) == Color)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
        }
    }
    return box.Right > box.Left ? box : TRect{};
}

TEST_F(ImagePickerTest, ThePictureOfTheSelectedItemShowsCentredInTheEdit)
{
    TempFolder folder;
    QImage red(10, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(folder.File("red.png"))));
    // Item 0 takes its 10 by 6 picture from the file; item 1, added below, takes image 0 of the 8
    // by 8 list.
    picker->AddImagesFromFolder(folder.File("red.png"), false);
    auto* images = new TImageList(form);
    images->SetWidth(8);
    images->SetHeight(8);
    TBitmap green;
    FillBitmap(green, 8, 8, 0x00FF00);
    images->Add(green, nullptr);
    picker->SetImages(images);
    picker->GetItems().Add().SetImageIndex(0);
    // Unfocused, so that no focus highlight lies under the picture.
    other->SetFocus();

    const TRect edit = picker->GetEditRect();
    // The screenshot covers the whole control, so the insets are taken off the found box before
    // comparing with the edit rect.
    const TRect inset = picker->NonClientInsets();
    const struct {
        int Index;
        QColor Color;
        int WidthPx;
        int HeightPx;
    } cases[] = {{0, Qt::red, 10, 6}, {1, Qt::green, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        picker->SetItemIndex(c.Index);
        const TRect shown = PixelsOfColor(plat::testing::Screenshot(*picker, "imagepicker-centred.png"), c.Color);
        EXPECT_EQ(shown.Width(), c.WidthPx);
        EXPECT_EQ(shown.Height(), c.HeightPx);
        // Centring uses integer halving: an edit 40 wide at Left 4 with a 10-wide picture puts the
        // picture at 4 + 15 = 19.
        EXPECT_EQ(shown.Left - inset.Left, edit.Left + (edit.Width() - c.WidthPx) / 2);
        EXPECT_EQ(shown.Top - inset.Top, edit.Top + (edit.Height() - c.HeightPx) / 2);
    }

    picker->SetItemIndex(-1);
    EXPECT_EQ(PixelsOfColor(plat::testing::Screenshot(*picker), Qt::green), TRect{}) << "nothing selected";

    picker->SetItemIndex(0);
    // The handler draws in place of the picture, and filling R blue shows that R is the whole edit
    // rect.
    picker->OnDrawSelectedImage = [](TObject*, TCanvas& Canvas, const TRect& R) {
        Canvas.Brush().SetColor(clBlue);
        Canvas.FillRect(R);
    };
    picker->Invalidate();
    const QImage replaced = plat::testing::Screenshot(*picker);
    EXPECT_EQ(PixelsOfColor(replaced, Qt::red), TRect{}) << "the event draws instead";
    EXPECT_EQ(PixelsOfColor(replaced, Qt::blue), plat::MovedRect(edit, inset.Left, inset.Top));
}

TEST_F(ImagePickerTest, TypedLettersFindAnItemByTheBeginningOfItsCaption)
{
    // The search looks past the markup: "g" finds item 1 even though its caption begins with '<'.
    AddItems(4, {"Red", "<b>Green</b>", "Grey", "Blue"});
    ui.Simulator().TypeText("g");
    EXPECT_EQ(picker->GetItemIndex(), 1);
    Press(VK_SHIFT);
    // Case is ignored and the burst goes on: "grey" no longer matches Green and moves to Grey.
    ui.Simulator().TypeText("rEy");
    EXPECT_EQ(picker->GetItemIndex(), 2) << "Shift added nothing to the search";
    // After 500 ms the "B" starts a new burst instead of extending "grey".
    ui.Clock().Advance(500);
    ui.Simulator().TypeText("B");
    EXPECT_EQ(picker->GetItemIndex(), 3) << "a new burst";
    EXPECT_FALSE(picker->GetDroppedDown());

    ui.Clock().Advance(500);
    Press(VK_F4);
    ui.Simulator().TypeText("r");
    EXPECT_TRUE(picker->GetDroppedDown()) << "a search keeps the popup open";
    EXPECT_EQ(picker->GetItemIndex(), 0);
    EXPECT_EQ(picker->GetItemSelector()->GetItemIndex(), 0);
}

TEST_F(ImagePickerTest, PageKeysMoveByTheItemsThatShowAndNotAtAllWithoutItemHeight)
{
    AddItems(30);
    // 150 px of popup must show more than one of the 30 items and fewer than all of them.
    picker->SetDropDownHeight(150);
    picker->SetItemIndex(0);
    Press(VK_F4);
    const int page = picker->GetItemSelector()->GetVisibleItemCount();
    ASSERT_GT(page, 1);
    ASSERT_LT(page, 30);
    Press(VK_NEXT);
    EXPECT_EQ(picker->GetItemIndex(), page);
    Press(VK_NEXT);
    Press(VK_NEXT);
    Press(VK_NEXT);
    // Four pages may run past the last item, so the expected value is clamped to 29.
    EXPECT_EQ(picker->GetItemIndex(), std::min(29, 4 * page));
    Press(VK_PRIOR);
    EXPECT_EQ(picker->GetItemIndex(), std::min(29, 4 * page) - page);
    EXPECT_TRUE(picker->GetDroppedDown());
    picker->HideDropDown(false);
    picker->SetItemIndex(2);
    Press(VK_NEXT);
    EXPECT_EQ(picker->GetItemIndex(), 2 + page) << "from the item shown on the closed edit";

    // An item height of 0 means zero rows per page; UpdateSelectorPanel applies it, and the page
    // keys then leave the index where it was.
    picker->GetItemSelector()->OnItemSize = [](TObject*, TPoint& Size) { Size = {40, 0}; };
    picker->GetItemSelector()->UpdateSelectorPanel();
    const int before = picker->GetItemIndex();
    Press(VK_NEXT);
    Press(VK_PRIOR);
    EXPECT_EQ(picker->GetItemIndex(), before);
}

TEST_F(ImagePickerTest, PageKeysOnTheClosedEditMoveByAPageAlsoBeforeTheFirstOpening)
{
    AddItems(30);
    picker->SetDropDownHeight(150);
    picker->SetItemIndex(2);
    Press(VK_NEXT);
    // Read after the first Next to show that the popup, though never shown, was sized for the
    // page.
    const int page = picker->GetItemSelector()->GetVisibleItemCount();
    ASSERT_GT(page, 1) << "the hidden popup is sized for it";
    EXPECT_EQ(picker->GetItemIndex(), 2 + page);
    Press(VK_PRIOR);
    EXPECT_EQ(picker->GetItemIndex(), 2);
    EXPECT_FALSE(picker->GetDroppedDown());
    // Three pairs: one for the SetItemIndex by code, one for Next and one for Prior.
    EXPECT_THAT(Events(), ElementsAre("change", "select", "change", "select", "change", "select"));
}

TEST_F(ImagePickerTest, ThePopupFitsTheItemsAndShowsTheSelectedOne)
{
    AddItems(10);
    picker->SetColumns(4);
    picker->GetDropDownHeader().SetVisible(false);
    picker->GetDropDownFooter().SetVisible(false);
    Press(VK_F4);
    const TPoint panel = picker->GetItemSelector()->GetSelectorPanelSize();
    // The popup is two pixels wider and taller than the panel, and with 10 items in 4 columns no
    // scroll bar is needed.
    EXPECT_EQ(Popup().GetWidth(), panel.X + 2);
    EXPECT_EQ(Popup().GetHeight(), panel.Y + 2);
    EXPECT_FALSE(picker->GetItemSelector()->VertScrollBar().IsScrollBarVisible());
    picker->HideDropDown(true);

    // A second picker with 60 text items and a 120 px popup forces scrolling.
    auto* many = CreateDropDown<TTestImagePicker>(form);
    many->SetParent(form);
    many->SetDropDownHeight(120);
    for (int i = 0; i < 60; ++i)
        many->GetItems().Add().SetCaption("Line " + std::to_string(i));
    many->SetItemIndex(50);
    many->SetFocus();
    Press(VK_F4);
    ASSERT_TRUE(many->GetDroppedDown());
    TVezCustomItemSelector& selector = *many->GetItemSelector();
    EXPECT_TRUE(selector.VertScrollBar().IsScrollBarVisible());
    const TRect item = selector.ItemSelectorPanel()->GetItemRect(50);
    // The row's top is taken relative to the scroll position to get its place in the client area.
    const int top = item.Top - selector.VertScrollBar().GetPosition();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + item.Height(), selector.GetClientHeight()) << "the selected item is in view";
}

TEST_F(ImagePickerTest, TheSelectionStyleReachesTheItemsOfTheNextOpening)
{
    AddItems(2);
    picker->SetSelectionColorStyle(scWindows7);
    Press(VK_F4);
    // A style set while the popup is closed reaches the selector's item colours at the next
    // opening.
    EXPECT_EQ(picker->GetItemSelector()->GetItemAppearance().GetColorHot(), 0xFCEBDCu);
}

TEST_F(ImagePickerTest, OnDrawItemDrawsTheItemsOfThePopup)
{
    AddItems(3);
    std::vector<int> drawn;
    // The handler gets the picker, not the selector, as sender, and the panel's own rect for each
    // row.
    picker->OnDrawItem = [&](TObject* Sender, TCanvas&, const TRect& R, int Index) {
        EXPECT_EQ(Sender, picker);
        EXPECT_EQ(R, Panel().GetItemRect(Index));
        drawn.push_back(Index);
    };
    Press(VK_F4);
    // The screenshot makes the popup paint, which calls the handler.
    plat::testing::Screenshot(Popup());
    EXPECT_THAT(drawn, ::testing::UnorderedElementsAre(0, 1, 2));

    picker->HideDropDown(false);
    // Cleared while closed; the reopened popup draws without it, so the handler is read at the
    // opening.
    picker->OnDrawItem = nullptr;
    drawn.clear();
    ui.Clock().Advance(1000);
    Press(VK_F4);
    plat::testing::Screenshot(Popup());
    EXPECT_THAT(drawn, IsEmpty()) << "read at the opening";
}

TEST_F(ImagePickerTest, PicturesClosedAndOpenWithAHotItemInThreeStyles)
{
    AddItems(8, {"Red", "Green", "Blue", "Grey", "Cyan", "Lime", "Navy", "Teal"});
    picker->SetColumns(2);
    picker->SetItemIndex(1);
    const struct {
        foundation::TZORStyle Style;
        const char* Name;
    } styles[] = {{foundation::tsOffice2007Luna, "office2007luna"},
                  {foundation::tsWindows7, "windows7"},
                  {foundation::tsOffice2010Black, "office2010black"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.Name);
        picker->SetComponentStyle(style.Style);
        plat::testing::Screenshot(*picker, std::string("imagepicker-") + style.Name + "-closed.png");

        ui.Clock().Advance(1000);
        Press(VK_F4);
        ASSERT_TRUE(picker->GetDroppedDown());
        const TRect hot = Panel().GetItemRect(4);
        // Three pixels inside item 4 make it the hot item.
        ui.Simulator().MouseMove(Panel(), {hot.Left + 3, hot.Top + 3});
        ASSERT_EQ(picker->GetItemSelector()->GetItemHot(), 4);
        plat::testing::Screenshot(Popup(), std::string("imagepicker-") + style.Name + "-open.png");

        // The same spot, left of the picture, in a hot, a selected and a plain item.
        const QImage panel = plat::testing::Screenshot(Panel());
        const auto spot = [&](int Index) {
            const TRect r = Panel().GetItemRect(Index);
            return panel.pixelColor(r.Left + 2, (r.Top + r.Bottom) / 2);
        };
        EXPECT_NE(spot(4), spot(5)) << "hot against plain";
        EXPECT_NE(spot(1), spot(5)) << "selected against plain";
        EXPECT_NE(spot(4), spot(1)) << "hot against selected";
        // Closed before the next style so each opening starts from a closed picker.
        picker->HideDropDown(true);
    }
}

}  // namespace
}  // namespace skelda::dropdowns::testing
