// The pager's settings objects: defaults, which setters announce and when, copying and the
// scroller.

#include "pager/office/PagerBackgrounds.h"
#include "pager/office/TPagerTabSettings.h"
#include "pager/office/TTabAppearance.h"
#include "pager/office/TTabProgress.h"
#include "tests/pager/office/Announcements.h"

#include <gtest/gtest.h>

#include <functional>

namespace skelda::pager {
namespace {

// Each action runs twice on the same object: the first call must announce once and the repeat of
// the same value must announce nothing. The actions build on each other, so when the loop ends the
// rounding is 5, the height 30 and the width 80.
TEST(PagerTabSettingsTest, DefaultsAndOneAnnouncementPerChangedValue)
{
    TPagerTabSettings s;
    EXPECT_EQ(s.GetLeftMargin(), 4);
    EXPECT_EQ(s.GetRightMargin(), 4);
    EXPECT_EQ(s.GetHeight(), 26);
    EXPECT_EQ(s.GetStartMargin(), 4);
    EXPECT_EQ(s.GetEndMargin(), 0);
    EXPECT_EQ(s.GetSpacing(), 4);
    EXPECT_EQ(s.GetWidth(), 0);
    EXPECT_FALSE(s.GetWordWrap());
    EXPECT_EQ(s.GetImagePosition(), ipLeft);
    EXPECT_EQ(s.GetShape(), tsRectangle);
    EXPECT_EQ(s.GetRounding(), 1);
    EXPECT_EQ(s.GetAlignment(), plat::taLeftJustify);
    EXPECT_FALSE(s.GetGlass());

    const std::function<void(TPagerTabSettings&)> actions[] = {
        [](auto& t) { t.SetHeight(30); }, [](auto& t) { t.SetSpacing(2); }, [](auto& t) { t.SetWidth(80); },
        [](auto& t) { t.SetShape(tsLeftRamp); }, [](auto& t) { t.SetWordWrap(true); },
        [](auto& t) { t.SetAlignment(plat::taCenter); }, [](auto& t) { t.SetRounding(5); },
    };
    for (const auto& action : actions) {
        EXPECT_EQ(Announcements(s, action), 1);
        EXPECT_EQ(Announcements(s, action), 0) << "the same value again is no change";
    }
    // Rounding is 5 here, and asking for 20 leaves 8, so the setter caps too large a value rather
    // than refusing it; only the upper end is checked.
    s.SetRounding(20);
    EXPECT_EQ(s.GetRounding(), 8) << "rounding is held to the drawable range";

    // Both handlers write to one vector, so the expected order shows that the glass callback runs
    // before the general OnChange for the same SetGlass call.
    std::vector<std::string> order;
    s.OnGlassChange = [&](bool) { order.push_back("glass"); };
    s.OnChange = [&](plat::TObject*) { order.push_back("change"); };
    s.SetGlass(true);
    EXPECT_EQ(order, (std::vector<std::string>{"glass", "change"}));
}

// The source's spacing of 9 does not reach the target, which keeps its default of 4, while height,
// shape and glass are copied.
TEST(PagerTabSettingsTest, AssignCopiesAllButSpacing)
{
    TPagerTabSettings source;
    source.SetHeight(40);
    source.SetSpacing(9);
    source.SetShape(tsRightRamp);
    source.SetGlass(true);
    TPagerTabSettings target;
    target.Assign(source);
    EXPECT_EQ(target.GetHeight(), 40);
    EXPECT_EQ(target.GetShape(), tsRightRamp);
    EXPECT_TRUE(target.GetGlass());
    EXPECT_EQ(target.GetSpacing(), 4);
}

// Min and Max each refuse a value that would cross the other bound and keep the old one, but the
// position is stored as given.
TEST(PagerTabScrollerTest, RangeChecksAndDirections)
{
    TPagerTabScroller scroller;
    EXPECT_FALSE(scroller.CanGoBack());
    EXPECT_FALSE(scroller.CanGoForward());
    // A fresh scroller allows neither direction; with Max 3 and the position at 1 there is room on
    // both sides.
    scroller.SetMax(3);
    scroller.SetPosition(1);
    EXPECT_TRUE(scroller.CanGoBack());
    EXPECT_TRUE(scroller.CanGoForward());
    // 5 is above Max 3, so Min stays 0. Min 2 is then accepted, so Max 1 falls below it and Max
    // stays 3.
    scroller.SetMin(5);
    EXPECT_EQ(scroller.GetMin(), 0) << "Min above Max is ignored";
    scroller.SetMin(2);
    scroller.SetMax(1);
    EXPECT_EQ(scroller.GetMax(), 3) << "Max below Min is ignored";
    scroller.SetPosition(-4);
    EXPECT_EQ(scroller.GetPosition(), -4) << "the position is not held to the range";
}

// The two kinds of background announce differently. The gradient setter announces even when the
// value does not change, and its Assign announces nothing although it copies a new direction. The
// Vista setter announces only on a real change.
TEST(PagerBackgroundsTest, GradientBackgroundAlwaysAnnouncesVistaOnlyOnChange)
{
    TGradientBackground strip;
    EXPECT_EQ(strip.GetColor(), plat::clWhite);
    EXPECT_EQ(strip.GetColorTo(), plat::clBtnFace);
    EXPECT_EQ(strip.GetSteps(), 64);
    // White is already the default colour, yet the setter still announces once.
    EXPECT_EQ(Announcements<TGradientBackground>(strip, [](auto& b) { b.SetColor(plat::clWhite); }), 1);
    TGradientBackground other;
    other.SetDirection(gdVertical);
    // The direction is copied, as the next check shows, without any announcement.
    EXPECT_EQ(Announcements<TGradientBackground>(strip, [&](auto& b) { b.Assign(other); }), 0);
    EXPECT_EQ(strip.GetDirection(), gdVertical);

    TVistaBackground page;
    EXPECT_EQ(page.GetBorderColor(), plat::clGray);
    EXPECT_EQ(page.GetColorMirror(), plat::clSilver);
    // Setting white on the Vista background announces nothing, while red announces once, so white
    // must already be its colour after construction.
    EXPECT_EQ(Announcements<TVistaBackground>(page, [](auto& b) { b.SetColor(plat::clWhite); }), 0);
    EXPECT_EQ(Announcements<TVistaBackground>(page, [](auto& b) { b.SetColor(plat::clRed); }), 1);
    TVistaBackground source;
    source.SetColor(0x123456);
    source.SetGradient(ggRadial);
    // The source differs in both colour and gradient, yet the whole Assign announces only once.
    EXPECT_EQ(Announcements<TVistaBackground>(page, [&](auto& b) { b.Assign(source); }), 1)
        << "colours copy quietly, the changed gradient announces";
    EXPECT_EQ(page.GetColor(), 0x123456);
}

TEST(TabAppearanceTest, DefaultsAndWhichSettersAnnounce)
{
    TTabAppearance a;
    EXPECT_EQ(a.GetColor(), plat::clBtnFace);
    EXPECT_EQ(a.GetColorHot(), plat::clYellow);
    EXPECT_EQ(a.GetTextColor(), plat::clBlue);
    EXPECT_EQ(a.GetTextColorDisabled(), plat::clWhite);
    EXPECT_EQ(a.GetShadowColor(), 0xE8C7AEu);
    EXPECT_EQ(a.GetHighLightColorDown(), 0xFFFBD0u);
    EXPECT_EQ(a.Font().GetName(), "Tahoma");
    EXPECT_EQ(a.Font().GetSize(), 8);

    // Each row names a setter and how many announcements it must make; 0 means the value changes
    // without any announcement. The rows share one object, and each sets a value that differs from
    // the one before.
    const struct {
        const char* Name;
        std::function<void(TTabAppearance&)> Action;
        int Expected;
    } cases[] = {
        {"Color", [](auto& t) { t.SetColor(plat::clRed); }, 1},
        {"GradientHot", [](auto& t) { t.SetGradientHot(ggRadial); }, 1},
        {"TextColorSelected", [](auto& t) { t.SetTextColorSelected(plat::clRed); }, 1},
        {"BorderColorDown", [](auto& t) { t.SetBorderColorDown(plat::clRed); }, 1},
        {"BackGround", [](auto& t) { t.BackGround().SetSteps(8); }, 1},
        {"BorderColorHot", [](auto& t) { t.SetBorderColorHot(plat::clRed); }, 0},
        {"ShadowColor", [](auto& t) { t.SetShadowColor(plat::clRed); }, 0},
        {"HighLightColorSelectedHot", [](auto& t) { t.SetHighLightColorSelectedHot(plat::clRed); }, 0},
        {"Font", [](auto& t) { t.Font().SetSize(12); }, 0},
    };
    // The row's name goes with a failure so that a wrong count points to its setter.
    for (const auto& c : cases)
        EXPECT_EQ(Announcements<TTabAppearance>(a, c.Action), c.Expected) << c.Name;

    // Font changes do not reach OnChange, as the Font row expects 0, but they do reach
    // OnFontChange, and renaming the font counts once there.
    int fontChanges = 0;
    a.OnFontChange = [&](plat::TObject*) { ++fontChanges; };
    a.Font().SetName("Arial");
    EXPECT_EQ(fontChanges, 1);
}

// Values are set on the source in the appearance itself, in its font and in its background, so
// that Assign is checked at each of these levels.
TEST(TabAppearanceTest, AssignCopiesEverythingAndClearColorsKeepsGradientsAndFont)
{
    TTabAppearance source;
    source.SetColorSelected(0x010203);
    source.SetHighLightColor(0x040506);
    source.SetGradientMirror(ggRadial);
    source.Font().SetName("Arial");
    source.BackGround().SetColorTo(0x070809);
    TTabAppearance target;
    target.Assign(source);
    EXPECT_EQ(target.GetColorSelected(), 0x010203u);
    EXPECT_EQ(target.GetHighLightColor(), 0x040506u);
    EXPECT_EQ(target.GetGradientMirror(), ggRadial);
    EXPECT_EQ(target.Font().GetName(), "Arial");
    EXPECT_EQ(target.BackGround().GetColorTo(), 0x070809u);

    // ClearColors announces nothing. It sets the sampled colours to clNone and leaves the
    // gradients and the font as they were.
    EXPECT_EQ(Announcements<TTabAppearance>(target, [](auto& t) { t.ClearColors(); }), 0);
    for (const plat::TColor c : {target.GetColor(), target.GetTextColor(), target.GetShadowColor(),
                                 target.GetHighLightColorDown(), target.GetBorderColorSelectedHot(),
                                 target.GetColorMirrorDisabledTo()})
        EXPECT_EQ(c, plat::clNone);
    EXPECT_EQ(target.GetGradientMirror(), ggRadial);
    EXPECT_EQ(target.Font().GetName(), "Arial");
}

// Setting the current position 50 again is no change, and 41 announces once. Assign copies
// visible, max and position together but announces once: after it the position is back to 50, the
// source's default, which replaces the 41.
TEST(TabProgressTest, DefaultsAndAssignAnnouncesOnce)
{
    TTabProgress p;
    EXPECT_EQ(p.GetColorTo(), plat::clSilver);
    EXPECT_EQ(p.GetCompleteColorTo(), plat::clRed);
    EXPECT_EQ(p.GetMax(), 100);
    EXPECT_EQ(p.GetPosition(), 50);
    EXPECT_FALSE(p.GetVisible());
    EXPECT_EQ(Announcements<TTabProgress>(p, [](auto& t) { t.SetPosition(50); }), 0);
    EXPECT_EQ(Announcements<TTabProgress>(p, [](auto& t) { t.SetPosition(41); }), 1);
    TTabProgress source;
    source.SetVisible(true);
    source.SetMax(82);
    EXPECT_EQ(Announcements<TTabProgress>(p, [&](auto& t) { t.Assign(source); }), 1);
    EXPECT_EQ(p.GetMax(), 82);
    EXPECT_EQ(p.GetPosition(), 50);
}

}  // namespace
}  // namespace skelda::pager
