/*
 * Gtest cases check how the fixture's grid takes on a visual style. They cover the defaults the
 * constructor applies and how a look or component style reaches the grid's overridable SetStyle
 * and resets Metro scrolling. They also cover when a look change resets border settings, how look
 * names convert, and what a set of colour tones changes, down to one rendered pixel. The last case
 * asserts only that it can save a sheet of screenshots: one grid per look, per component style and
 * for the flat tones.
 */
#include "VezGridTesting.h"

#include "foundation/ZORStyle.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TSearchFooter.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/model/styles/FlatTones.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using namespace foundation;
using plat::testing::PixelAt;
using plat::testing::Screenshot;

// A grid whose SetStyle an owner overrode.
class TStyleRecordingGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    // Records each style before passing it on, so a test can see which styles the look and style
    // setters send through this override, in order.
    void SetStyle(TZORStyle AStyle) override
    {
        Styles.push_back(AStyle);
        TProbeGrid::SetStyle(AStyle);
    }
    std::vector<TZORStyle> Styles;
};

TEST_F(VezGridTest, ConstructorDressesTheGridInTheWindowsXPStyle)
{
    EXPECT_EQ(grid->GetComponentStyle(), tsWindowsXP);
    EXPECT_EQ(grid->SearchFooter().GetColor(), plat::ColorToRGB(plat::clBtnFace));
    EXPECT_EQ(grid->SearchFooter().GetColorTo(), plat::clNone);
    EXPECT_EQ(grid->GetSelectionStyle(), ssDefault);

    // In design mode a newly built grid is expected to skip styling, so its selection colour and
    // gradient start stay at unstyled values.
    form->SetDesigning(true);
    auto* Designed = new TVezEzuzorEvad(form);
    EXPECT_EQ(Designed->GetSelectionColor(), 0xEACAB6) << "no style while designing";
    EXPECT_EQ(Designed->GetZORGradientFrom(), 0xFFFFFF);
}

TEST_F(VezGridTest, StylesGoThroughTheGridsOwnSetStyleAndSwitchMetroScrollingOff)
{
    auto* Grid = new TStyleRecordingGrid(form);
    // Clearing first means the later check sees only the styles recorded from here on, not
    // anything recorded while the grid was built.
    Grid->Styles.clear();
    Grid->SetScrollType(ssMetro);
    // One look change should produce exactly one SetStyle call with the matching style, put Metro
    // scrolling back to normal and set the matching selection style.
    Grid->SetLook(glWin7);
    EXPECT_EQ(Grid->Styles, std::vector<TZORStyle>{tsWindows7});
    EXPECT_EQ(Grid->GetScrollType(), ssNormal);
    EXPECT_EQ(Grid->GetSelectionStyle(), ssWin7);

    Grid->SetScrollType(ssMetro);
    // tsCustom leaves Metro scrolling in place, while a named style such as tsOffice2003Blue
    // switches it off and moves the look to glXP.
    Grid->SetComponentStyle(tsCustom);
    EXPECT_EQ(Grid->GetScrollType(), ssMetro);
    Grid->SetComponentStyle(tsOffice2003Blue);
    EXPECT_EQ(Grid->GetScrollType(), ssNormal);
    EXPECT_EQ(Grid->GetLook(), glXP);
    EXPECT_EQ(Grid->GetZORGradientFrom(), 0xFCE1CB);
}

TEST_F(VezGridTest, LookToTheCurrentValueKeepsTheBorderColour)
{
    grid->SetBorderColor(plat::clRed);
    grid->SetBorderStyle(plat::bsNone);
    // Setting the look it already has must not reapply that look's border, so the red colour and
    // missing border survive; a real change to glSoft replaces both.
    grid->SetLook(grid->GetLook());
    EXPECT_EQ(grid->GetBorderColor(), plat::clRed);
    EXPECT_EQ(grid->GetBorderStyle(), plat::bsNone);
    grid->SetLook(glSoft);
    EXPECT_EQ(grid->GetBorderColor(), 0xB99D7F);
    EXPECT_EQ(grid->GetBorderStyle(), plat::bsSingle);
}

TEST_F(VezGridTest, LookNamesComeBackAsTheLook)
{
    EXPECT_EQ(TVezEzuzorEvad::LookToString(glXP), "glXP");
    EXPECT_EQ(TVezEzuzorEvad::LookToString(glCustom), "glCustom");
    // The name round-trips through LookFromString, yet glCustom has an empty display name.
    EXPECT_EQ(LookFromString(TVezEzuzorEvad::LookToString(glCustom)), glCustom);
    EXPECT_EQ(TVezEzuzorEvad::LookToDisplayName(glWin7), "Windows 7");
    EXPECT_EQ(TVezEzuzorEvad::LookToDisplayName(glCustom), "");
}

TEST_F(VezGridTest, ColorTonesDressTheGridFlatAndReachItsButtons)
{
    grid->SetColCount(4);
    grid->SetRowCount(4);
    grid->AddButton(2, 2, 40, 18, "Go", haCenter, vaCenter);
    grid->AddCheckBox(1, 2, true, false);
    grid->SetCells(1, 1, "flat");
    const TColorTones Tones = FlatTones();
    // Tones are expected to turn the grid classic, Metro-scrolled, flat and borderless, with
    // glyph-drawn controls.
    grid->SetColorTones(Tones);

    EXPECT_EQ(grid->GetLook(), glClassic);
    EXPECT_EQ(grid->GetScrollType(), ssMetro);
    EXPECT_TRUE(grid->GetFlat());
    EXPECT_EQ(grid->GetBorderStyle(), plat::bsNone);
    EXPECT_EQ(grid->GetFixedColor(), 0xD77800);
    EXPECT_EQ(grid->ControlLook().GetControlStyle(), csGlyph);
    EXPECT_EQ(grid->ControlLook().CheckedGlyph().GetWidth(), 16);
    EXPECT_EQ(grid->GetColorTones().Selected.BrushColor, 0xF0C890);

    grid->ControlLook().SetNoDisabledButtonLook(true);
    Show();
    const QImage Image = Screenshot(*grid, "vez-grid-color-tones.png");
    const plat::TRect Button = grid->CellRect(2, 2);
    // Example: a cell from (100,40) to (140,58) gives the middle (120,49), so the probe reads x
    // 104, on the button face rather than the "Go" caption.
    const plat::TPoint Middle{(Button.Left + Button.Right) / 2, (Button.Top + Button.Bottom) / 2};
    // The flat button in the normal tone: its face left of the caption.
    EXPECT_EQ(PixelAt(Image, Middle.X - 16, Middle.Y), Tones.Background.BrushColor);
}

// A sheet of grids for a person to look at: every look, then every component style.
TEST_F(VezGridTest, PicturesOfEveryLookAndStyle)
{
    constexpr int WidthPx = 260, HeightPx = 110, PerRow = 4;
    // Builds a 4x5 grid with a header row and a numbered first column, dresses it, selects a range
    // and returns its screenshot. The grid is deleted before returning, so grids do not pile up on
    // the form.
    const auto Dressed = [&](const std::function<void(TVezEzuzorEvad&)>& Dress) {
        auto* Grid = new TVezEzuzorEvad(form);
        Grid->SetParent(form);
        Grid->SetBounds(0, 0, WidthPx, HeightPx);
        Grid->SetColCount(4);
        Grid->SetRowCount(5);
        Grid->SetDefaultColWidth(60);
        Grid->SetDefaultRowHeight(20);
        // Range selection is switched on so that the selection set below is drawn as a range.
        Grid->SetOptions(plat::TGridOptions(Grid->GetOptions()).Include(plat::goRangeSelect));
        for (int Col = 1; Col < 4; ++Col)
            Grid->SetCells(Col, 0, "Col " + std::to_string(Col));
        for (int Row = 1; Row < 5; ++Row)
            Grid->SetCells(1, Row, std::to_string(Row * 7));
        Dress(*Grid);
        Grid->SetSelection({1, 2, 2, 3});
        const QImage Image = Screenshot(*Grid);
        delete Grid;
        return Image;
    };
    std::vector<QImage> Pictures;
    // Each loop walks every enum value between its two bounds, so both enums must stay contiguous
    // in that order.
    for (int Look = glStandard; Look <= glCustom; ++Look)
        Pictures.push_back(Dressed([Look](TVezEzuzorEvad& G) { G.SetLook(static_cast<TGridLook>(Look)); }));
    for (int Style = tsOffice2003Blue; Style <= tsOffice2010Black; ++Style)
        Pictures.push_back(
            Dressed([Style](TVezEzuzorEvad& G) { G.SetComponentStyle(static_cast<TZORStyle>(Style)); }));
    Pictures.push_back(Dressed([](TVezEzuzorEvad& G) { G.SetColorTones(FlatTones()); }));

    // Ceiling division: 13 pictures at 4 per row give (13+3)/4 = 4 rows, and cells left unused
    // stay white.
    const int Rows = (static_cast<int>(Pictures.size()) + PerRow - 1) / PerRow;
    QImage Sheet(WidthPx * PerRow, HeightPx * Rows, QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    for (int I = 0; I < static_cast<int>(Pictures.size()); ++I)
        Painter.drawImage((I % PerRow) * WidthPx, (I / PerRow) * HeightPx, Pictures[static_cast<std::size_t>(I)]);
    // The painter must end before saving, so that the sheet is no longer being painted on.
    Painter.end();
    EXPECT_TRUE(Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("vez-grid-looks-and-styles.png")), "PNG"));
}

}  // namespace
}  // namespace skelda::grid::testing
