#include "grid/data/print/TPrintRun.h"

#include <gtest/gtest.h>

namespace skelda::grid {
namespace {

// Heights are truncated towards zero both ways, so a round trip loses at most one point.
TEST(TPrintRunTest, MapsPointsToMetricHeightsAndBack)
{
    EXPECT_EQ(-35, MapFontHeight(10, 1.0));
    EXPECT_EQ(9, MapFontSize(35));
    EXPECT_EQ(-17, MapFontHeight(10, 0.5));
}

}  // namespace
}  // namespace skelda::grid
