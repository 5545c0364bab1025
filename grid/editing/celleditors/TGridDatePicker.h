#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/controls/TVeeDateTimePicker.h"

#include <cstdint>

namespace skelda::grid {

// The grid's date and time picker editor (edDateEdit with a drop-down calendar, edDateEditUpDown,
// edTimeEdit). Tab, Enter, Escape, Page Up, Page Down and End go back to the grid; Up and Down
// step the field under the caret. Enter (and a claimed Tab) writes the picker's text into the
// cell and validates it; Escape reloads the cell's value. A digit that changed a field moves
// the caret on to the next field unless that field is the format's last. Dates stay within
// MinDate .. MaxDate (0: that side open). Two rings of the window colour hide the frame.
class TGridDatePicker : public TCellEditor<TVeeDateTimePicker> {
public:
    explicit TGridDatePicker(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridDatePicker"; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();

    // How the grid dresses the drop-down calendar.
    bool GetWeeknumbers() const { return FWeekNumbers; }
    void SetWeeknumbers(bool Value) { FWeekNumbers = Value; }
    bool GetShowToday() const { return FShowToday; }
    void SetShowToday(bool Value) { FShowToday = Value; }
    bool GetShowTodayCircle() const { return FShowTodayCircle; }
    void SetShowTodayCircle(bool Value) { FShowTodayCircle = Value; }

    // Setting a limit pulls a value beyond it back onto it.
    plat::TDateTime GetMinDate() const { return FMinDate; }
    void SetMinDate(plat::TDateTime Value);
    plat::TDateTime GetMaxDate() const { return FMaxDate; }
    void SetMaxDate(plat::TDateTime Value);

    // The calendar is dropped down.
    bool GetDropped() const { return FOldDropped; }

    // The value for a cell's text, as a time or a date by the picker's kind (CellTextToPickerDate
    // with the present moment and the limits).
    void LoadCellText(const std::string& Text);
    // The text a cell takes from the picker: the text shown, or none while the check box is cleared.
    std::string CellText() const;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void PaintWindow(plat::TPaintContext& Context) override;

private:
    // Enter or a claimed Tab: false when the key ends here (refused, or the grid gone).
    [[nodiscard]] bool SettleValue(unsigned& Key);
    void RememberBeforeDigit();
    // After a digit (or a "DTPShiftFocus" sent to the picker): a digit that changed a field other
    // than the last moves on.
    void DoShiftFocus();
    void KeepWithinLimits();

    std::uint16_t Fy = 0;
    std::uint16_t Fm = 0;
    std::uint16_t Fd = 0;
    std::uint16_t Fth = 0;
    std::uint16_t Ftm = 0;
    std::uint16_t Fts = 0;
    bool FOldDropped = false;
    bool FWeekNumbers = false;
    bool FShowToday = true;
    bool FShowTodayCircle = true;
    plat::TDateTime FMinDate = 0;
    plat::TDateTime FMaxDate = 0;
};

}  // namespace skelda::grid
