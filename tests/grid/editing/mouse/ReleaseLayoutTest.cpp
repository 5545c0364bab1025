// Where the radio-group items and the header's filter list lie, and what the list shows.

#include "grid/editing/mouse/FilterListLayout.h"
#include "grid/editing/mouse/RadioItemAt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Items "20", "30" and "10" pixels of text wide with a 16-pixel glyph; the point where one item
// ends belongs to none.
TEST(ReleaseLayoutTest, RadioItemUnderThePoint)
{
    const std::vector<int> Widths{20, 30, 10};
    struct Case {
        bool Horizontal;
        int LineHeight, At, Item;
    };
    const Case Cases[] = {
        {true, 14, 10, 0},  {true, 14, 36, -1},  {true, 14, 37, 1},  {true, 14, 107, 2},
        {true, 14, 108, -1}, {true, 14, 0, -1},  {false, 14, 5, 0},  {false, 14, 20, 1},
        {false, 14, 47, 2},  {false, 14, 50, -1}, {false, 20, 18, 0}, {false, 20, 39, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Horizontal) + " at " + std::to_string(C.At));
        const int X = C.Horizontal ? C.At : 3;
        const int Y = C.Horizontal ? 3 : C.At;
        EXPECT_EQ(RadioItemAt(Widths, C.Horizontal, 16, C.LineHeight, X, Y), C.Item);
    }
}

TEST(ReleaseLayoutTest, FilterListPlacement)
{
    EXPECT_EQ(FilterListAutoSize({30, 50}, 13, 2, 2), (plat::TPoint{62, 30}));
    struct Case {
        const char* Name;
        plat::TRect Cell;
        bool ColumnWidth;
        int GridWidth;
        plat::TRect Expected;
    };
    const Case Cases[] = {
        {"below the glyph", {100, 0, 164, 20}, false, 400, {148, 16, 228, 76}},
        {"right-aligned with the column", {100, 0, 164, 20}, false, 200, {84, 16, 164, 76}},
        {"never left of the grid", {10, 0, 40, 20}, false, 60, {0, 16, 80, 76}},
        {"over the column", {100, 0, 164, 20}, true, 400, {100, 16, 164, 76}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(PlaceFilterList(C.Cell, {80, 60}, C.ColumnWidth, C.GridWidth), C.Expected);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
