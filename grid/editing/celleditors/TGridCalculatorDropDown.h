#pragma once

#include "dropdowns/calculator/TVezCalculatorDropdown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's calculator editor (edCalculatorDropDown): the calculator drop-down bound to its
// grid. Enter computes the pending operation before the result is validated; operator keys act
// on the calculator with the popup closed too. Each cell's value starts a calculation of its own:
// nothing an earlier cell left pending reaches it. A click that opened it leaves the caret under
// the mouse.
class TGridCalculatorDropDown : public TDropDownCellEditor<dropdowns::TVezCalculatorDropdown> {
public:
    explicit TGridCalculatorDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridCalculatorDropDown"; }

    void ShowCellValue(const std::string& Value) override;

protected:
    bool CaretFollowsClick() const override { return true; }
    [[nodiscard]] bool BeforeEnter() override;
};

}  // namespace skelda::grid
