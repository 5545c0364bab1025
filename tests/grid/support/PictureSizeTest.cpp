// The size a picture cell draws its picture at, per stretch mode.

#include "grid/support/CellObjectTypes.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace skelda::grid {
namespace {

// Builds an owned TPicture whose graphic has the given pixel size, for a cell to measure.
std::unique_ptr<plat::TPicture> PictureOf(int WidthPx, int HeightPx)
{
    plat::TBitmap Bitmap;
    Bitmap.SetSize(WidthPx, HeightPx);
    auto Picture = std::make_unique<plat::TPicture>();
    Picture->SetGraphic(&Bitmap);
    return Picture;
}

TEST(PictureSizeTest, ByStretchModeInACellLessItsPadding)
{
    const struct {
        int WidthPx;
        int HeightPx;
        TStretchMode Mode;
        plat::TSize Expected;
    } Cases[] = {
        {200, 100, noStretch, {200, 100}},
        {200, 100, Stretch, {100, 100}},
        {200, 100, StretchWithAspectRatio, {100, 50}},
        {200, 100, Shrink, {100, 100}},
        {200, 100, ShrinkWithAspectRatio, {100, 50}},
        {40, 20, StretchWithAspectRatio, {100, 50}},
        {20, 40, StretchWithAspectRatio, {50, 100}},
        {40, 20, Shrink, {40, 20}},
        {40, 20, ShrinkWithAspectRatio, {40, 20}},
        {40, 200, ShrinkWithAspectRatio, {20, 100}},
    };
    for (const auto& c : Cases) {
        TCellGraphic Cell;
        Cell.SetCellType(ctPicture);
        Cell.CellBitmap().Own(PictureOf(c.WidthPx, c.HeightPx));
        Cell.SetCellAngle(c.Mode);
        // The index field holds the padding and the angle field the stretch mode for a picture
        // cell.
        Cell.SetCellIndex(4);
        EXPECT_EQ(Cell.GetPictureSize(104, 104), c.Expected) << c.WidthPx << "x" << c.HeightPx << " mode " << c.Mode;
    }
}

TEST(PictureSizeTest, AFilePictureCountsWithItsStoredSizeAndAnEmptySideScalesByOne)
{
    TCellGraphic Cell;
    Cell.SetCellType(ctFilePicture);
    auto File = std::make_unique<TFilePicture>();
    File->SetWidth(50);
    Cell.CellBitmap().Own(std::move(File));
    Cell.SetCellAngle(StretchWithAspectRatio);
    EXPECT_EQ(Cell.GetPictureSize(100, 100), (plat::TSize{50, 100}));
    Cell.SetCellAngle(Stretch);
    EXPECT_EQ(Cell.GetPictureSize(100, 100), (plat::TSize{100, 100}));
    // A padding of INT_MIN puts the size left over past int; the expected result is INT_MAX on
    // both sides, not a wrapped value.
    Cell.SetCellIndex(std::numeric_limits<int>::min());
    EXPECT_EQ(Cell.GetPictureSize(100, 100), (plat::TSize{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}))
        << "a stored padding past any cell";

    TCellGraphic Other;
    Other.SetCellType(ctBitmap);
    Other.CellBitmap().Own(PictureOf(20, 20));
    // A ctBitmap cell holding a picture still gives an empty size, since only picture kinds are
    // measured.
    EXPECT_EQ(Other.GetPictureSize(100, 100), plat::TSize{}) << "only picture kinds have a picture size";
}

}  // namespace
}  // namespace skelda::grid
