#include "grid/editing/celleditors/TGridTimepickerDropDown.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace skelda::grid {

TGridTimepickerDropDown::TGridTimepickerDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezTimePickerDropDown>(AOwner)
{
    SetFocusDraw(false);
}

std::string TGridTimepickerDropDown::CellValue()
{
    // A time the picker refused (its encode error told the user) never reaches the cell: the
    // cell keeps its value, as for a visit that changed nothing.
    if (GetTextRefused())
        return Host().CurrentCell();
    const std::string Text = GetText();
    if (Text == FShownText)
        return FShownValue;
    if (std::none_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; }))
        return {};
    return Text;
}

void TGridTimepickerDropDown::ShowCellValue(const std::string& Value)
{
    try {
        SetText(Value);
    } catch (const plat::EConvertError&) {
        // The picker keeps the text and its time; raised from here it would leave the grid in edit
        // mode without an editor.
    }
    FShownValue = Value;
    FShownText = GetText();
}

}  // namespace skelda::grid
