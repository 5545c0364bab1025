/*
 * Tests where the in-place editor sits over a cell: the last pixel column and row are left to the
 * grid lines, right-to-left also moves the left edge in by one, and merged blocks are mirrored
 * against the top-left cell's right edge.
 */
#include "grid/editing/inplace/InplacePlacement.h"

#include <gtest/gtest.h>

using namespace skelda::grid;
using plat::TRect;

namespace {

TEST(InplacePlacementTest, TheEditorKeepsOffTheGridLinesAndMirrorsMergedBlocksRightToLeft)
{
    struct Case {
        const char* what;
        bool rightToLeft, merged;
        TRect expected;
    };
    const TRect cell{100, 20, 200, 60};
    const TRect topLeft{150, 0, 220, 20};
    const Case cases[] = {
        {"left to right", false, false, {100, 20, 199, 59}},
        {"left to right merged", false, true, {100, 20, 199, 59}},
        {"right to left", true, false, {101, 20, 199, 59}},
        // Width 99 kept, left edge mirrored against the top-left cell's right edge.
        {"right to left merged", true, true, {171, 20, 269, 59}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceOverCell(cell, topLeft, c.rightToLeft, c.merged), c.expected);
    }
    // The format rectangle is inset 3 at left and top and 2 at the right, and its bottom is the
    // full height.
    EXPECT_EQ(EditorFormatRect(80, 30), (TRect{3, 3, 78, 30}));
}

}  // namespace
