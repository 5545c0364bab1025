#pragma once

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/standard/TDateTimeFields.h"
#include "platform/system/DateTime.h"

#include <string>

class QCalendarWidget;

namespace plat {

// What the picker edits: a date, or a time of day.
enum TDateTimeKind { dtkDate, dtkTime };
// A drop-down calendar, or up and down arrows that step the field under the caret.
enum TDTDateMode { dmComboBox, dmUpDown };

// Styles of the drop-down calendar (CalendarStyle), by their platform numbers.
enum : unsigned { MCS_WEEKNUMBERS = 0x4, MCS_NOTODAYCIRCLE = 0x8, MCS_NOTODAY = 0x10 };

// Messages of the picker: DTM_SETSYSTEMTIME takes GDT_VALID with a TSystemTime in LParam, or
// GDT_NONE to clear the check box; DTM_GETSYSTEMTIME fills the TSystemTime in LParam and answers
// GDT_VALID, or GDT_NONE while the check box is cleared.
enum : unsigned { DTM_GETSYSTEMTIME = 0x1001, DTM_SETSYSTEMTIME = 0x1002 };

// Notifications of the picker besides DTN_DATETIMECHANGE (Notifications.h).
enum : unsigned { DTN_DROPDOWN = 0u - 754u, DTN_CLOSEUP = 0u - 753u };

// A date or time field editor with its own drop-down calendar. The text shows the value in
// Format (TDateTimeFields: "dd/MM/yyyy", "HH:mm:ss"; empty for the short date format of the
// process-wide format settings, or the long time format for a time), read when the text is
// made. It starts at the clock's date of the day the picker is made, at midnight. Dates run
// from 1 January 100 to 31 December 9999; a date outside is moved to the nearest end.
//
// The caret is in one field at a time: Left and Right move it, a click puts it in the field
// under the pointer, Up and Down step that field, digits type into it as TDateTimeFields
// takes them. In dmComboBox mode the arrow, F4 or Alt+Down drop the calendar down; a day
// chosen there sets the date and closes it, Escape or a click elsewhere closes it. In dmUpDown
// mode the arrows step the field. With ShowCheckbox a box before the text says whether there
// is a date at all: Space or a click toggles it, and while it is cleared the fields take no
// keys.
//
// Every change by the user sends the parent WM_NOTIFY DTN_DATETIMECHANGE (TNMDateTimeChange,
// GDT_NONE when the box was cleared), then reflects it to the picker as CN_NOTIFY, which runs
// OnChange; dropping the calendar down and closing it send DTN_DROPDOWN and DTN_CLOSEUP the same
// way (OnDropDown, OnCloseUp). Changes by code run nothing.
class TDateTimePicker : public TWinControl {
public:
    explicit TDateTimePicker(TComponent* AOwner);
    ~TDateTimePicker() override;

    std::string ClassName() const override { return "TDateTimePicker"; }

    // The whole day.
    TDateTime Date() const;
    // Keeps the time of day.
    void SetDate(TDateTime Value);
    // The time of day as a fraction of a day.
    TDateTime Time() const;
    // Keeps the date.
    void SetTime(TDateTime Value);
    TDateTime DateTime() const;
    void SetDateTime(TDateTime Value);

    TDateTimeKind GetKind() const { return FKind; }
    void SetKind(TDateTimeKind Value);
    const std::string& GetFormat() const { return FFormat; }
    void SetFormat(const std::string& Value);
    TDTDateMode GetDateMode() const { return FDateMode; }
    void SetDateMode(TDTDateMode Value);
    bool GetShowCheckbox() const { return FShowCheckbox; }
    void SetShowCheckbox(bool Value);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value);
    unsigned GetCalendarStyle() const { return FCalendarStyle; }
    void SetCalendarStyle(unsigned Value);
    // The least size the calendar needs to show a whole month with its styles.
    TSize CalendarMinimumSize();
    // The open calendar's size; setting it does nothing while the calendar is closed.
    TSize CalendarSize() const;
    void SetCalendarSize(TSize Value);

    // The field the caret is in, the number of fields and the text shown.
    int CurrentField() const { return FFields.Current(); }
    int FieldCount() const { return FFields.FieldCount(); }
    std::string Text() const { return FFields.Text(FValue); }
    // Where the text starts, from the left edge (after the check box when there is one).
    int TextLeftPx() const;

    // The calendar is open. DropDown opens it at the picker's date while the picker shows on
    // the screen (a hidden picker has nowhere to drop it); CloseUp closes it without a change.
    bool DroppedDown() const;
    void DropDown();
    void CloseUp();

    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    TWindowHost* CreateHost(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void UpdateNativeColors() override;
    void KeyDown(unsigned& Key, TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DoExit() override;
    virtual void Change();

private:
    QCalendarWidget* Calendar() const;
    // The calendar goes with the picker's window, whose close then tells nothing.
    void DetachCalendar();
    void ApplyCalendarStyle(QCalendarWidget& Calendar) const;
    void ApplyFormat();
    void ShowValue();
    // The user's edit: sets the value and tells of it when it changed.
    void UserSet(const TDateTimeParts& Value);
    void UserChecked(bool Value);
    void Notify(unsigned Code);
    void SetValue(TDateTime Value);

    TDateTimeParts FValue;
    TDateTimeFields FFields;
    TDateTimeKind FKind = dtkDate;
    std::string FFormat;
    TDTDateMode FDateMode = dmComboBox;
    bool FShowCheckbox = false;
    bool FChecked = true;
    unsigned FCalendarStyle = 0;
};

// The picker format of the process-wide format settings: the short date format, or the long
// time format for a time.
std::string DefaultPickerFormat(TDateTimeKind Kind);

}  // namespace plat
