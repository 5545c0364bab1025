// The analogue clock's behaviour: its geometry, where a point on the dial lands, the mouse and
// key input, the hand animation and the AM/PM scroll on the fake clock, and Auto mode.

#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TFont.h"
#include "platform/system/DateTime.h"
#include "platform/system/MathRoutines.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using ::testing::ElementsAre;

namespace {

// Shows a TDateTime as "HH:MM" and drops seconds and milliseconds; for example, 0.5 gives "12:00".
// Hours 0 to 23 need 5 characters plus the terminator, which fits in the 8-byte buffer.
std::string HourMinute(TDateTime Time)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(Time, hour, minute, second, msec);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

// Each test gets a new form with a clock of the default size at (10, 10). Member order matters: ui
// is declared first, so it is constructed before the form initializer below calls new
// TForm(Application).
class WatchBehaviourTest : public ::testing::Test {
protected:
    WatchBehaviourTest()
    {
        form->SetBounds(100, 100, 400, 300);
        watch = new TVezWatch(form);
        watch->SetParent(form);
        watch->SetLeft(10);
        watch->SetTop(10);
        // The log records the time shown at the moment of each report, so the tests can tell a
        // report made on arrival from one made when a click lands.
        watch->OnChange = [this](TObject*) { log.Add("change " + Shown()); };
        form->Show();
    }

    // Animation is set before the time so the new time is applied under the mode the test asks
    // for. Clearing the log drops entries left by earlier loop iterations.
    void Start(int Hour, int Minute, bool Animation)
    {
        watch->SetAnimation(Animation);
        watch->SetTime(EncodeTime(Hour, Minute, 0, 0));
        log.Clear();
    }
    // This is the time the hands show now, which can differ from the chosen target while a walk is
    // under way.
    std::string Shown() const { return HourMinute(watch->GetCurrentTime()); }
    // Advances the fake clock one millisecond at a time, noting the time shown after each step.
    void Step(int Ms)
    {
        // One-millisecond advances let the tests record every frame of a hand's walk.
        for (int i = 0; i < Ms; ++i) {
            ui.Clock().Advance(1);
            steps.push_back(Shown());
        }
    }

    // The environment supplies the fake clock, the timers and the input simulator that the tests
    // drive.
    UiTestEnvironment ui;
    EventLog log;
    // These are the times recorded by Step, one for each millisecond advanced.
    std::vector<std::string> steps;
    TForm* form = new TForm(Application);
    TVezWatch* watch = nullptr;
};

TEST_F(WatchBehaviourTest, TheDialIsTheCentredSquareOfSizeOrOfTheSmallerSideLessTwenty)
{
    // The dial is a centred square. With a Size of 0 its side is the smaller side less 20, floored
    // at 0, and a Size larger than the smaller side is capped at that side. For example, 300 x 180
    // gives a side of 160 and Left = (300 - 160) / 2 = 70. At 181 x 181 the side is 161, but the
    // centre is 181 / 2 = 90 and the radius is 80, by integer division.
    struct Case {
        int Width, Height, Size;
        TRect Dial;
        TPoint Center;
        double Radius;
    };
    const Case cases[] = {
        {180, 180, 0, {10, 10, 170, 170}, {90, 90}, 80},
        {180, 180, 100, {40, 40, 140, 140}, {90, 90}, 50},
        {300, 180, 0, {70, 10, 230, 170}, {150, 90}, 80},
        {180, 120, 500, {30, 0, 150, 120}, {90, 60}, 60},
        {181, 181, 0, {10, 10, 171, 171}, {90, 90}, 80},
        {15, 15, 0, {7, 7, 7, 7}, {7, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height << " size " << c.Size);
        watch->SetBounds(10, 10, c.Width, c.Height);
        watch->Appearance().SetSize(c.Size);
        EXPECT_EQ(watch->GetWatchRect(), c.Dial);
        EXPECT_EQ(watch->GetCenter(), c.Center);
        EXPECT_EQ(watch->GetRadius(), c.Radius);
    }
}

TEST_F(WatchBehaviourTest, ANewClockIs180PixelsWithTheAMPMBoxBelowTheCentre)
{
    EXPECT_EQ(watch->GetWidth(), 180);
    EXPECT_EQ(watch->GetHeight(), 180);
    EXPECT_TRUE(watch->IsAM());

    // The box is measured with the AM/PM font, so it is as wide as "AM" plus 8 pixels and as tall
    // as the text.
    TBitmap measure;
    measure.Canvas().Font().Assign(watch->Appearance().AMPMFont());
    const TSize text = measure.Canvas().TextExtent("AM");
    const TRect box = watch->GetAMPMRect();
    EXPECT_EQ(box.Width(), text.cx + 8);
    EXPECT_EQ(box.Height(), text.cy);
    EXPECT_EQ(box.Left, 90 - (text.cx + 8) / 2) << "centred under the centre";
    // The box sits a third of the way from the centre towards the edge, after the text height is
    // taken off the radius of 80.
    EXPECT_EQ(box.Top, 90 + Round((80.0 - text.cy) / 3));

    watch->SetShowAMPM(false);
    // A hidden box is reported as a rectangle of -1s.
    EXPECT_EQ(watch->GetAMPMRect(), (TRect{-1, -1, -1, -1}));
}

TEST_F(WatchBehaviourTest, APointGivesTheMinuteOfItsAngleAndTheHourOfTheHalfShown)
{
    // The minute is the angle clockwise from 12, at 6 degrees a minute, rounded. The hour is that
    // angle at 30 degrees an hour, rounded, with 12 wrapping to 0, plus 12 when the PM half is
    // shown. For example, (80, 30) lies 9.46 degrees left of the top, which is 350.54 degrees.
    // That gives 58.4 minutes, so minute 58, and 11.68 hours, which rounds to 12 and wraps to 0.
    struct Case {
        TPoint Pos;
        int Minute, HourAM, HourPM;
        const char* What;
    };
    const Case cases[] = {
        {{150, 90}, 15, 3, 15, "right of the centre"},
        {{90, 150}, 30, 6, 18, "below"},
        {{30, 90}, 45, 9, 21, "left"},
        {{90, 30}, 0, 0, 12, "above"},
        {{80, 30}, 58, 0, 12, "just left of the top: minute 58 rounds to the 12"},
        {{140, 140}, 23, 5, 17, "the diagonal: 45 degrees are 7.5 minutes, rounded to 8"},
        {{40, 40}, 53, 11, 23, "the upper-left diagonal"},
        {{145, 60}, 10, 2, 14, "28.6 degrees above the right: 4.8 minutes from the 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The half in use comes from the time already set, so each point is tried once at 01:00
        // and once at 13:00.
        watch->SetTime(EncodeTime(1, 0, 0, 0));
        EXPECT_EQ(watch->PointToMinute(c.Pos.X, c.Pos.Y), c.Minute);
        EXPECT_EQ(watch->PointToHour(c.Pos.X, c.Pos.Y), c.HourAM);
        watch->SetTime(EncodeTime(13, 0, 0, 0));
        EXPECT_EQ(watch->PointToHour(c.Pos.X, c.Pos.Y), c.HourPM);
    }
}

TEST_F(WatchBehaviourTest, ClicksInTheRingSetTheMinuteOnTheDialTheHourAndInTheBoxTheHalf)
{
    struct Case {
        TPoint Pos;
        int FromHour, FromMinute;
        const char* Expected;
    };
    // Clicking the middle of the box swaps the half of the day and keeps the minute.
    const TRect box = watch->GetAMPMRect();
    const TPoint inBox{box.Left + box.Width() / 2, box.Top + box.Height() / 2};
    // Beyond the radius of 80 a click sets the minute by its angle. Within the radius it sets the
    // hour in the current half and keeps the minute; (90, 14) is 76 pixels from the centre, so it
    // counts as inside.
    const Case cases[] = {
        {{5, 5}, 10, 20, "10:53"},       // the corner outside the dial: upper-left diagonal
        {{175, 90}, 10, 20, "10:15"},    // the ring right of the dial
        {{140, 90}, 10, 20, "03:20"},    // inside: 3 o'clock in the AM half
        {{140, 90}, 22, 20, "15:20"},    // in the PM half
        {{90, 14}, 22, 20, "12:20"},     // just inside the top: the 12 of the PM half
        {inBox, 10, 20, "22:20"},
        {inBox, 22, 20, "10:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.Pos.X << ", " << c.Pos.Y << ")");
        Start(c.FromHour, c.FromMinute, false);
        ui.Simulator().Click(*watch, c.Pos);
        EXPECT_EQ(Shown(), c.Expected);
        // Without animation the new time is shown at once and reported exactly once.
        EXPECT_THAT(log.Entries(), ElementsAre(std::string("change ") + c.Expected)) << "one change at once";
        ui.Clock().Advance(1000);
    }
}

TEST_F(WatchBehaviourTest, TheHalfOfTheDayFollowsTheTimeSet)
{
    watch->SetTime(EncodeTime(15, 0, 0, 0));
    EXPECT_FALSE(watch->IsAM());
    EXPECT_TRUE(log.Entries().empty()) << "setting Time reports nothing";
    // Start clears the log, so only the click below is counted.
    Start(15, 0, false);
    // The point (130, 65) is 58 degrees from 12, which rounds to hour 2. The clock was at 15:00,
    // so it stays in the PM half and gives 14.
    ui.Simulator().Click(*watch, {130, 65});
    EXPECT_EQ(Shown(), "14:00") << "a click at 2 stays in the afternoon";
    watch->SetTime(EncodeTime(9, 0, 0, 0));
    EXPECT_TRUE(watch->IsAM());
}

TEST_F(WatchBehaviourTest, KeysMoveTheHandsAndSomeCrossTheDayAtOnce)
{
    struct Case {
        int Hour, Minute;
        unsigned Key;
        const char* Expected;
        bool AtOnce;
        bool Changes;
    };
    // PRIOR and NEXT move the hour and LEFT and RIGHT the minute, with RIGHT carrying into the
    // hour. A and P pick the half and do nothing if it is already picked. HOME goes to 12 with the
    // minute kept. END rounds to the nearest whole hour, so 10:30 gives 10:00 and 10:45 gives
    // 11:00. UP and DOWN do nothing. AtOnce marks the cases that show their result before any
    // timer runs, such as crossing midnight; the others walk there within 100 ms.
    const Case cases[] = {
        {23, 10, VK_PRIOR, "00:10", true, true},
        {10, 10, VK_PRIOR, "11:10", false, true},
        {0, 10, VK_NEXT, "23:10", true, true},
        {10, 10, VK_NEXT, "09:10", false, true},
        {0, 0, VK_LEFT, "23:59", true, true},
        {10, 30, VK_LEFT, "10:29", false, true},
        {10, 59, VK_RIGHT, "11:00", false, true},
        {10, 30, VK_RIGHT, "10:31", false, true},
        {15, 30, 'A', "03:30", false, true},
        {3, 30, 'A', "03:30", true, false},
        {3, 30, 'P', "15:30", false, true},
        {15, 30, 'P', "15:30", true, false},
        {10, 30, VK_HOME, "12:30", true, true},
        {10, 30, VK_END, "10:00", false, true},
        {10, 45, VK_END, "11:00", false, true},
        {10, 30, VK_UP, "10:30", true, false},
        {10, 30, VK_DOWN, "10:30", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << HourMinute(EncodeTime(c.Hour, c.Minute, 0, 0)) << " key " << c.Key);
        Start(c.Hour, c.Minute, true);
        watch->HandleKey(c.Key);
        if (c.AtOnce) {
            EXPECT_EQ(Shown(), c.Expected);
        }
        ui.Clock().Advance(100);
        EXPECT_EQ(Shown(), c.Expected);
        // Each case that changes the time reports once and no more, whether it jumps or walks.
        EXPECT_EQ(log.Entries().size(), c.Changes ? 1U : 0U);
    }
}

TEST_F(WatchBehaviourTest, QuickKeyPressesAddUpWhileTheHandStillWalks)
{
    Start(10, 10, true);
    // Both presses land before the timer runs. The targets add up to 12:10, and the hand reports
    // as it reaches 11:10 and again at 12:10.
    watch->HandleKey(VK_PRIOR);
    watch->HandleKey(VK_PRIOR);
    ui.Clock().Advance(100);
    EXPECT_EQ(Shown(), "12:10");
    EXPECT_THAT(log.Entries(), ElementsAre("change 11:10", "change 12:10"));
}

TEST_F(WatchBehaviourTest, TheHourHandWalksToItsTargetAndReportsOnceOnArrival)
{
    Start(10, 20, true);
    // (140, 90) is inside the dial at 3 o'clock, so this chooses hour 3 and keeps minute 20.
    ui.Simulator().Click(*watch, {140, 90});
    EXPECT_EQ(Shown(), "10:20") << "the walk starts on the timer";
    Step(8);
    // The hand steps back one hour each millisecond: seven steps from 10 to 3. The eighth frame
    // shows it has stopped.
    EXPECT_THAT(steps, ElementsAre("09:20", "08:20", "07:20", "06:20", "05:20", "04:20", "03:20", "03:20"));
    EXPECT_THAT(log.Entries(), ElementsAre("change 03:20"));
    EXPECT_EQ(ui.Timers().ActiveCount(), 0) << "the animation timer stops";
}

TEST_F(WatchBehaviourTest, TheMinuteHandToTheTopFromTheSecondHalfGoesOnAndCarriesTheHour)
{
    Start(10, 45, true);
    // (90, 3) is 87 pixels above the centre, outside the radius, so the minute target is 0.
    ui.Simulator().Click(*watch, {90, 3});
    Step(14);
    EXPECT_THAT(steps, ElementsAre("10:47", "10:48", "10:49", "10:50", "10:51", "10:52", "10:53", "10:54", "10:55",
                                   "10:56", "10:57", "10:58", "10:59", "11:00"));
    EXPECT_THAT(log.Entries(), ElementsAre("change 11:00"));

    Start(10, 20, true);
    ui.Simulator().Click(*watch, {90, 3});
    ui.Clock().Advance(100);
    // From minute 20 the hand goes back to 0, so the hour does not change.
    EXPECT_EQ(Shown(), "10:00") << "back from the first half the hour stays";
}

TEST_F(WatchBehaviourTest, AMinuteChosenWhileTheHourWalksKeepsTheChosenHour)
{
    Start(10, 20, true);
    ui.Simulator().Click(*watch, {140, 90});
    Step(2);
    // The click lands two steps into the walk to 3 o'clock.
    ui.Simulator().Click(*watch, {175, 90});
    EXPECT_EQ(Shown(), "03:20") << "the hour goes to its target at once";
    ui.Clock().Advance(100);
    EXPECT_EQ(Shown(), "03:15");
    EXPECT_THAT(log.Entries(), ElementsAre("change 03:20", "change 03:15")) << "each choice is told once";
}

TEST_F(WatchBehaviourTest, SettingTheTimeEndsAWalkUnderWay)
{
    Start(10, 20, true);
    ui.Simulator().Click(*watch, {140, 90});
    Step(2);
    // Setting the time in the middle of a walk drops the target, and nothing is reported for it.
    watch->SetTime(EncodeTime(10, 20, 0, 0));
    ui.Clock().Advance(100);
    EXPECT_EQ(Shown(), "10:20") << "a cancelled choice stays cancelled";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WatchBehaviourTest, AnAnimationFactorBelowOneCountsAsOne)
{
    for (const int factor : {0, -5}) {
        SCOPED_TRACE(factor);
        Start(10, 20, true);
        // The factor is set after Start and before the click, so the walk the click starts uses
        // it.
        watch->SetAnimationFactor(factor);
        ui.Simulator().Click(*watch, {140, 90});
        ui.Clock().Advance(1);
        EXPECT_EQ(Shown(), "03:20") << "the whole way in one step";
        EXPECT_THAT(log.Entries(), ElementsAre("change 03:20"));
        EXPECT_EQ(ui.Timers().ActiveCount(), 0);
    }
}

TEST_F(WatchBehaviourTest, SwitchingAnimationOffOnTheWayPutsTheHandAtItsTarget)
{
    Start(10, 20, true);
    ui.Simulator().Click(*watch, {140, 90});
    Step(2);
    // Switching animation off is expected to finish the walk on the next tick, with a single
    // report.
    watch->SetAnimation(false);
    ui.Clock().Advance(1);
    EXPECT_EQ(Shown(), "03:20");
    EXPECT_THAT(log.Entries(), ElementsAre("change 03:20"));
    EXPECT_EQ(ui.Timers().ActiveCount(), 0);
}

TEST_F(WatchBehaviourTest, TheAMPMBoxScrollsOneRowPerTenMillisecondsOverItsInnerHeight)
{
    Start(10, 20, true);
    const TRect box = watch->GetAMPMRect();
    // The box scrolls one pixel row for each 10 ms tick across its height less 2 border pixels.
    // For example, a box 13 pixels tall scrolls 11 rows over 110 ms.
    const int rows = box.Height() - 2;
    ui.Simulator().Click(*watch, {box.Left + box.Width() / 2, box.Top + box.Height() / 2});
    EXPECT_FALSE(watch->IsAM());
    EXPECT_EQ(Shown(), "22:20");
    EXPECT_THAT(log.Entries(), ElementsAre("change 22:20"));

    // One tick short of the full run, the scroll timer is still active.
    ui.Clock().Advance(10 * (rows - 1));
    EXPECT_EQ(ui.Timers().ActiveCount(), 1) << "still scrolling";
    ui.Clock().Advance(10);
    EXPECT_EQ(ui.Timers().ActiveCount(), 0) << "done after " << rows << " frames";
    EXPECT_FALSE(watch->IsAM());
}

TEST_F(WatchBehaviourTest, TheBoxDoesNotScrollWithoutAnimationOrWithoutAFill)
{
    for (const bool animation : {false, true}) {
        SCOPED_TRACE(animation);
        Start(10, 20, animation);
        // The run without animation keeps a fill, and the run with animation has the fill set to
        // clNone. Each lacks one of the two things a scroll needs, yet the half still switches.
        watch->Appearance().SetAMPMColor(animation ? clNone : clWhite);
        const TRect box = watch->GetAMPMRect();
        ui.Simulator().Click(*watch, {box.Left + 2, box.Top + 2});
        EXPECT_FALSE(watch->IsAM());
        EXPECT_EQ(ui.Timers().ActiveCount(), 0);
    }
}

TEST_F(WatchBehaviourTest, TheMinuteMustBeBelowSixtyAndTheHourBelowTwentyFour)
{
    Start(10, 20, false);
    // This returns the message of the Exception that Call raises, or "nothing raised" when it
    // raises none.
    const auto message = [](const std::function<void()>& Call) {
        try {
            Call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string("nothing raised");
    };
    EXPECT_EQ(message([this] { watch->SetMinute(60); }), "Invalid time");
    EXPECT_EQ(message([this] { watch->SetMinute(-1); }), "Invalid time");
    EXPECT_EQ(message([this] { watch->SetHour(24); }), "Invalid time");
    EXPECT_EQ(message([this] { watch->SetHour(-1); }), "Invalid time");
    // A rejected value leaves the time unchanged and reports nothing.
    EXPECT_EQ(Shown(), "10:20");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WatchBehaviourTest, AutoShowsTheTimeOfDayPlusTheOffsetAndIgnoresInput)
{
    // The fake clock starts at 12:00:00.
    watch->Settings().SetTimeOffset(60);
    // Turning Auto on sets Time from the clock at once, and the hands add the 60-minute offset.
    watch->Settings().SetAuto(true);
    EXPECT_EQ(watch->GetTime(), ui.Clock().Now()) << "switching Auto on sets Time";
    EXPECT_EQ(Shown(), "13:00") << "one hour ahead";
    EXPECT_FALSE(watch->IsAM());

    // Clicks and keys are all ignored while Auto is on.
    ui.Simulator().Click(*watch, {140, 90});
    ui.Simulator().Click(*watch, {5, 5});
    watch->HandleKey(VK_PRIOR);
    ui.Clock().Advance(100);
    EXPECT_EQ(Shown(), "13:00");
    EXPECT_TRUE(log.Entries().empty());

    // A minute of fake time moves the hands, driven by the redraw timer.
    ui.Clock().Advance(60 * 1000);
    EXPECT_EQ(Shown(), "13:01") << "the hands run with the clock";
    EXPECT_EQ(ui.Timers().ActiveCount(), 1) << "the 100 ms redraw";
    // Turning Auto off stops that timer.
    watch->Settings().SetAuto(false);
    EXPECT_EQ(ui.Timers().ActiveCount(), 0);
}

TEST_F(WatchBehaviourTest, PaintsShowTheTimeAndLookOfTheMomentOverTheControlsOwnBackground)
{
    watch->SetColor(clAqua);
    watch->SetTime(EncodeTime(3, 0, 0, 0));
    // Each probe is 40 pixels from the centre of (90, 90). At 3:00 the minute hand points up and
    // the hour hand points right.
    QImage shot = Screenshot(*watch);
    EXPECT_EQ(PixelAt(shot, 2, 2), clAqua) << "the corner outside the round face";
    EXPECT_EQ(PixelAt(shot, 90, 50), clBlack) << "the minute hand up";
    EXPECT_EQ(PixelAt(shot, 115, 90), clBlack) << "the hour hand right";

    // At 9:30 the minute hand points down, so the pixel above the centre now shows the face.
    watch->SetTime(EncodeTime(9, 30, 0, 0));
    watch->Appearance().SetBackgroundColor(clRed);
    // With both gradient colours red the face is all red, so any face pixel can be checked.
    watch->Appearance().SetBackgroundColorTo(clRed);
    shot = Screenshot(*watch);
    EXPECT_EQ(PixelAt(shot, 90, 50), clRed) << "no hand left up";
    EXPECT_EQ(PixelAt(shot, 90, 130), clBlack) << "the minute hand down";
    EXPECT_EQ(PixelAt(shot, 60, 70), clRed) << "the new face";
}

TEST_F(WatchBehaviourTest, TheHandCursorShowsOverTheAMPMBox)
{
    const TRect box = watch->GetAMPMRect();
    QWidget* widget = watch->Host()->Widget();
    // A move inside the box sets the pointing-hand cursor on the widget, and a move onto the dial
    // takes it away.
    ui.Simulator().MouseMove(*watch, {box.Left + 2, box.Top + 2});
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    ui.Simulator().MouseMove(*watch, {40, 90});
    EXPECT_NE(widget->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WatchBehaviourTest, TheClockAsksForArrowsAndAllKeysOnlyAsATabStop)
{
    // Only a clock that is a tab stop claims the arrow keys and all other keys from dialog
    // navigation.
    watch->SetTabStop(true);
    EXPECT_EQ(watch->Perform(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    watch->SetTabStop(false);
    EXPECT_EQ(watch->Perform(WM_GETDLGCODE), 0);
}

}  // namespace
