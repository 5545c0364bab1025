// The date-time picker's time kind as a popup hosts it: at the bottom of a panel, in a 24-hour
// format with or without seconds, stepped and typed into by the user, its keys heard by its
// owner.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class TimePickerTest : public StandardFixture {
protected:
    TimePickerTest() : SavedSettings(FormatSettings())
    {
        FormatSettings().TimeSeparator = ':';
        form->SetBounds(100, 100, 300, 300);
        panel = AddControl<TPanel>(*form, Bounds(0, 0, 170, 200));
        picker = new TDateTimePicker(panel);
        picker->SetParent(panel);
        picker->SetKind(dtkTime);
        picker->SetAlign(alBottom);
        picker->SetDateTime(EncodeDate(2013, 5, 7) + EncodeTime(23, 59, 30, 0));
        picker->OnChange = log.Notify("change");
        form->Show();
        picker->SetFocus();
    }
    ~TimePickerTest() override { FormatSettings() = SavedSettings; }

    void Press(unsigned Key, TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }

    TPanel* panel = nullptr;
    TDateTimePicker* picker = nullptr;

private:
    TFormatSettings SavedSettings;
};

TEST_F(TimePickerTest, SitsAtTheBottomOfItsPanelAndShowsTheTimeInItsFormat)
{
    // Inside the panel's one-pixel bevel, across its width.
    EXPECT_EQ(picker->GetTop() + picker->GetHeight(), panel->GetClientHeight() - 1);
    EXPECT_EQ(picker->GetWidth(), panel->GetClientWidth() - 2);
    EXPECT_EQ(picker->GetHeight(), 21);

    picker->SetFormat("HH:mm:ss");
    EXPECT_EQ(picker->Text(), "23:59:30");
    picker->SetFormat("HH:mm");
    EXPECT_EQ(picker->Text(), "23:59");
    // The seconds the format hides stay in the value.
    EXPECT_EQ(picker->Time(), EncodeTime(23, 59, 30, 0));

    // Set by code: the date stays and nobody is told.
    picker->SetTime(EncodeTime(7, 5, 0, 0));
    EXPECT_EQ(picker->Text(), "07:05");
    EXPECT_EQ(picker->DateTime(), EncodeDate(2013, 5, 7) + EncodeTime(7, 5, 0, 0));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TimePickerTest, ArrowsStepTheFieldRoundItsRangeAndDigitsTypeIntoIt)
{
    picker->SetFormat("HH:mm:ss");
    Press(VK_UP);
    EXPECT_EQ(picker->Text(), "00:59:30");
    Press(VK_RIGHT);
    Press(VK_UP);
    EXPECT_EQ(picker->Text(), "00:00:30") << "the minute wraps without carrying into the hour";
    Press(VK_DOWN);
    EXPECT_EQ(picker->Text(), "00:59:30");
    Press(VK_LEFT);
    ui.Simulator().TypeText("17");
    EXPECT_EQ(picker->Text(), "17:59:30");
    EXPECT_EQ(picker->Time(), EncodeTime(17, 59, 30, 0));
    EXPECT_EQ(Count("change"), 5);

    // A time has no calendar to drop down: F4 and Alt+Down change nothing.
    log.Clear();
    Press(VK_F4);
    Press(VK_DOWN, {ssAlt});
    EXPECT_FALSE(picker->DroppedDown());
}

TEST_F(TimePickerTest, ItsOwnerHearsTheKeysFirstAndCanKeepThemFromThePicker)
{
    picker->SetFormat("HH:mm");
    std::vector<std::string> heard;
    picker->OnKeyDown = [&](TObject*, unsigned& Key, TShiftState Shift) {
        heard.push_back("down " + std::to_string(Key));
        if (Shift.Contains(ssCtrl))
            Key = 0;
    };
    picker->OnKeyUp = [&](TObject*, unsigned& Key, TShiftState) { heard.push_back("up " + std::to_string(Key)); };
    picker->OnKeyPress = [&](TObject*, char32_t& Key) { heard.push_back(std::string("press ") + char(Key)); };
    Press(VK_DOWN);
    ui.Simulator().TypeText("1");
    EXPECT_THAT(heard, ElementsAre("down 40", "up 40", "down 49", "press 1", "up 49"));
    EXPECT_EQ(picker->Text(), "01:59");
    EXPECT_EQ(Count("change"), 2);
    // A key the owner takes does not step the field.
    Press(VK_UP, {ssCtrl});
    EXPECT_EQ(picker->Text(), "01:59");
    EXPECT_EQ(Count("change"), 2);
}

}  // namespace
