/*
 * Checks the colour-spectrum panel: a 128 x 128 picture of hues inside a frame, with two boxes
 * below it for the selected and the hot colour. The fixture arranges the spectrum, places the
 * panel on the shared form and logs OnSelect and OnShouldHide as "select" and "hide". Tests read
 * results in three ways: from the panel's getters, from the picture's own 24-bit bitmap, and from
 * pixels of the panel canvas painted by PaintForm. Moves over the picture set the hot colour, a
 * press there sets the selected colour too, and a release anywhere on the panel asks to hide.
 */
#include "dropdowns/colorpicker/TVezColorSpectrumPanel.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"
#include "tests/dropdowns/colorpicker/ColorPanelFixture.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::ColorPanelFixture;
using ::testing::ElementsAre;

namespace {

class SpectrumPanelTest : public ColorPanelFixture {
protected:
    SpectrumPanelTest()
    {
        spectrum = new TVezColorSpectrumPanel(form);
        // Tests call ArrangeSpectrum again to start over, since it clears the hot colour.
        spectrum->ArrangeSpectrum();
        Place(spectrum);
        spectrum->OnSelect = log.Notify("select");
        spectrum->OnShouldHide = log.Notify("hide");
    }

    TImage& Picture() const { return spectrum->SpectrumImage(); }
    // Reads the painted panel canvas, so it shows a change only after the form is painted again.
    TColor Shown(int X, int Y) const { return spectrum->Canvas().GetPixels(X, Y); }
    // Integer halves round down: SelectedRect (10, 146, 73, 166) gives (41, 156).
    TPoint Middle(const TRect& R) const { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

    TVezColorSpectrumPanel* spectrum = nullptr;
};

TEST_F(SpectrumPanelTest, ThePictureStandsCentredAboveTheSelectedAndHotBoxes)
{
    // The picture is 128 wide with 11 pixels on each side, giving 150. The two 63-pixel boxes sit
    // beneath it, 4 pixels apart.
    EXPECT_EQ(spectrum->GetWidth(), 150);
    EXPECT_EQ(spectrum->GetHeight(), 174);
    EXPECT_EQ(Picture().GetBoundsRect(), (TRect{11, 10, 139, 138}));
    EXPECT_EQ(spectrum->SelectedRect(), (TRect{10, 146, 73, 166}));
    EXPECT_EQ(spectrum->HotRect(), (TRect{77, 146, 140, 166}));
    EXPECT_EQ(spectrum->GetHotColor(), clNone);
    EXPECT_EQ(spectrum->GetSelectedColor(), 0xFFFFFF);

    EXPECT_EQ(Shown(10, 60), clWhite) << "white frame one pixel outside the picture";
    EXPECT_EQ(Shown(9, 60), 0x808080) << "grey frame two pixels outside it";
    EXPECT_EQ(Shown(139, 60), clWhite);
    EXPECT_EQ(Shown(140, 60), 0x808080);
    EXPECT_EQ(Shown(9, 145), 0x808080) << "grey outline around the selected box";
    EXPECT_EQ(Shown(10, 146), clWhite) << "white edge of the selected box";
    EXPECT_EQ(Shown(40, 156), 0xFFFFFF);
    EXPECT_EQ(Shown(100, 156), ColorToRGB(spectrum->GetColor())) << "no hot colour yet: the background";
    // With no hot colour the hot box shows the panel's own colour, so setting that colour and
    // repainting changes the box.
    spectrum->SetColor(0xE0D0C0);
    PaintForm();
    EXPECT_EQ(Shown(100, 156), 0xE0D0C0);
}

TEST_F(SpectrumPanelTest, TheSpectrumRunsThroughTheHuesFromWhiteToBlack)
{
    const TBitmap& bitmap = Picture().Picture().Bitmap();
    ASSERT_EQ(bitmap.GetWidth(), 128);
    ASSERT_EQ(bitmap.GetHeight(), 128);
    ASSERT_EQ(bitmap.GetPixelFormat(), pf24bit);
    // The bitmap stores each pixel as blue, green and red bytes. The lambda puts them back into a
    // TColor with red in the low byte, so red reads 0x0000FF.
    const auto pixel = [&](int X, int Y) {
        const std::uint8_t* p = bitmap.ScanLine(Y) + 3 * X;
        return static_cast<TColor>(p[2] | p[1] << 8 | p[0] << 16);
    };
    // Hue runs left to right across the middle rows: red at column 0, yellow near 21, cyan at 64
    // and magenta near 107. Brightness runs from nearly white at the top to nearly black at the
    // bottom, but never reaches either.
    for (const int row : {63, 64, 65}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(pixel(0, row), 0x0000FF) << "red on the left";
        EXPECT_EQ(pixel(64, row), 0xFFFF00) << "cyan in the middle";
    }
    EXPECT_EQ(pixel(21, 64) & 0xFF0000, 0) << "yellow between red and green: no blue";
    EXPECT_GT(GetGValue(pixel(21, 64)), 240);
    EXPECT_EQ(pixel(107, 64) & 0x00FF00, 0) << "magenta between blue and red: no green";
    for (const int column : {0, 21, 64, 107, 127}) {
        SCOPED_TRACE(column);
        const TColor top = pixel(column, 0);
        const TColor bottom = pixel(column, 127);
        EXPECT_GE(std::min({GetRValue(top), GetGValue(top), GetBValue(top)}), 240) << "nearly white";
        EXPECT_NE(top, clWhite);
        EXPECT_LE(std::max({GetRValue(bottom), GetGValue(bottom), GetBValue(bottom)}), 8) << "nearly black";
        EXPECT_NE(bottom, clBlack);
    }
}

TEST_F(SpectrumPanelTest, ThePictureShowsTheSpectrumPointer)
{
    QImage image;
    TPoint hotSpot;
    // GetCursorImage returns the image and hot spot registered for the custom cursor.
    ASSERT_TRUE(Screen->GetCursorImage(crSpectrumPointer, image, hotSpot));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(hotSpot, (TPoint{image.width() / 2, image.height() / 2})) << "the pick happens in the cross's middle";
    EXPECT_EQ(qAlpha(image.pixel(hotSpot.X, hotSpot.Y)), 0) << "which leaves the pixel to pick visible";
    EXPECT_EQ(Picture().GetCursor(), crSpectrumPointer);
}

TEST_F(SpectrumPanelTest, APressPicksThePixelUnderItWithOrWithoutAMoveBefore)
{
    struct Case {
        const char* Name;
        bool MoveFirst;
        TPoint MoveTo;
        TPoint PressAt;
    } const cases[] = {
        {"move, then press at the same pixel", true, {64, 64}, {64, 64}},
        {"press without a move", false, {}, {0, 64}},
        {"move elsewhere, then press", true, {100, 20}, {30, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case arranges and paints again and clears the log, so it starts fresh. The expected
        // colour is read from the painted canvas at the press point, shifted by the picture's
        // offset.
        spectrum->ArrangeSpectrum();
        PaintForm();
        log.Clear();
        const TColor expected = Shown(Picture().GetLeft() + c.PressAt.X, Picture().GetTop() + c.PressAt.Y);
        // A move before the press, at the same pixel or another one, must not change which pixel
        // the press takes.
        if (c.MoveFirst)
            ui.Simulator().MouseMove(Picture(), c.MoveTo);
        ui.Simulator().MouseDown(Picture(), c.PressAt);
        EXPECT_EQ(spectrum->GetSelectedColor(), expected);
        EXPECT_EQ(spectrum->GetHotColor(), expected) << "the hot box shows what was picked";
        EXPECT_THAT(log.Entries(), ElementsAre("select"));
        ui.Simulator().MouseUp(Picture(), c.PressAt);
        EXPECT_THAT(log.Entries(), ElementsAre("select", "hide"));
        PaintForm();
        EXPECT_EQ(Shown(Middle(spectrum->SelectedRect()).X, Middle(spectrum->SelectedRect()).Y), expected);
        EXPECT_EQ(Shown(Middle(spectrum->HotRect()).X, Middle(spectrum->HotRect()).Y), expected);
    }
}

TEST_F(SpectrumPanelTest, AMoveOverThePictureMakesThePixelHotAndArrangingForgetsIt)
{
    ui.Simulator().MouseMove(Picture(), {64, 64});
    EXPECT_EQ(spectrum->GetHotColor(), 0xFFFF00) << "cyan in the middle";
    EXPECT_EQ(spectrum->GetSelectedColor(), 0xFFFFFF) << "a move picks nothing";
    EXPECT_TRUE(log.Entries().empty());
    ui.Simulator().MouseMove(*spectrum, {2, 2});
    EXPECT_EQ(spectrum->GetHotColor(), 0xFFFF00) << "outside the picture nothing changes";

    ui.Simulator().MouseDown(Picture(), {0, 64});
    // While the button is held the picture still gets moves at x = -30. The hot colour keeps the
    // last pixel inside the picture, red at column 0.
    ui.Simulator().MouseMove(Picture(), {-30, 64});
    EXPECT_EQ(spectrum->GetHotColor(), 0x0000FF) << "dragged off the picture, the last picture pixel stays";
    ui.Simulator().MouseUp(Picture(), {-30, 64});

    spectrum->ArrangeSpectrum();
    EXPECT_EQ(spectrum->GetHotColor(), clNone);
}

TEST_F(SpectrumPanelTest, AReleaseOnThePanelItselfAsksToHide)
{
    // (2, 2) is on the panel but outside the picture, so only the release is reported.
    ui.Simulator().Click(*spectrum, {2, 2});
    EXPECT_THAT(log.Entries(), ElementsAre("hide"));
    EXPECT_EQ(spectrum->GetSelectedColor(), 0xFFFFFF);
}

}  // namespace
