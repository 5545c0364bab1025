/*
 * Draws check boxes and radio buttons of the bitmap styles onto white images through TCheckDrawer
 * and compares them pixel by pixel with the resource picture each state should show.
 * ExpectPictureAt loads the picture and takes the colour of its bottom-left pixel as transparent.
 * Where that colour stands it expects white, and elsewhere the picture's own colour. Each case
 * builds its own image, canvas and TTestCheckLook, so no state passes between cases, and
 * SaveImageOnFailure keeps the image of a failing case. The last test draws every style in every
 * state onto one sheet and only saves it.
 */
#include "TestCheckLook.h"

#include "foundation/drawing/TCheckDrawer.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/SaveImageOnFailure.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace skelda::foundation {
namespace {

// What a bitmap style's picture leaves on a white surface with its top-left at (X, Y): its own
// pixels, the background colour of its bottom-left pixel left out.
void ExpectPictureAt(const QImage& Image, int X, int Y, const char* ResourceName)
{
    plat::TBitmap picture;
    picture.LoadFromResourceName(ResourceName);
    // Stops at once if the resource did not load, since a zero-sized picture would let the loop
    // below compare no pixels and pass.
    ASSERT_FALSE(picture.GetEmpty());
    // Whatever colour sits at (0, height - 1) is the key: every picture pixel of that colour must
    // have left the white surface untouched.
    const plat::TColor transparent = picture.Canvas().GetPixels(0, picture.GetHeight() - 1);
    int wrongPx = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const plat::TColor own = picture.Canvas().GetPixels(x, y);
            const plat::TColor expected = own == transparent ? plat::clWhite : own;
            // Adding the bool adds 0 or 1, so wrongPx ends as the number of mismatched pixels;
            // only the picture's own area is compared, not what lies around it.
            wrongPx += plat::testing::PixelAt(Image, X + x, Y + y) != expected;
        }
    // One count per picture gives one message naming the resource, instead of one failure per
    // pixel.
    EXPECT_EQ(wrongPx, 0) << ResourceName;
}

// One DrawCheck call and the picture it must leave. The tri-state rows show that TriValue decides
// when TriState is set and Checked is then ignored: greyed with Checked true still expects
// VEECHK06.
struct TCheckCase {
    const char* Name;
    TControlStyle Style;
    bool Checked;
    bool TriState;
    TCheckBoxState TriValue;
    bool Enabled;
    // Set on the look; the "xp disabled, always active" row expects the enabled checked picture
    // even though Enabled is false.
    bool AlwaysActive;
    const char* Picture;
};

TEST(CheckPictures, EachStateOfTheBitmapStylesDrawsItsPicture)
{
    // Rows that share a resource pin states that must look alike, such as a disabled always-active
    // box and an enabled one, or a disabled greyed ZOR box and a disabled unchecked one.
    const TCheckCase Cases[] = {
        {"xp checked", csWinXP, true, false, cbUnchecked, true, false, "VEECHK05"},
        {"xp unchecked", csWinXP, false, false, cbUnchecked, true, false, "VEECHK06"},
        {"xp checked disabled", csWinXP, true, false, cbUnchecked, false, false, "VEECHK07"},
        {"xp unchecked disabled", csWinXP, false, false, cbUnchecked, false, false, "VEECHK08"},
        {"xp disabled, always active", csWinXP, true, false, cbUnchecked, false, true, "VEECHK05"},
        {"xp tri-state checked", csWinXP, false, true, cbChecked, true, false, "VEECHK05"},
        {"xp tri-state greyed", csWinXP, true, true, cbGrayed, true, false, "VEECHK06"},
        {"zor checked", csZOR, true, false, cbUnchecked, true, false, "VUREZI01"},
        {"zor unchecked", csZOR, false, false, cbUnchecked, true, false, "VEECHK02"},
        {"zor checked disabled", csZOR, true, false, cbUnchecked, false, false, "VEECHK03"},
        {"zor unchecked disabled", csZOR, false, false, cbUnchecked, false, false, "VEECHK04"},
        {"zor tri-state greyed", csZOR, false, true, cbGrayed, false, false, "VEECHK04"},
    };
    for (const TCheckCase& c : Cases) {
        // Tags every failure in this iteration with the case name, since the loop alone does not
        // say which row failed.
        SCOPED_TRACE(c.Name);
        QImage image(40, 40, QImage::Format_RGB32);
        // White is what ExpectPictureAt expects under the picture's transparent pixels, and 40 ×
        // 40 leaves room around the rectangle at (10, 10).
        image.fill(Qt::white);
        plat::testing::SaveImageOnFailure keep(image);
        plat::TCanvas canvas(plat::MakeImageCanvasBackend(image));
        TTestCheckLook look;
        look.SetCheckAlwaysActive(c.AlwaysActive);
        // The comparison is made at (10, 10), the rectangle's top-left corner, so the drawer must
        // place the picture's top-left there.
        TCheckDrawer(canvas, look).DrawCheck(plat::Rect(10, 10, 30, 30), c.Checked, c.TriValue, c.TriState, c.Style,
                                             false, c.Enabled);
        ExpectPictureAt(image, 10, 10, c.Picture);
    }
}

TEST(CheckPictures, EachStateOfTheBitmapStylesDrawsItsRadioPicture)
{
    // In the radio cases, Inactive takes the place of the check box's Enabled flag and selects the
    // disabled pictures.
    const struct {
        TControlStyle Style;
        bool Checked;
        bool Inactive;
        const char* Picture;
    } Cases[] = {
        {csWinXP, true, false, "VEERAD05"},  {csWinXP, false, false, "VEERAD06"}, {csWinXP, true, true, "VEERAD07"},
        {csWinXP, false, true, "VEERAD08"},  {csZOR, true, false, "VEERAD01"},    {csZOR, false, false, "VEERAD02"},
        {csZOR, true, true, "VEERAD03"},     {csZOR, false, true, "VEERAD04"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Picture);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        plat::testing::SaveImageOnFailure keep(image);
        plat::TCanvas canvas(plat::MakeImageCanvasBackend(image));
        const TTestCheckLook look;
        TRadioGroupItems group;
        // One 16-pixel button without a caption, centred across the 16-pixel width: at (10, 12).
        group.Rect = plat::Rect(10, 10, 26, 40);
        group.Style = c.Style;
        group.Count = 1;
        // -1 leaves no item checked; 0 checks the only item.
        group.CheckedIndex = c.Checked ? 0 : -1;
        group.Inactive = c.Inactive;
        TCheckDrawer(canvas, look).DrawRadioGroup(group);
        // The picture is compared at (10, 12), where the comment above places the single button,
        // not at the group rectangle's corner.
        ExpectPictureAt(image, 10, 12, c.Picture);
    }
}

// A sheet for the eye only: no pixel is checked, only that the PNG could be written.
TEST(CheckPictures, EveryStyleInEveryState)
{
    // Rows: the styles; columns: checked, unchecked, checked disabled, unchecked disabled, a
    // tri-state box greyed, then the radio button checked, unchecked and both disabled.
    const TControlStyle Styles[] = {csClassic, csFlat, csWinXP, csBorland, csZOR, csTheme};
    constexpr int kCellPx = 24;
    // Nine 24-pixel columns (five check states, four radio states) by one row per style: 216 × 144
    // for the six styles.
    QImage sheet(9 * kCellPx, static_cast<int>(std::size(Styles)) * kCellPx, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    plat::TCanvas canvas(plat::MakeImageCanvasBackend(sheet));
    const TTestCheckLook look;
    // Unlike the tests above, one canvas and one drawer serve every call, so whatever a call
    // leaves on the canvas carries into the next drawing.
    TCheckDrawer drawer(canvas, look);
    for (int row = 0; row < static_cast<int>(std::size(Styles)); ++row) {
        const TControlStyle style = Styles[row];
        // Each 20 × 20 cell is inset by 2 within its 24-pixel slot, leaving a 4-pixel gap between
        // neighbours.
        auto cell = [&](int Col) { return plat::Bounds(Col * kCellPx + 2, row * kCellPx + 2, 20, 20); };
        drawer.DrawCheck(cell(0), true, cbUnchecked, false, style, false, true);
        drawer.DrawCheck(cell(1), false, cbUnchecked, false, style, false, true);
        drawer.DrawCheck(cell(2), true, cbUnchecked, false, style, false, false);
        drawer.DrawCheck(cell(3), false, cbUnchecked, false, style, false, false);
        drawer.DrawCheck(cell(4), false, cbGrayed, true, style, false, true);
        for (int radio = 0; radio < 4; ++radio) {
            TRadioGroupItems group;
            group.Rect = cell(5 + radio);
            group.Style = style;
            group.Count = 1;
            // Even radio columns are checked and odd ones unchecked, and the last two are also
            // inactive. That gives checked, unchecked, checked disabled and unchecked disabled.
            group.CheckedIndex = radio % 2 == 0 ? 0 : -1;
            group.Inactive = radio >= 2;
            drawer.DrawRadioGroup(group);
        }
    }
    EXPECT_TRUE(sheet.save(QString::fromStdString(plat::testing::ArtifactPath("check-and-radio-styles.png"))));
}

}  // namespace
}  // namespace skelda::foundation
