#pragma once

#include "dropdowns/detail/TVezDetailDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's detail-list editor (edDetailDropDown): the detail drop-down bound to its grid. The
// rows fill it with the cell's text and select the item of that caption once it has the focus.
// A text that names an item but for case goes to the cell as the item's caption.
class TGridDetailPickerDropDown : public TDropDownCellEditor<dropdowns::TVezDetailDropDown> {
public:
    explicit TGridDetailPickerDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridDetailPickerDropDown"; }

protected:
    // Enter reaches the grid before the list: the item the text names goes to the cell as the
    // item's caption.
    [[nodiscard]] bool BeforeEnter() override;
};

}  // namespace skelda::grid
