#include "grid/editing/mouse/StopFixedCellEdit.h"

#include "platform/controls/core/TControl.h"
#include "platform/controls/core/FireAlive.h"

namespace skelda::grid {

bool StopFixedCellEdit(plat::TWinControl& Editor, TFixedCellEditHost* Host, TStoredCell ACell)
{
    if (!Host) {
        Editor.SetVisible(false);
        return true;
    }
    // Each step runs only while the editor lives: the owner's handlers may free the grid and the
    // editor with it.
    std::string Value = Editor.GetText();
    bool Valid = true;
    if (!plat::FireAlive(Editor, [&] { Host->ValidateFixedCell(ACell, Value, Valid); }))
        return true;
    if (!Valid) {
        if (plat::FireAlive(Editor, [&] { Host->MakeCurrent(ACell); }) && Editor.CanFocus())
            Editor.SetFocus();
        return false;
    }
    if (!plat::FireAlive(Editor, [&] { Host->FixedCellEditingDone(); }) ||
        !plat::FireAlive(Editor, [&] { Host->WriteFixedCell(ACell, Value); }))
        return true;
    Editor.SetVisible(false);
    return true;
}

}  // namespace skelda::grid
