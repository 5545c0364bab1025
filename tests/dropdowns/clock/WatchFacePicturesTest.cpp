// The clock as a person sees it, in each preset and in three component styles; the pictures are
// kept under the build tree's artifacts folder.

#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/WatchStyles.h"
#include "foundation/ZORStyle.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/system/DateTime.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace skelda::dropdowns::testing {
namespace {

using plat::testing::PixelAt;
using plat::testing::Screenshot;

class WatchFacePicturesTest : public ::testing::Test {
protected:
    WatchFacePicturesTest()
    {
        form->SetBounds(100, 100, 400, 300);
        watch = new TVezWatch(form);
        watch->SetParent(form);
        form->Show();
        watch->SetTime(plat::EncodeTime(10, 8, 0, 0));
    }

    // Declared before the form, so the test environment is built before the form and the clock are
    // created, in member order and then in the constructor.
    plat::testing::UiTestEnvironment ui;
    plat::TForm* form = new plat::TForm(plat::Application);
    TVezWatch* watch = nullptr;
};

TEST_F(WatchFacePicturesTest, EachPresetHasALookOfItsOwn)
{
    const struct {
        TWatchStyle Style;
        const char* Name;
    } presets[] = {
        // A new clock is wsClassic by name only, so that preset comes last.
        {wsTower, "wsTower"},           {wsFluorescent, "wsFluorescent"}, {wsEmerald, "wsEmerald"},
        {wsBlueStar, "wsBlueStar"},     {wsFuchsia, "wsFuchsia"},         {wsBlack, "wsBlack"},
        {wsBlackWhite, "wsBlackWhite"}, {wsGray, "wsGray"},               {wsSuperNova, "wsSuperNova"},
        {wsSports, "wsSports"},         {wsSmooth, "wsSmooth"},           {wsClassic, "wsClassic"},
    };
    // Pictures of the presets already taken. A new picture must equal none of them, so each preset
    // is compared with every earlier one.
    std::vector<QImage> shots;
    for (const auto& preset : presets) {
        watch->SetStyle(preset.Style);
        // Screenshot saves the picture under the given file name and also returns it for
        // comparison.
        const QImage shot = Screenshot(*watch, std::string("clock-") + preset.Name + ".png");
        // Stops the test on an unexpected size, because comparing pictures of different sizes
        // would say nothing about the look.
        ASSERT_EQ(shot.size(), QSize(180, 180)) << preset.Name;
        EXPECT_EQ(std::count(shots.begin(), shots.end(), shot), 0) << preset.Name << " looks like another preset";
        shots.push_back(shot);
    }
}

TEST_F(WatchFacePicturesTest, ComponentStylesColourTheFace)
{
    const struct {
        foundation::TZORStyle Style;
        const char* Name;
        plat::TColor Face;
    } styles[] = {
        {foundation::tsOffice2007Luna, "tsOffice2007Luna", 0xFFEFE3},
        {foundation::tsOffice2007Obsidian, "tsOffice2007Obsidian", 0x5C534C},
        {foundation::tsOffice2010Black, "tsOffice2010Black", 0xBFBFBF},
    };
    // The component styles are applied one after another to the same clock, so each check sees a
    // style laid over the previous one.
    for (const auto& s : styles) {
        watch->SetComponentStyle(s.Style);
        const QImage shot = Screenshot(*watch, std::string("clock-") + s.Name + ".png");
        // Left of the centre, clear of hands, marks and numbers at 10:08.
        EXPECT_EQ(PixelAt(shot, 55, 90), s.Face) << s.Name;
    }
}

}  // namespace
}  // namespace skelda::dropdowns::testing
