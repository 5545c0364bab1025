/*
 * Drives the drop-down's edit button, and the speed button inside it that forms its face, through
 * a shown form: sizing, clicking, enabling, state colours and painting. A fixture builds a form
 * with one custom drop-down, whose own button the tests reach through Button() and Face().
 * AddButton() places a standalone button whose clicks land in an event log. Mouse input goes
 * through the test environment's simulator, and results are read from screenshots of the face,
 * with colours turned into RGB before comparing. The looks test also writes a sheet of every style
 * as a test artifact.
 */
#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/SwitchableThemeServices.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

// Resolves a colour, system colours included, to plain RGB through ColorToRGB and splits it into a
// QColor, so it compares directly with screenshot pixels.
QColor Rgb(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

// A glyph of SizePx square: a green square in a fuchsia frame, the frame's colour transparent.
void MakeGlyph(TBitmap& Glyph, int SizePx)
{
    Glyph.SetSize(SizePx, SizePx);
    Glyph.Canvas().Brush().SetColor(clFuchsia);
    Glyph.Canvas().FillRect(Rect(0, 0, SizePx, SizePx));
    Glyph.Canvas().Brush().SetColor(clGreen);
    // Leaves a 2-pixel fuchsia border. For SizePx 8 the green covers 2 to 5 on both axes.
    Glyph.Canvas().FillRect(Rect(2, 2, SizePx - 2, SizePx - 2));
}

class DropButtonTest : public ::testing::Test {
protected:
    DropButtonTest()
    {
        form->SetBounds(100, 100, 400, 300);
        dropDown = CreateDropDown<TVezCustomDropDown>(form);
        dropDown->SetParent(form);
        dropDown->SetBounds(20, 20, 200, 21);
        form->Show();
    }

    TDropDownEditButton& Button() const { return *dropDown->GetButton(); }
    TVezDropDownSpeedButton& Face() const { return Button().SpeedButton(); }
    // A drop button on its own, on the form.
    TDropDownEditButton* AddButton()
    {
        auto* button = new TDropDownEditButton(form);
        button->SetParent(form);
        button->SetBounds(20, 100, 30, 21);
        // Each click adds one "click" entry, which the click test counts.
        button->OnClick = log.Notify("click");
        return button;
    }

    // Declared before form, so it is constructed before the members below it and destroyed after
    // them.
    UiTestEnvironment ui;
    EventLog log;
    TForm* form = new TForm(Application);
    TVezCustomDropDown* dropDown = nullptr;
};

TEST_F(DropButtonTest, TheButtonIsAlwaysAsWideAsTheDropDownSaysWithTheFaceFillingIt)
{
    EXPECT_EQ(dropDown->GetDropDownButtonWidth(), 17);
    EXPECT_EQ(Button().GetBWidth(), 17);
    EXPECT_EQ(Button().GetWidth(), 17);
    // 17 is the drop-down's default button width, and the face fills the whole button from its
    // origin.
    EXPECT_EQ(Face().GetBoundsRect(), Bounds(0, 0, 17, Button().GetHeight()));

    dropDown->SetDropDownButtonWidth(25);
    EXPECT_EQ(Button().GetWidth(), 25);
    EXPECT_EQ(Face().GetBoundsRect(), Bounds(0, 0, 25, Button().GetHeight()));

    struct Case {
        int BWidth;
        TRect Asked;
        TRect Result;
    } const cases[] = {
        {16, Bounds(3, 4, 40, 19), Bounds(3, 4, 16, 19)},
        {20, Bounds(0, 0, 5, 30), Bounds(0, 0, 20, 30)},
    };
    TDropDownEditButton* button = AddButton();
    // Whatever width is asked for, SetBoundsRect keeps BWidth: 40 wide becomes 16 and 5 wide
    // becomes 20, while position and height pass through. The face follows the result.
    for (const Case& c : cases) {
        button->SetBWidth(c.BWidth);
        button->SetBoundsRect(c.Asked);
        EXPECT_EQ(button->GetBoundsRect(), c.Result);
        EXPECT_EQ(button->SpeedButton().GetBoundsRect(), Bounds(0, 0, c.Result.Width(), c.Result.Height()));
    }
}

TEST_F(DropButtonTest, OnlyALeftReleaseOverTheFaceClicks)
{
    TDropDownEditButton* button = AddButton();
    TVezDropDownSpeedButton& face = button->SpeedButton();
    struct Case {
        const char* Name;
        std::function<void()> Act;
        bool Clicks;
    } const cases[] = {
        {"left click", [&] { ui.Simulator().Click(face, {5, 5}); }, true},
        {"right click", [&] { ui.Simulator().Click(face, {5, 5}, mbRight); }, false},
        {"dragged off", [&] { ui.Simulator().Drag(face, {5, 5}, {60, 5}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.Clear();
        // Moves the simulated clock on by 1000 before each case, so each case's input starts at a
        // later time than the last one's.
        ui.Clock().Advance(1000);
        c.Act();
        // The drag ends at x 60, outside the 30-wide button, so the release there must not click.
        // A right button never clicks.
        EXPECT_EQ(log.Entries().size(), c.Clicks ? 1u : 0u);
    }
}

TEST_F(DropButtonTest, TheContainerPassesItsEnabledStateToTheFace)
{
    TDropDownEditButton* button = AddButton();
    button->SetEnabled(false);
    EXPECT_FALSE(button->SpeedButton().GetEnabled());
    button->SetEnabled(true);
    EXPECT_TRUE(button->SpeedButton().GetEnabled());

    // The drop-down's own button follows the drop-down when it is disabled.
    dropDown->SetEnabled(false);
    EXPECT_FALSE(Face().GetEnabled());
}

TEST_F(DropButtonTest, CustomColoursPaintTheFaceAndTheArrowByState)
{
    Button().ButtonColor = clRed;
    Button().ButtonColorHot = clLime;
    Button().ButtonColorDown = clBlue;
    Button().ButtonTextColor = clWhite;
    Button().ButtonTextColorHot = clBlack;
    Button().ButtonTextColorDown = clYellow;
    struct Case {
        const char* Name;
        std::function<void()> Act;
        TColor Face;
        TColor Arrow;
    } const cases[] = {
        {"normal", [] {}, clRed, clWhite},
        {"hot", [&] { ui.Simulator().MouseMove(Face(), {4, 4}); }, clLime, clBlack},
        {"pressed", [&] { ui.Simulator().MouseDown(Face(), {4, 4}); }, clBlue, clYellow},
    };
    // The cases run in order on one button, so the pressed case starts from the hot state left by
    // the move.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        const QImage shot = Screenshot(Face());
        // Column 14 of the 17-wide face lies in its fill, away from the arrow.
        EXPECT_EQ(shot.pixelColor(14, 3), Rgb(c.Face));
        EXPECT_EQ(shot.pixelColor(8, 8), Rgb(c.Arrow)) << "inside the triangle";
    }
    // Releases the press that the last case left held.
    ui.Simulator().MouseUp(Face(), {4, 4});
}

TEST_F(DropButtonTest, TheFaceShowsTheDropDownsBorderColourAlongItsLeftEdge)
{
    Button().ButtonColor = clRed;
    dropDown->SetBorderColor(clBlue);
    // Column 0 carries the border line. With clNone no line is drawn, and the face's own red shows
    // there.
    EXPECT_EQ(Screenshot(Face()).pixelColor(0, 5), Rgb(clBlue));
    dropDown->SetBorderColor(clNone);
    EXPECT_EQ(Screenshot(Face()).pixelColor(0, 5), Rgb(clRed)) << "no colour draws no line";
}

TEST_F(DropButtonTest, TheFaceGreysItsArrowWhileTheDropDownCannotOpen)
{
    // Themes are off so the classic arrow is drawn: black while usable and clGrayText while
    // read-only.
    ui.Base().Themes().SetThemesEnabled(false);
    const QPoint insideArrow(8, 8);
    EXPECT_EQ(Screenshot(Face()).pixelColor(insideArrow), Rgb(clBlack));
    dropDown->SetReadOnly(true);
    EXPECT_EQ(Screenshot(Face()).pixelColor(insideArrow), Rgb(clGrayText));
    dropDown->SetReadOnly(false);
    EXPECT_EQ(Screenshot(Face()).pixelColor(insideArrow), Rgb(clBlack));
}

TEST_F(DropButtonTest, TheLooksOfTheButtonInEachStyle)
{
    SwitchableThemeServices& themes = ui.Base().Themes();
    TBitmap glyph;
    MakeGlyph(glyph, 10);

    struct Look {
        const char* Name;
        std::function<void(TDropDownEditButton&)> Set;
    };
    const Look looks[] = {
        {"themed", [&](TDropDownEditButton&) { themes.SetThemesEnabled(true); }},
        {"classic", [&](TDropDownEditButton&) { themes.SetThemesEnabled(false); }},
        {"custom colours",
         [&](TDropDownEditButton& B) {
             B.ButtonColor = 0xF0D0B0;
             B.ButtonTextColor = 0x602000;
         }},
        {"glyph", [&](TDropDownEditButton& B) { B.SetGlyph(glyph); }},
        {"button, caption",
         [&](TDropDownEditButton& B) {
             B.SpeedButton().SetButtonStyle(bsButton);
             B.SetButtonCaption("...");
         }},
        {"button, flat etched",
         [&](TDropDownEditButton& B) {
             themes.SetThemesEnabled(false);
             B.SpeedButton().SetButtonStyle(bsButton);
             B.SpeedButton().SetFlat(true);
             B.SpeedButton().SetEtched(true);
             B.SetGlyph(glyph);
         }},
    };
    std::vector<QImage> shots;
    // One 40-pixel cell per look, 30 high. Each screenshot is drawn 2 pixels in from its cell's
    // corner.
    QImage sheet(40 * static_cast<int>(std::size(looks)), 30, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.Name);
        // Themes are switched back on before each look, so only the looks that turn them off draw
        // classic.
        themes.SetThemesEnabled(true);
        TDropDownEditButton* button = AddButton();
        button->SetBWidth(24);
        look.Set(*button);
        const QImage shot = Screenshot(button->SpeedButton());
        ASSERT_FALSE(shot.isNull());
        painter.drawImage(x + 2, 2, shot);
        shots.push_back(shot);
        x += 40;
        // Each button is deleted after its shot, so the next look starts from a fresh one.
        delete button;
    }
    // Ends painting before the shots are compared and the sheet is saved.
    painter.end();
    // Only the themed and classic shots are compared. The others are kept for viewing in the saved
    // sheet.
    EXPECT_NE(shots[0], shots[1]) << "the theme draws the combo box's button";
    EXPECT_TRUE(sheet.save(QString::fromStdString(ArtifactPath("dropbutton-looks.png"))));
}

TEST_F(DropButtonTest, AGlyphFaceDrawsTheGlyphOverAGreyFrame)
{
    TBitmap glyph;
    MakeGlyph(glyph, 8);
    Button().SetGlyph(glyph);
    const QImage shot = Screenshot(Face());
    EXPECT_EQ(shot.pixelColor(4, 4), Rgb(clGreen));
    // The face colour shows instead of fuchsia here because the glyph's frame colour is
    // transparent. Column 0 holds the grey frame.
    EXPECT_EQ(shot.pixelColor(1, 1), Rgb(clBtnFace)) << "the glyph's corner colour is transparent";
    EXPECT_EQ(shot.pixelColor(0, 12), QColor(0x80, 0x80, 0x80));
}

}  // namespace
