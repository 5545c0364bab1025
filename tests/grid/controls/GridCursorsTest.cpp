/*
 * Registers the grid's cursors and checks that each has a distinct 32 x 32 picture whose hot spot
 * lies on a drawn pixel, saving all of them as one sheet. It also checks that a control set to a
 * grid cursor shows that very bitmap and hot spot under the mouse.
 */
#include "grid/controls/GridCursors.h"
#include "platform/controls/core/TCustomControl.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/testing/Artifacts.h"
#include "tests/grid/controls/ControlsFixture.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace skelda::grid::testing {
namespace {

struct TCursorPicture {
    plat::TCursor Id;
    QImage Image;
    plat::TPoint HotSpot;
};

// Registering runs before any lookup. A failed lookup still pushes its empty picture, so the size
// assertion then catches it.
std::vector<TCursorPicture> RegisteredPictures()
{
    RegisterGridCursors();
    std::vector<TCursorPicture> pictures;
    for (const plat::TCursor id : {crGridRowSelect, crGridColumnSelect, crGridAllSelect, crGridCellSelector, crPanOrigin,
                                   crPanDown, crPanLeft, crPanRight, crPanUp, crPanUpRight, crPanUpLeft,
                                   crPanDownRight, crPanDownLeft}) {
        TCursorPicture picture{id, {}, {}};
        EXPECT_TRUE(plat::Screen->GetCursorImage(id, picture.Image, picture.HotSpot)) << "cursor " << id;
        pictures.push_back(picture);
    }
    return pictures;
}

TEST(GridCursorsTest, EachCursorHasItsOwnPictureWithTheHotSpotOnIt)
{
    const std::vector<TCursorPicture> pictures = RegisteredPictures();
    // Each cursor gets a 40-pixel cell and is drawn 4 pixels in from its corner.
    QImage sheet(static_cast<int>(pictures.size()) * 40, 40, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::darkCyan);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const TCursorPicture& p = pictures[i];
        SCOPED_TRACE(p.Id);
        ASSERT_EQ(p.Image.size(), QSize(32, 32));
        ASSERT_TRUE(p.Image.rect().contains(p.HotSpot.X, p.HotSpot.Y));
        EXPECT_GT(qAlpha(p.Image.pixel(p.HotSpot.X, p.HotSpot.Y)), 0) << "the hot spot lies on the drawn shape";
        // A zero sum of alphas means both corners are fully transparent.
        EXPECT_EQ(qAlpha(p.Image.pixel(31, 0)) + qAlpha(p.Image.pixel(0, 31)), 0) << "the corners stay clear";
        // Each picture is compared with every earlier one, so all of them are pairwise distinct.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(p.Image, pictures[j].Image) << "same picture as cursor " << pictures[j].Id;
        painter.drawImage(static_cast<int>(i) * 40 + 4, 4, p.Image);
    }
    painter.end();
    sheet.save(QString::fromStdString(plat::testing::ArtifactPath("grid_cursors.png")));
}

TEST_F(ControlsFixture, AControlWithAGridCursorShowsItsPicture)
{
    RegisterGridCursors();
    auto* control = Add<plat::TCustomControl>(plat::Bounds(10, 10, 100, 100));
    control->SetCursor(crGridColumnSelect);
    form->Show();
    // The pointer is moved over the control so that its cursor is put on the widget.
    ui.Simulator().MouseMove(*control, {50, 50});

    const QCursor shown = control->Handle()->cursor();
    QImage expected;
    plat::TPoint hotSpot;
    ASSERT_TRUE(plat::Screen->GetCursorImage(crGridColumnSelect, expected, hotSpot));
    ASSERT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), QPoint(hotSpot.X, hotSpot.Y));
    // The shown pixmap is converted to the expected format first, because QImage equality also
    // compares formats.
    EXPECT_EQ(shown.pixmap().toImage().convertToFormat(expected.format()), expected);
}

}  // namespace
}  // namespace skelda::grid::testing
