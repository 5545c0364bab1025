/*
 * Checks that the grid module's ids equal the platform's registrations of the same message and
 * clipboard-format names, and that GridModuleIds() returns one shared instance on every call.
 */
#include "grid/model/GridModuleIds.h"
#include "platform/controls/core/Messages.h"
#include "platform/system/ClipboardFormats.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

TEST(GridModuleIdsTest, MessagesAndClipboardFormatAreRegisteredOnceByName)
{
    const TGridModuleIds& Ids = GridModuleIds();
    EXPECT_EQ(Ids.GridEditDone, plat::RegisterWindowMessage("GridEditDone"));
    EXPECT_EQ(Ids.DTPShiftFocus, plat::RegisterWindowMessage("dtpshiftfocus"));
    EXPECT_NE(Ids.GridEditDone, Ids.DTPShiftFocus);
    EXPECT_EQ(Ids.CellsClipboardFormat, plat::RegisterClipboardFormat("TVezEzuzorEvad CELLS"));
    // Registered clipboard formats are numbered from 0xC000 up, above the predefined formats.
    EXPECT_GE(Ids.CellsClipboardFormat, 0xC000u);
    EXPECT_EQ(&GridModuleIds(), &Ids);
}

}  // namespace
}  // namespace skelda::grid
