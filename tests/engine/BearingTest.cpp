/*
 * Checks ComputeBearing, which takes two positions in radians with longitude counted positive
 * west. It returns the bearing from the first position to the second, in radians clockwise from
 * north, and 0 for identical points. The checks use fixed compass cases and random pairs against
 * the two-argument arc tangent formula.
 */
#include "engine/Bearing.h"
#include "engine/ModelMath.h"

#include "tests/engine/PathFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace skelda::engine {
namespace {

using testing::Rad;
using testing::Deg;

TEST(BearingTest, CompassPointsAndIdenticalPoints)
{
    struct Case {
        long double ownLat, ownLon, targetLat, targetLon;  // degrees, longitude positive west
        double bearingDeg;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 0},
        {0, 0, 0, -10, 90},
        {0, 0, -10, 0, 180},
        {0, 0, 0, 10, 270},
        {45, 170, 45, -170, 277.10708},  // 170 W to 170 E: west over the date line
        {30, 40, 30, 40, 0},
        {48.8333L, -2.25L, 48.8333L, -2.25L, 0},  // JN18DU to itself: an arc that rounds above 0
        {-90, 0, -90, 0, 0},
        {-90, 0, -90, 45, 0},
        {10, 180, 10, -180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearingDeg);
        EXPECT_NEAR(
            Deg(ComputeBearing(Rad(c.ownLat), Rad(c.ownLon), Rad(c.targetLat), Rad(c.targetLon))),
            c.bearingDeg, 1e-3);
    }
}

TEST(BearingTest, AgreesWithTheTwoArgumentArcTangentForm)
{
    // The fixed seed makes every run draw the same 2000 pairs.
    std::mt19937_64 random(20240115);
    std::uniform_real_distribution<double> lat(-85, 85), lon(-180, 180);
    for (int i = 0; i < 2000; ++i) {
        const long double tla = Rad(lat(random)), tlo = Rad(lon(random));
        const long double rla = Rad(lat(random)), rlo = Rad(lon(random));
        // Own longitude minus target longitude gives how far east the target lies: 0 - (-10) = 10
        // degrees east.
        const long double eastward = tlo - rlo;  // longitudes are positive west
        const long double cosArc =
            std::sin(tla) * std::sin(rla) + std::cos(tla) * std::cos(rla) * std::cos(eastward);
        // Pairs that almost coincide or lie almost opposite are skipped, since there the bearing
        // swings on rounding.
        if (cosArc < -0.999999L || cosArc > 0.999999L) continue;  // no defined direction
        long double expected = std::atan2(std::sin(eastward) * std::cos(rla),
                                          std::cos(tla) * std::sin(rla) -
                                              std::sin(tla) * std::cos(rla) * std::cos(eastward));
        // atan2 returns values from -pi to pi, so negative results are moved into the 0 to 2 pi
        // range that ComputeBearing uses.
        if (expected < 0) expected += 2 * std::acos(-1.0L);
        SCOPED_TRACE(i);
        EXPECT_NEAR(static_cast<double>(ComputeBearing(tla, tlo, rla, rlo)),
                    static_cast<double>(expected), 1e-8);
    }
}

}  // namespace
}  // namespace skelda::engine
