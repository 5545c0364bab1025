// The clock's appearance and settings: defaults, change reports and copying.

#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;

namespace {

// Every expected value here comes from the constructor alone. The dial-size value of 0 is the
// default, and WatchBehaviourTest shows that the dial then follows the control's own size.
TEST(WatchAppearanceTest, DefaultsAreAPlainBlackOnWhiteFace)
{
    const TWatchAppearance look;
    EXPECT_EQ(look.GetSize(), 0);
    EXPECT_EQ(look.GetBackgroundColor(), clWhite);
    EXPECT_EQ(look.GetBackgroundColorTo(), clNone);
    EXPECT_EQ(look.GetHourPointerShadow(), clBtnShadow);
    EXPECT_EQ(look.GetSecondPointer(), clRed);
    EXPECT_EQ(look.GetMinuteColor(), clGray);
    EXPECT_EQ(look.GetBorderWidth(), 4);
    EXPECT_EQ(look.GetHourPointerSize(), 4);
    EXPECT_EQ(look.GetMinutePointerSize(), 3);
    EXPECT_EQ(look.GetCenterPointSize(), 4);
    EXPECT_EQ(look.GetBackgroundGradient(), wgVertical);
    EXPECT_EQ(look.GetRounding(), 5);
    EXPECT_EQ(look.HourFont().GetName(), "Tahoma");
    EXPECT_EQ(look.HourFont().GetSize(), 8);
    EXPECT_EQ(look.AMPMFont().GetSize(), 10);
    // No picture is loaded by default, so the graphic pointer is null.
    EXPECT_EQ(look.Picture().GetGraphic(), nullptr);
}

TEST(WatchAppearanceTest, SettersReportRealChangesTheAMPMColoursNone)
{
    TWatchAppearance look;
    int changes = 0;
    // Counting OnChange calls shows which setters report and how often each one does.
    look.OnChange = [&](TObject*) { ++changes; };
    // Both values equal their defaults, so a setter that compares before storing fires nothing.
    look.SetBackgroundColor(clWhite);
    look.SetHourMarkLength(0);
    EXPECT_EQ(changes, 0) << "unchanged values";
    look.SetBackgroundColor(clRed);
    look.SetTickMarks(tmNone);
    EXPECT_EQ(changes, 2);
    // The two AM/PM colour setters are expected to store their value without firing OnChange, so
    // the count stays at 2.
    look.SetAMPMColor(clRed);
    look.SetAMPMBorderColor(clRed);
    EXPECT_EQ(changes, 2);
    // HourFont() gives the font itself, so an edit made in place still has to reach OnChange.
    look.HourFont().SetSize(12);
    EXPECT_EQ(changes, 3) << "a font changed in place";
    // Assigning a font reports even when, as here, it is assigned its own current value.
    look.SetAMPMFont(look.AMPMFont());
    EXPECT_EQ(changes, 4) << "a font assigned reports always, once";
    TBitmap picture;
    picture.SetSize(2, 2);
    // Giving the picture a graphic through Picture() reports as well, for the fifth change.
    look.Picture().SetGraphic(&picture);
    EXPECT_EQ(changes, 5);
}

TEST(WatchAppearanceTest, SetDefaultsRestoresEverythingQuietly)
{
    TWatchAppearance look;
    look.SetBorderWidth(9);
    look.SetAMPMColor(clRed);
    look.HourFont().SetStyle(TFontStyles{fsBold});
    look.HourFont().SetName("Courier New");
    TBitmap picture;
    picture.SetSize(2, 2);
    look.Picture().SetGraphic(&picture);
    int changes = 0;
    // The handler is attached only after the edits, so only what SetDefaults itself fires is
    // counted.
    look.OnChange = [&](TObject*) { ++changes; };
    look.SetDefaults();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(look.GetBorderWidth(), 4);
    EXPECT_EQ(look.GetAMPMColor(), clWhite);
    EXPECT_EQ(look.HourFont().GetName(), "Tahoma");
    // The bold style set above must be cleared along with the name.
    EXPECT_TRUE(look.HourFont().GetStyle().Empty());
    EXPECT_EQ(look.Picture().GetGraphic(), nullptr);
}

TEST(WatchAppearanceTest, AssignCopiesEverythingAndReportsOnceWhenAllIsThere)
{
    // The source differs from the defaults in sizes, colours, enums, a font and a picture, so that
    // every kind of field is copied.
    TWatchAppearance source;
    source.SetSize(120);
    source.SetSecondPointerShadow(clBlue);
    source.SetBorderStyle(wbNone);
    source.SetRounding(9);
    source.SetAMPMColor(clLime);
    source.SetAMPMBorderColor(clNone);
    source.SetBackgroundColor(clRed);
    source.SetCenterPointOuterBorderColor(clYellow);
    source.SetHourMarkStyle(hmsQuartDblLine);
    source.SetTickMarks(tmQuartHours);
    source.HourFont().SetName("Courier New");
    TBitmap picture;
    picture.SetSize(3, 3);
    source.Picture().SetGraphic(&picture);

    TWatchAppearance target;
    int changes = 0;
    // The handler checks fields from early, middle and late in the copy, so the single report must
    // come after all of them are in place.
    target.OnChange = [&](TObject*) {
        ++changes;
        // What a repaint would see: the look as a whole, never half copied.
        EXPECT_EQ(target.GetBackgroundColor(), clRed);
        EXPECT_EQ(target.GetHourMarkStyle(), hmsQuartDblLine);
        EXPECT_EQ(target.Picture().GetWidth(), 3);
    };
    target.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.GetSize(), 120);
    EXPECT_EQ(target.GetSecondPointerShadow(), clBlue);
    EXPECT_EQ(target.GetBorderStyle(), wbNone);
    EXPECT_EQ(target.GetRounding(), 9);
    EXPECT_EQ(target.GetAMPMColor(), clLime);
    EXPECT_EQ(target.GetAMPMBorderColor(), clNone);
    EXPECT_EQ(target.GetCenterPointOuterBorderColor(), clYellow);
    EXPECT_EQ(target.GetTickMarks(), tmQuartHours);
    EXPECT_EQ(target.HourFont().GetName(), "Courier New");

    // Assign accepts only another appearance, and a TFont is refused with EConvertError.
    EXPECT_THROW(target.Assign(TFont()), EConvertError);
}

TEST(WatchSettingsTest, AssignCopiesTheQuietValuesBeforeAutoReports)
{
    TWatchSettings source;
    source.SetTimeOffset(60);
    source.SetSecond(false);
    source.SetAuto(true);

    TWatchSettings target;
    // The -1 starting value differs from both 0 and 60, so a handler that never ran stays visible.
    int offsetSeen = -1;
    int changes = 0;
    target.OnChange = [&](TObject*) {
        ++changes;
        offsetSeen = target.GetTimeOffset();
    };
    target.Assign(source);
    EXPECT_EQ(changes, 1) << "only Auto reports";
    // The offset has to be copied before Auto, because the Auto report is the only moment a
    // listener sees the settings.
    EXPECT_EQ(offsetSeen, 60) << "the offset is in place when Auto changes";
    EXPECT_FALSE(target.GetSecond());

    // Auto is already true on the target, so this Assign changes only the offset, and the offset
    // never reports.
    source.SetTimeOffset(30);
    target.Assign(source);
    EXPECT_EQ(changes, 1) << "an offset alone is copied quietly";
    EXPECT_EQ(target.GetTimeOffset(), 30);
}

TEST(WatchSettingsTest, AClockTakingAutoSettingsShowsTheShiftedTimeAtOnce)
{
    // The environment's fake clock starts at 12:00:00, which makes the expected time exact.
    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    auto* watch = new TVezWatch(form);
    watch->SetParent(form);
    TWatchSettings settings;
    settings.SetTimeOffset(-90);
    settings.SetAuto(true);
    watch->SetSettings(settings);
    // TDateTime counts in days, so 90 minutes is 90 / 1440 = 0.0625 of a day, and noon minus that
    // is 10:30.
    EXPECT_DOUBLE_EQ(watch->GetCurrentTime(), ui.Clock().Now() - 90 / 1440.0);
    EXPECT_TRUE(watch->IsAM()) << "10:30 in the morning";
}

}  // namespace
