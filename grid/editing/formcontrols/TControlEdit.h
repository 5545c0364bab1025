#pragma once

#include "grid/editing/formcontrols/TFormControlEditor.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TMaskEdit.h"

namespace skelda::grid {

// The edit the grid shows over an in-cell EDIT, PASSWORD or MASK form control. It keeps Enter
// from the form, so that a default button does not take it and Enter ends the edit.
class TControlEdit : public TFormControlEditor<plat::TMaskEdit> {
public:
    using TFormControlEditor::TFormControlEditor;

    std::string ClassName() const override { return "TControlEdit"; }

    void Dispatch(plat::TMessage& Message) override
    {
        if (Message.Msg == plat::CM_WANTSPECIALKEY && Message.WParam == plat::VK_RETURN) {
            Message.Result = 1;
            return;
        }
        TFormControlEditor::Dispatch(Message);
    }
};

}  // namespace skelda::grid
