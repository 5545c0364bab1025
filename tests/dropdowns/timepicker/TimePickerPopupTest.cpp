// The time picker's popup: the clock on its panel, the optional time picker below it, setting
// the time on the clock by clicks and keys, the keys the popup keeps from the edit, and what
// each way of closing does to Time, the text and the clock.

#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/graphics/Colors.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"
#include "platform/testing/Screenshot.h"
#include "tests/dropdowns/timepicker/TimePickerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::TimePickerFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TimePickerPopupTest : public TimePickerFixture {
protected:
    // This is the popup form that holds the panel; the tests check its size.
    TDropDownForm& Popup() const { return *picker->GetDropDownForm(); }
    // The hour and minute the clock's hands show.
    std::string Hands() const
    {
        int hour = 0;
        int minute = 0;
        int second = 0;
        int msec = 0;
        DecodeTime(Watch().GetCurrentTime(), hour, minute, second, msec);
        // Only hour and minute are returned, without padding, so a clock at 03:20 reads "3:20".
        return std::to_string(hour) + ":" + std::to_string(minute);
    }
};

TEST_F(TimePickerPopupTest, EveryWayOfOpeningShowsTimeOnAClock170PixelsSquare)
{
    struct Case {
        const char* How;
        std::function<void()> Open;
    } const cases[] = {
        {"drop button", [this] { OpenByMouse(); }},
        {"F4", [this] { OpenByKeyboard(); }},
        {"Alt+Down", [this] { Press(VK_DOWN, {ssAlt}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        picker->SetTime(At(10, 20, 30));
        c.Open();
        ASSERT_TRUE(Open());
        EXPECT_EQ(Watch().GetTime(), At(10, 20, 30));
        EXPECT_EQ(Watch().GetParent(), picker->GetPanel());
        EXPECT_EQ(picker->GetPanel()->GetParent(), &Popup());
        EXPECT_EQ(picker->GetPanel()->GetColor(), picker->GetDropDownColor());
        const int border = 2 * picker->GetDropDownBorderWidth();
        // The popup is the 170-pixel clock plus the border on each side.
        EXPECT_EQ(Popup().GetWidth(), 170 + border);
        EXPECT_EQ(Popup().GetHeight(), 170 + border);
        Press(VK_ESCAPE);
        EXPECT_FALSE(Open());
        Later();
        // Time goes back to 0 so that the next case's SetTime is a real change.
        picker->SetTime(0);
    }
}

TEST_F(TimePickerPopupTest, ClicksOnTheClockMoveTheEditAsTheHandArrivesAndEnterKeepsIt)
{
    picker->SetTime(At(10, 20, 30));
    OpenByKeyboard();
    // With animation on, the click starts the hand moving. Time and text follow only after Later
    // lets it arrive.
    ClickHour(3);
    EXPECT_EQ(picker->GetTime(), At(10, 20, 30)) << "the hand is still on its way";
    Later();
    EXPECT_EQ(Hands(), "3:20");
    // The clicked hour 3 keeps the minute 20 and the second 30 from before.
    EXPECT_EQ(picker->GetTime(), At(3, 20, 30));
    EXPECT_EQ(picker->GetText(), "03:20:30");
    ClickMinute(45);
    Later();
    EXPECT_EQ(picker->GetText(), "03:45:30");
    Press(VK_RETURN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetTime(), At(3, 45, 30));
    EXPECT_THAT(log.Entries(), IsEmpty()) << "without the time picker nothing else had to follow";
}

TEST_F(TimePickerPopupTest, EnterWhileTheHandIsStillOnItsWayTakesTheTimeChosen)
{
    picker->SetTime(At(10, 20, 30));
    OpenByKeyboard();
    ClickHour(3);
    // Enter before the hand arrives still takes the clicked hour. The animation ending later
    // changes nothing more.
    Press(VK_RETURN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetTime(), At(3, 20, 30));
    EXPECT_EQ(picker->GetText(), "03:20:30");
    Later();
    EXPECT_EQ(picker->GetTime(), At(3, 20, 30)) << "nothing walks on after the close";
}

TEST_F(TimePickerPopupTest, WithoutAnimationTheEditFollowsAtOnceAndAClickElsewhereKeepsTheClocksTime)
{
    picker->SetAnimation(false);
    picker->SetTime(At(10, 20));
    OpenByKeyboard();
    // With animation off, the hands and the text move at the click itself.
    ClickHour(3);
    EXPECT_EQ(Hands(), "3:20");
    EXPECT_EQ(picker->GetText(), "03:20:00");
    ClickMinute(50);
    // A click on other closes the popup, and the clock's 03:50 is kept.
    ui.Simulator().Click(*other, {5, 5});
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetTime(), At(3, 50));
    EXPECT_EQ(picker->GetText(), "03:50:00");
}

TEST_F(TimePickerPopupTest, ACancelPutsBackTimeItsTextAndTheClockAsTheyWereAtTheOpening)
{
    picker->SetTime(At(10, 20, 30));
    OpenByKeyboard();
    ClickHour(3);
    Later();
    ClickMinute(45);
    Later();
    ASSERT_EQ(picker->GetText(), "03:45:30");
    // Escape puts back Time, the text and the clock from the opening, 10:20:30, although the text
    // read 03:45:30.
    Press(VK_ESCAPE);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetTime(), At(10, 20, 30));
    EXPECT_EQ(picker->GetText(), "10:20:30");
    EXPECT_EQ(Watch().GetTime(), At(10, 20, 30));
    Later();
    OpenByKeyboard();
    EXPECT_EQ(Hands(), "10:20");
    // Also a hand still on its way when the popup is cancelled leaves Time alone.
    ClickHour(6);
    Press(VK_ESCAPE);
    Later();
    EXPECT_EQ(picker->GetTime(), At(10, 20, 30));
    EXPECT_EQ(picker->GetText(), "10:20:30");

    // Escape on a closed picker changes nothing.
    picker->SetEditorEnabled(true);
    picker->SetTime(At(8, 0));
    Press(VK_ESCAPE);
    EXPECT_EQ(picker->GetTime(), At(8, 0));
    EXPECT_EQ(picker->GetText(), "08:00:00");
}

TEST_F(TimePickerPopupTest, TheKeysThatMoveTheHandsReachTheEditOnlyWithAltAndEveryKeyReachesTheClock)
{
    picker->SetEditorEnabled(true);
    picker->SetTime(At(10, 20));
    std::vector<unsigned> edit;
    // OnKeyDown records which keys reach the edit while the popup is open.
    picker->OnKeyDown = [&](TObject*, unsigned& Key, TShiftState) { edit.push_back(Key); };
    OpenByKeyboard();
    ASSERT_TRUE(Open());
    // A click on the clock leaves the keys with the popup.
    ClickHour(10);
    edit.clear();
    // Page Up takes the hour from 10 to 11, and Right the minute from 20 to 21. Page Down brings
    // the hour back to 10. After Up and Down the hands still read 10:21.
    Press(VK_PRIOR);
    Later();
    EXPECT_EQ(Hands(), "11:20") << "Page Up reaches the clock";
    Press(VK_RIGHT);
    Later();
    EXPECT_EQ(Hands(), "11:21");
    Press(VK_NEXT);
    Later();
    Press(VK_UP);
    Press(VK_DOWN);
    EXPECT_EQ(Hands(), "10:21");
    EXPECT_THAT(edit, ElementsAre(VK_RIGHT)) << "the arrows and pages stay in the popup";
    EXPECT_EQ(picker->GetTime(), At(10, 21)) << "the edit follows the clock, not the keys";
    // Alt+Up goes to the edit instead of the clock.
    Press(VK_UP, {ssAlt});
    EXPECT_FALSE(Open()) << "Alt+Up reaches the edit, which closes the popup";
    EXPECT_EQ(picker->GetTime(), At(10, 21));
}

TEST_F(TimePickerPopupTest, WithAutoClosingTakesTheRunningTimeShiftedByTheOffset)
{
    TWatchSettings settings;
    settings.SetAuto(true);
    // With Auto on and a 60-minute offset, the clock runs on the fake clock. Enter takes the
    // clock's current time plus the offset.
    settings.SetTimeOffset(60);
    picker->SetWatchSettings(settings);
    picker->SetTime(At(8, 0));
    OpenByKeyboard();
    EXPECT_EQ(picker->GetTime(), At(8, 0)) << "opening changes nothing";
    ClickHour(3);
    ui.Clock().Advance(30 * 1000);
    Press(VK_RETURN);
    // 60.0 / MinsPerDay is one hour as a fraction of a day.
    const TDateTime shown = Env().Clock->Now() + 60.0 / MinsPerDay;
    EXPECT_EQ(picker->GetTime(), shown);
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    DecodeTime(shown, hour, minute, second, msec);
    // The expected text comes from the picker's own formatting of the decoded fields, not from a
    // literal.
    EXPECT_EQ(picker->GetText(), picker->FormatTimeText(hour, minute, second));
    EXPECT_EQ(hour, 13) << "the fake clock runs from noon";
}

TEST_F(TimePickerPopupTest, TheTimePickerBelowTheClockMovesItAndFollowsIt)
{
    picker->SetShowTimePicker(true);
    picker->SetTime(At(10, 20, 30));
    OpenByKeyboard();
    TDateTimePicker* timePicker = picker->GetDateTimePicker();
    ASSERT_NE(timePicker, nullptr);
    EXPECT_EQ(timePicker->GetKind(), dtkTime);
    EXPECT_EQ(timePicker->GetFormat(), "HH:mm:ss");
    EXPECT_EQ(timePicker->GetAlign(), alBottom);
    EXPECT_EQ(timePicker->Time(), At(10, 20, 30));
    const int border = 2 * picker->GetDropDownBorderWidth();
    // The popup grows by the time picker's height below the 170-pixel clock.
    EXPECT_EQ(Popup().GetHeight(), 170 + timePicker->GetHeight() + border);

    // Typing in the time picker moves the clock; the edit waits for the close.
    timePicker->SetFocus();
    // Down in the focused time picker takes the clock from 10:20 to 9:20. Time stays 10:20:30, and
    // nothing is logged.
    Press(VK_DOWN);
    EXPECT_EQ(Hands(), "9:20");
    EXPECT_EQ(picker->GetTime(), At(10, 20, 30));
    EXPECT_THAT(log.Entries(), IsEmpty());
    // The clock moved by a click takes the time picker along, which the drop-down reports.
    ClickMinute(45);
    Later();
    EXPECT_EQ(timePicker->Time(), At(9, 45, 30));
    EXPECT_EQ(picker->GetTime(), At(9, 45, 30));
    EXPECT_THAT(log.Entries(), ElementsAre("time change"));
    Press(VK_RETURN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetText(), "09:45:30");

    // Without seconds it shows none; switched off, it is hidden and the popup is the clock's
    // again, also after the user sized it.
    Later();
    picker->SetShowSeconds(false);
    OpenByKeyboard();
    EXPECT_EQ(timePicker->GetFormat(), "HH:mm");
    // A size set by hand while the popup is open is kept at the next opening, so the height reads
    // 260 then.
    Popup().SetBounds(Popup().GetLeft(), Popup().GetTop(), 250, 260);
    Press(VK_ESCAPE);
    Later();
    OpenByKeyboard();
    EXPECT_EQ(Popup().GetHeight(), 260);
    Press(VK_ESCAPE);
    Later();
    picker->SetShowTimePicker(false);
    OpenByKeyboard();
    EXPECT_FALSE(timePicker->GetVisible());
    // Once the time picker is switched off, the popup goes back to the clock plus border, and the
    // sized 260 is not kept.
    EXPECT_EQ(Popup().GetWidth(), 170 + border);
    EXPECT_EQ(Popup().GetHeight(), 170 + border);
    EXPECT_EQ(Watch().GetHeight(), 168) << "the clock fills the panel inside its bevel";
}

TEST_F(TimePickerPopupTest, DigitsTypedInTheTimePickerStayThereAlsoWithTheEditorOn)
{
    picker->SetEditorEnabled(true);
    picker->SetShowTimePicker(true);
    picker->SetTime(At(10, 20, 30));
    OpenByKeyboard();
    TDateTimePicker* timePicker = picker->GetDateTimePicker();
    timePicker->SetFocus();
    // Right moves to the time picker's minute field, so 45 replaces 20 there. The edit keeps
    // 10:20:30 until Enter closes the popup.
    Press(VK_RIGHT);
    Type("45");
    EXPECT_EQ(timePicker->Text(), "10:45:30");
    EXPECT_EQ(picker->GetText(), "10:20:30");
    EXPECT_EQ(picker->GetTime(), At(10, 20, 30));
    Press(VK_RETURN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(picker->GetTime(), At(10, 45, 30));
    EXPECT_EQ(picker->GetText(), "10:45:30");
}

TEST_F(TimePickerPopupTest, TheLookAndTheSettingsReachTheClockAtEachOpening)
{
    picker->SetComponentStyle(skelda::foundation::tsWindowsXP);
    // The XP style gives the watch appearance a clBtnFace background before any opening.
    EXPECT_EQ(picker->WatchAppearance().GetBackgroundColor(), clBtnFace);
    picker->SetShowWatchNumbers(false);
    picker->SetAnimationFactor(3);
    OpenByKeyboard();
    EXPECT_EQ(Watch().Appearance().GetBackgroundColor(), clBtnFace);
    EXPECT_FALSE(Watch().GetShowNumbers());
    EXPECT_TRUE(Watch().GetShowAMPM());
    EXPECT_EQ(Watch().GetAnimationFactor(), 3);
    // Changed while open, they show at the next opening.
    picker->WatchAppearance().SetBackgroundColor(0x00FF00);
    // The open clock keeps clBtnFace until the popup closes and opens again.
    EXPECT_EQ(Watch().Appearance().GetBackgroundColor(), clBtnFace);
    Press(VK_ESCAPE);
    Later();
    OpenByKeyboard();
    EXPECT_EQ(Watch().Appearance().GetBackgroundColor(), 0x00FF00);
}

TEST_F(TimePickerPopupTest, ClosedAndOpenPictures)
{
    picker->SetTime(At(10, 8, 40));
    Screenshot(*picker, "time-picker-closed.png");
    picker->SetShowTimePicker(true);
    OpenByKeyboard();
    ASSERT_TRUE(Open());
    // The open picture includes the time picker below the clock.
    Screenshot(Popup(), "time-picker-open.png");
}

}  // namespace
