// The time picker's edit: the mask and the text form of Time, typing a time, Up and Down on the
// field under the caret, and the field setters.

#include "dropdowns/base/TFooterAppearance.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "tests/dropdowns/timepicker/TimePickerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace plat;
using namespace skelda::dropdowns;
using skelda::dropdowns::testing::TimePickerFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every table case calls Renew and then EnableTyping, so ShowSeconds and the editor are set on a
// fresh, focused picker.
class TimePickerEditTest : public TimePickerFixture {
protected:
    // Typing needs the editor, which the grid's time cell switches on.
    void EnableTyping(bool ShowSeconds)
    {
        picker->SetShowSeconds(ShowSeconds);
        picker->SetEditorEnabled(true);
        picker->SetFocus();
    }
};

TEST_F(TimePickerEditTest, ANewPickerShowsMidnightInTheLocalesFormWithTheEditorOff)
{
    for (const char separator : {':', '.'}) {
        SCOPED_TRACE(separator);
        FormatSettings().TimeSeparator = separator;
        // Renew builds a new picker after the separator is set, so the picker reads the separator
        // just written. The text follows the locale, while the edit mask keeps ':' in both passes.
        Renew();
        const std::string s(1, separator);
        EXPECT_EQ(picker->GetText(), "00" + s + "00" + s + "00");
        EXPECT_EQ(picker->GetTime(), 0);
        EXPECT_EQ(picker->GetEditMask(), "!90:00:00;1; ");
        EXPECT_FALSE(picker->GetEditorEnabled());
        EXPECT_TRUE(picker->GetDropDownEnabled());
        EXPECT_FALSE(picker->GetDropDownHeader().GetVisible());
        EXPECT_FALSE(picker->GetDropDownFooter().GetVisible());
        picker->SetShowSeconds(false);
        // Dropping seconds removes the last field from both the mask and the text.
        EXPECT_EQ(picker->GetEditMask(), "!90:00;1; ");
        EXPECT_EQ(picker->GetText(), "00" + s + "00");
    }
}

TEST_F(TimePickerEditTest, TimeIsShownAsTwoDigitFieldsAndTheDateIsIgnored)
{
    int edits = 0;
    picker->OnChange = [&](TObject*) { ++edits; };
    // The value carries a date part. The text shows only its time, while GetTime returns the whole
    // value with the date.
    const TDateTime value = EncodeDate(2013, 5, 7) + At(13, 5, 9);
    picker->SetTime(value);
    EXPECT_EQ(picker->GetText(), "13:05:09");
    EXPECT_EQ(picker->GetTime(), value);
    EXPECT_EQ(edits, 1);
    // The same value again writes nothing.
    picker->SetTime(value);
    EXPECT_EQ(edits, 1);
    picker->SetShowSeconds(false);
    EXPECT_EQ(picker->GetText(), "13:05");
    EXPECT_THAT(log.Entries(), IsEmpty()) << "setting Time is no change of the user's";

    // A NaN raises EConvertError and leaves both Time and the text as they were.
    EXPECT_THROW(picker->SetTime(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_EQ(picker->GetTime(), value);
    EXPECT_EQ(picker->GetText(), "13:05");
}

TEST_F(TimePickerEditTest, TogglingSecondsKeepsTimeToTheMillisecondAndRewritesTheText)
{
    // Time keeps the 250 ms, which the text never shows. Switching seconds back on rebuilds
    // "13:05:09" from that kept value.
    const TDateTime value = EncodeTime(13, 5, 9, 250);
    picker->SetTime(value);
    picker->SetShowSeconds(false);
    EXPECT_EQ(picker->GetText(), "13:05");
    EXPECT_EQ(picker->GetTime(), value);
    picker->SetShowSeconds(true);
    EXPECT_EQ(picker->GetText(), "13:05:09");
    EXPECT_EQ(picker->GetEditMask(), "!90:00:00;1; ");
    EXPECT_EQ(picker->GetTime(), value);
}

TEST_F(TimePickerEditTest, TypingACompleteTimeSetsTimeQuietlyAndOtherTextsLeaveItAlone)
{
    struct Case {
        const char* What;
        bool ShowSeconds;
        // The lambdas capture this to reach Type, Caret, Press and picker. They run after Renew,
        // EnableTyping and Caret(0).
        std::function<void()> Keys;
        TDateTime Time;
        const char* Text;
    } const cases[] = {
        {"hour and minute", false, [this] { Type("0930"); }, At(9, 30), "09:30"},
        {"with seconds", true, [this] { Type("093015"); }, At(9, 30, 15), "09:30:15"},
        {"written as the grid's cell writes it", true, [this] { picker->SetText("09:30:15"); }, At(9, 30, 15),
         "09:30:15"},
        // The 9 makes 09:00 first; the blank before it then is no complete time, so the minute
        // typed after it is not taken.
        {"an hour with a leading blank", false,
         [this] {
             Caret(1);
             Type("9");
             Caret(0);
             Press(VK_DELETE);
             Caret(3);
             Type("30");
         },
         At(9, 0), " 9:30"},
        {"a blank inside the hour on the hour", false,
         [this] {
             // Typing 1 over the first hour digit gives 10:00. After Delete at the second digit,
             // both Time and the text still read 10:00.
             Type("1");
             Caret(1);
             Press(VK_DELETE);
         },
         At(10, 0), "10:00"},
        {"a blank inside the hour off the hour", false,
         [this] {
             // "0130" sets 01:30. Delete then blanks the second hour digit, the text reads "0
             // :30", and Time ends at 00:30.
             Type("0130");
             Caret(1);
             Press(VK_DELETE);
         },
         At(0, 30), "0 :30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Renew();
        EnableTyping(c.ShowSeconds);
        Caret(0);
        c.Keys();
        EXPECT_EQ(picker->GetTime(), c.Time);
        EXPECT_EQ(picker->GetText(), c.Text);
        // A typed time sets Time without the "time change" entry that OnTimeChange logs, and
        // without an error box.
        EXPECT_THAT(log.Entries(), IsEmpty());
        EXPECT_THAT(ui.ErrorBoxes(), IsEmpty());
    }
}

TEST_F(TimePickerEditTest, AFieldOutOfRangeRaisesTheEncodeErrorAndKeepsTimeAndTheTypedText)
{
    struct Case {
        bool ShowSeconds;
        int Caret;
        const char* Typed;
        const char* Error;
        const char* Text;
    } const cases[] = {
        {false, 0, "25", "Invalid argument to time encode: 25:0:0.0", "25:00"},
        {false, 3, "7", "Invalid argument to time encode: 0:70:0.0", "00:70"},
        {true, 6, "9", "Invalid argument to time encode: 0:0:90.0", "00:00:90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Renew();
        EnableTyping(c.ShowSeconds);
        Caret(c.Caret);
        const std::string typed = c.Typed;
        // All but the last character go in first. The box count and Time taken just afterwards are
        // the baseline for the last key. That last key puts the field out of range; for example
        // "25" at caret 0 gives hour 25, and the message reads 25:0:0.0.
        Type(typed.substr(0, typed.size() - 1));
        const TDateTime before = picker->GetTime();
        const std::size_t boxes = ui.ErrorBoxes().size();
        Type(typed.substr(typed.size() - 1));
        // The application's handler shows the message as a sentence.
        ASSERT_EQ(ui.ErrorBoxes().size(), boxes + 1);
        EXPECT_EQ(ui.ErrorBoxes().back(), std::string(c.Error) + ".");
        EXPECT_EQ(picker->GetTime(), before);
        // The out-of-range text, such as "25:00", stays in the edit.
        EXPECT_EQ(picker->GetText(), c.Text);
    }
}

TEST_F(TimePickerEditTest, UpLowersAndDownRaisesTheFieldUnderTheCaretRoundItsRange)
{
    struct Case {
        bool ShowSeconds;
        TDateTime Start;
        int Caret;
        unsigned Key;
        // The caret picks the field it touches, including the field's end. Caret 0 or 2 means the
        // hour, 3, 4 or 5 the minute, and 6 or 8 the second. Each field wraps round its own range,
        // for example from 0 to 23 or from 59 to 0.
        TDateTime Time;
    } const cases[] = {
        {true, At(0, 10), 0, VK_UP, At(23, 10)},
        {true, At(23, 10), 2, VK_DOWN, At(0, 10)},
        {true, At(12, 59), 4, VK_DOWN, At(12, 0)},
        {true, At(12, 0), 3, VK_UP, At(12, 59)},
        {true, At(12, 0, 59), 6, VK_DOWN, At(12, 0, 0)},
        {true, At(12, 0, 0), 8, VK_UP, At(12, 0, 59)},
        {false, At(12, 30), 3, VK_UP, At(12, 29)},
        {false, At(12, 30), 5, VK_DOWN, At(12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "caret " << c.Caret << (c.ShowSeconds ? " with" : " without") << " seconds");
        Renew();
        EnableTyping(c.ShowSeconds);
        picker->SetTime(c.Start);
        Caret(c.Caret);
        Press(c.Key);
        EXPECT_EQ(picker->GetTime(), c.Time);
        // The caret stays where it was, and each press logs exactly one time change.
        EXPECT_EQ(picker->GetSelStart(), c.Caret);
        EXPECT_THAT(log.Entries(), ElementsAre("time change"));
    }
}

TEST_F(TimePickerEditTest, UpAndDownChangeNothingWithCtrlWithAltOrWithoutTheEditor)
{
    picker->SetTime(At(10, 20));
    Caret(0);
    Press(VK_UP);
    Press(VK_DOWN);
    EXPECT_EQ(picker->GetTime(), At(10, 20)) << "the editor is off by default";

    EnableTyping(true);
    Caret(0);
    // Ctrl+Up leaves Time alone.
    Press(VK_UP, {ssCtrl});
    EXPECT_EQ(picker->GetTime(), At(10, 20));
    // Alt+Up toggles the popup instead.
    Press(VK_DOWN, {ssAlt});
    // Alt+Down opens the popup rather than changing a field.
    EXPECT_TRUE(Open());
    picker->HideDropDown(false);
    Later();
    EXPECT_EQ(picker->GetTime(), At(10, 20));
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(TimePickerEditTest, FieldSettersReplaceOneFieldDropTheDateAndIgnoreWhatIsNoChange)
{
    struct Case {
        const char* What;
        std::function<void()> Set;
        // Time 0 marks a setter that must change nothing. Otherwise Time is the expected value,
        // without the start's date.
        TDateTime Time;
    } const cases[] = {
        {"hour 14", [this] { picker->ChangeHour(14); }, At(14, 20, 30)},
        {"minute 0", [this] { picker->ChangeMinute(0); }, At(10, 0, 30)},
        {"second 59", [this] { picker->ChangeSecond(59); }, At(10, 20, 59)},
        {"hour 24", [this] { picker->ChangeHour(24); }, 0},
        {"hour -1", [this] { picker->ChangeHour(-1); }, 0},
        {"minute 60", [this] { picker->ChangeMinute(60); }, 0},
        {"second 60", [this] { picker->ChangeSecond(60); }, 0},
        {"the same hour", [this] { picker->ChangeHour(10); }, 0},
    };
    const TDateTime start = EncodeDate(2013, 5, 7) + At(10, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        log.Clear();
        picker->SetTime(start);
        c.Set();
        // A changed value expects exactly one log entry, and an unchanged one none. 24, -1, 60 and
        // the same hour 10 all leave the dated start untouched.
        const bool changed = c.Time != 0;
        EXPECT_EQ(picker->GetTime(), changed ? c.Time : start);
        EXPECT_EQ(log.Entries().size(), changed ? 1u : 0u);
    }
}

}  // namespace
