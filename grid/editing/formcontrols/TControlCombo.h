#pragma once

#include "grid/editing/controls/TVeeCustomCombo.h"
#include "grid/editing/formcontrols/TFormControlEditor.h"

namespace skelda::grid {

// The combo box the grid shows over an in-cell COMBO form control.
class TControlCombo : public TFormControlEditor<TVeeComboBox> {
public:
    using TFormControlEditor::TFormControlEditor;

    std::string ClassName() const override { return "TControlCombo"; }

protected:
    void Select() override
    {
        const plat::TControlRef<> Alive(this);
        TFormControlEditor::Select();
        if (Alive && Events())
            Events()->ComboSelect();
    }
};

}  // namespace skelda::grid
