#pragma once

#include "dropdowns/timepicker/TVezTimePickerDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

#include <string>

namespace skelda::grid {

// The grid's time editor (edTimePickerDropDown): the time picker bound to its grid. Its value is
// the edit's time text. The rows open it with its editor enabled, so it never paints the focus
// mark of a drop-down that cannot be typed into.
//
// The edit's mask reshapes every text it is given ("" shows as "  :  :  ", "7:5" as "7 :5 :  "):
// a text the user left as the cell gave it stands for the cell's text as it was, so that a visit
// writes nothing, and a time cleared of all its digits empties the cell. A cell's text that is
// no valid time ("25:00:00") opens the editor on that text with the time as it was: the encode
// error answers typing such a time, not opening a cell that holds one. A typed time the picker
// refused ("99:30:00") is not written: the cell keeps its value.
class TGridTimepickerDropDown : public TDropDownCellEditor<dropdowns::TVezTimePickerDropDown> {
public:
    explicit TGridTimepickerDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridTimepickerDropDown"; }

    std::string CellValue() override;
    void ShowCellValue(const std::string& Value) override;

private:
    // The cell's text last shown, and the edit's text as the mask made of it.
    std::string FShownValue;
    std::string FShownText;
};

}  // namespace skelda::grid
