#include "grid/controls/MetroThumb.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// 1 fixed row of 20 px, 100 rows, a 300 px control with a 280 px track after the fixed row.
TMetroAxis Rows(int AFirst, int AVisible, int ACount = 100)
{
    TMetroAxis axis;
    axis.ControlPx = 300;
    axis.TrackStartPx = 20;
    axis.TrackPx = 280;
    axis.First = AFirst;
    axis.Fixed = 1;
    axis.Count = ACount;
    axis.Visible = AVisible;
    axis.FirstLinePx = 20;
    return axis;
}

TEST(MetroThumb, SitsAtTheShareOfTheScrolledLinesAndIsNeverShorterThanTwentyPixels)
{
    struct Case {
        TMetroAxis Axis;
        TMetroThumbSpan Thumb;
    } cases[] = {
        {Rows(1, 10), {20, 28}},            // round(280 * 10 / 100)
        {Rows(34, 10), {113, 28}},          // 20 + round(280 * 33 / 99)
        {Rows(1, 2), {20, MetroThumbMinPx}},  // 5.6 px would be too short to take
        {Rows(99, 10), {272, 28}},          // would end at 320: moved back to end at 300
        {Rows(1, 10, 1000000), {20, MetroThumbMinPx}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetroThumb(c.Axis), c.Thumb) << c.Axis.First << " of " << c.Axis.Count;
    EXPECT_FALSE(MetroThumb(Rows(1, 0, 1))) << "no scrolled rows";
}

TEST(MetroThumb, DraggingMovesTheFirstLineByTheShareOfTheDistance)
{
    struct Case {
        int PressFirst, DistancePx, Target;
    } cases[] = {
        {1, 28, 11},     // round(28 / 280 * 100)
        {50, -140, 1},   // not above the fixed rows
        {50, 200, 90},   // not beyond count - visible
        {50, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetroDragTarget(Rows(c.PressFirst, 10), c.PressFirst, c.DistancePx), c.Target) << c.DistancePx;
    TMetroAxis flat = Rows(1, 10);
    flat.FirstLinePx = 300;
    EXPECT_FALSE(MetroDragTarget(flat, 1, 50)) << "a control no longer than its first row";
}

}  // namespace
}  // namespace skelda::grid
