#pragma once

#include "grid/editing/mouse/TFixedCellEditor.h"
#include "platform/controls/standard/TComboBox.h"

namespace skelda::grid {

// The combo box the grid shows over a fixed cell when fixed cells are editable.
class TGridTransCombo : public TFixedCellEditor<plat::TComboBox> {
public:
    using TFixedCellEditor::TFixedCellEditor;

    std::string ClassName() const override { return "TGridTransCombo"; }
};

}  // namespace skelda::grid
