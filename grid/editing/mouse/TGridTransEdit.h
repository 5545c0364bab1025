#pragma once

#include "grid/editing/mouse/TFixedCellEditor.h"
#include "platform/controls/standard/TEdit.h"

namespace skelda::grid {

// The plain edit the grid shows over a fixed cell when fixed cells are editable.
class TGridTransEdit : public TFixedCellEditor<plat::TEdit> {
public:
    using TFixedCellEditor::TFixedCellEditor;

    std::string ClassName() const override { return "TGridTransEdit"; }
};

}  // namespace skelda::grid
