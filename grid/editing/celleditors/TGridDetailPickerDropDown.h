#pragma once

#include "dropdowns/detail/TVezDetailDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's detail-list editor (edDetailDropDown): the detail drop-down bound to its grid. The
// rows fill it with the cell's text and select the item of that caption once it has the focus.
class TGridDetailPickerDropDown : public TDropDownCellEditor<dropdowns::TVezDetailDropDown> {
public:
    explicit TGridDetailPickerDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridDetailPickerDropDown"; }
};

}  // namespace skelda::grid
