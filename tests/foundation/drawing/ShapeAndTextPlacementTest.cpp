/*
 * Checks shape outlines, rotated-text start points and error-mark zigzags against a recording
 * canvas that logs each drawing call as text, with the pen and brush it used. The shape and
 * error-mark tests draw on a fresh canvas per case and compare the logged calls, and PointsOf
 * parses a logged Polyline's points for that comparison. The rotated-text tests check the start
 * point for each angle and alignment. The two sheet tests assert nothing about their pixels: they
 * save an image for a person to look at, and only the save is checked.
 */
#include "foundation/drawing/ErrorMarks.h"
#include "foundation/drawing/RotatedTextPlacement.h"
#include "foundation/drawing/ShapeDrawing.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/foundation/drawing/DrawingProbes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace skelda::foundation {
namespace {

TEST(Shapes, OutlineOfEachShape)
{
    // A box of 17 by 13 at (10, 20): odd sides, so the squares, the evened arrows and the halves
    // all show. Its centre is (18, 26).
    const struct {
        TCellShape Shape;
        const char* Call;
    } cases[] = {
        {csRectangle, "Rectangle(11,21,26,32)"},
        {csCircle, "Ellipse(10,20,23,33)"},
        {csTriangleLeft, "Polygon((27,20),(27,33),(10,26))"},
        {csTriangleRight, "Polygon((10,20),(10,33),(27,26))"},
        {csTriangleUp, "Polygon((10,33),(27,33),(18,20))"},
        {csTriangleDown, "Polygon((10,20),(27,20),(18,33))"},
        {csDiamond, "Polygon((10,26),(18,20),(27,26),(18,33))"},
        {csLineVert, "Rectangle(18,20,19,33)"},
        {csLineHorz, "Rectangle(10,26,27,27)"},
        {csRoundRect, "RoundRect(10,20,27,33,10,10)"},
        {csEllips, "Ellipse(10,20,27,33)"},
        {csSquare, "Rectangle(11,21,22,32)"},
        {csRoundSquare, "RoundRect(10,20,23,33,10,10)"},
        {csStar, "Polygon((18,20),(20,24),(26,24),(21,27),(23,31),(18,28),(13,31),(15,27),(10,24),(16,24))"},
        {csArrowUp, "Polygon((10,26),(18,20),(26,26),(22,26),(22,33),(14,33),(14,26))"},
        {csArrowDown, "Polygon((10,26),(18,33),(26,26),(22,26),(22,20),(14,20),(14,26))"},
        {csArrowLeft, "Polygon((18,20),(10,26),(18,32),(18,29),(27,29),(27,23),(18,23))"},
        {csArrowRight, "Polygon((18,20),(27,26),(18,32),(18,29),(10,29),(10,23),(18,23))"},
        {csHalfStar, "Polygon((18,20),(18,28),(13,31),(15,27),(10,24),(16,24))"},
    };
    // Every logged call ends with this suffix, built with the same RecordedColor text form the
    // canvas uses.
    const std::string colors = " pen=" + plat::RecordedColor(plat::clNavy) + " brush=" + plat::RecordedColor(plat::clAqua);
    for (const auto& c : cases) {
        // A fresh canvas per case leaves only this shape's call in Calls().
        plat::testing::TRecordingCanvas canvas(64, 64);
        // The last two arguments are height then width: Ellipse(10,20,27,33) spans 17 across and
        // 13 down, which matches 13 and 17 passed in that order.
        DrawShape(canvas, 10, 20, plat::clNavy, plat::clAqua, c.Shape, 13, 17);
        // ASSERT returns from the whole test on failure, so Calls()[0] below is never read from an
        // empty log.
        ASSERT_EQ(canvas.Calls().size(), 1u) << c.Call;
        EXPECT_EQ(canvas.Calls()[0], c.Call + colors);
    }
}

TEST(Shapes, SheetForTheEye)
{
    constexpr int kCellPx = 30;
    plat::testing::TRecordingCanvas canvas(10 * kCellPx, 2 * kCellPx + 20);
    // The loop runs over the shapes' integer values, ten to a row: shape % 10 picks the column and
    // shape / 10 the row. Each shape is 21 pixels and sits 4 pixels inside its 30-pixel cell.
    for (int shape = csRectangle; shape <= csHalfStar; ++shape)
        DrawShape(canvas, (shape % 10) * kCellPx + 4, (shape / 10) * kCellPx + 4, plat::clNavy, plat::clAqua,
                  TCellShape(shape), kCellPx - 9, kCellPx - 9);
    // A rating of 2.5 out of 5, as a rating cell draws it.
    for (int star = 0; star < 5; ++star) {
        const int x = 4 + star * 18;
        // The 18-pixel step leaves 2 pixels between the 16-pixel stars. Stars 0 to 2 get a yellow
        // brush and stars 3 and 4 silver.
        DrawShape(canvas, x, 2 * kCellPx, plat::clGray, star < 3 ? plat::clYellow : plat::clSilver, csStar, 16, 16);
        // The third star is painted over, silver first and then a yellow half star on top, so it
        // shows half filled and the row reads 2.5.
        if (star == 2) {
            DrawShape(canvas, x, 2 * kCellPx, plat::clGray, plat::clSilver, csStar, 16, 16);
            DrawShape(canvas, x, 2 * kCellPx, plat::clGray, plat::clYellow, csHalfStar, 16, 16);
        }
    }
    ASSERT_TRUE(testing::SaveArtifact(canvas.Image(), "cell-shapes.png", 3));
}

TEST(RotatedText, StartPointByQuarterAndAlignment)
{
    // R is 100 by 60; the text 40 by 10.
    const plat::TRect r{10, 20, 110, 80};
    using plat::taCenter, plat::taLeftJustify, plat::taRightJustify, plat::tlBottom, plat::tlCenter, plat::tlTop;
    // Worked cases for the 100 by 60 box and the 40 by 10 text. At 0 degrees, right and bottom
    // gives (110-40, 80-10) = (70, 70), and centred gives (10+30, 20+25) = (40, 45). At 90
    // degrees, left and top starts 40 below the top, at (10, 60), because the text rises from its
    // start. The cases for -90 and 450 match those for 270 and 90.
    const struct {
        int AngleDeg;
        plat::TAlignment HAlign;
        plat::TTextLayout VAlign;
        plat::TPoint Start;
    } cases[] = {
        {0, taLeftJustify, tlTop, {10, 20}},       {0, taRightJustify, tlBottom, {70, 70}},
        {0, taCenter, tlCenter, {40, 45}},         {90, taLeftJustify, tlTop, {10, 60}},
        {90, taRightJustify, tlBottom, {100, 80}}, {90, taCenter, tlCenter, {55, 70}},
        {45, taLeftJustify, tlTop, {10, 48}},      {45, taRightJustify, tlBottom, {75, 73}},
        {45, taCenter, tlCenter, {42, 60}},        {180, taLeftJustify, tlTop, {50, 30}},
        {180, taRightJustify, tlBottom, {110, 80}}, {180, taCenter, tlCenter, {80, 55}},
        {135, taLeftJustify, tlTop, {38, 55}},     {135, taCenter, tlCenter, {71, 67}},
        {270, taLeftJustify, tlTop, {20, 20}},     {270, taRightJustify, tlBottom, {110, 40}},
        {270, taCenter, tlCenter, {65, 30}},       {225, taLeftJustify, tlTop, {45, 27}},
        {225, taCenter, tlCenter, {78, 39}},       {315, taLeftJustify, tlTop, {17, 20}},
        {315, taRightJustify, tlBottom, {82, 45}}, {315, taCenter, tlCenter, {49, 32}},
        {-90, taLeftJustify, tlTop, {20, 20}},     {450, taLeftJustify, tlTop, {10, 60}},
    };
    for (const auto& c : cases) {
        // The argument order is rect, angle, vertical layout, horizontal alignment, then the
        // text's width and height.
        const plat::TPoint start = PlaceRotatedText(r, c.AngleDeg, c.VAlign, c.HAlign, 40, 10);
        EXPECT_EQ(start, c.Start) << c.AngleDeg << " " << c.HAlign << " " << c.VAlign;
    }
}

TEST(RotatedText, InACellTheCanvasFontMeasuresAndTwoPixelsAreKept)
{
    plat::testing::TRecordingCanvas canvas;
    const int widthPx = canvas.TextWidth("Upwards");
    ASSERT_GT(widthPx, 0);
    const plat::TPoint start =
        PlaceRotatedTextInCell(canvas, {10, 20, 60, 120}, 90, plat::tlTop, plat::taLeftJustify, "Upwards");
    // The cell is inset by two pixels on each side, which puts the start at (10+2, 20+2). At 90
    // degrees the start then drops by the measured width, because the text runs up from there.
    EXPECT_EQ(start, plat::TPoint(12, 22 + widthPx));
}

TEST(RotatedText, SheetForTheEye)
{
    // Cells at 0, 45, 90, 135, 180, 270 and 315 degrees, left and top, centred, right and bottom.
    const int angles[] = {0, 45, 90, 135, 180, 270, 315};
    const std::pair<plat::TAlignment, plat::TTextLayout> alignments[] = {
        {plat::taLeftJustify, plat::tlTop}, {plat::taCenter, plat::tlCenter}, {plat::taRightJustify, plat::tlBottom}};
    constexpr int kCellPx = 90;
    // The seven columns follow the angles and the three rows follow the alignment pairs.
    plat::testing::TRecordingCanvas canvas(7 * kCellPx, 3 * kCellPx);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 7; ++col) {
            const plat::TRect cell = plat::Bounds(col * kCellPx, row * kCellPx, kCellPx, kCellPx);
            canvas.Brush().SetStyle(plat::bsClear);
            canvas.Pen().SetColor(plat::clSilver);
            canvas.Rectangle(cell);
            // The font is left unturned while the cell placement measures the text. It is turned
            // to the column's angle, in tenths of a degree, only for the drawing.
            canvas.Font().SetOrientation(0);
            const plat::TPoint at = PlaceRotatedTextInCell(canvas, cell, angles[col], alignments[row].second,
                                                           alignments[row].first, "Turned 1A");
            canvas.Font().SetOrientation(angles[col] * 10);
            canvas.TextRect(cell, at.X, at.Y, "Turned 1A");
        }
    }
    ASSERT_TRUE(testing::SaveArtifact(canvas.Image(), "rotated-text.png"));
}

// PointsOf reads the "(x,y)" pairs that follow the first '('. Given "Polyline((1,2),(3,4)) pen=…",
// it reads (1,2), then the ',' separator, then (3,4), and stops at ')', so the colour and width
// text after the list is never read.
std::vector<plat::TPoint> PointsOf(const std::string& Call)
{
    std::vector<plat::TPoint> points;
    std::istringstream in(Call.substr(Call.find('(') + 1));
    char open = 0, comma = 0, close = 0, separator = 0;
    plat::TPoint p;
    // The check on open ends the loop at any character other than '('. Stream extraction skips the
    // spaces.
    while (in >> open && open == '(' && in >> p.X >> comma >> p.Y >> close) {
        points.push_back(p);
        if (!(in >> separator) || separator != ',')
            break;
    }
    return points;
}

TEST(ErrorMarks, ZigzagRunsUnderTheMarkedCharacters)
{
    const plat::TRect r{10, 5, 200, 25};
    const int textHeightPx = 14;
    // The zigzag's baseline is 5 + 14 + 3 = 22, three pixels below the text.
    const int baseY = r.Top + textHeightPx + 3;
    const struct {
        const char* Text;
        int Start, Length;
        const char* Before;  // the text left of the marks
        const char* Through;  // the text up to the marks' end
        bool PastEnd;
    } cases[] = {
        {"ab cdef gh", 3, 4, "ab ", "ab cdef", false},
        {"ab cdef", 3, 4, "ab ", "ab cdef", true},
        {"ab cdef", -2, 4, "", "ab", false},
        {"ab cdef", 3, 99, "ab ", "ab cdef", true},
        {"h\xC3\xA9llo w\xC3\xB6rld", 6, 5, "h\xC3\xA9llo ", "h\xC3\xA9llo w\xC3\xB6rld", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text + std::string(" ") + std::to_string(c.Start));
        plat::testing::TRecordingCanvas canvas(256, 64);
        const int fromX = r.Left + canvas.TextWidth(c.Before);
        // Marks that reach the text's end may run 4 pixels past it. The last case shows that Start
        // and Length count characters: "h\xC3\xA9llo " is 6 characters but 7 bytes.
        const int toX = r.Left + canvas.TextWidth(c.Through) + (c.PastEnd ? 4 : 0);
        // Length comes before Start here. With Start -2 and Length 4, only the first two
        // characters are marked: the marks begin at the text's start and end at -2 + 4 = 2.
        DrawErrorMarks(canvas, c.Text, c.Length, c.Start, textHeightPx, r);
        const auto lines = canvas.CallsOf("Polyline");
        ASSERT_EQ(lines.size(), 1u);
        // The pen must carry this colour and a width of 2.
        EXPECT_NE(lines[0].find("pen=" + plat::RecordedColor(0x0000FF) + " width=2"), std::string::npos) << lines[0];
        const auto points = PointsOf(lines[0]);
        ASSERT_GE(points.size(), 2u) << lines[0];
        EXPECT_EQ(points.front(), plat::TPoint(fromX, baseY));
        // Each stroke goes 3 right and 3 up from the baseline, and the last point lands within 3
        // pixels short of toX.
        EXPECT_EQ(points[1], plat::TPoint(fromX + 3, baseY - 3));
        EXPECT_LE(points.back().X, toX);
        EXPECT_GT(points.back().X, toX - 3);
    }
}

TEST(ErrorMarks, NothingMarkedDrawsNothing)
{
    const struct {
        int Start, Length;
    } cases[] = {{2, 0}, {7, 3}, {20, 3}, {3, -4}};
    for (const auto& c : cases) {
        plat::testing::TRecordingCanvas canvas;
        DrawErrorMarks(canvas, "ab cdef", c.Length, c.Start, 14, {0, 0, 100, 20});
        EXPECT_TRUE(canvas.CallsOf("Polyline").empty()) << c.Start << " " << c.Length;
    }
}

}  // namespace
}  // namespace skelda::foundation
