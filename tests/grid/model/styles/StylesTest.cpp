/*
 * Tests TGridStyles against TFakeStylesHost. The calls covered are setting a component style, a
 * grid look, colour tones, a desktop scheme and the office theme. The results are read back from
 * the look settings, the control look, the sort and footer settings and the host's own fields. The
 * fixture wires host.Styles to its styles so that a SetStyle raised inside a look reaches them
 * again. Table tests build and wire a new host and styles for each case, so no colour carries from
 * one case to the next. UiTestEnvironment is declared first, so it is constructed before the host
 * and its fonts.
 */
#include "foundation/OfficeTheme.h"
#include "grid/model/styles/StyleColors.h"
#include "grid/model/styles/TGridStyles.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/UiTestEnvironment.h"
#include "tests/grid/model/styles/FakeStylesHost.h"
#include "tests/grid/model/styles/FlatTones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using namespace foundation;
using plat::clNone;
using testing::FlatTones;
using testing::TFakeStylesHost;

// The face colour as RGB. Gradients hold it in this form where a style takes the face colour,
// while plain colour fields keep the system colour itself; compare Face and BtnFaceRGB in the
// tables.
const plat::TColor BtnFaceRGB = plat::ColorToRGB(plat::clBtnFace);

// A fresh grid: look glXP, and SetStyle reaching the styles as the grid's virtual does.
class StylesTest : public ::testing::Test {
protected:
    // With this wiring, the host's SetStyle forwards into these styles, so a look that names a
    // style really applies it.
    StylesTest() { host.Styles = &styles; }

    TGridLookSettings& Look() { return host.Look; }

    plat::testing::UiTestEnvironment ui;
    TFakeStylesHost host;
    TGridStyles styles{host};
};

// ---- Component styles ---------------------------------------------------------------------------

TEST_F(StylesTest, EachStyleEndsWithTheMainColoursOfItsRow)
{
    // A row gives the look a style ends on and the colours left after all its steps. Where a style
    // applies another one first, only the final values count.
    struct Case {
        TZORStyle Style;
        TGridLook Look;
        TColorPair Gradient, Mirror, Active, Selection;
        plat::TColor SelectionText;
        TColorPair Footer, Lines;
        TGridSelectionStyle SelectionStyle;
    };
    const plat::TColor Hi = plat::clHighlight, HiText = plat::clHighlightText, Face = plat::clBtnFace;
    const TColorPair None{clNone, clNone};
    // The line and fixed-line pair that the plain looks set, which the 2003, XP and Whidbey styles
    // end with.
    const TColorPair Plain{0xC0C0C0, 0x808080};
    const Case Cases[] = {
        {tsOffice2003Blue, glXP, {0xFCE1CB, 0xE0A57D}, None, {0x94E6FB, 0x1595EE}, {0x94E6FB, 0x1595EE}, 0,
         {0xFCE1CB, clNone}, Plain, ssDefault},
        {tsOffice2003Silver, glXP, {0xECE2E1, 0xB39698}, None, {0x94E6FB, 0x1595EE}, {0x94E6FB, 0x1595EE}, 0,
         {0xECE2E1, clNone}, Plain, ssDefault},
        {tsOffice2003Olive, glXP, {0xCFF0EA, 0x8CC0B1}, None, {0x94E6FB, 0x1595EE}, {0x94E6FB, 0x1595EE}, 0,
         {0xCFF0EA, clNone}, Plain, ssDefault},
        {tsOffice2003Classic, glXP, {0xFFFFFF, 0xCCD4D8}, None, {0xD8D5D4, 0xD8D5D4}, {Hi, clNone}, HiText,
         {0xFFFFFF, clNone}, Plain, ssDefault},
        {tsOffice2007Luna, glOffice2007, {0xFBF9F6, 0xE8DBD2}, None, {0x9DD8F9, 0x5EC1F1}, {0x5EC1F1, clNone}, 0,
         {0xFBF9F6, clNone}, {0xF1EDEB, 0xD1BBA4}, ssOffice2007},
        // Its look applies Luna first, whose selection style stays.
        {tsOffice2007Obsidian, glOffice2007, {0xF7F7F7, 0xDEDEDE}, None, {0x9DD8F9, 0x5EC1F1}, {0x5EC1F1, clNone}, 0,
         {0xF7F7F7, clNone}, {0xE5D7D0, 0x808080}, ssOffice2007},
        {tsWindowsXP, glXP, {BtnFaceRGB, BtnFaceRGB}, None, {Face, Face}, {Hi, clNone}, HiText, {BtnFaceRGB, clNone},
         Plain, ssDefault},
        {tsWhidbey, glXP, {0xFFFFFF, BtnFaceRGB}, None, {0x94E6FB, 0x1595EE}, {Hi, clNone}, HiText, {0xFFFFFF, clNone},
         Plain, ssDefault},
        // The mirror its look cleared stays, and the footer's end with it.
        {tsOffice2007Silver, glOffice2007, {0xF3F3F1, 0xCAC9C8}, None, {0x99CCFF, 0x699CFF}, {0x95C7F5, clNone}, 0,
         {0xF3F3F1, clNone}, {0xE5D7D0, 0x808080}, ssOffice2007},
        {tsWindowsVista, glVista, {0xFFFFFF, 0xFFFFFF}, {0xFAF8F7, 0xF4F2F1}, {0xFDF8F1, 0xFCEFD5}, {0xEACAB6, clNone},
         0, {0xFFFFFF, 0xF4F2F1}, {0xECECF0, 0xD4D2D1}, ssVista},
        {tsWindows7, glWin7, {0xFDFCFA, 0xFAF0E6}, {0xF4E6DC, 0xF7E9DD}, {0xFCEBDC, 0xFCDBC1}, {0xEACAB6, clNone}, 0,
         {0xFDFCFA, 0xF7E9DD}, {0xECECF0, 0xD4D2D1}, ssWin7},
        {tsOffice2010Blue, glOffice2007, {0xF5E7DA, 0xF5E7DA}, {0xF5E7DA, 0xF5E7DA}, {0x5BD5FF, 0x71EFFF},
         {0xFFDBB7, clNone}, 0, {0xF5E7DA, 0xF5E7DA}, {0xC0C0C0, 0xC7B0A0}, ssDefault},
        {tsOffice2010Silver, glOffice2007, {0xE8E3DF, 0xE8E3DF}, {0xE8E3DF, 0xE8E3DF}, {0x5BD5FF, 0x71EFFF},
         {0xFFDBB7, clNone}, 0, {0xE8E3DF, 0xE8E3DF}, {0xC0C0C0, 0xBAB5B1}, ssDefault},
        {tsOffice2010Black, glOffice2007, {0x6A6A6A, 0x6A6A6A}, {0x6A6A6A, 0x6A6A6A}, {0x5BD5FF, 0x71EFFF},
         {0xFFDBB7, clNone}, 0, {0x6A6A6A, 0x6A6A6A}, {0xC0C0C0, 0x444444}, ssDefault},
    };
    // A new host per style keeps one case's colours from reaching the next.
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        Styles.SetComponentStyle(C.Style);
        const TGridLookSettings& L = Host.Look;
        const std::string Name = "style " + std::to_string(C.Style);
        EXPECT_EQ(L.GetLook(), C.Look) << Name;
        EXPECT_EQ(L.GetZORGradientFrom(), C.Gradient.From) << Name;
        EXPECT_EQ(L.GetZORGradientTo(), C.Gradient.To) << Name;
        EXPECT_EQ(L.GetZORGradientMirrorFrom(), C.Mirror.From) << Name;
        EXPECT_EQ(L.GetZORGradientMirrorTo(), C.Mirror.To) << Name;
        EXPECT_EQ(L.GetActiveCellColor(), C.Active.From) << Name;
        EXPECT_EQ(L.GetActiveCellColorTo(), C.Active.To) << Name;
        EXPECT_EQ(L.GetSelectionColor(), C.Selection.From) << Name;
        EXPECT_EQ(L.GetSelectionColorTo(), C.Selection.To) << Name;
        EXPECT_EQ(L.GetSelectionTextColor(), C.SelectionText) << Name;
        EXPECT_EQ(Host.Search.GetColor(), C.Footer.From) << Name;
        EXPECT_EQ(Host.Search.GetColorTo(), C.Footer.To) << Name;
        EXPECT_EQ(Host.LineColor, C.Lines.From) << Name;
        EXPECT_EQ(Host.FixedLineColor, C.Lines.To) << Name;
        EXPECT_EQ(Host.SelectionStyle, C.SelectionStyle) << Name;
        // The current style must be the one asked for, even where applying it raised other styles
        // along the way.
        EXPECT_EQ(Styles.GetStyle(), C.Style) << Name << ": the style asked for stays current";
    }
}

TEST_F(StylesTest, StylesGiveTheirHoverDownAndHeaderColours)
{
    struct Case {
        TZORStyle Style;
        TFixedCellGradient LookHover, LookDown;
        TColorPair SortHeader, SortHeaderMirror;
        std::optional<TFixedCellGradient> GridHover;
    };
    // The reset's border where the style keeps the look's.
    const plat::TColor KeptBorder = DefaultHoverGradient.Border;
    // The three 2010 styles share one hover and one down gradient for the control look and differ
    // only in their header colours.
    const TFixedCellGradient Office2010Hover{0x6BDFFF, 0xAFEFFF, 0xAFEFFF, 0xE6FCFF, 0x3ABFE8};
    const TFixedCellGradient Office2010Down{0x5BD5FF, 0x64E0FF, 0x64E0FF, 0x71EFFF, 0x308AC2};
    // The 2010 styles clear all five colours of the grid's own hover gradient.
    const TFixedCellGradient NoHover{clNone, clNone, clNone, clNone, clNone};
    const Case Cases[] = {
        {tsOffice2007Luna, {0xE4E2DF, 0xDBD3CD, 0xDBD3CD, 0xD2C5BC, 0xB79F87},
         {0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D}, {clNone, clNone}, {clNone, clNone}, std::nullopt},
        {tsWindowsVista, {0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, KeptBorder},
         {0xF9E4BC, 0xF9E4BC, 0xF7D68D, 0xF5D18A, 0xAE904F}, {0xFCF9F2, 0xFCF9F2}, {0xF9F1E1, 0xF6ECD8},
         TFixedCellGradient{0xFFF7E3, 0xFFF7E3, 0xFFEDBD, 0xFBE7B7, 0xE3C993}},
        {tsWindows7, {0xFEFBF8, 0xFAF2ED, 0xF4E4D7, 0xE8D2C1, KeptBorder},
         {0xF1E8DD, 0xF1E4D8, 0xECDBCF, 0xEDDCCF, 0xD5BCAA}, {0xFCF9F2, 0xFCF9F2}, {0xF9F1E1, 0xF6ECD8},
         TFixedCellGradient{0xFDF8F3, 0xF9F3EF, clNone, clNone, 0xEEE8E3}},
        {tsOffice2010Blue, Office2010Hover, Office2010Down, {0xD6CEC7, 0xD6CEC7}, {0xD6CEC7, 0xD6CEC7}, NoHover},
        {tsOffice2010Silver, Office2010Hover, Office2010Down, {0xAAAAAA, 0xAAAAAA}, {0xAAAAAA, 0xAAAAAA}, NoHover},
        {tsOffice2010Black, Office2010Hover, Office2010Down, {0xBABABA, 0xBABABA}, {0xBABABA, 0xBABABA}, NoHover},
    };
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        // Header colour is set to red first, so a style that resets sort headers to clNone, as
        // Luna does, can be seen doing it.
        Host.Sort.SetHeaderColor(plat::clRed);
        Styles.SetComponentStyle(C.Style);
        const TControlLook& L = Host.Control;
        const std::string Name = "style " + std::to_string(C.Style);
        EXPECT_EQ((TFixedCellGradient{L.GetFixedGradientHoverFrom(), L.GetFixedGradientHoverTo(),
                                      L.GetFixedGradientHoverMirrorFrom(), L.GetFixedGradientHoverMirrorTo(),
                                      L.GetFixedGradientHoverBorder()}),
                  C.LookHover)
            << Name;
        EXPECT_EQ((TFixedCellGradient{L.GetFixedGradientDownFrom(), L.GetFixedGradientDownTo(),
                                      L.GetFixedGradientDownMirrorFrom(), L.GetFixedGradientDownMirrorTo(),
                                      L.GetFixedGradientDownBorder()}),
                  C.LookDown)
            << Name;
        EXPECT_EQ(Host.Sort.GetHeaderColor(), C.SortHeader.From) << Name;
        EXPECT_EQ(Host.Sort.GetHeaderColorTo(), C.SortHeader.To) << Name;
        EXPECT_EQ(Host.Sort.GetHeaderMirrorColor(), C.SortHeaderMirror.From) << Name;
        EXPECT_EQ(Host.Sort.GetHeaderMirrorColorTo(), C.SortHeaderMirror.To) << Name;
        // Luna has no GridHover, so its grid hover gradient is not checked.
        if (C.GridHover) {
            EXPECT_EQ(Host.Hover, *C.GridHover) << Name;
        }
        // The explorer and 2010 styles give the look's fixed mirror the grid's.
        if (C.Style != tsOffice2007Luna) {
            EXPECT_EQ(L.GetFixedGradientMirrorFrom(), Host.Look.GetZORGradientMirrorFrom()) << Name;
            EXPECT_EQ(L.GetFixedGradientMirrorTo(), Host.Look.GetZORGradientMirrorTo()) << Name;
        }
    }
}

TEST_F(StylesTest, FixedGradientOfTheLookIsSetClearedOrKept)
{
    struct Case {
        TZORStyle Style;
        TColorPair LookGradient;
    };
    const Case Cases[] = {
        {tsOffice2003Blue, {0xFCE1CB, 0xE0A57D}},
        {tsOffice2007Luna, {0xFBF9F6, 0xE8DBD2}},
        // Set and cleared again: the grid keeps the colours, the look shows none.
        {tsWindowsVista, {clNone, clNone}},
        {tsOffice2003Classic, {clNone, clNone}},
        {tsCustom, {clNone, clNone}},
    };
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        Styles.SetComponentStyle(C.Style);
        // These read the control look's fixed gradient, which is separate from the grid gradient
        // in Look that the first test checks.
        EXPECT_EQ(Host.Control.GetFixedGradientFrom(), C.LookGradient.From) << C.Style;
        EXPECT_EQ(Host.Control.GetFixedGradientTo(), C.LookGradient.To) << C.Style;
    }
}

TEST_F(StylesTest, CustomStyleResetsOnlySelectionSortHeaderAndControlLook)
{
    // Every colour gets a marker first. After tsCustom, the ones the style leaves still hold their
    // marker, and the ones it resets show their defaults.
    Look().SetLook(glSoft);
    Look().SetZORGradientFrom(0x123456);
    Look().SetZORGradientMirrorTo(0x654321);
    Look().SetActiveCellColor(0x111111);
    Look().SetSelectionColor(0x222222);
    Look().SetSelectionColorTo(0x333333);
    Look().SetSelectionTextColor(0x444444);
    host.Search.SetColor(0x555555);
    host.LineColor = 0x666666;
    host.SelectionStyle = ssWin7;
    host.Sort.SetHeaderMirrorColor(0x777777);
    host.Control.SetCommentColor(plat::clBlue);
    host.Control.SetFixedGradientHoverFrom(0x888888);

    styles.SetComponentStyle(tsCustom);

    EXPECT_EQ(Look().GetLook(), glSoft);
    EXPECT_EQ(Look().GetZORGradientFrom(), 0x123456);
    EXPECT_EQ(Look().GetZORGradientMirrorTo(), 0x654321);
    EXPECT_EQ(Look().GetActiveCellColor(), 0x111111);
    EXPECT_EQ(host.Search.GetColor(), 0x555555);
    EXPECT_EQ(host.LineColor, 0x666666);
    EXPECT_EQ(Look().GetSelectionColor(), plat::clHighlight);
    EXPECT_EQ(Look().GetSelectionColorTo(), clNone);
    EXPECT_EQ(Look().GetSelectionTextColor(), plat::clHighlightText);
    EXPECT_EQ(host.SelectionStyle, ssDefault);
    EXPECT_EQ(host.Sort.GetHeaderMirrorColor(), clNone);
    // The comment colour was set to blue and comes back red, so tsCustom resets the control look
    // too.
    EXPECT_EQ(host.Control.GetCommentColor(), plat::clRed);
    // The hover colour goes back to DefaultHoverGradient, the value whose border the explorer
    // styles keep.
    EXPECT_EQ(host.Control.GetFixedGradientHoverFrom(), DefaultHoverGradient.From);
}

TEST_F(StylesTest, TerminalStyleIsTheStandardLook)
{
    styles.SetComponentStyle(tsTerminal);
    // The terminal style ends on glStandard with the same fixed, active and footer colours as the
    // plain looks.
    EXPECT_EQ(Look().GetLook(), glStandard);
    EXPECT_EQ(host.FixedColor, plat::clBtnFace);
    EXPECT_EQ(Look().GetActiveCellColor(), 0x808080);
    EXPECT_EQ(Look().GetSelectionColor(), plat::clHighlight);
    EXPECT_EQ(host.Search.GetColor(), plat::clBtnFace);
}

TEST_F(StylesTest, ComponentStyleReachesTheDropDownsAtRunTimeAndLeavesMetroScrolling)
{
    struct Case {
        TZORStyle Style;
        bool Designing;
        bool MetroAfter;
        std::size_t DropDowns;
    };
    // Office 2003 Blue switches metro scrolling off, tsCustom leaves it on, and while designing no
    // drop-down is styled at all.
    const Case Cases[] = {
        {tsOffice2003Blue, false, false, StyledDropDowns.size()},
        {tsCustom, false, true, StyledDropDowns.size()},
        {tsWhidbey, true, false, 0},
    };
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        Host.Designing = C.Designing;
        Host.Metro = true;
        Styles.SetComponentStyle(C.Style);
        EXPECT_EQ(Host.Metro, C.MetroAfter) << C.Style;
        ASSERT_EQ(Host.DropDownStyles.size(), C.DropDowns) << C.Style;
        // Drop-downs are styled in the order of StyledDropDowns, each with the style just set.
        for (std::size_t I = 0; I < C.DropDowns; ++I)
            EXPECT_EQ(Host.DropDownStyles[I], std::make_pair(StyledDropDowns[I], C.Style));
        // The first recorded SetStyle is the requested style, so the request went through the
        // grid's own SetStyle before anything else.
        EXPECT_EQ(Host.StylesSet.front(), C.Style) << "through the grid's own SetStyle";
    }
    EXPECT_EQ(StyledDropDowns.front(), TDropDownKind::Color);
    EXPECT_EQ(StyledDropDowns.back(), TDropDownKind::Memo);
}

// ---- Looks --------------------------------------------------------------------------------------

TEST_F(StylesTest, LookToTheCurrentValueChangesNothing)
{
    Look().SetBorderColor(plat::clRed);
    host.Metro = true;
    host.SingleBorder = false;
    // The fixture starts on glXP, so asking for glXP must not repaint or update the footer.
    // Border, metro and single border must keep the values set here.
    const int Repaints = host.Repaints;
    styles.SetLook(glXP);
    EXPECT_EQ(Look().GetBorderColor(), plat::clRed);
    EXPECT_TRUE(host.Metro);
    EXPECT_FALSE(host.SingleBorder);
    EXPECT_EQ(host.Repaints, Repaints);
    EXPECT_EQ(host.FooterUpdates, 0);
}

TEST_F(StylesTest, PlainLooksSetFixedCellsSelectionAndFooterColours)
{
    struct Case {
        TGridLook Look;
        plat::TColor FixedColor;
        TColorPair Gradient;
        plat::TColor Active, Selection, SelectionText;
        TColorPair Footer;
    };
    const plat::TColor Face = plat::clBtnFace;
    const Case Cases[] = {
        {glStandard, Face, {BtnFaceRGB, clNone}, 0x808080, plat::clHighlight, plat::clHighlightText, {Face, Face}},
        {glClassic, Face, {BtnFaceRGB, clNone}, 0x808080, plat::clHighlight, plat::clHighlightText, {Face, Face}},
        {glListView, plat::clWhite, {0xFFFFFF, BtnFaceRGB}, 0x808080, plat::clHighlight, plat::clHighlightText,
         {Face, Face}},
        {glZOR, plat::clWhite, {0xFFFFFF, 0xC0C0C0}, 0xEACAB6, 0xEACAB6, plat::clBlack, {0xFFFFFF, BtnFaceRGB}},
    };
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        // White fixed colour, metro on and a mirror gradient are set beforehand to show what every
        // plain look overwrites: the mirror is cleared, metro is turned off and single border
        // turned on.
        Host.FixedColor = plat::clWhite;
        Host.Metro = true;
        Host.Look.SetZORGradientMirrorFrom(0x123456);
        Styles.SetLook(C.Look);
        const TGridLookSettings& L = Host.Look;
        EXPECT_EQ(L.GetLook(), C.Look);
        EXPECT_EQ(Host.FixedColor, C.FixedColor) << C.Look;
        EXPECT_EQ(L.GetZORGradientFrom(), C.Gradient.From) << C.Look;
        EXPECT_EQ(L.GetZORGradientTo(), C.Gradient.To) << C.Look;
        EXPECT_EQ(L.GetZORGradientMirrorFrom(), clNone) << C.Look;
        EXPECT_EQ(L.GetActiveCellColor(), C.Active) << C.Look;
        EXPECT_EQ(L.GetSelectionColor(), C.Selection) << C.Look;
        EXPECT_EQ(L.GetSelectionTextColor(), C.SelectionText) << C.Look;
        EXPECT_EQ(Host.Search.GetColor(), C.Footer.From) << C.Look;
        EXPECT_EQ(Host.Search.GetColorTo(), C.Footer.To) << C.Look;
        EXPECT_EQ(Host.LineColor, 0xC0C0C0) << C.Look;
        EXPECT_EQ(Host.FixedLineColor, 0x808080) << C.Look;
        EXPECT_EQ(L.GetBorderColor(), 0xB99D7F) << C.Look;
        EXPECT_FALSE(Host.Metro) << C.Look;
        EXPECT_TRUE(Host.SingleBorder) << C.Look;
        EXPECT_EQ(Host.FooterUpdates, 1) << C.Look;
        // Each plain look styles every drop-down once as well, with tsWindowsXP according to the
        // message.
        EXPECT_EQ(Host.DropDownStyles.size(), StyledDropDowns.size()) << C.Look << ": the drop-downs get tsWindowsXP";
    }
}

TEST_F(StylesTest, LooksThatNameAStyleApplyIt)
{
    const struct {
        TGridLook Look;
        TZORStyle Style;
        TGridSelectionStyle Selection;
    } Cases[] = {{glVista, tsWindowsVista, ssVista},
                 {glWin7, tsWindows7, ssWin7},
                 {glOffice2007, tsOffice2007Luna, ssOffice2007}};
    for (const auto& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        Host.Styles = &Styles;
        Styles.SetLook(C.Look);
        // The look raises exactly one SetStyle, with the style that matches it.
        EXPECT_EQ(Host.StylesSet, std::vector<TZORStyle>{C.Style});
        EXPECT_EQ(Styles.GetStyle(), C.Style);
        EXPECT_EQ(Host.SelectionStyle, C.Selection);
        // The active cell colour must match the Active entry in StyleColors for that style.
        EXPECT_EQ(Host.Look.GetActiveCellColor(), StyleColors(C.Style).Active->From);
    }
}

TEST_F(StylesTest, LoadingKeepsTheStoredColoursAndCustomLookKeepsGradients)
{
    // While loading, a look sets only its own value: the stored active colour survives and the
    // footer is not updated.
    host.Loading = true;
    Look().SetActiveCellColor(0x111111);
    styles.SetLook(glStandard);
    EXPECT_EQ(Look().GetLook(), glStandard);
    EXPECT_EQ(Look().GetActiveCellColor(), 0x111111);
    EXPECT_EQ(host.FooterUpdates, 0);

    host.Loading = false;
    Look().SetZORGradientFrom(0x222222);
    host.Sort.SetHeaderColor(0x333333);
    // glCustom keeps the gradient and header colours, yet still sets the same border colour as the
    // plain looks.
    styles.SetLook(glCustom);
    EXPECT_EQ(Look().GetZORGradientFrom(), 0x222222);
    EXPECT_EQ(host.Sort.GetHeaderColor(), 0x333333);
    EXPECT_EQ(Look().GetBorderColor(), 0xB99D7F);
}

// ---- Colour tones -------------------------------------------------------------------------------

TEST_F(StylesTest, ColorTonesGiveTheFlatClassicLook)
{
    const TColorTones Tones = FlatTones();
    styles.SetColorTones(Tones);

    // The tones are stored as given and read back.
    EXPECT_EQ(styles.GetColorTones().Hover.BrushColor, 0xF8E0C0);
    EXPECT_EQ(Look().GetLook(), glClassic);
    EXPECT_TRUE(Look().GetFlat());
    EXPECT_TRUE(host.Metro);
    EXPECT_FALSE(host.SingleBorder);
    // Fixed cells take the first colour of Foreground and the fixed font its third. The cells take
    // the first and third colours of Background.
    EXPECT_EQ(host.FixedColor, 0xD77800);
    EXPECT_EQ(Look().FixedFont().GetColor(), 0xFFFFFF);
    EXPECT_EQ(Look().FixedFont().GetName(), GetDefaultFontName());
    EXPECT_EQ(host.Color, 0xFAFAFA);
    EXPECT_EQ(host.Font.GetColor(), 0x202020);
    EXPECT_EQ(host.Font.GetName(), GetDefaultFontName());
    EXPECT_EQ(Look().GetSelectionColor(), 0xF0C890);
    EXPECT_EQ(Look().GetSelectionColorTo(), clNone);
    EXPECT_EQ(Look().GetSelectionTextColor(), 0x000000);
    EXPECT_EQ(host.LineColor, 0xE6E6E6);
    // Each channel 20 % darker: 0xD7 -> 0xAC, 0x78 -> 0x60.
    EXPECT_EQ(host.FixedLineColor, 0xAC6000);
    EXPECT_EQ(host.Control.GetControlStyle(), csGlyph);
    EXPECT_TRUE(host.Control.GetFlatButton());
    // The floating and search footers take the first colour of Foreground, with no second colour
    // for the search footer's gradient.
    EXPECT_EQ(host.Floating.GetColor(), 0xD77800);
    EXPECT_EQ(host.Search.GetColor(), 0xD77800);
    EXPECT_EQ(host.Search.GetColorTo(), 0xD77800);
    EXPECT_EQ(host.Node.GetNodeType(), cnFlat);
    EXPECT_EQ(host.DropDownTones, std::vector<TDropDownKind>(TonedDropDowns.begin(), TonedDropDowns.end()));
    ASSERT_EQ(host.EditorTones.size(), 1u);
    // The editors get the first colours of Background, Hover and Selected, then Background's
    // second, then Background's first twice more.
    EXPECT_EQ(host.EditorTones[0], (TEditorTones{0xFAFAFA, 0xF8E0C0, 0xF0C890, 0xB0B0B0, 0xFAFAFA, 0xFAFAFA}));
}

TEST_F(StylesTest, ColorTonesLoadTheMetroGlyphsAndSpareTheEditorsWhileDesigning)
{
    // Designing is on here, so this test checks which tone steps still run at design time.
    host.Designing = true;
    styles.SetColorTones(FlatTones());
    const plat::TBitmap* Glyphs[] = {&host.Control.CheckedGlyph(), &host.Control.UnCheckedGlyph(),
                                     &host.Control.RadioOnGlyph(), &host.Control.RadioOffGlyph()};
    for (const plat::TBitmap* Glyph : Glyphs) {
        // Each of the four glyphs is loaded at 16 by 16.
        EXPECT_EQ(Glyph->GetWidth(), 16);
        EXPECT_EQ(Glyph->GetHeight(), 16);
    }
    // Checked and unchecked differ at a pixel near the centre, and so do radio on and off, so each
    // glyph holds its own image.
    EXPECT_NE(host.Control.CheckedGlyph().Canvas().GetPixels(7, 8),
              host.Control.UnCheckedGlyph().Canvas().GetPixels(7, 8));
    EXPECT_NE(host.Control.RadioOnGlyph().Canvas().GetPixels(7, 7),
              host.Control.RadioOffGlyph().Canvas().GetPixels(7, 7));
    // The editors are not toned while designing.
    EXPECT_TRUE(host.EditorTones.empty());
    EXPECT_EQ(host.DropDownTones.size(), TonedDropDowns.size()) << "the drop-downs take them also then";
}

// ---- Desktop schemes and office themes ----------------------------------------------------------

TEST_F(StylesTest, ThemeSetsTheSchemesGradients)
{
    struct Case {
        int Scheme;
        TColorPair Gradient, Mirror, Footer, Active, LookGradient;
    };
    const TColorPair None{clNone, clNone};
    const TColorPair Active{0x94E6FB, 0x1595EE};
    // Schemes 1-3 give the grid, the footer and the look's fixed gradient the same pair. Scheme 4
    // adds a mirror but takes scheme 3's footer. Schemes 0 and 7 fall back to a white gradient and
    // clear the look's fixed gradient.
    const Case Cases[] = {
        {1, {0xFCE1CB, 0xE0A57D}, None, {0xFCE1CB, 0xE0A57D}, Active, {0xFCE1CB, 0xE0A57D}},
        {2, {0xCFF0EA, 0x8CC0B1}, None, {0xCFF0EA, 0x8CC0B1}, Active, {0xCFF0EA, 0x8CC0B1}},
        {3, {0xECE2E1, 0xB39698}, None, {0xECE2E1, 0xB39698}, Active, {0xECE2E1, 0xB39698}},
        {4, {0xFFFFFF, 0xFFFFFF}, {0xFAF8F7, 0xF4F2F1}, {0xECE2E1, 0xB39698}, Active, {0xFFFFFF, 0xFFFFFF}},
        {0, {0xFFFFFF, BtnFaceRGB}, None, {0xFFFFFF, 0xFFD9B3}, {0xFFFFFF, 0xFFD9B3}, None},
        {7, {0xFFFFFF, BtnFaceRGB}, None, {0xFFFFFF, 0xFFD9B3}, {0xFFFFFF, 0xFFD9B3}, None},
    };
    for (const Case& C : Cases) {
        TFakeStylesHost Host;
        TGridStyles Styles{Host};
        // The host is not wired to Styles here. The look's fixed gradient starts at a marker so
        // that schemes 0 and 7 can be seen clearing it.
        Host.Control.SetFixedGradientFrom(0x123456);
        Styles.SetTheme(C.Scheme);
        const TGridLookSettings& L = Host.Look;
        EXPECT_EQ(L.GetZORGradientFrom(), C.Gradient.From) << C.Scheme;
        EXPECT_EQ(L.GetZORGradientTo(), C.Gradient.To) << C.Scheme;
        EXPECT_EQ(L.GetZORGradientMirrorFrom(), C.Mirror.From) << C.Scheme;
        EXPECT_EQ(L.GetZORGradientMirrorTo(), C.Mirror.To) << C.Scheme;
        EXPECT_EQ(Host.Search.GetColor(), C.Footer.From) << C.Scheme;
        EXPECT_EQ(Host.Search.GetColorTo(), C.Footer.To) << C.Scheme;
        EXPECT_EQ(L.GetActiveCellColor(), C.Active.From) << C.Scheme;
        EXPECT_EQ(L.GetActiveCellColorTo(), C.Active.To) << C.Scheme;
        EXPECT_EQ(Host.Control.GetFixedGradientFrom(), C.LookGradient.From) << C.Scheme;
        EXPECT_EQ(Host.Control.GetFixedGradientTo(), C.LookGradient.To) << C.Scheme;
    }
}

TEST_F(StylesTest, OfficeThemeIsFollowedOncePerChange)
{
    host.DesktopTheme = ot2007Black;
    // The same theme is asked for twice in a row; the style applied is Obsidian.
    styles.UpdateOfficeTheme();
    styles.UpdateOfficeTheme();
    EXPECT_EQ(host.StylesSet.front(), tsOffice2007Obsidian);
    EXPECT_EQ(styles.GetStyle(), tsOffice2007Obsidian);
    const std::size_t Applied = host.StylesSet.size();

    // Unknown applies nothing but is remembered, so the known theme applies again after it.
    host.DesktopTheme = otUnknown;
    styles.UpdateOfficeTheme();
    EXPECT_EQ(host.StylesSet.size(), Applied);
    EXPECT_EQ(styles.GetOfficeTheme(), otUnknown);
    host.DesktopTheme = ot2007Black;
    styles.UpdateOfficeTheme();
    EXPECT_GT(host.StylesSet.size(), Applied);

    // While designing, the host is not even asked for the theme, so ThemeQuestions stays put.
    host.Designing = true;
    const int Questions = host.ThemeQuestions;
    host.DesktopTheme = ot2010Blue;
    styles.UpdateOfficeTheme();
    EXPECT_EQ(host.ThemeQuestions, Questions) << "not asked while designing";
}

TEST(StyleOfOfficeThemeTest, EveryKnownThemeHasItsStyle)
{
    // Each known theme maps to exactly one style. The 2007 themes map to differently named styles:
    // blue to Luna and black to Obsidian.
    const std::pair<TOfficeTheme, TZORStyle> Pairs[] = {
        {ot2003Blue, tsOffice2003Blue},   {ot2003Silver, tsOffice2003Silver}, {ot2003Olive, tsOffice2003Olive},
        {ot2003Classic, tsOffice2003Classic}, {ot2007Blue, tsOffice2007Luna}, {ot2007Silver, tsOffice2007Silver},
        {ot2007Black, tsOffice2007Obsidian}, {ot2010Blue, tsOffice2010Blue}, {ot2010Silver, tsOffice2010Silver},
        {ot2010Black, tsOffice2010Black}};
    for (const auto& [Theme, Style] : Pairs)
        EXPECT_EQ(StyleOfOfficeTheme(Theme), Style) << Theme;
    EXPECT_EQ(StyleOfOfficeTheme(otUnknown), std::nullopt);
}

}  // namespace
}  // namespace skelda::grid
