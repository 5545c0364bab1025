// The clock's preset looks and the colours the component styles give it.

#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/WatchStyles.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using namespace skelda::foundation;

namespace {

// Builds a clock on an unshown form. Each test applies presets or component styles and reads the
// resulting appearance back through Look.
class WatchStylesTest : public ::testing::Test {
protected:
    WatchStylesTest()
    {
        watch = new TVezWatch(form);
        watch->SetParent(form);
    }

    TWatchAppearance& Look() { return watch->Appearance(); }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    TVezWatch* watch = nullptr;
};

// Each row gives the values one preset is expected to set. SCOPED_TRACE labels each failure with
// the preset being checked.
TEST_F(WatchStylesTest, EachPresetLoadsItsOwnLook)
{
    struct Case {
        TWatchStyle Style;
        TWatchShape Shape;
        TTickMarks Ticks;
        TPointerStyle Pointers;
        TColor Background;
        std::string HourFontName;
        bool ShowAMPM, ShowNumbers;
    };
    const Case cases[] = {
        {wsTower, wsRect, tmHours, psPointer, 0xB1F0FE, "Century", true, false},
        {wsFluorescent, wsRoundRect, tmHours, psLine, 0, "MS Sans Serif", false, false},
        {wsEmerald, wsRect, tmHours, psPointer, 0x3AE800, "MS Sans Serif", false, false},
        {wsBlueStar, wsRoundRect, tmAll, psPointer, 0xFFD5D5, "MS Sans Serif", true, true},
        {wsFuchsia, wsRect, tmQuartHours, psLine, 0, "MS Sans Serif", false, false},
        {wsBlack, wsCircle, tmAll, psLine, 0x202020, "Century Gothic", false, true},
        {wsBlackWhite, wsCircle, tmQuartHours, psPointer, 0xFFFFFF, "Century Gothic", false, true},
        {wsGray, wsCircle, tmAll, psLine, 0xD1D1D1, "Comic Sans MS", true, true},
        {wsSuperNova, wsCircle, tmAll, psLine, 0xFFFFFF, "Tahoma", false, false},
        {wsSports, wsCircle, tmQuartHours, psLine, 0, "Times New Roman", false, true},
        {wsSmooth, wsCircle, tmQuartHours, psLine, 0xFFFFFF, "Times New Roman", false, true},
        {wsClassic, wsCircle, tmAll, psLine, 0xFFFFFF, "Comic Sans MS", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Style);
        watch->SetStyle(c.Style);
        EXPECT_EQ(watch->GetStyle(), c.Style);
        EXPECT_EQ(Look().GetShape(), c.Shape);
        EXPECT_EQ(Look().GetTickMarks(), c.Ticks);
        EXPECT_EQ(Look().GetPointerStyle(), c.Pointers);
        EXPECT_EQ(Look().GetBackgroundColor(), c.Background);
        EXPECT_EQ(Look().HourFont().GetName(), c.HourFontName);
        EXPECT_EQ(watch->GetShowAMPM(), c.ShowAMPM);
        EXPECT_EQ(watch->GetShowNumbers(), c.ShowNumbers);
    }
}

// The later value wins, so Tower's AM/PM box takes the background colour, and Emerald's hour font
// colour and box colour are the ones named last.
TEST_F(WatchStylesTest, APresetNamingAPropertyTwiceKeepsTheLastValue)
{
    watch->SetStyle(wsTower);
    EXPECT_EQ(Look().GetBackgroundColorTo(), 0x5BCCE8);
    EXPECT_EQ(Look().GetAMPMColor(), 0xB1F0FE) << "the box takes the background";
    watch->SetStyle(wsEmerald);
    EXPECT_EQ(Look().HourFont().GetColor(), 0x3AE800);
    EXPECT_EQ(Look().GetAMPMColor(), clNone);
}

TEST_F(WatchStylesTest, SuperNovaAndSportsSizeByTheSmallerSideKeepingTheLowByte)
{
    struct Case {
        int Width, Height;
        int HourMark, MinuteMark, CenterPoint;
    };
    // The smaller side decides, so 300 × 180 sizes like 180 × 180: 180 / 4.5 = 40, 180 / 3 = 60,
    // 180 / 3.6 = 50. At 1200 only the low byte survives, for example 1200 / 4.5 ≈ 267 becomes 267
    // & 0xFF = 11.
    const Case cases[] = {
        {180, 180, 40, 60, 50},
        {300, 180, 40, 60, 50},
        {1200, 1200, 267 & 0xFF, 400 & 0xFF, 333 & 0xFF},
        // 99 / 4.5 = 22, 99 div 3 = 33, and 99 / 3.6 = 27.5 rounds to the even 28.
        {99, 99, 22, 33, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height);
        // The bounds are set before each style because the sizes are computed from the clock's
        // sides when the preset is applied.
        watch->SetBounds(0, 0, c.Width, c.Height);
        watch->SetStyle(wsSuperNova);
        EXPECT_EQ(Look().GetHourMarkLength(), c.HourMark);
        EXPECT_EQ(Look().GetMinuteMarkLength(), c.MinuteMark);
        watch->SetStyle(wsSports);
        EXPECT_EQ(Look().GetCenterPointSize(), c.CenterPoint);
    }
}

TEST_F(WatchStylesTest, SettingTheStyleAgainKeepsAChangedLook)
{
    watch->SetStyle(wsClassic);
    // The new clock already counts as wsClassic, so asking for it again loads nothing and leaves
    // the default mark length of 0.
    EXPECT_EQ(Look().GetHourMarkLength(), 0) << "a new clock is wsClassic with the plain defaults";
    watch->SetStyle(wsBlack);
    Look().SetBackgroundColor(clRed);
    // Asking again for the style already set loads nothing, so the changed background survives.
    watch->SetStyle(wsBlack);
    EXPECT_EQ(Look().GetBackgroundColor(), clRed);
}

TEST_F(WatchStylesTest, TowerLeavesShowAMPMAsItWasAndClassicSetsIt)
{
    watch->SetShowAMPM(false);
    // Tower sets no ShowAMPM, so the false set before it stays.
    watch->SetStyle(wsTower);
    EXPECT_FALSE(watch->GetShowAMPM());
    watch->SetStyle(wsClassic);
    EXPECT_TRUE(watch->GetShowAMPM());
    EXPECT_EQ(Look().GetHourMarkLength(), 8);
    EXPECT_TRUE(Look().HourFont().GetStyle().Contains(fsBold));
    watch->SetAnimationFactor(3);
    // Switching to wsGray first makes the next wsClassic a real change, since asking again for the
    // current style would load nothing.
    watch->SetStyle(wsGray);
    watch->SetStyle(wsClassic);
    // Classic resets the animation factor to 10, whatever it was before.
    EXPECT_EQ(watch->GetAnimationFactor(), 10);
}

TEST_F(WatchStylesTest, APresetStartsFromFreshFontsAndNoPicture)
{
    Look().HourFont().SetName("Courier New");
    Look().HourFont().SetSize(20);
    Look().HourFont().SetStyle(TFontStyles{fsItalic});
    Look().AMPMFont().SetColor(clRed);
    TBitmap picture;
    picture.SetSize(4, 4);
    Look().Picture().SetGraphic(&picture);
    Look().SetTickMarks(tmNone);

    watch->SetStyle(wsBlack);
    // A freshly built font gives the default colour that the AM/PM font must return to.
    const TFont plain;
    EXPECT_EQ(Look().HourFont().GetName(), "Century Gothic");
    EXPECT_EQ(Look().HourFont().GetSize(), 11);
    EXPECT_TRUE(Look().HourFont().GetStyle().Empty()) << "wsBlack names no style: the italic is gone";
    EXPECT_EQ(Look().AMPMFont().GetColor(), plain.GetColor());
    EXPECT_EQ(Look().AMPMFont().GetSize(), 10);
    // The picture set earlier is dropped, and the marks return to the preset's tmAll although
    // tmNone was set.
    EXPECT_EQ(Look().Picture().GetGraphic(), nullptr);
    EXPECT_EQ(Look().GetTickMarks(), tmAll);
}

TEST_F(WatchStylesTest, TheColourTableHasOneRowPerStyleButCustom)
{
    std::set<int> styles;
    for (const TWatchStyleColors& row : WatchStyleColorTable())
        EXPECT_TRUE(styles.insert(row.Style).second) << "twice: " << row.Style;
    // Fifteen distinct styles, and tsCustom is not among them.
    EXPECT_EQ(styles.size(), 15U);
    EXPECT_EQ(styles.count(tsCustom), 0U);
}

TEST_F(WatchStylesTest, ComponentStylesColourTheFaceHandsAndBox)
{
    struct Case {
        TZORStyle Style;
        TColor Fill, Background, BackgroundTo, Hands, Shadows, Second, Font;
    };
    const Case cases[] = {
        {tsWindowsXP, clBtnFace, clBtnFace, clBtnFace, 0, 0xFFFFFF, 0, 0},
        {tsOffice2007Luna, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0x723708, 0xFFFFFF, 0x723708, 0},
        {tsOffice2007Obsidian, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xFFFFFF, 0xF2F1F0, 0xF2F1F0},
        {tsWindowsVista, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFEDF9A, 0xFFFFFF, 0xFEDF9A, 0},
        {tsOffice2010Silver, 0xEDE5E0, 0xFFFFFF, 0xFFFFFF, 0xD2CDC8, 0xC0C0C0, 0xD2CDC8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Style);
        watch->SetComponentStyle(c.Style);
        EXPECT_EQ(Look().GetAMPMColor(), c.Fill);
        EXPECT_EQ(Look().GetBackgroundColor(), c.Background);
        EXPECT_EQ(Look().GetBackgroundColorTo(), c.BackgroundTo);
        // The two pointers and the two hand colours all take the same colour in each style.
        for (const TColor hand : {Look().GetHourPointer(), Look().GetMinutePointer(), Look().GetHourColor(),
                                  Look().GetMinuteColor()})
            EXPECT_EQ(hand, c.Hands);
        EXPECT_EQ(Look().GetHourPointerShadow(), c.Shadows);
        EXPECT_EQ(Look().GetMinutePointerShadow(), c.Shadows);
        EXPECT_EQ(Look().GetSecondPointer(), c.Second);
        EXPECT_EQ(Look().HourFont().GetColor(), c.Font);
        EXPECT_EQ(Look().AMPMFont().GetColor(), c.Font);
        // The centre point's outer ring is black in every style listed.
        EXPECT_EQ(Look().GetCenterPointOuterBorderColor(), 0);
    }
}

TEST_F(WatchStylesTest, CustomAndUnknownStylesOnlyBlackenTheFontsAndTheOuterRing)
{
    // 99 is a value outside the declared styles, and it is treated like tsCustom.
    for (const TZORStyle style : {tsCustom, static_cast<TZORStyle>(99)}) {
        SCOPED_TRACE(style);
        // A fresh appearance in each pass, so the first style's changes cannot carry into the
        // second.
        TWatchAppearance look;
        look.SetBackgroundColor(clRed);
        look.SetAMPMColor(clLime);
        look.HourFont().SetColor(clBlue);
        look.AMPMFont().SetColor(clBlue);
        ApplyWatchColorStyle(look, style);
        EXPECT_EQ(look.HourFont().GetColor(), 0);
        EXPECT_EQ(look.AMPMFont().GetColor(), 0);
        EXPECT_EQ(look.GetCenterPointOuterBorderColor(), 0);
        EXPECT_EQ(look.GetBackgroundColor(), clRed);
        EXPECT_EQ(look.GetAMPMColor(), clLime);
        EXPECT_EQ(look.GetHourPointer(), 0);
        // The second hand keeps its default red, and the hour pointer is black.
        EXPECT_EQ(look.GetSecondPointer(), clRed) << "the default red second hand stays";
    }
}

}  // namespace
