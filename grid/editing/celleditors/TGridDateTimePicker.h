#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/controls/TVezDateTimePicker.h"

namespace skelda::grid {

// The grid's date-and-time editor (edDateTimeEdit). Escape puts back the date and time it was
// opened on, Enter ends the edit (and advances with Navigation.AdvanceOnEnter), a claimed Tab
// stores the value in the cell and walks on; every other key, Page Up, Page Down and End among
// them, is the picker's. The focus leaving the picker and its time part ends the edit.
class TGridDateTimePicker : public TCellEditor<TVezDateTimePicker> {
public:
    explicit TGridDateTimePicker(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridDateTimePicker"; }

    // The text a cell takes from the picker: the date in the short date format, a blank and the
    // time in the long time format, so that seconds survive; none while the check box is cleared.
    std::string CellText();

protected:
    // Tab is claimed from the dialog manager while the grid wants it (WantTab), as the other
    // editors claim it: the key steps then take it back to the grid.
    void Dispatch(plat::TMessage& Message) override;
    void DoExit() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    // The time part's keys end the edit as the date part's do.
    void TimePickerKeyDown(unsigned& Key, plat::TShiftState Shift) override;

private:
    // Escape, Enter and a claimed Tab go back to the grid; false for every other key.
    [[nodiscard]] bool TakeGridKey(unsigned& Key, plat::TShiftState Shift);
};

}  // namespace skelda::grid
