/*
 * Checks that a right-to-left canvas draws the sort indicator at the mirrored place, with its
 * pixels still in left-to-right order. The fixture provides Host, Settings and Sort. Draw paints
 * one indicator into a fresh image each time, so each direction gets a left-to-right image and a
 * right-to-left image to compare.
 */
#include "CellPainterFixture.h"

#include "grid/painting/TCellTextPainter.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/SaveImageOnFailure.h"

#include <QImage>

namespace skelda::grid {
namespace {

class SortIndicatorOrientationTest : public testing::CellPainterFixture {
protected:
    // The indicator centred on (20, 12) on a grey surface 64 pixels wide, mirrored when asked.
    QImage Draw(bool RightToLeft)
    {
        QImage image(64, 24, QImage::Format_RGB32);
        // Every pixel the indicator leaves alone keeps this fill in both images, so the shifted
        // crop compares background as well as the indicator.
        image.fill(qRgb(0x40, 0x60, 0x80));
        plat::TCanvas canvas(plat::MakeImageCanvasBackend(image));
        if (RightToLeft)
            canvas.SetCanvasOrientation(plat::coRightToLeft, image.width());
        TCellTextPainter(Host, Settings).DrawSortIndicator(canvas, TRealCol(1), 12, 20);
        return image;
    }
};

TEST_F(SortIndicatorOrientationTest, ARightToLeftGridShowsItAtTheMirroredPlaceLitAsLeftToRight)
{
    for (const TSortDirection direction : {sdAscending, sdDescending}) {
        Sort.SetDirection(direction);
        const QImage ltr = Draw(false);
        const QImage rtl = Draw(true);
        plat::testing::SaveImageOnFailure keep(rtl);
        // Centre pixel 20 lands on pixel 63 - 20 = 43: the picture moves 23 pixels, unmirrored.
        EXPECT_EQ(rtl.copy(23, 0, 41, 24), ltr.copy(0, 0, 41, 24)) << direction;
        EXPECT_NE(rtl, ltr.mirrored(true, false)) << "the light stays on its side";
    }
}

}  // namespace
}  // namespace skelda::grid
