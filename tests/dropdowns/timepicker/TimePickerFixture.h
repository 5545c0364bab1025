#pragma once

// A shown form with a focused time picker drop-down, a button to click outside it, and the ways
// a test works the picker: typing, keys, opening, and clicks on its clock's dial.

#include "dropdowns/base/TDropDownEditButton.h"
#include "dropdowns/base/TDropDownForm.h"
#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/timepicker/TVezTimePickerDropDown.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TButton.h"
#include "platform/core/FormatSettings.h"
#include "platform/system/DateTime.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace skelda::dropdowns::testing {

class TimePickerFixture : public ::testing::Test {
protected:
    TimePickerFixture() : SavedSettings(plat::FormatSettings())
    {
        plat::FormatSettings().TimeSeparator = ':';
        form->SetBounds(100, 100, 400, 400);
        other = new plat::TButton(form);
        other->SetParent(form);
        other->SetBounds(20, 300, 80, 25);
        form->Show();
        Renew();
    }
    ~TimePickerFixture() override { plat::FormatSettings() = SavedSettings; }

    // A new, focused picker in place of the old one.
    void Renew()
    {
        delete picker;
        Later();
        log.Clear();
        picker = CreateDropDown<TVezTimePickerDropDown>(form);
        picker->SetParent(form);
        picker->SetBounds(20, 20, 120, 21);
        picker->OnTimeChange = log.Notify("time change");
        picker->SetFocus();
    }

    static plat::TDateTime At(int Hour, int Minute, int Second = 0) { return plat::EncodeTime(Hour, Minute, Second, 0); }

    bool Open() const { return picker->GetDroppedDown(); }
    TVezWatch& Watch() const { return *picker->Watch(); }
    void OpenByKeyboard() { Press(plat::VK_F4); }
    void OpenByMouse() { ui.Simulator().Click(picker->GetButton()->SpeedButton(), {4, 4}); }
    void Press(unsigned Key, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(Key, Shift); }
    void Type(const std::string& Text) { ui.Simulator().TypeText(Text); }
    // Puts the caret at Pos of the edit.
    void Caret(int Pos)
    {
        picker->SetSelStart(Pos);
        picker->SetSelLength(0);
    }
    // Lets the popup's reopening delay and any running hand animation pass.
    void Later() { ui.Clock().Advance(1000); }

    // The point of the dial at Fraction of the radius from the centre, in the direction of the
    // minute mark Minute.
    plat::TPoint DialPoint(int Minute, double Fraction) const
    {
        const plat::TPoint centre = Watch().GetCenter();
        const double angle = Minute * 6 * std::numbers::pi / 180;
        const double distance = Watch().GetRadius() * Fraction;
        return {centre.X + static_cast<int>(std::lround(std::sin(angle) * distance)),
                centre.Y - static_cast<int>(std::lround(std::cos(angle) * distance))};
    }
    // A click inside the dial sets the hour of the half shown; one in the ring outside it the
    // minute.
    void ClickHour(int Hour) { ui.Simulator().Click(Watch(), DialPoint(Hour % 12 * 5, 0.5)); }
    void ClickMinute(int Minute) { ui.Simulator().Click(Watch(), DialPoint(Minute, 1.08)); }

    plat::testing::UiTestEnvironment ui;
    plat::testing::EventLog log;
    plat::TForm* form = new plat::TForm(plat::Application);
    TVezTimePickerDropDown* picker = nullptr;
    plat::TButton* other = nullptr;

private:
    plat::TFormatSettings SavedSettings;
};

}  // namespace skelda::dropdowns::testing
