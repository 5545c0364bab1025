// The grid's answers to the special cell editors (TCellEditorHost) that take more than a line.

#include "grid/model/hosts/TCellEditorHostAdapter.h"

#include "grid/editing/celleditors/TCellEditorRows.h"
#include "grid/editing/celleditors/TDropDownEditorRows.h"

#include <string>

namespace skelda::grid {

plat::TDateTime TCellEditorHostAdapter::OriginalDateTime() const
{
    return FState.Edit.OriginalDateTime;
}

int TCellEditorHostAdapter::CanvasTextWidth(const std::string& Text)
{
    return FGrid.Canvas().TextWidth(Text);
}

// The rows that opened the editor know what it showed then.
bool TCellEditorHostAdapter::ValueChanged(const std::string& Value)
{
    if (TCellEditorRows::Serves(EditControl()))
        return !FGrid.CellEditorRows().Unchanged(Value);
    return !FGrid.DropDownEditorRows().Unchanged(Value);
}

const plat::TFont& TCellEditorHostAdapter::CanvasFont()
{
    return FGrid.Canvas().Font();
}

bool TCellEditorHostAdapter::DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.DoneInplaceEdit(Key, Shift); });
}

bool TCellEditorHostAdapter::SendKeyToGrid(unsigned Msg, unsigned Key)
{
    return FGrid.FireAlive([&] { FGrid.Perform(Msg, Key, 0); });
}

void TCellEditorHostAdapter::SetDirectComboClose(bool Value)
{
    FState.MouseActions->SetDirectComboClose(Value);
}

bool TCellEditorHostAdapter::KeyPressEvent(plat::TObject* Sender, char32_t& Key)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyPress)
            FGrid.OnKeyPress(Sender, Key);
    });
}

bool TCellEditorHostAdapter::KeyUpEvent(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyUp)
            FGrid.OnKeyUp(&FGrid, Key, Shift);
    });
}

bool TCellEditorHostAdapter::FireSpinClick(int ARealCol, int ARow, int Value, bool Up)
{
    return !FGrid.OnSpinClick || FGrid.FireAlive([&] { FGrid.OnSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TCellEditorHostAdapter::FireFloatSpinClick(int ARealCol, int ARow, double Value, bool Up)
{
    return !FGrid.OnFloatSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnFloatSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TCellEditorHostAdapter::FireDateSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnDateSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnDateSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TCellEditorHostAdapter::FireTimeSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnTimeSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnTimeSpinClick(&FGrid, ARealCol, ARow, Value, Up); });
}

bool TCellEditorHostAdapter::FireEllipsClick(int ARealCol, int ARow, std::string& Value)
{
    return FGrid.FireAlive([&] { Value = FGrid.EllipsisClick(ARealCol, ARow, Value); });
}

bool TCellEditorHostAdapter::SetCurrentCell(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentCell(Value); });
}

bool TCellEditorHostAdapter::SetCurrentEditText(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentEditText(Value); });
}

bool TCellEditorHostAdapter::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                               bool Force)
{
    return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
}

bool TCellEditorHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

bool TCellEditorHostAdapter::FireClipboardBeforePasteCell(plat::TObject* Sender, int ACol, int ARow, std::string& Value,
                                                          bool& Allow)
{
    return !FGrid.OnClipboardBeforePasteCell ||
           FGrid.FireAlive([&] { FGrid.OnClipboardBeforePasteCell(Sender, ACol, ARow, Value, Allow); });
}

}  // namespace skelda::grid
