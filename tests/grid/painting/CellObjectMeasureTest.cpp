// The room cell objects ask for: beside a text on screen, and in a cell of a given size on paper;
// and the room the painter keeps for the kinds drawn from the grid's image list.

#include "CellPainterFixture.h"

#include "grid/painting/TCellLook.h"
#include "grid/support/CellObjectTypes.h"
#include "grid/support/TIntList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPicture.h"

#include <functional>
#include <limits>
#include <memory>

namespace skelda::grid::testing {
namespace {

// Stored cells the tests measure: real column, shown row.
constexpr TRealCol Col0{0};
constexpr TRealCol Col2{2};
constexpr TRealCol Col3{3};
constexpr TShownRow Row2{2};
constexpr TShownRow Row3{3};

// Fixture whose image list is 16 px wide and 12 px high; the grid only sees it once a test sets
// Host.Images, so each image kind measures zero until then.
class CellObjectMeasureTest : public CellPainterFixture {
protected:
    CellObjectMeasureTest()
    {
        Images.SetWidth(16);
        Images.SetHeight(12);
    }
    plat::TImageList Images{nullptr};
};

TEST_F(CellObjectMeasureTest, PerKindForSizingAndForPrinting)
{
    plat::TBitmap Bitmap;
    Bitmap.SetSize(20, 10);
    // Builds a new picture from a 200 x 100 bitmap on each call, so the picture case gets an
    // object of its own.
    const auto Picture = [] {
        plat::TBitmap Big;
        Big.SetSize(200, 100);
        auto Result = std::make_unique<plat::TPicture>();
        Result->SetGraphic(&Big);
        return Result;
    };
    // Each case sets up the object in cell (2,2), says whether that cell has text, and gives the
    // size expected on screen and in a paper cell.
    const struct {
        const char* Name;
        TCellType Kind;
        bool WithText;
        std::function<void(TCellGraphic&)> Setup;
        plat::TSize Screen;
        plat::TSize Paper;
    } Cases[] = {
        {"check box", ctCheckBox, true, [](TCellGraphic&) {}, {15, 15}, {15, 15}},
        {"check box in full height", ctCheckBox, true, [](TCellGraphic& O) { O.SetCellVAlign(vaFull); }, {15, 24},
         {15, 15}},
        {"radio button", ctRadioButton, false, [](TCellGraphic&) {}, {10, 10}, {10, 10}},
        {"pie", ctProgressPie, true, [](TCellGraphic&) {}, {20, 20}, {20, 20}},
        {"rating of 3 keeps its width in a full cell", ctRating, false,
         [](TCellGraphic& O) {
             // Angle 3 is the number of stars in the case's name; the full horizontal alignment
             // must not stretch them past 54 px.
             O.SetCellAngle(3);
             O.SetCellHAlign(haFull);
         },
         {54, 16}, {54, 16}},
        {"progress fills the paper cell", ctProgress, false, [](TCellGraphic&) {}, {0, 0}, {80, 30}},
        {"node", ctNode, false, [](TCellGraphic&) {}, {0, 0}, {20, 20}},
        {"shape", ctShape, false, [](TCellGraphic&) {}, {0, 0}, {26, 26}},
        {"image before text", ctImageList, true, [](TCellGraphic& O) { O.SetCellHAlign(haBeforeText); }, {16, 0},
         {16, 12}},
        {"image alone", ctImageList, false, [](TCellGraphic&) {}, {16, 12}, {16, 12}},
        {"data image beside text", ctDataImage, true, [](TCellGraphic&) {}, {0, 0}, {16, 12}},
        {"bitmap before text", ctBitmap, true,
         [&Bitmap](TCellGraphic& O) {
             O.CellBitmap().Borrow(&Bitmap);
             O.SetCellHAlign(haBeforeText);
         },
         {20, 0}, {20, 10}},
        {"button without text", ctButton, false, [](TCellGraphic& O) { O.SetCellIndex((16 << 16) | 30); }, {30, 16},
         {30, 16}},
        {"button beside text", ctButton, true, [](TCellGraphic& O) { O.SetCellIndex((16 << 16) | 30); }, {30, 0},
         {30, 16}},
        {"picture shrunk keeping its shape, halved on paper", ctPicture, false,
         [&Picture](TCellGraphic& O) {
             O.CellBitmap().Own(Picture());
             O.SetCellAngle(ShrinkWithAspectRatio);
             O.SetCellIndex(4);
         },
         {40, 20}, {26, 13}},
    };
    // Attached before the loop so the image-list kinds have the 16 x 12 room to report.
    Host.Images = &Images;
    TCellObjectMeasure& Measure = Painter.ObjectMeasure();
    for (const auto& c : Cases) {
        // Every case reuses cell (2,2), and the text is set again each time, so one case's text
        // never carries into the next.
        c.Setup(Host.AddObject(2, 2, c.Kind));
        Host.Texts[{2, 2}] = c.WithText ? "text" : "";
        EXPECT_EQ(Measure.GetCellGraphicSize(Col2, Row2), c.Screen) << c.Name;
        EXPECT_EQ(Measure.GetCellGraphicSizeEx(Col2, Row2, 2.0, 30, 80), c.Paper) << c.Name;
    }
    // Cell (3,3) holds no object, so its size is empty.
    EXPECT_EQ(Measure.GetCellGraphicSize(Col3, Row3), plat::TSize{}) << "a cell without object";

    TCellGraphic& Huge = Host.AddObject(2, 2, ctRating);
    // A star count too large to fit a line; the width saturates at the int maximum instead of
    // wrapping.
    Huge.SetCellAngle(0x2D000000);
    EXPECT_EQ(Measure.GetCellGraphicSize(Col2, Row2).cx, std::numeric_limits<int>::max()) << "too many stars for a line";
    // The look's layout reports the same saturated width as the measure.
    EXPECT_EQ(CellLook.GetCellGraphicLayout(Col2, Row2).WidthPx, std::numeric_limits<int>::max());
}

TEST_F(CellObjectMeasureTest, ImageKindsTakeTheImageListsRoomWhenTheGridHasOne)
{
    // Three indexes, so a ctImages object shows three images from the list.
    TIntList Indexes(0, 0);
    Indexes.Add(0);
    Indexes.Add(1);
    Indexes.Add(2);
    const struct {
        TCellType Kind;
        bool SideBySide;
        int WidthPx;
        int HeightPx;
        bool TextDrawn;
    } Cases[] = {
        {ctImageList, false, 16, 12, true},
        {ctDataImage, false, 16, 12, false},
        {ctImages, true, 48, 12, true},
        {ctImages, false, 16, 36, true},
    };
    for (const auto& c : Cases) {
        TCellGraphic& Object = Host.AddObject(2, 2, c.Kind);
        Object.SetCellBoolean(c.SideBySide);
        // Only ctImages reads its index list from the borrowed object.
        if (c.Kind == ctImages)
            Object.CellBitmap().Borrow(&Indexes);
        // With no image list the grid has nothing to measure, so every kind must take no width.
        Host.Images = nullptr;
        EXPECT_EQ(CellLook.GetCellGraphicLayout(Col2, Row2).WidthPx, 0) << c.Kind << " without a list";
        Host.Images = &Images;
        const TCellGraphicLayout Layout = CellLook.GetCellGraphicLayout(Col2, Row2);
        EXPECT_EQ(Layout.WidthPx, c.WidthPx) << c.Kind;
        EXPECT_EQ(Layout.HeightPx, c.HeightPx) << c.Kind;
        EXPECT_EQ(Layout.TextDrawn, c.TextDrawn) << c.Kind;
    }
}

TEST_F(CellObjectMeasureTest, ANodeInColumnZeroTakesRoomByItsLevel)
{
    // Row 2 sits at level 3, which gives a node in column 0 a width of 40 px.
    Host.Levels[2] = 3;
    Host.AddObject(0, 2, ctNode);
    EXPECT_EQ(CellLook.GetCellGraphicLayout(Col0, Row2).WidthPx, 40);
    Host.AddObject(2, 2, ctNode);
    // The same node outside column 0 takes no room.
    EXPECT_EQ(CellLook.GetCellGraphicLayout(Col2, Row2).WidthPx, 0) << "a node object outside column 0";
}

}  // namespace
}  // namespace skelda::grid::testing
