#include "grid/editing/mouse/StopFixedCellEdit.h"

#include "platform/controls/core/TControl.h"

namespace skelda::grid {

bool StopFixedCellEdit(plat::TWinControl& Editor, TFixedCellEditHost* Host, TStoredCell ACell)
{
    if (!Host) {
        Editor.SetVisible(false);
        return true;
    }
    const plat::TControlRef<> Alive(&Editor);
    std::string Value = Editor.GetText();
    bool Valid = true;
    Host->ValidateFixedCell(ACell, Value, Valid);
    if (!Alive)
        return true;
    if (!Valid) {
        Host->MakeCurrent(ACell);
        if (Alive && Editor.CanFocus())
            Editor.SetFocus();
        return false;
    }
    Host->FixedCellEditingDone();
    if (!Alive)
        return true;
    Host->WriteFixedCell(ACell, Value);
    if (Alive)
        Editor.SetVisible(false);
    return true;
}

}  // namespace skelda::grid
