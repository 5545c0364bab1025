/*
 * Binds the multi-column drop-down to the grid; the drop-down editor base does all of its work.
 */
#include "grid/editing/celleditors/TGridGridDropDown.h"

namespace skelda::grid {

TGridGridDropDown::TGridGridDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::multicolumn::TVezMultiColumnDropDown>(AOwner)
{
}

}  // namespace skelda::grid
