/*
 * Tests the two-button spin control and the arrow-face painter, driven by the fixture's simulated
 * mouse, keyboard and clock. The areas covered are click and auto-repeat timing, an error thrown
 * inside a repeated click, sizing and button layout per direction, built-in and custom glyphs, the
 * keyboard focus mark and the focus control, and screenshots of each look. Every test builds its
 * control through AddSpin, which writes up and down clicks into the fixture's event log, so
 * assertions read that log or count its entries. The painted face sheet and the screenshots are
 * saved as artifacts for a person to look at.
 */
#include "grid/editing/controls/ArrowButtonFace.h"
#include "grid/editing/controls/TVeeSpinButton.h"
#include "grid/editing/controls/TVezTimerSpeedButton.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TTimer.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/editing/controls/SpinControlsFixture.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace skelda::grid;
using ::testing::ElementsAre;

namespace {

class SpinButtonTest : public skelda::grid::testing::SpinControlsFixture {
protected:
    // Places a spin button on the form and wires both click events to the log. The up handler logs
    // a different entry when Sender is not the spin itself, so a click raised with the wrong
    // sender shows up in the log. The form is shown last so the control is on screen before the
    // simulator drives it.
    TVeeSpinButton* AddSpin(TRect Bounds = plat::Bounds(10, 10, 15, 26))
    {
        auto* spin = Add<TVeeSpinButton>(Bounds);
        spin->OnUpClick = [this, spin](TObject* Sender) { log.Add(Sender == spin ? "up" : "up, other sender"); };
        spin->OnDownClick = log.Notify("down");
        form->Show();
        return spin;
    }
};

TEST_F(SpinButtonTest, AShortPressStepsOnReleaseAndAHoldRepeats)
{
    TVeeSpinButton* spin = AddSpin();
    ui.Simulator().Click(spin->UpButton(), {5, 5});
    EXPECT_THAT(log.Entries(), ElementsAre("up"));

    log.Clear();
    ui.Simulator().MouseDown(spin->DownButton(), {5, 5});
    // Worked timing: at 399 ms nothing has fired and at 400 ms the first repeat fires. The next
    // 200 ms add repeats at 500 and 600, three in all, and the release adds a fourth. The timer is
    // stopped after that, so 1000 more ms add nothing.
    ui.Clock().Advance(399);
    EXPECT_EQ(Count("down"), 0);
    ui.Clock().Advance(1);
    EXPECT_EQ(Count("down"), 1) << "first repeat after 400 ms";
    ui.Clock().Advance(200);
    EXPECT_EQ(Count("down"), 3) << "then every 100 ms";
    ui.Simulator().MouseUp(spin->DownButton(), {5, 5});
    EXPECT_EQ(Count("down"), 4) << "and once more on release";
    ui.Clock().Advance(1000);
    EXPECT_EQ(Count("down"), 4);

    // A drag off the button holds the repeat without stepping, and the release outside clicks nothing.
    log.Clear();
    ui.Simulator().MouseDown(spin->UpButton(), {5, 5});
    ui.Simulator().MouseMove(spin->UpButton(), {50, 50});
    ui.Clock().Advance(1000);
    ui.Simulator().MouseUp(spin->UpButton(), {50, 50});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SpinButtonTest, AnErrorInARepeatedClickStopsTheRepeatAndReachesTheApplication)
{
    TVeeSpinButton* spin = AddSpin();
    spin->OnUpClick = [this](TObject*) {
        log.Add("up");
        throw Exception("no step");
    };
    ui.Simulator().MouseDown(spin->UpButton(), {5, 5});
    ui.Clock().Advance(1000);
    // A single entry after 1000 ms shows the throw ended the repeat at its first step and disabled
    // the timer. The error still reaches the application's error box, which shows the message with
    // a full stop added.
    EXPECT_EQ(Count("up"), 1);
    EXPECT_FALSE(spin->UpButton().RepeatTimer()->GetEnabled());
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("no step."));
}

TEST_F(SpinButtonTest, TheDirectionSetsWidthArrowsAndPlaces)
{
    TVeeSpinButton* spin = AddSpin(Bounds(10, 10, 15, 26));
    EXPECT_EQ(spin->UpButton().GetBoundsRect(), Bounds(0, 0, 15, 13));
    EXPECT_EQ(spin->DownButton().GetBoundsRect(), Bounds(0, 12, 15, 14)) << "overlaps the up button by one pixel";

    // Horizontal turns the arrows right and left, puts the down button on the left and the up
    // button on the right, and widens the control to 20.
    spin->SetDirection(spHorizontal);
    EXPECT_EQ(spin->GetWidth(), 20);
    EXPECT_EQ(spin->UpButton().GetButtonDirection(), bdRight);
    EXPECT_EQ(spin->DownButton().GetButtonDirection(), bdLeft);
    EXPECT_EQ(spin->DownButton().GetBoundsRect(), Bounds(0, 0, 10, 26));
    EXPECT_EQ(spin->UpButton().GetBoundsRect(), Bounds(11, 0, 10, 26));

    struct Case {
        TSpinDirection Direction;
        int AskedPx, WidthPx;
    };
    // Each direction has a minimum width that a smaller request is raised to. Asking 12 horizontal
    // gives 20, and asking 8 vertical gives 15; requests above the minimum, 30 and 18, are kept as
    // asked.
    for (const Case& c : {Case{spHorizontal, 12, 20}, Case{spHorizontal, 30, 30}, Case{spVertical, 8, 15},
                          Case{spVertical, 18, 18}}) {
        spin->SetDirection(c.Direction);
        spin->SetWidth(c.AskedPx);
        EXPECT_EQ(spin->GetWidth(), c.WidthPx) << c.AskedPx;
    }
    // The last case left the control vertical, so the up button points up again.
    EXPECT_EQ(spin->UpButton().GetButtonDirection(), bdUp);
}

TEST_F(SpinButtonTest, NilGlyphsBringBackTheBuiltInArrows)
{
    TVeeSpinButton* spin = AddSpin();
    // Copy of the built-in glyph, kept so its width can be compared after the reset.
    TBitmap builtIn;
    builtIn.Assign(spin->DownGlyph());
    TBitmap custom;
    custom.SetSize(24, 8);
    spin->SetDownGlyph(&custom);
    spin->SetDownNumGlyphs(3);
    EXPECT_EQ(spin->DownGlyph().GetWidth(), 24);

    // A null glyph restores the built-in arrow and resets the glyph count from 3 back to 1.
    spin->SetDownGlyph(nullptr);
    EXPECT_EQ(spin->GetDownNumGlyphs(), 1);
    ASSERT_EQ(spin->DownGlyph().GetWidth(), builtIn.GetWidth());
    // The down arrow's point is at the bottom, the up arrow's at the top.
    EXPECT_EQ(spin->DownGlyph().Canvas().GetPixels(4, 3), clBlack);
    EXPECT_EQ(spin->DownGlyph().Canvas().GetPixels(2, 3), clWhite);
    EXPECT_EQ(spin->UpGlyph().Canvas().GetPixels(4, 1), clBlack);
    EXPECT_EQ(spin->UpGlyph().Canvas().GetPixels(2, 1), clWhite);
}

TEST_F(SpinButtonTest, KeysClickTheButtonWithTheFocusMark)
{
    TVeeSpinButton* spin = AddSpin();
    auto* other = Add<TEdit>(Bounds(100, 10, 80, 21));
    // Taking the focus puts the mark on the up button first.
    spin->SetTabStop(true);
    spin->SetFocus();
    EXPECT_TRUE(spin->UpButton().GetTimeBtnState().Contains(tbFocusRect));

    // Three keys give three clicks. Space clicks the marked button, and the down arrow key logs a
    // down click and moves the mark, so the second space clicks down as well.
    ui.Simulator().KeyPress(VK_SPACE);
    ui.Simulator().KeyPress(VK_DOWN);
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_THAT(log.Entries(), ElementsAre("up", "down", "down"));
    EXPECT_TRUE(spin->DownButton().GetTimeBtnState().Contains(tbFocusRect));
    EXPECT_FALSE(spin->UpButton().GetTimeBtnState().Contains(tbFocusRect));

    // Losing the focus clears the mark.
    other->SetFocus();
    EXPECT_FALSE(spin->DownButton().GetTimeBtnState().Contains(tbFocusRect));

    // A press moves the mark to the button pressed and takes the focus.
    ui.Simulator().Click(spin->UpButton(), {5, 5});
    EXPECT_TRUE(spin->Focused());
    EXPECT_TRUE(spin->UpButton().GetTimeBtnState().Contains(tbFocusRect));
}

TEST_F(SpinButtonTest, APressFocusesTheFocusControlUntilItIsFreed)
{
    TVeeSpinButton* spin = AddSpin();
    auto* edit = Add<TEdit>(Bounds(100, 10, 80, 21));
    auto* other = Add<TEdit>(Bounds(100, 40, 80, 21));
    // With a focus control set, a press hands the focus to that control rather than keeping it on
    // the spin.
    spin->SetFocusControl(edit);
    other->SetFocus();
    ui.Simulator().Click(spin->UpButton(), {5, 5});
    EXPECT_TRUE(edit->Focused());
    // Freeing the focus control clears the spin's reference to it.
    delete edit;
    EXPECT_EQ(spin->GetFocusControl(), nullptr);
}

// The faces an arrow button shows, drawn side by side for a person to look at.
TEST_F(SpinButtonTest, FacesInEachLook)
{
    struct Look {
        const char* Name;
        TArrowFaceState State;
        TButtonColors Colors;
    };
    // Owner colours for the normal, hot and pressed states; the pixel checks at the end find each
    // one in its face.
    TButtonColors owner;
    owner.Color = 0x00C0FFC0;
    owner.ColorHot = 0x0080FF80;
    owner.ColorDown = 0x00008000;
    const Look looks[] = {
        {"themed", {.Direction = bdUp, .Themed = true}, {}},
        {"themed hot", {.Direction = bdDown, .Hot = true, .Themed = true}, {}},
        {"classic left", {.Direction = bdLeft}, {}},
        {"classic right pressed", {.Direction = bdRight, .Pressed = true}, {}},
        {"owner", {.Direction = bdUp}, owner},
        {"owner hot", {.Direction = bdLeft, .Hot = true}, owner},
        {"owner down", {.Direction = bdDown, .Pressed = true}, owner},
        {"high contrast", {.Direction = bdRight, .HighContrast = true}, owner},
    };
    // Each face gets a 20-pixel slot: 15 pixels of face and a 5-pixel gap, so face i starts at x =
    // 20 * i.
    TBitmap sheet;
    sheet.SetSize(20 * static_cast<int>(std::size(looks)), 14);
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        SCOPED_TRACE(looks[i].Name);
        const TRect face = Bounds(20 * static_cast<int>(i), 0, 15, 14);
        const bool drawn = PaintArrowFace(sheet.Canvas(), face, looks[i].State, looks[i].Colors);
        EXPECT_TRUE(drawn);
    }
    EXPECT_FALSE(PaintArrowFace(sheet.Canvas(), Bounds(0, 0, 15, 14), {.Direction = bdDown}, {}))
        << "classic up and down arrows are the glyph's";
    sheet.Image().save(QString::fromStdString(plat::testing::ArtifactPath("spin-arrow-faces.png")));
    // Slots 4 to 6 hold the owner looks, so the pixel at (x + 1, 1) in each is that state's owner
    // colour. Slot 7, high contrast, ignores the owner colours and paints a black face with a
    // white arrow.
    EXPECT_EQ(sheet.Canvas().GetPixels(80 + 1, 1), owner.Color);
    EXPECT_EQ(sheet.Canvas().GetPixels(100 + 1, 1), owner.ColorHot);
    EXPECT_EQ(sheet.Canvas().GetPixels(120 + 1, 1), owner.ColorDown);
    EXPECT_EQ(sheet.Canvas().GetPixels(140 + 1, 1), clBlack);
    EXPECT_EQ(sheet.Canvas().GetPixels(140 + 15 - 5, 7), clWhite) << "the high-contrast arrow";
}

// The dark pixels of each column of Image from Left to Right (excluded), the columns with none
// left out: an arrow pointing left grows from its tip to its base, one pointing right shrinks.
std::vector<int> DarkColumns(const QImage& Image, int Left, int Right)
{
    std::vector<int> columns;
    for (int x = Left; x < Right; ++x) {
        int dark = 0;
        // A pixel counts as dark when its gray level is below 64. For example, a left-pointing
        // arrow three columns wide yields {1, 3, 5}.
        for (int y = 0; y < Image.height(); ++y)
            dark += qGray(Image.pixel(x, y)) < 64 ? 1 : 0;
        if (dark > 0)
            columns.push_back(dark);
    }
    return columns;
}

TEST_F(SpinButtonTest, TheControlInItsLooks)
{
    struct Look {
        const char* File;
        bool Themes;
        bool WinXP;
        TColor Color;
        TSpinDirection Direction;
        bool Enabled;
        bool Focus;
    };
    for (const Look& look : {Look{"spin-button-themed.png", true, true, clNone, spVertical, true, false},
                             Look{"spin-button-classic.png", false, false, clNone, spVertical, true, false},
                             Look{"spin-button-owner-colours.png", true, true, 0x00FFC080, spVertical, true, false},
                             Look{"spin-button-focus.png", false, false, clNone, spVertical, true, true},
                             Look{"spin-button-disabled.png", false, false, clNone, spVertical, false, false},
                             Look{"spin-button-horizontal.png", false, false, clNone, spHorizontal, true, false}}) {
        SCOPED_TRACE(look.File);
        // Themes are switched on or off for the whole test environment before each control is
        // built.
        ui.Base().Themes().SetThemesEnabled(look.Themes);
        TVeeSpinButton* spin = AddSpin(Bounds(10, 10, 15, 30));
        spin->SetIsWinXP(look.WinXP);
        spin->SetButtonColor(look.Color);
        spin->SetDirection(look.Direction);
        spin->SetEnabled(look.Enabled);
        if (look.Focus) {
            spin->SetTabStop(true);
            spin->SetFocus();
        }
        const QImage image = plat::testing::Screenshot(*spin, look.File);
        ASSERT_FALSE(image.isNull());
        if (look.Color != clNone) {
            // With an owner colour set, the pixel at (2, 2), inside the up button, shows that
            // colour.
            EXPECT_EQ(plat::testing::PixelAt(image, 2, 2), look.Color);
        }
        if (look.Direction == spHorizontal) {
            // The down button on the left points left, the up button on the right points right.
            const int half = image.width() / 2;
            // Each arrow is three columns wide with 1, 3 and 5 dark pixels, read from tip to base
            // on the left and from base to tip on the right.
            EXPECT_THAT(DarkColumns(image, 0, half), ElementsAre(1, 3, 5));
            EXPECT_THAT(DarkColumns(image, half, image.width()), ElementsAre(5, 3, 1));
        }
        // Each control is freed before the next look, because every look places its control at the
        // same bounds.
        delete spin;
    }
}

}  // namespace
