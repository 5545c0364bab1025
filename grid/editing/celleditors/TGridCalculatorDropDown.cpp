#include "grid/editing/celleditors/TGridCalculatorDropDown.h"

namespace skelda::grid {

TGridCalculatorDropDown::TGridCalculatorDropDown(plat::TComponent* AOwner)
    : TDropDownCellEditor<dropdowns::TVezCalculatorDropdown>(AOwner)
{
}

void TGridCalculatorDropDown::ShowCellValue(const std::string& Value)
{
    // The calculator keeps its pending operation between edits (Escape leaves "2 +" pending);
    // settling it first, its result then overwritten, leaves nothing for this cell to inherit.
    CalcResult();
    SetText(Value);
}

bool TGridCalculatorDropDown::BeforeEnter()
{
    const plat::TControlRef<> Alive(this);
    CalcResult();
    return static_cast<bool>(Alive);
}

}  // namespace skelda::grid
