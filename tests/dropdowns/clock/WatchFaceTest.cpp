// The face elements drawn on a recording canvas: background and border by shape, gradient and
// picture, the marks, the numbers where they stand, the AM/PM box and the hands.

#include "dropdowns/clock/WatchFace.h"
#include "foundation/GPTypes.h"
#include "foundation/TGDIPPicture.h"
#include "foundation/TGPGraphics.h"
#include "platform/core/TStream.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/dropdowns/clock/PixelColors.h"
#include "tests/dropdowns/clock/WatchFaceFixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace skelda::dropdowns::testing {
namespace {

using plat::testing::CountPixels;
using plat::testing::PixelAt;

// Draws one face element at a time onto a 180 by 180 recording canvas and checks the resulting
// pixels or the recorded call strings. The face and appearance settings come from
// WatchFaceFixture, and each test changes them through the setters before drawing.
class WatchFaceTest : public WatchFaceFixture, public ::testing::Test {
protected:
    // The canvas is declared before graphics, so it is built first and its handle exists when
    // graphics is built on it.
    WatchFaceTest() : canvas(180, 180), graphics(canvas.Handle())
    {
        // With anti-aliasing, pixels along edges are blended, so exact colour checks probe points
        // away from edges and blended points go through Near.
        graphics.SetSmoothingMode(foundation::SmoothingModeAntiAlias);
        // Silver shows what the face leaves alone.
        canvas.Brush().SetColor(kSilver);
        canvas.FillRect(plat::Rect(0, 0, 180, 180));
        // Forgets the silver fill, so tests that expect no recorded calls, or count Gdip calls,
        // see only the face's own drawing.
        canvas.ClearCalls();
    }

    plat::TColor At(int X, int Y) const { return PixelAt(canvas.Image(), X, Y); }
    // Compares the three low bytes of the two colours separately. For example, 0xD48484 against
    // 0xD28685 passes with a tolerance of 3 because no channel is more than 2 apart.
    bool Near(plat::TColor Actual, plat::TColor Expected, int Tolerance) const
    {
        const auto channel = [](plat::TColor c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
        for (const int shift : {0, 8, 16})
            if (std::abs(channel(Actual, shift) - channel(Expected, shift)) > Tolerance)
                return false;
        return true;
    }
    // Every recorded call whose text begins with Gdip counts once, so the default face's 60 marks
    // give 60.
    int GdiplusCalls() const
    {
        return static_cast<int>(std::count_if(canvas.Calls().begin(), canvas.Calls().end(),
                                              [](const std::string& call) { return call.starts_with("Gdip"); }));
    }
    // The text each TextOut wrote, by the centre the numbers are placed on: the call's point plus
    // half the text's extent plus one.
    std::map<std::string, plat::TPoint> NumberCentres()
    {
        std::map<std::string, plat::TPoint> centres;
        for (const std::string& call : canvas.CallsOf("TextOut")) {
            int x = 0;
            int y = 0;
            // Holds up to seven digits plus the terminator. The pattern reads only digits, so a
            // TextOut of any other text fails the match and is reported.
            char text[8] = {};
            if (std::sscanf(call.c_str(), "TextOut(%d,%d,\"%7[0-9]\"", &x, &y, text) != 3)
                ADD_FAILURE() << call;
            const plat::TSize size = canvas.TextExtent(text);
            // Keyed by the text, so a number written twice keeps only its last centre. A "3" whose
            // call point is left and above by half its extent gives the centre (152, 91).
            centres[text] = {x + size.cx / 2 + 1, y + size.cy / 2 + 1};
        }
        return centres;
    }

    plat::testing::TRecordingCanvas canvas;
    foundation::TGPGraphics graphics;
};

// Down the vertical centre line, rows 9 to 11 are border, row 14 is white face, and row 6 is
// outside the face and stays silver.
TEST_F(WatchFaceTest, DefaultFaceIsAWhiteCircleWithABlackBorderFourPixelsWide)
{
    DrawWatchBackground(&graphics, &canvas, face);
    EXPECT_EQ(At(90, 90), kWhite);
    EXPECT_EQ(At(90, 14), kWhite);
    EXPECT_EQ(At(90, 9), kBlack);
    EXPECT_EQ(At(90, 11), kBlack);
    EXPECT_EQ(At(171, 90), kBlack);
    EXPECT_EQ(At(90, 6), kSilver);
    EXPECT_EQ(At(3, 3), kSilver) << "the circle leaves the corners alone";
    EXPECT_EQ(At(30, 30), kSilver);
}

// Both rectangular shapes put the border at the client edges, so x = 1 and x = 178 are black and
// the inner points are white.
TEST_F(WatchFaceTest, RectangularShapesCoverTheWholeClientArea)
{
    for (const TWatchShape shape : {wsRect, wsRoundRect}) {
        appearance.SetShape(shape);
        DrawWatchBackground(&graphics, &canvas, face);
        EXPECT_EQ(At(1, 90), kBlack) << shape;
        EXPECT_EQ(At(178, 90), kBlack) << shape;
        EXPECT_EQ(At(30, 30), kWhite) << shape;
        EXPECT_EQ(At(6, 6), kWhite) << shape;
    }
    // Only the rounded face leaves its very corner alone.
    appearance.SetBorderStyle(wbNone);
    appearance.SetShape(wsRect);
    DrawWatchBackground(&graphics, &canvas, face);
    EXPECT_NE(At(0, 0), kSilver);
    // Repaints the canvas with its brush before the rounded face is drawn, so the corner check
    // sees only the rounded face and not the rectangle left under it.
    canvas.FillRect(plat::Rect(0, 0, 180, 180));
    appearance.SetShape(wsRoundRect);
    DrawWatchBackground(&graphics, &canvas, face);
    EXPECT_EQ(At(0, 0), kSilver);
    EXPECT_EQ(At(179, 179), kSilver);
}

TEST_F(WatchFaceTest, LinearGradientsRunAcrossTheClientArea)
{
    appearance.SetShape(wsRect);
    appearance.SetBorderWidth(0);
    appearance.SetBackgroundColor(kRed);
    appearance.SetBackgroundColorTo(kBlue);
    const struct {
        TWatchGradient Gradient;
        plat::TPoint RedAt, BlueAt;
    } cases[] = {
        {wgVertical, {90, 1}, {90, 178}},
        {wgDiagonalForward, {1, 1}, {178, 178}},
        {wgDiagonalBackward, {178, 1}, {1, 178}},
    };
    for (const auto& c : cases) {
        appearance.SetBackgroundGradient(c.Gradient);
        DrawWatchBackground(&graphics, &canvas, face);
        EXPECT_TRUE(Near(At(c.RedAt.X, c.RedAt.Y), kRed, 12)) << c.Gradient;
        EXPECT_TRUE(Near(At(c.BlueAt.X, c.BlueAt.Y), kBlue, 12)) << c.Gradient;
    }
    // Without a second colour the face is plain.
    appearance.SetBackgroundColorTo(plat::clNone);
    DrawWatchBackground(&graphics, &canvas, face);
    // The rectangle from (1, 1) to (180, 180) holds 179 × 179 = 32041 pixels, and every one must
    // be exactly red.
    EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(1, 1, 180, 180), kRed), 179 * 179);
}

TEST_F(WatchFaceTest, RadialGradientRunsFromTheCentreToTheOutline)
{
    appearance.SetBackgroundGradient(wgRadial);
    appearance.SetBackgroundColor(kRed);
    appearance.SetBackgroundColorTo(kBlue);
    appearance.SetBorderStyle(wbNone);
    for (const TWatchShape shape : {wsCircle, wsRect, wsRoundRect}) {
        appearance.SetShape(shape);
        DrawWatchBackground(&graphics, &canvas, face);
        EXPECT_TRUE(Near(At(90, 90), kRed, 16)) << shape;
        // The point near the top outline gets a wider tolerance than the centre, so the gradient
        // only has to come close to blue there.
        EXPECT_TRUE(Near(At(90, 12), kBlue, 48)) << shape;
    }
    // After the loop the last shape drawn is wsRoundRect, so this probe checks the rounded
    // rectangle's left edge.
    EXPECT_TRUE(Near(At(2, 90), kBlue, 16)) << "the rectangles' gradient reaches their edges";
}

TEST_F(WatchFaceTest, BorderIsLeftOutForNoneNoWidthOrNoColour)
{
    // Counts black over the whole canvas without repainting it between cases. This works only
    // because each earlier case also left no black.
    const auto noBorder = [&](const char* What) {
        DrawWatchBackground(&graphics, &canvas, face);
        EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(0, 0, 180, 180), kBlack), 0) << What;
    };
    appearance.SetBorderStyle(wbNone);
    noBorder("wbNone");
    appearance.SetBorderStyle(wbDoubleLine);
    appearance.SetBorderWidth(0);
    // A double-line style with width 0 must still draw nothing.
    noBorder("width 0");
    appearance.SetBorderWidth(4);
    appearance.SetBorderColor(plat::clNone);
    noBorder("clNone");
}

TEST_F(WatchFaceTest, APictureReplacesTheBackgroundAndKeepsTheBorder)
{
    plat::TBitmap bitmap;
    bitmap.SetSize(10, 10);
    bitmap.Canvas().Brush().SetColor(kGreen);
    bitmap.Canvas().FillRect(plat::Rect(0, 0, 10, 10));
    // The top-left pixel is set to magenta, the colour the drawing is expected to leave out.
    bitmap.Canvas().SetPixels(0, 0, kMagenta);
    appearance.Picture().SetGraphic(&bitmap);
    DrawWatchBackground(&graphics, &canvas, face);
    EXPECT_EQ(At(90, 90), kGreen);
    EXPECT_EQ(At(170, 170), kGreen) << "stretched over the whole client area";
    EXPECT_EQ(At(5, 5), kSilver) << "its top-left pixel's colour is left out";
    EXPECT_EQ(At(90, 10), kBlack);
}

TEST_F(WatchFaceTest, APictureThatDoesNotDecodeLeavesThePlainFace)
{
    plat::TMemoryStream stream;
    // Ten bytes that are no picture format, so the picture holds nothing that can be drawn.
    stream.Write("no picture", 10);
    stream.SetPosition(0);
    foundation::TGDIPPicture junk;
    junk.LoadFromStream(stream);
    appearance.Picture().SetGraphic(&junk);
    DrawWatchBackground(&graphics, &canvas, face);
    EXPECT_EQ(At(90, 90), kWhite);
    EXPECT_EQ(At(90, 10), kBlack);
}

TEST_F(WatchFaceTest, MarksAreDrawnOnTheDial)
{
    // The default face draws 60 marks, one GDI+ call each.
    DrawWatchTicks(&graphics, face);
    EXPECT_EQ(GdiplusCalls(), 60);
    EXPECT_EQ(At(165, 90), kBlack) << "3 o'clock";
    EXPECT_EQ(At(90, 165), kBlack) << "6 o'clock";
    EXPECT_EQ(At(158, 90), kSilver) << "inside the mark's inner end";
    EXPECT_EQ(At(170, 90), kSilver) << "outside its outer end";

    // Clears the first drawing's calls, so the count after tmNone covers only the second drawing.
    canvas.ClearCalls();
    appearance.SetTickMarks(tmNone);
    DrawWatchTicks(&graphics, face);
    EXPECT_EQ(GdiplusCalls(), 0);
}

TEST_F(WatchFaceTest, NumbersStandOnTheirRingInTheHourFont)
{
    DrawWatchNumbers(&canvas, face);
    std::map<std::string, plat::TPoint> centres = NumberCentres();
    ASSERT_EQ(centres.size(), 12u);
    // Mark length 10 (Round(7.8) + 2): ring 78 - 22 = 56, numbers at 56 + 5 = 61 from the centre
    // (plus one pixel right and down).
    EXPECT_EQ(centres["3"], (plat::TPoint{152, 91}));
    EXPECT_EQ(centres["6"], (plat::TPoint{91, 152}));
    EXPECT_EQ(centres["9"], (plat::TPoint{30, 91}));
    EXPECT_EQ(centres["12"], (plat::TPoint{91, 30}));
    // The 1 stands at 30 degrees on the 61-pixel ring: about 61 × sin 30 ≈ 30 right and 61 × cos
    // 30 ≈ 53 above (91, 91), which gives (121, 38).
    EXPECT_EQ(centres["1"], (plat::TPoint{121, 38}));
    // 10 and 11 are pulled inwards by a fifth and by 0.15 of their height.
    const auto distance = [](plat::TPoint P) { return std::hypot(P.X - 91, P.Y - 91); };
    EXPECT_LT(distance(centres["10"]), distance(centres["2"]) - 1);
    EXPECT_LT(distance(centres["11"]), distance(centres["1"]) - 0.5);
    // Every number is written with a font whose name appears in the call string.
    for (const std::string& call : canvas.CallsOf("TextOut"))
        EXPECT_NE(call.find("Tahoma"), std::string::npos) << call;
    // The numbers leave the canvas brush clear, so text is written without a filled background.
    EXPECT_EQ(canvas.Brush().GetStyle(), plat::bsClear);
}

TEST_F(WatchFaceTest, AMarkLengthMovesTheNumberRing)
{
    appearance.SetHourMarkLength(8);
    DrawWatchNumbers(&canvas, face);
    // Ring 78 - 18 = 60, numbers at 64.
    EXPECT_EQ(NumberCentres()["3"], (plat::TPoint{155, 91}));
}

TEST_F(WatchFaceTest, TickMarksAndShowNumbersChooseTheNumbers)
{
    // Only the quarter-hour marks bring numbers here, and only their four. Hour marks, no marks,
    // or ShowNumbers false give none.
    const struct {
        TTickMarks Marks;
        bool ShowNumbers;
        std::vector<std::string> Numbers;
    } cases[] = {
        {tmQuartHours, true, {"12", "3", "6", "9"}},
        {tmHours, true, {}},
        {tmNone, true, {}},
        {tmAll, false, {}},
    };
    for (const auto& c : cases) {
        canvas.ClearCalls();
        appearance.SetTickMarks(c.Marks);
        face.ShowNumbers = c.ShowNumbers;
        DrawWatchNumbers(&canvas, face);
        std::vector<std::string> numbers;
        // The map orders its keys as strings, which is why the expected list reads "12", "3", "6",
        // "9".
        for (const auto& [text, centre] : NumberCentres())
            numbers.push_back(text);
        EXPECT_EQ(numbers, c.Numbers) << c.Marks << " " << c.ShowNumbers;
    }
}

TEST_F(WatchFaceTest, AMPMBoxIsFramedAndFilledByItsColours)
{
    const struct {
        TAMPMFrame Frame;
        plat::TColor Fill, Border;
        const char* Box;
    } cases[] = {
        {apRect, kWhite, kBlack, "Rectangle(74,111,106,124) pen=$000000 brush=$FFFFFF"},
        {apRoundRect, kGreen, kRed, "RoundRect(74,111,106,124,5,5) pen=$0000FF brush=$00FF00"},
        {apRect, plat::clNone, kBlack, "Rectangle(74,111,106,124) pen=$000000 brush=clear"},
        {apRect, kGreen, plat::clNone, "Rectangle(74,111,106,124) pen=$000000 style=psClear brush=$00FF00"},
        {apRect, plat::clNone, plat::clNone, nullptr},
    };
    for (const auto& c : cases) {
        canvas.ClearCalls();
        appearance.SetAMPMFrame(c.Frame);
        appearance.SetAMPMColor(c.Fill);
        appearance.SetAMPMBorderColor(c.Border);
        DrawWatchAMPM(&graphics, &canvas, face);
        std::vector<std::string> boxes = canvas.CallsOf("Rectangle");
        for (const std::string& call : canvas.CallsOf("RoundRect"))
            boxes.push_back(call);
        if (c.Box) {
            ASSERT_EQ(boxes.size(), 1u) << c.Box;
            EXPECT_TRUE(boxes[0].starts_with(c.Box)) << boxes[0];
        } else {
            EXPECT_EQ(boxes.size(), 0u);
        }
        EXPECT_EQ(std::count(canvas.Calls().begin(), canvas.Calls().end(), "GdipDrawString"), 1) << "the text";
    }
}

TEST_F(WatchFaceTest, AMPMTextIsCentredInTheBoxInTheFontsColour)
{
    appearance.AMPMFont().SetColor(kRed);
    appearance.SetAMPMColor(plat::clNone);
    appearance.SetAMPMBorderColor(plat::clNone);
    face.AMPMRect = plat::Rect(40, 60, 140, 80);
    for (const bool am : {true, false}) {
        // Repaints silver before each pass, so the AM and PM texts are each judged on their own.
        canvas.Brush().SetColor(kSilver);
        canvas.FillRect(plat::Rect(0, 0, 180, 180));
        face.AM = am;
        DrawWatchAMPM(&graphics, &canvas, face);
        const int left = CountPixels(canvas.Image(), plat::Rect(40, 60, 90, 80), kSilver);
        const int right = CountPixels(canvas.Image(), plat::Rect(90, 60, 140, 80), kSilver);
        // Centred text leaves about the same number of untouched pixels in the box's left and
        // right halves, within 20.
        EXPECT_NEAR(left, right, 20) << am;
        EXPECT_GT(CountPixels(canvas.Image(), plat::Rect(40, 60, 140, 80), kRed), 0) << am;
        // Nothing above the box's top row at y = 60 may be touched.
        EXPECT_EQ(CountPixels(canvas.Image(), plat::Rect(0, 0, 180, 60), kSilver), 180 * 60) << am;
    }
}

TEST_F(WatchFaceTest, AMPMBoxNeedsShowAMPMAndACanvas)
{
    // Either a false ShowAMPM or a null canvas stops the drawing before any call is recorded.
    face.ShowAMPM = false;
    DrawWatchAMPM(&graphics, &canvas, face);
    face.ShowAMPM = true;
    DrawWatchAMPM(&graphics, nullptr, face);
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
}

TEST_F(WatchFaceTest, AMPMFrameAloneIsUnfilled)
{
    appearance.SetAMPMFrame(apRoundRect);
    DrawWatchAMPMFrame(canvas, face);
    ASSERT_EQ(canvas.CallsOf("RoundRect").size(), 1u);
    // Drawn alone, the frame is an unfilled rounded rectangle with a black pen.
    EXPECT_TRUE(canvas.CallsOf("RoundRect")[0].starts_with("RoundRect(74,111,106,124,5,5) pen=$000000 brush=clear"));
    canvas.ClearCalls();
    appearance.SetAMPMBorderColor(plat::clNone);
    DrawWatchAMPMFrame(canvas, face);
    // Without a border colour, the frame alone draws nothing at all.
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
}

TEST_F(WatchFaceTest, HandsAtHalfPastThreeWithTheirShadows)
{
    face.Hour = 3;
    face.Minute = 30;
    appearance.SetHourPointerShadow(kBlue);
    // At 3:30 the hour hand stands at 3 × 30 + 30 × 0.5 = 105 degrees, just past the 3, while the
    // minute hand points straight down.
    DrawWatchPointers(&graphics, face);
    EXPECT_EQ(At(113, 96), kBlack) << "the hour hand at 105 degrees";
    EXPECT_EQ(At(113, 90), kSilver) << "not at 90";
    EXPECT_EQ(At(90, 140), kBlack) << "the minute hand points down";
    // Below the hour hand lies its shadow only, one pixel left and three down: blue at alpha 0x50
    // over silver.
    EXPECT_TRUE(Near(At(112, 100), 0xD48484, 3)) << std::hex << At(112, 100);
    EXPECT_EQ(At(90, 90), kBlack) << "the centre dot";
}

TEST_F(WatchFaceTest, NothingIsDrawnWithoutASurface)
{
    // A null graphics, or null graphics and canvas, must leave the canvas untouched, even though a
    // canvas is passed to the background call.
    DrawWatchBackground(nullptr, &canvas, face);
    DrawWatchMarks(nullptr, nullptr, face);
    DrawWatchPointers(nullptr, face);
    EXPECT_EQ(canvas.Calls(), std::vector<std::string>{});
}

}  // namespace
}  // namespace skelda::dropdowns::testing
