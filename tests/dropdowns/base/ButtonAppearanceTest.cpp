/*
 * Checks the button appearance's colour defaults, its change notices and Assign against one table
 * of colour properties. The table binds each property's name to its getter and setter as member
 * pointers, plus its expected default. Every test loops over the same rows instead of naming each
 * property. Notices are counted through the OnChange callback, which each test installs on the
 * object under test before acting on it.
 */
#include "dropdowns/base/TVezButtonAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TFont.h"

#include <gtest/gtest.h>

#include <vector>

namespace skelda::dropdowns {
namespace {

// One row per colour property. Get and Set are called through .* on whichever appearance a test
// holds.
struct TColourSetting {
    const char* Name;
    plat::TColor (TVezButtonAppearance::*Get)() const;
    void (TVezButtonAppearance::*Set)(plat::TColor);
    plat::TColor Default;
};

// Every colour with its default; the checked ones are the hot ones with red and green at 90
// percent (0xE1 * 0.9 = 202.5 rounds to the even 202, 0xCA).
const std::vector<TColourSetting>& ColourSettings()
{
    using A = TVezButtonAppearance;
    // Built once on the first call and shared by all three tests. Its 15 rows fix the number of
    // notices expected from Assign.
    static const std::vector<TColourSetting> settings = {
        {"BorderColor", &A::GetBorderColor, &A::SetBorderColor, plat::clNone},
        {"BorderColorHot", &A::GetBorderColorHot, &A::SetBorderColorHot, 0x808080},
        {"BorderColorDown", &A::GetBorderColorDown, &A::SetBorderColorDown, 0x800000},
        {"BorderColorDisabled", &A::GetBorderColorDisabled, &A::SetBorderColorDisabled, 0x808080},
        {"BorderColorChecked", &A::GetBorderColorChecked, &A::SetBorderColorChecked, 0xFF0000},
        {"Color", &A::GetColor, &A::SetColor, plat::clNone},
        {"ColorTo", &A::GetColorTo, &A::SetColorTo, plat::clNone},
        {"ColorDown", &A::GetColorDown, &A::SetColorDown, 0xF5D8CA},
        {"ColorDownTo", &A::GetColorDownTo, &A::SetColorDownTo, 0xF9BDA0},
        {"ColorHot", &A::GetColorHot, &A::SetColorHot, 0xF5F0E1},
        {"ColorHotTo", &A::GetColorHotTo, &A::SetColorHotTo, 0xF9D2B2},
        {"ColorCheckedTo", &A::GetColorCheckedTo, &A::SetColorCheckedTo, 0xF9BDA0},
        {"ColorDisabled", &A::GetColorDisabled, &A::SetColorDisabled, 0xF2F2F2},
        {"ColorDisabledTo", &A::GetColorDisabledTo, &A::SetColorDisabledTo, plat::clNone},
        {"ColorChecked", &A::GetColorChecked, &A::SetColorChecked, 0xF5D8CA},
    };
    return settings;
}

TEST(ButtonAppearanceTest, StartsWithTheDocumentedLook)
{
    // A freshly built appearance, const so that only the getters can be reached.
    const TVezButtonAppearance appearance;
    for (const TColourSetting& setting : ColourSettings())
        EXPECT_EQ((appearance.*setting.Get)(), setting.Default) << setting.Name;
    EXPECT_EQ(appearance.GetGradient(), gdVertical);
    EXPECT_EQ(appearance.Font().GetName(), "Tahoma");
}

TEST(ButtonAppearanceTest, EverySetterReportsRealChangesOnly)
{
    TVezButtonAppearance appearance;
    int notices = 0;
    // Every notice must name the appearance itself as Sender.
    appearance.OnChange = [&](plat::TObject* Sender) {
        EXPECT_EQ(Sender, &appearance);
        ++notices;
    };
    for (const TColourSetting& setting : ColourSettings()) {
        SCOPED_TRACE(setting.Name);
        notices = 0;
        (appearance.*setting.Set)(setting.Default);
        EXPECT_EQ(notices, 0) << "the same value";
        (appearance.*setting.Set)(0x123456);
        EXPECT_EQ(notices, 1);
        EXPECT_EQ((appearance.*setting.Get)(), 0x123456);
    }
    notices = 0;
    // gdVertical is the default, so only the switch to gdHorizontal is a change.
    appearance.SetGradient(gdVertical);
    appearance.SetGradient(gdHorizontal);
    EXPECT_EQ(notices, 1);
}

TEST(ButtonAppearanceTest, AssignCopiesEveryColourAndTheGradientButNotTheFont)
{
    TVezButtonAppearance source;
    // Gives the source rows 0x010101, 0x020202 and so on up to 0x0F0F0F. Each row then differs
    // from the others, so a value copied into the wrong property shows.
    plat::TColor value = 0x010101;
    for (const TColourSetting& setting : ColourSettings()) {
        (source.*setting.Set)(value);
        value += 0x010101;
    }
    source.SetGradient(gdHorizontal);
    source.Font().SetName("Courier New");

    TVezButtonAppearance target;
    int notices = 0;
    target.OnChange = [&](plat::TObject*) { ++notices; };
    target.Assign(source);
    for (const TColourSetting& setting : ColourSettings())
        EXPECT_EQ((target.*setting.Get)(), (source.*setting.Get)()) << setting.Name;
    EXPECT_EQ(target.GetGradient(), gdHorizontal);
    EXPECT_EQ(target.Font().GetName(), "Tahoma");
    // Fifteen colours plus the gradient make 16 notices, one for each setter call that changes a
    // value.
    EXPECT_EQ(notices, static_cast<int>(ColourSettings().size()) + 1) << "copied through the setters";

    // Assigning from a header appearance, a different type, is refused with a conversion error.
    EXPECT_THROW(target.Assign(THeaderAppearance()), plat::EConvertError);
}

}  // namespace
}  // namespace skelda::dropdowns
