/*
 * Binds the detail drop-down to the grid; its only step of its own is BeforeEnter, which hands
 * Enter to TakeNamedItem.
 */
#include "grid/editing/celleditors/TGridDetailPickerDropDown.h"

namespace skelda::grid {

TGridDetailPickerDropDown::TGridDetailPickerDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezDetailDropDown>(AOwner)
{
}

bool TGridDetailPickerDropDown::BeforeEnter()
{
    return TakeNamedItem();
}

}  // namespace skelda::grid
