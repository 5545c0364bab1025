// The date-time picker field by field: digits as a native picker takes them, the caret's
// moves, stepping, the time kind, the check box, and the notifications its parent gets.

#include "StandardFixture.h"

#include "platform/controls/core/Notifications.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/FormatSettings.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// A parent that writes down the pickers' notifications.
class TNotifiedPanel : public TPanel {
public:
    using TPanel::TPanel;
    // Names of each WM_NOTIFY code the panel receives, in arrival order; a code other than change,
    // drop-down or close-up is written as "other".
    std::vector<std::string> Codes;
    // Flags of the most recent WM_NOTIFY, whatever its code; the check box test compares it with
    // GDT_NONE and GDT_VALID.
    unsigned LastFlags = 0;

    // Every WM_NOTIFY is recorded and returned here without reaching TPanel::Dispatch; all other
    // messages go on to the base panel.
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_NOTIFY) {
            // LParam is read as a TNMDateTimeChange, from which both the header code and the flags
            // are taken.
            const auto* change = reinterpret_cast<const TNMDateTimeChange*>(Message.LParam);
            LastFlags = change->Flags;
            switch (change->Hdr.Code) {
            case DTN_DATETIMECHANGE: Codes.push_back("change"); break;
            case DTN_DROPDOWN: Codes.push_back("dropdown"); break;
            case DTN_CLOSEUP: Codes.push_back("closeup"); break;
            default: Codes.push_back("other"); break;
            }
            return;
        }
        TPanel::Dispatch(Message);
    }
};

// Time parts default to midnight, and the seventh member is always 0.
TDateTimeParts Parts(int Year, int Month, int Day, int Hour = 0, int Min = 0, int Sec = 0)
{
    return {Year, Month, Day, Hour, Min, Sec, 0};
}

// Replays a key script: '>' and '<' move the caret, '+' and '-' step the current field by one, and
// any other character is typed as the digit key - '0'. For example, ">13" moves to the month and
// types 1 then 3; 13 is no month, so the 3 starts the field anew and gives "15/03/2024".
std::string Typed(TDateTimeFields& Fields, TDateTimeParts& Value, const std::string& Keys)
{
    // Value is changed in place, so the caller's parts end up holding the final date and time.
    for (const char key : Keys) {
        if (key == '>')
            Fields.MoveRight();
        else if (key == '<')
            Fields.MoveLeft();
        else if (key == '+' || key == '-')
            Fields.Step(Value, key == '+' ? 1 : -1);
        else
            Fields.TypeDigit(Value, key - '0');
    }
    return Fields.Text(Value);
}

TEST(DateTimeFieldsTest, DigitsArrowsAndStepsAsANativePickerTakesThem)
{
    const struct {
        const char* Format;
        TDateTimeParts Start;
        const char* Keys;
        const char* Text;
    } cases[] = {
        // A second digit extends the first while the two make a value of the field.
        {"dd/MM/yyyy", Parts(2024, 1, 15), "07>05>2013", "07/05/2013"},
        {"dd/MM/yyyy", Parts(2024, 1, 15), "4>2", "04/02/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 15), ">12", "15/12/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 15), ">13", "15/03/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 15), ">23", "15/03/2024"},
        // Any day is typed; the month's end cuts it.
        {"dd/MM/yyyy", Parts(2024, 2, 15), "31", "29/02/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 31), ">2", "29/02/2024"},
        // A year is taken at its last digit.
        {"dd/MM/yyyy", Parts(2024, 1, 15), ">>201", "15/01/2024"},
        {"yyyy-MM-dd", Parts(2024, 1, 15), "2013>05>07", "2013-05-07"},
        {"d.M.yy", Parts(2024, 1, 15), ">>13", "15.1.13"},
        // The caret stops at both ends.
        {"dd/MM/yyyy", Parts(2024, 1, 15), "<<9", "09/01/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 15), ">>>>1999", "15/01/1999"},
        // Steps go round the field's range.
        {"dd/MM/yyyy", Parts(2024, 12, 31), "+>+", "01/01/2024"},
        {"dd/MM/yyyy", Parts(2024, 1, 1), "->-", "31/12/2024"},
        {"HH:mm:ss", Parts(2024, 1, 1, 23, 59, 0), "+>+>-", "00:00:59"},
        {"HH:mm:ss", Parts(2024, 1, 1, 9, 0, 0), "17>45>30", "17:45:30"},
        {"HH:mm:ss", Parts(2024, 1, 1, 9, 0, 0), "3>7", "03:07:00"},
        {"hh:mm tt", Parts(2024, 1, 1, 13, 5, 0), "11", "11:05 PM"},
        {"hh:mm tt", Parts(2024, 1, 1, 13, 5, 0), ">>+", "01:05 AM"},
        {"'Day' d", Parts(2024, 1, 1), "2", "Day 2"},
    };
    // Fields and value are rebuilt for each case, so every script starts with the caret on the
    // first field.
    for (const auto& c : cases) {
        TDateTimeFields fields(c.Format);
        TDateTimeParts value = c.Start;
        EXPECT_EQ(Typed(fields, value, c.Keys), c.Text) << c.Format << " " << c.Keys;
    }
}

TEST(DateTimeFieldsTest, NamesAndQuotesAreShownButTakeNoDigits)
{
    // The weekday name, day, month name, year and hour are the fields; quoted text is shown but
    // takes no caret.
    TDateTimeFields fields("dddd, d MMM yyyy 'at' H'h'");
    TDateTimeParts value = Parts(2013, 5, 7, 10);
    EXPECT_EQ(fields.Text(value), "Tuesday, 7 May 2013 at 10h");
    EXPECT_EQ(fields.FieldCount(), 5);
    // The caret starts on the weekday name, which accepts no digit, yet stepping it moves the date
    // forward one day, from Tuesday the 7th to Wednesday the 8th.
    EXPECT_FALSE(fields.TypeDigit(value, 3));
    EXPECT_TRUE(fields.Step(value, 1));
    EXPECT_EQ(fields.Text(value), "Wednesday, 8 May 2013 at 10h");
    int start = 0;
    int end = 0;
    // Field 2 is the month; its span gives offsets into the text, so the substring reads "May".
    fields.FieldSpan(value, 2, start, end);
    EXPECT_EQ(fields.Text(value).substr(start, end - start), "May");
}

class DateTimePickerTest : public StandardFixture {
protected:
    // The global format settings are saved before they are changed and restored in the destructor,
    // so other tests see the originals. The panel is added first so that pickers become its
    // children and their notifications reach it.
    DateTimePickerTest() : SavedSettings(FormatSettings())
    {
        FormatSettings().ShortDateFormat = "dd/mm/yyyy";
        FormatSettings().DateSeparator = '/';
        form->SetBounds(100, 100, 300, 200);
        panel = AddControl<TNotifiedPanel>(*form, Bounds(0, 0, 300, 100));
    }
    ~DateTimePickerTest() override { FormatSettings() = SavedSettings; }

    TDateTimePicker* AddPicker()
    {
        // Each picker starts at 7 May 2013 10:20:30 and logs all three events; the form is shown
        // before SetFocus.
        auto* picker = AddControl<TDateTimePicker>(*panel, Bounds(10, 10, 186, 21));
        picker->SetDateTime(EncodeDate(2013, 5, 7) + EncodeTime(10, 20, 30, 0));
        picker->OnChange = log.Notify("change");
        picker->OnDropDown = log.Notify("dropdown");
        picker->OnCloseUp = log.Notify("closeup");
        form->Show();
        picker->SetFocus();
        return picker;
    }

    TNotifiedPanel* panel = nullptr;

private:
    TFormatSettings SavedSettings;
};

TEST_F(DateTimePickerTest, KeysEditTheFieldUnderTheCaretAndTellTheParent)
{
    TDateTimePicker* picker = AddPicker();
    EXPECT_EQ(picker->Text(), "07/05/2013");
    // "0" alone changes nothing; "9" completes day 09 for the first change, and Up then steps May
    // to June for the second, leaving the caret on the month (field 1).
    ui.Simulator().TypeText("09");
    ui.Simulator().KeyPress(VK_RIGHT);
    ui.Simulator().KeyPress(VK_UP);
    EXPECT_EQ(picker->Text(), "09/06/2013");
    EXPECT_EQ(picker->CurrentField(), 1);
    // The time of day stays.
    EXPECT_EQ(picker->DateTime(), EncodeDate(2013, 6, 9) + EncodeTime(10, 20, 30, 0));
    // "0" alone is no day yet.
    EXPECT_THAT(panel->Codes, ElementsAre("change", "change"));
    EXPECT_THAT(log.Entries(), ElementsAre("change", "change"));
    // A digit that changes nothing tells nobody.
    log.Clear();
    // Back on the day, typing 9 gives 09 again, so no change is reported.
    ui.Simulator().KeyPress(VK_LEFT);
    ui.Simulator().TypeText("9");
    EXPECT_TRUE(log.Entries().empty());

    picker->SetKind(dtkTime);
    picker->SetFormat("HH:mm:ss");
    EXPECT_EQ(picker->Text(), "10:20:30");
    // The caret moves to the minutes; 45 is typed and Down steps it to 44.
    ui.Simulator().KeyPress(VK_RIGHT);
    ui.Simulator().TypeText("45");
    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_EQ(picker->Text(), "10:44:30");
    EXPECT_EQ(picker->Time(), EncodeTime(10, 44, 30, 0));
    // A click at x 8 lands on the hour, the first field.
    ui.Simulator().Click(*picker, {8, 10});
    EXPECT_EQ(picker->CurrentField(), 0);
}

TEST_F(DateTimePickerTest, TheCheckBoxClearsTheDateAndTellsSo)
{
    TDateTimePicker* picker = AddPicker();
    picker->SetShowCheckbox(true);
    EXPECT_TRUE(picker->GetChecked());
    // Space clears the box, and the parent's flags read GDT_NONE; a click at x 9 on the box checks
    // it again with GDT_VALID, making two changes in all.
    ui.Simulator().KeyPress(VK_SPACE);
    EXPECT_FALSE(picker->GetChecked());
    EXPECT_EQ(panel->LastFlags, GDT_NONE);
    // A cleared box takes no digits.
    ui.Simulator().TypeText("1");
    EXPECT_EQ(picker->Text(), "07/05/2013");
    ui.Simulator().Click(*picker, {9, 10});
    EXPECT_TRUE(picker->GetChecked());
    EXPECT_EQ(panel->LastFlags, GDT_VALID);
    EXPECT_THAT(log.Entries(), ElementsAre("change", "change"));

    // By message: clearing, and setting a time that checks the box again.
    picker->Perform(DTM_SETSYSTEMTIME, GDT_NONE, 0);
    EXPECT_FALSE(picker->GetChecked());
    TSystemTime time;
    EXPECT_EQ(picker->Perform(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)), static_cast<LRESULT>(GDT_NONE));
    time.Year = 2020;
    time.Day = 29;
    time.Month = 2;
    // Only year, month and day are written into time, yet the picker keeps 10:20:30 as the time of
    // day.
    picker->Perform(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    EXPECT_TRUE(picker->GetChecked());
    EXPECT_EQ(picker->DateTime(), EncodeDate(2020, 2, 29) + EncodeTime(10, 20, 30, 0));
    // Changes made by message add nothing to the two changes logged earlier.
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(DateTimePickerTest, TheCalendarDropsAndClosesWithItsNotifications)
{
    TDateTimePicker* picker = AddPicker();
    picker->SetCalendarStyle(MCS_WEEKNUMBERS);
    ui.Simulator().KeyPress(VK_F4);
    ASSERT_TRUE(picker->DroppedDown());
    auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
    ASSERT_NE(calendar, nullptr);
    // MCS_WEEKNUMBERS shows ISO week numbers down the calendar's side.
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    auto* today = calendar->findChild<QPushButton*>(QStringLiteral("today"));
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->isVisible());
    calendar->grab().save(QString::fromStdString(ArtifactPath("date-time-picker-calendar-open.png")), "PNG");
    // The today line chooses the clock's day.
    today->click();
    EXPECT_FALSE(picker->DroppedDown());
    EXPECT_EQ(picker->Date(), EncodeDate(2024, 1, 15));
    EXPECT_THAT(panel->Codes, ElementsAre("dropdown", "closeup", "change"));
    EXPECT_THAT(log.Entries(), ElementsAre("dropdown", "closeup", "change"));

    // MCS_NOTODAY hides the today button, which is checked the next time the calendar opens.
    picker->SetCalendarStyle(MCS_NOTODAY);
    picker->DropDown();
    EXPECT_FALSE(today->isVisible());
    picker->CloseUp();

    // Week numbers widen the calendar, the today line makes it taller.
    picker->SetCalendarStyle(0);
    // Sizes are compared against a calendar with no style flags.
    const TSize plain = picker->CalendarMinimumSize();
    picker->SetCalendarStyle(MCS_WEEKNUMBERS);
    EXPECT_GT(picker->CalendarMinimumSize().cx, plain.cx);
    picker->SetCalendarStyle(MCS_NOTODAY);
    EXPECT_LT(picker->CalendarMinimumSize().cy, plain.cy);
}

TEST_F(DateTimePickerTest, UpDownModeStepsWithItsArrowsAndDropsNothing)
{
    TDateTimePicker* picker = AddPicker();
    picker->SetDateMode(dmUpDown);
    // In up-down mode F4 opens nothing; a click at x 178 in the upper half (y 5) steps the day up,
    // and clicks in the lower half (y 16) step it down, so 08 goes to 06 after two of them.
    ui.Simulator().KeyPress(VK_F4);
    EXPECT_FALSE(picker->DroppedDown());
    ui.Simulator().Click(*picker, {178, 5});
    EXPECT_EQ(picker->Text(), "08/05/2013");
    ui.Simulator().Click(*picker, {178, 16});
    ui.Simulator().Click(*picker, {178, 16});
    EXPECT_EQ(picker->Text(), "06/05/2013");
    Screenshot(*form, "date-time-picker-updown.png");
}

}  // namespace
