// Geometry of the marks and hands: radii, which marks a face shows, the hands' ends at given
// times, shadows and the centre dot.

#include "dropdowns/clock/WatchFaceFigures.h"
#include "foundation/GPColors.h"
#include "tests/dropdowns/clock/WatchFaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace skelda::dropdowns::testing {
namespace {

using foundation::ARGB;
using foundation::TGPPointF;

// This is the allowed error in pixels, which fits the seven-digit sines and cosines written in the
// expectations.
constexpr double kTolerance = 1e-3;

void ExpectPoint(const TGPPointF& Actual, double X, double Y, const char* What)
{
    EXPECT_NEAR(Actual.X, X, kTolerance) << What;
    EXPECT_NEAR(Actual.Y, Y, kTolerance) << What;
}

// An ASSERT inside a void helper returns only from the helper, so the calling test goes on.
void ExpectLine(const TWatchFigure& Figure, double X1, double Y1, double X2, double Y2, const char* What)
{
    ASSERT_EQ(Figure.Kind, TWatchFigure::wfLine) << What;
    ExpectPoint(Figure.Points[0], X1, Y1, What);
    ExpectPoint(Figure.Points[1], X2, Y2, What);
}

// Shadows are drawn at alpha 0x50, applied to the colour set for the shadow.
ARGB Shadow(plat::TColor Color) { return foundation::ColorWithAlphaToARGB(0x50, Color); }

class WatchFaceFiguresTest : public WatchFaceFixture, public ::testing::Test {};

TEST_F(WatchFaceFiguresTest, MarksEndInsideTheBorderAndStartWhereTheirLengthSays)
{
    // Outer is the radius less half the border width, using integer division, so a border of 1
    // takes nothing off. A mark length of 0 puts the hour marks' inner end at 90% of Outer and the
    // minute marks' at 95%, for example 78 * 0.9 = 70.2. Any other length is taken straight from
    // Outer, for example 78 - 10 = 68.
    const struct {
        int BorderWidth;
        int HourMarkLength;
        int MinuteMarkLength;
        double Outer, HourInner, MinuteInner;
    } cases[] = {
        {4, 0, 0, 78, 70.2, 74.1},
        {8, 0, 0, 76, 68.4, 72.2},
        {1, 8, 4, 80, 72, 76},
        {4, 10, 0, 78, 68, 74.1},
    };
    for (const auto& c : cases) {
        appearance.SetBorderWidth(c.BorderWidth);
        appearance.SetHourMarkLength(static_cast<std::uint8_t>(c.HourMarkLength));
        appearance.SetMinuteMarkLength(static_cast<std::uint8_t>(c.MinuteMarkLength));
        const TWatchMarkRadii radii = WatchMarkRadii(appearance, 80);
        EXPECT_DOUBLE_EQ(radii.Outer, c.Outer) << c.BorderWidth;
        EXPECT_NEAR(radii.HourInner, c.HourInner, 1e-9) << c.HourMarkLength;
        EXPECT_NEAR(radii.MinuteInner, c.MinuteInner, 1e-9) << c.MinuteMarkLength;
    }
}

TEST_F(WatchFaceFiguresTest, TickMarksChooseWhichMarksAreDrawn)
{
    const struct {
        TTickMarks Marks;
        THourMarkStyle Style;
        int Hour, Minute;
    } cases[] = {
        {tmAll, hmsLine, 12, 48},
        {tmHours, hmsLine, 12, 0},
        {tmQuartHours, hmsLine, 4, 0},
        {tmNone, hmsLine, 0, 0},
        {tmAll, hmsQuartDblLine, 16, 48},
        {tmQuartHours, hmsQuartDblLine, 8, 0},
        {tmNone, hmsQuartDblLine, 0, 0},
    };
    // A minute colour distinct from the hour colour lets each line be counted by its colour.
    appearance.SetMinuteColor(0x00FF00);
    for (const auto& c : cases) {
        appearance.SetTickMarks(c.Marks);
        appearance.SetHourMarkStyle(c.Style);
        int hour = 0;
        int minute = 0;
        // With a single-line style, tmAll draws 12 hour marks and 48 minute marks. The double
        // style draws two lines for each quarter, for example 4 * 2 + 8 = 16 hour lines.
        for (const TWatchFigure& figure : WatchTickFigures(face)) {
            ASSERT_EQ(figure.Kind, TWatchFigure::wfLine);
            (figure.Color == foundation::ColorToARGB(appearance.GetHourColor()) ? hour : minute)++;
        }
        EXPECT_EQ(hour, c.Hour) << c.Marks << " " << c.Style;
        EXPECT_EQ(minute, c.Minute) << c.Marks << " " << c.Style;
    }
}

TEST_F(WatchFaceFiguresTest, QuarterMarksRunOutwardsFromThreeOClock)
{
    appearance.SetHourMarkWidth(3);
    const std::vector<TWatchFigure> marks = WatchTickFigures(face);
    // The marks come in a fixed order: the four quarters (3, 6, 9, then 12), then the other eight
    // hours from 4 o'clock, then the minute marks from 6 degrees on, starting at index 12. Each
    // line runs from its inner radius outwards, with angles measured clockwise from 3 o'clock
    // because screen y points down.
    ASSERT_EQ(marks.size(), 60u);
    ExpectLine(marks[0], 160.2, 90, 168, 90, "3 o'clock");
    ExpectLine(marks[1], 90, 160.2, 90, 168, "6 o'clock");
    ExpectLine(marks[2], 19.8, 90, 12, 90, "9 o'clock");
    ExpectLine(marks[3], 90, 19.8, 90, 12, "12 o'clock");
    EXPECT_EQ(marks[0].Width, 3);
    // The first other hour mark is 4 o'clock (30 degrees below 3), the first minute mark at 6
    // degrees, in the minute marks' own colour and width.
    ExpectLine(marks[4], 90 + 70.2 * 0.8660254, 90 + 70.2 * 0.5, 90 + 78 * 0.8660254, 90 + 39, "4 o'clock");
    ExpectLine(marks[12], 90 + 74.1 * 0.9945219, 90 + 74.1 * 0.1045285, 90 + 78 * 0.9945219, 90 + 78 * 0.1045285,
               "first minute");
    // The default minute colour is gray, 0xFF808080 as ARGB.
    EXPECT_EQ(marks[12].Color, 0xFF808080u);
    EXPECT_EQ(marks[12].Width, 1);
}

TEST_F(WatchFaceFiguresTest, DoubleQuarterMarksAreTwoParallelLinesFourPixelsApart)
{
    appearance.SetHourMarkStyle(hmsQuartDblLine);
    appearance.SetTickMarks(tmQuartHours);
    const std::vector<TWatchFigure> marks = WatchTickFigures(face);
    ASSERT_EQ(marks.size(), 8u);
    ExpectLine(marks[0], 160.2, 88, 168, 88, "3 o'clock, upper");
    ExpectLine(marks[1], 160.2, 92, 168, 92, "3 o'clock, lower");
    ExpectLine(marks[2], 88, 160.2, 88, 168, "6 o'clock, left");
    ExpectLine(marks[3], 92, 160.2, 92, 168, "6 o'clock, right");
    ExpectLine(marks[4], 19.8, 88, 12, 88, "9 o'clock, upper");
    ExpectLine(marks[7], 92, 19.8, 92, 12, "12 o'clock, right");
}

TEST_F(WatchFaceFiguresTest, LineHandsAtHalfPastThree)
{
    // At 15:30 the hour hand stands at (3 + 30 / 60) * 30 = 105 degrees. It is drawn 8 pixels
    // behind the centre out to 40 pixels beyond it, and its shadow starts from (89, 93).
    face.Hour = 15;
    face.Minute = 30;
    const std::vector<TWatchFigure> figures = WatchPointerFigures(face);
    // The order is hour shadow, hour hand, minute shadow, minute hand, then the filled centre dot.
    ASSERT_EQ(figures.size(), 5u);
    // The hour hand has moved half way to 4: 105 degrees from 12.
    const double s = 0.9659258;
    const double c = -0.2588190;
    ExpectLine(figures[0], 89 - 8 * s, 93 + 8 * c, 89 + 36.8 * s, 93 - 36.8 * c, "hour shadow");
    EXPECT_EQ(figures[0].Color, Shadow(plat::clBtnShadow));
    EXPECT_EQ(figures[0].Width, 4);
    ExpectLine(figures[1], 90 - 8 * s, 90 + 8 * c, 90 + 40 * s, 90 - 40 * c, "hour hand");
    EXPECT_EQ(figures[1].Color, 0xFF000000u);
    ExpectLine(figures[2], 90, 85, 90, 93 + 52, "minute shadow");
    EXPECT_EQ(figures[2].Width, 3);
    // The minute hand points straight down, from 8 above the centre to 56 below it.
    ExpectLine(figures[3], 90, 82, 90, 146, "minute hand");
    EXPECT_EQ(figures[4].Kind, TWatchFigure::wfFillEllipse);
}

TEST_F(WatchFaceFiguresTest, PointerHandsAtMidnightPointStraightUp)
{
    // A pointer hand is a four-point polygon. It runs from a tail 8 behind the centre, out to a
    // side 4 pixels across, to the tip, and back along the other side.
    appearance.SetPointerStyle(psPointer);
    appearance.SetHourPointer(0x0000FF);
    const std::vector<TWatchFigure> figures = WatchPointerFigures(face);
    ASSERT_EQ(figures.size(), 5u);
    const TWatchFigure& hour = figures[1];
    ASSERT_EQ(hour.Kind, TWatchFigure::wfPolygon);
    ASSERT_EQ(hour.Points.size(), 4u);
    ExpectPoint(hour.Points[0], 90, 98, "tail");
    ExpectPoint(hour.Points[1], 86, 90, "left side");
    ExpectPoint(hour.Points[2], 90, 50, "tip");
    ExpectPoint(hour.Points[3], 94, 90, "right side");
    // TColor 0x0000FF has red in its low byte, and ARGB moves red to bits 16 to 23, which gives
    // 0xFFFF0000.
    EXPECT_EQ(hour.Color, 0xFFFF0000u);
    const TWatchFigure& shadow = figures[0];
    ASSERT_EQ(shadow.Kind, TWatchFigure::wfPolygon);
    // The shadow keeps the hand's shape, moved 1 pixel right and 3 down.
    ExpectPoint(shadow.Points[2], 91, 53, "shadow tip");
    EXPECT_EQ(shadow.Color, Shadow(plat::clBtnShadow));
    ExpectPoint(figures[3].Points[2], 90, 34, "minute tip");
    ExpectPoint(figures[2].Points[0], 91, 101, "minute shadow tail");
}

TEST_F(WatchFaceFiguresTest, ShortLineAndLineArrowDrawTheirHandsAsLines)
{
    face.Hour = 7;
    face.Minute = 41;
    // The default line style at 7:41 serves as the reference. Both other styles must match it in
    // kind, colour and every point.
    const std::vector<TWatchFigure> lines = WatchPointerFigures(face);
    for (const TPointerStyle style : {psShortLine, psLineArrow}) {
        appearance.SetPointerStyle(style);
        const std::vector<TWatchFigure> figures = WatchPointerFigures(face);
        ASSERT_EQ(figures.size(), lines.size()) << style;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(figures[i].Kind, lines[i].Kind) << style << " " << i;
            EXPECT_EQ(figures[i].Color, lines[i].Color) << style << " " << i;
            for (std::size_t p = 0; p < figures[i].Points.size(); ++p)
                ExpectPoint(figures[i].Points[p], lines[i].Points[p].X, lines[i].Points[p].Y, "same point");
        }
    }
}

TEST_F(WatchFaceFiguresTest, ShadowsOfNoColourAreLeftOut)
{
    for (const TPointerStyle style : {psLine, psPointer}) {
        appearance.SetPointerStyle(style);
        // A clNone shadow is dropped, not drawn, leaving 4 figures, while the minute shadow is
        // still drawn.
        appearance.SetHourPointerShadow(plat::clNone);
        appearance.SetMinutePointerShadow(0x102030);
        const std::vector<TWatchFigure> figures = WatchPointerFigures(face);
        ASSERT_EQ(figures.size(), 4u) << style;
        EXPECT_EQ(figures[0].Color, 0xFF000000u) << "the hour hand comes first";
        // TColor 0x102030 keeps red 0x30 in its low byte, so the ARGB form reads alpha 0x50, then
        // 0x30, 0x20, 0x10.
        EXPECT_EQ(figures[1].Color, foundation::ComposeARGB(0x50, 0x30, 0x20, 0x10));
    }
}

TEST_F(WatchFaceFiguresTest, TheSecondHandBelongsToARunningClockThatShowsIt)
{
    // The shadow colour is set so that a second-hand shadow, if one were drawn, could be found by
    // its colour.
    appearance.SetSecondPointerShadow(0x00FF00);
    face.Second = 15;
    const struct {
        bool Auto, ShowSecondHand;
        std::size_t Count;
    } cases[] = {{false, true, 5}, {true, false, 5}, {true, true, 6}};
    for (const auto& c : cases) {
        face.Auto = c.Auto;
        face.ShowSecondHand = c.ShowSecondHand;
        const std::vector<TWatchFigure> figures = WatchPointerFigures(face);
        ASSERT_EQ(figures.size(), c.Count) << c.Auto << c.ShowSecondHand;
        for (const TWatchFigure& figure : figures)
            EXPECT_NE(figure.Color & 0xFFFFFF, 0x00FF00u) << "the second hand casts no shadow";
    }
    const TWatchFigure second = WatchPointerFigures(face)[4];
    // At 15 seconds the second hand lies along the horizontal, from 16 pixels behind the centre to
    // 72 beyond it. It sits at index 4, after the hour and minute figures.
    ExpectLine(second, 74, 90, 162, 90, "second hand at 15 s");
    EXPECT_EQ(second.Color, 0xFFFF0000u);
}

TEST_F(WatchFaceFiguresTest, CentreDotFillsAndOutlinesByItsColours)
{
    appearance.SetCenterPointSize(10);
    appearance.SetCenterPointOuterBorderColor(0x0000FF);
    appearance.SetCenterPointBorderColor(0x00FF00);
    std::vector<TWatchFigure> figures = WatchPointerFigures(face);
    ASSERT_EQ(figures.size(), 7u);
    const TWatchFigure& fill = figures[4];
    const TWatchFigure& outer = figures[5];
    const TWatchFigure& inner = figures[6];
    EXPECT_EQ(fill.Kind, TWatchFigure::wfFillEllipse);
    // A dot of size 10 spans 90 - 5 = 85 to 95. The outer ring, 2 pixels wide, uses the same
    // bounds. The inner ring, 1 pixel wide, is inset by one pixel on each side, which gives x 86
    // and a height of 8.
    EXPECT_EQ(fill.Bounds.X, 85);
    EXPECT_EQ(fill.Bounds.Width, 10);
    EXPECT_EQ(outer.Kind, TWatchFigure::wfEllipse);
    EXPECT_EQ(outer.Color, 0xFFFF0000u);
    EXPECT_EQ(outer.Width, 2);
    EXPECT_EQ(outer.Bounds.Y, 85);
    EXPECT_EQ(inner.Color, 0xFF00FF00u);
    EXPECT_EQ(inner.Width, 1);
    EXPECT_EQ(inner.Bounds.X, 86);
    EXPECT_EQ(inner.Bounds.Height, 8);

    // A clNone fill drops the filled ellipse, so figure 4 is the outer ring.
    appearance.SetCenterPointColor(plat::clNone);
    figures = WatchPointerFigures(face);
    ASSERT_EQ(figures.size(), 6u);
    EXPECT_EQ(figures[4].Kind, TWatchFigure::wfEllipse);

    // A size of 0 drops the dot entirely, leaving only the hands and their shadows.
    appearance.SetCenterPointSize(0);
    EXPECT_EQ(WatchPointerFigures(face).size(), 4u);
}

}  // namespace
}  // namespace skelda::dropdowns::testing
