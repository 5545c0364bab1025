/*
 * Checks that, once the fixture's grid exists, each of the grid's four own cursors can be fetched
 * from the screen and has a non-null picture.
 */
#include "grid/controls/GridCursors.h"
#include "platform/controls/forms/TScreen.h"
#include "tests/grid/model/VezGridTesting.h"

#include <QImage>

#include <gtest/gtest.h>

namespace skelda::grid::testing {
namespace {

TEST_F(VezGridTest, AGridHasItsOwnCursorsDrawnOnceItExists)
{
    for (const plat::TCursor id : {crGridRowSelect, crGridColumnSelect, crGridAllSelect, crGridCellSelector}) {
        QImage picture;
        plat::TPoint hotSpot;
        // GetCursorImage returns whether the id is known and fills the picture and hot spot; the
        // id goes into each failure message so a failing cursor can be told apart.
        EXPECT_TRUE(plat::Screen->GetCursorImage(id, picture, hotSpot)) << "cursor " << id;
        EXPECT_FALSE(picture.isNull()) << "cursor " << id;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
