#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "dropdowns/clock/TVezWatch.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/TWatchSettings.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/graphics/TPicture.h"
#include "platform/system/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace skelda::dropdowns {

// A masked time edit whose popup holds an analogue clock (TVezWatch) on a panel, optionally with
// a time-only date-time picker below it. Time is the single value: the edit shows it in 24-hour
// form, "HH" S "mm" [S "ss"], S being the locale's time separator.
//
// Typing needs the editor (off by default; the grid's time cell switches it on). A complete
// time typed sets Time without OnTimeChange; a typed hour above 23 or minute or second above 59
// raises EConvertError "Invalid argument to time encode: h:m:s.0" from the edit's change
// notification, Time and the text staying as they are; other texts are ignored. Up lowers and
// Down raises the field under the caret, firing OnTimeChange. SetTime raises the decoder's
// EConvertError for a value that is no date and time, and changes nothing then.
//
// The popup (170 pixels square, taller by the time picker when shown; it keeps the size it
// closed at until the time picker is switched on or off) shows Time on the clock, or the running time with
// WatchSettings.Auto. The edit follows each move of the clock's hands; an accepted close (Enter,
// a click elsewhere) takes the time the clock shows, a cancel puts back Time, its text and the
// clock as they were at the opening. Page Up/Down and Up/Down pressed in the popup go to the
// clock, and to the edit only with Alt; every key down the popup form hears goes to the clock.
// WatchAppearance and WatchSettings are copied into the clock at each opening.
//
// User-interface thread only.
class TVezTimePickerDropDown : public TVezCustomDropDown {
public:
    explicit TVezTimePickerDropDown(plat::TComponent* AOwner);
    ~TVezTimePickerDropDown() override;

    std::string ClassName() const override { return "TVezTimePickerDropDown"; }

    void AfterConstruction() override;

    plat::TDateTime GetTime() const { return FTime; }
    void SetTime(plat::TDateTime Value);
    bool GetShowSeconds() const { return FShowSeconds; }
    void SetShowSeconds(bool Value);
    bool GetShowTimePicker() const { return FShowTimePicker; }
    void SetShowTimePicker(bool Value) { FShowTimePicker = Value; }
    bool GetShowWatchAMPM() const { return FShowWatchAMPM; }
    void SetShowWatchAMPM(bool Value) { FShowWatchAMPM = Value; }
    bool GetShowWatchNumbers() const { return FShowWatchNumbers; }
    void SetShowWatchNumbers(bool Value) { FShowWatchNumbers = Value; }
    bool GetAnimation() const { return FAnimation; }
    void SetAnimation(bool Value) { FAnimation = Value; }
    int GetAnimationFactor() const { return FAnimationFactor; }
    void SetAnimationFactor(int Value) { FAnimationFactor = Value; }

    TWatchAppearance& WatchAppearance() { return *FWatchAppearance; }
    void SetWatchAppearance(const TWatchAppearance& Value);
    TWatchSettings& WatchSettings() { return *FWatchSettings; }
    void SetWatchSettings(const TWatchSettings& Value);

    // The popup's clock and panel; nullptr before the popup exists (at design time).
    TVezWatch* Watch() const { return FVezWatch; }
    plat::TPanel* GetPanel() const { return FPanelCtrl; }
    // The time picker below the clock; nullptr until the first opening with ShowTimePicker.
    plat::TDateTimePicker* GetDateTimePicker() const { return FDateTimePicker; }

    // "HH" S "mm" [S "ss"]: two digits at least each, the seconds only with ShowSeconds.
    std::string FormatTimeText(int Hour, int Minute, int Second) const;
    // True while the edit shows a typed time the picker refused (the encode error), so that
    // whoever stores the text can keep that value out.
    bool GetTextRefused() const { return FTextRefused; }

    // Replace one field of Time (the date part is dropped) and fire OnTimeChange; a value equal
    // to the present one or out of range changes nothing.
    void ChangeHour(int Hour);
    void ChangeMinute(int Minute);
    void ChangeSecond(int Second);

    void SetComponentStyle(foundation::TZORStyle AStyle) override;
    // A cancel puts back Time, its text and the clock as they were at the opening.
    void DoHideDropDown(bool Cancelled) override;

    plat::TNotifyEvent OnTimeChange;

protected:
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;

    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void AfterDropUp() override;
    void DropDownKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void DropDownKeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyUp(unsigned& Key, plat::TShiftState Shift) override;

private:
    void WatchChange(plat::TObject* Sender);
    void TimePickerChange(plat::TObject* Sender);
    void InstallMask();
    // Sets Time and fires OnTimeChange; nothing without a value.
    void ChangeTimeTo(std::optional<plat::TDateTime> Value);
    // Time from the text when it is a complete time; other texts are left alone.
    void ParseTypedText();

    bool FShowTimePicker = false;
    TVezWatch* FVezWatch = nullptr;
    plat::TDateTimePicker* FDateTimePicker = nullptr;
    plat::TPanel* FPanelCtrl = nullptr;
    std::unique_ptr<TWatchAppearance> FWatchAppearance;
    bool FShowWatchAMPM = true;
    bool FShowWatchNumbers = true;
    bool FAnimation = true;
    int FAnimationFactor = 10;
    plat::TDateTime FTime = 0;
    std::unique_ptr<TWatchSettings> FWatchSettings;
    bool FInternalCall = false;
    bool FTextRefused = false;
    bool FShowSeconds = true;
    // While a cancelled closing runs: the popup's hiding does not take the clock's time.
    bool FCancelling = false;
    // What a cancel puts back.
    plat::TDateTime FTimeAtDropDown = 0;
    plat::TDateTime FWatchTimeAtDropDown = 0;
    // The panel's height at the last opening; 0 before the first.
    int FPanelHeightPx = 0;
};

}  // namespace skelda::dropdowns
