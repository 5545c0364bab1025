/*
 * Checks how the colour picker paints its closed face: a black-framed swatch of the selected
 * colour from (5, 4) to (18, 17), the caption a few pixels right of it, the highlight behind both
 * when focused, and a handler that takes over the drawing. Shot repaints the picker and captures
 * it, and TextLeft scans that picture for the caption's first column. Most tests move focus to
 * other first, so the face is drawn without a highlight. The last test saves pictures of the
 * closed face in each text mode, and of the open drop-down in each selection style and component
 * style.
 */
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/RectOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/colorpicker/ColorPickerFixture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace plat;

namespace skelda::dropdowns::testing {
namespace {

class ColorPickerDrawingTest : public ColorPickerFixture {
protected:
    // The picker as it shows, unfocused unless asked, so that no highlight lies under the text.
    QImage Shot(const std::string& FileName = {})
    {
        // Forces a repaint, so the capture shows the state set just before it.
        picker->Invalidate();
        return plat::testing::Screenshot(*picker, FileName);
    }
    // The leftmost column right of the swatch (x >= 20) where a pixel differs from the one at
    // (20, y): where the text begins; nullopt without text.
    static std::optional<int> TextLeft(const QImage& Shot)
    {
        // Column 20 compared with itself never differs, so the first column that can count is 21.
        // Rows 3 to 17 cover the caption's height.
        for (int x = 20; x < 100; ++x) {
            for (int y = 3; y < 18; ++y) {
                if (Shot.pixelColor(x, y) != Shot.pixelColor(20, y))
                    return x;
            }
        }
        return std::nullopt;
    }
};

const QColor Black(0, 0, 0);

// The frame's corners are black with the selected colour just inside them. The caption may begin
// anywhere from 23 to 25.
TEST_F(ColorPickerDrawingTest, TheSwatchSpansFiveFourToNineteenEighteenAndTheTextStartsAtTwentyThree)
{
    other->SetFocus();
    picker->SetSelectedColor(0x00FF00);
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(5, 4), Black);
    EXPECT_EQ(shot.pixelColor(18, 17), Black);
    EXPECT_EQ(shot.pixelColor(6, 5), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(17, 16), QColor(0, 255, 0));
    EXPECT_NE(shot.pixelColor(19, 11), Black) << "nothing right of the swatch's frame";
    EXPECT_NE(shot.pixelColor(5, 18), Black) << "nothing below it";
    const std::optional<int> text = TextLeft(shot);
    ASSERT_TRUE(text.has_value()) << "the caption \"Lime\" shows";
    EXPECT_GE(*text, 23);
    EXPECT_LE(*text, 25);
}

TEST_F(ColorPickerDrawingTest, AFocusedPickerDrawsSwatchAndTextOnTheHighlight)
{
    picker->SetSelectedColor(0x0000FF);
    const QImage shot = Shot();
    // The colour 0x0000FF shows as QColor(255, 0, 0), because the picker's colours keep red in the
    // low byte.
    const QColor highlight(51, 153, 255);
    // Highlight on both sides of the swatch, at x = 3 and x = 21.
    EXPECT_EQ(shot.pixelColor(3, 10), highlight);
    EXPECT_EQ(shot.pixelColor(21, 10), highlight);
    EXPECT_EQ(shot.pixelColor(6, 5), QColor(255, 0, 0));
}

TEST_F(ColorPickerDrawingTest, ShowTextAndClNoneLeaveOutTheirParts)
{
    other->SetFocus();
    picker->SetSelectedColor(0xFF0000);
    picker->SetShowText(false);
    QImage shot = Shot();
    EXPECT_EQ(shot.pixelColor(6, 5), QColor(0, 0, 255));
    EXPECT_FALSE(TextLeft(shot).has_value()) << "only the swatch";

    picker->SetShowText(true);
    // With no item selected and clNone, neither a swatch nor a caption is drawn.
    picker->SetItemIndex(-1);
    picker->SetSelectedColor(clNone);
    shot = Shot();
    EXPECT_NE(shot.pixelColor(5, 4), Black) << "no swatch";
    EXPECT_FALSE(TextLeft(shot).has_value()) << "and no text";
}

TEST_F(ColorPickerDrawingTest, OnDrawSelectedColorReplacesTheDrawingInEveryCase)
{
    other->SetFocus();
    std::vector<TRect> rects;
    // Records every rectangle the handler is given and fills it blue, so any swatch the picker
    // drew itself would show under the probe.
    picker->OnDrawSelectedColor = [&rects](TObject*, TCanvas& Canvas, const TRect& R) {
        rects.push_back(R);
        Canvas.Brush().SetColor(clBlue);
        Canvas.FillRect(R);
    };
    for (const TColor color : {clNone, TColor(0x00FF00)}) {
        picker->SetSelectedColor(color);
        const QImage shot = Shot();
        ASSERT_FALSE(rects.empty());
        // The rectangle is inset one pixel from the top, left and bottom and stops before the
        // drop-down button, for clNone as well as for a colour.
        EXPECT_EQ(rects.back(), Rect(1, 1, 120 - picker->GetDropDownButtonWidth() - 2, 19));
        EXPECT_EQ(shot.pixelColor(6, 5), QColor(0, 0, 255)) << "the event's blue, no swatch";
    }
}

TEST_F(ColorPickerDrawingTest, PicturesClosedInEachTextModeAndOpenInEachStyle)
{
    picker->SetComponentStyle(foundation::tsOffice2007Luna);
    picker->SetWidth(220);
    picker->SetSelectedColor(0x7D491F);
    const struct {
        TColorValueText Mode;
        const char* Name;
    } modes[] = {{cvtNone, "none"}, {cvtHex, "hex"}, {cvtWebName, "webname"}, {cvtRGB, "rgb"}, {cvtHTML, "html"}};
    other->SetFocus();
    QImage last;
    // Each mode's picture must differ from the one before it. cvtNone comes first and has no
    // earlier picture to differ from.
    for (const auto& mode : modes) {
        picker->SetColorValueText(mode.Mode);
        const QImage shot = Shot(std::string("colorpicker-closed-") + mode.Name + ".png");
        if (mode.Mode != cvtNone) {
            EXPECT_NE(shot, last) << mode.Name;
        }
        last = shot;
    }

    // Focus returns to the picker and Red is selected before each drop-down is opened.
    picker->SetFocus();
    picker->SetItemIndex(RedEntry);
    const struct {
        TColorSelectionStyle Style;
        const char* Name;
    } styles[] = {{csList, "list"}, {csDiscrete, "discrete"}, {csColorCube, "cube"}, {csSpectrum, "spectrum"}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.Name);
        picker->SetColorSelectionStyle(style.Style);
        Open();
        plat::testing::Screenshot(Popup(), std::string("colorpicker-open-") + style.Name + ".png");
        // Closes the drop-down, so the next style opens a fresh one.
        picker->HideDropDown(true);
    }

    picker->SetColorSelectionStyle(csList);
    const struct {
        foundation::TZORStyle Style;
        const char* Name;
    } componentStyles[] = {{foundation::tsOffice2007Luna, "office2007luna"},
                           {foundation::tsWindows7, "windows7"},
                           {foundation::tsOffice2010Black, "office2010black"}};
    for (const auto& style : componentStyles) {
        SCOPED_TRACE(style.Name);
        picker->SetComponentStyle(style.Style);
        Open();
        const TRect hot = Panel().GetItemRect(LimeEntry);
        // Moves the mouse three pixels inside the Lime item, so the picture shows that item hot.
        ui.Simulator().MouseMove(Panel(), {hot.Left + 3, hot.Top + 3});
        plat::testing::Screenshot(Popup(), std::string("colorpicker-list-") + style.Name + ".png");
        picker->HideDropDown(true);
    }
}

}  // namespace
}  // namespace skelda::dropdowns::testing
