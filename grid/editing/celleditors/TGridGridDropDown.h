#pragma once

#include "dropdowns/multicolumn/TVezMultiColumnDropDown.h"
#include "grid/editing/celleditors/TDropDownCellEditor.h"

namespace skelda::grid {

// The grid's multi-column list editor (edGridDropDown): the multi-column drop-down bound to its
// grid. The rows select the item whose lookup line is the cell's text (the first item for an
// empty cell) and show the cell's text; its value is the edit's text. Its keys are the family's.
class TGridGridDropDown : public TDropDownCellEditor<dropdowns::multicolumn::TVezMultiColumnDropDown> {
public:
    explicit TGridGridDropDown(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridGridDropDown"; }
};

}  // namespace skelda::grid
