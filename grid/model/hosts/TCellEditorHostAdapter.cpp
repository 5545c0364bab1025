// The grid's answers to the special cell editors (TCellEditorHost) that take more than a line.

#include "grid/model/hosts/TCellEditorHostAdapter.h"

#include "grid/editing/celleditors/TCellEditorRows.h"
#include "grid/editing/celleditors/TDropDownEditorRows.h"

#include <string>

namespace skelda::grid {

// Returns the date-time held in the edit state, which
// TCellEditorRowsHostAdapter::SetOriginalDateTime writes.
plat::TDateTime TCellEditorHostAdapter::OriginalDateTime() const
{
    return FState.Edit.OriginalDateTime;
}

int TCellEditorHostAdapter::CanvasTextWidth(const std::string& Text)
{
    // Measures with the canvas's current font, so the width follows whatever font was last set on
    // it.
    return FGrid.Canvas().TextWidth(Text);
}

// The rows that opened the editor know what it showed then.
bool TCellEditorHostAdapter::ValueChanged(const std::string& Value)
{
    // If TCellEditorRows serves the current EditControl, those rows judge the value. Any other
    // editor type falls through to the drop-down editor rows. Either way, Unchanged is inverted.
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
    // Key goes by reference to the grid's DoneInplaceEdit, so a change made there reaches the
    // caller.
    return FGrid.FireAlive([&] { FGrid.DoneInplaceEdit(Key, Shift); });
}

bool TCellEditorHostAdapter::SendKeyToGrid(unsigned Msg, unsigned Key)
{
    // Key travels as the first message parameter and 0 as the second.
    return FGrid.FireAlive([&] { FGrid.Perform(Msg, Key, 0); });
}

void TCellEditorHostAdapter::SetDirectComboClose(bool Value)
{
    // The flag lives in the mouse-actions settings, not in the edit state.
    FState.MouseActions->SetDirectComboClose(Value);
}

bool TCellEditorHostAdapter::KeyPressEvent(plat::TObject* Sender, char32_t& Key)
{
    // Sender is forwarded unchanged, whereas KeyUpEvent passes &FGrid. Key is a reference, so the
    // handler may swap the character.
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

bool TCellEditorHostAdapter::FireSpinClick(TRealCol ACol, TShownRow ARow, int Value, bool Up)
{
    // With no OnSpinClick handler this returns true without entering FireAlive. The float, date
    // and time spin methods below have the same shape.
    return !FGrid.OnSpinClick || FGrid.FireAlive([&] { FGrid.OnSpinClick(&FGrid, ACol.Index(), ARow.Index(), Value, Up); });
}

bool TCellEditorHostAdapter::FireFloatSpinClick(TRealCol ACol, TShownRow ARow, double Value, bool Up)
{
    return !FGrid.OnFloatSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnFloatSpinClick(&FGrid, ACol.Index(), ARow.Index(), Value, Up); });
}

bool TCellEditorHostAdapter::FireDateSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnDateSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnDateSpinClick(&FGrid, ACol.Index(), ARow.Index(), Value, Up); });
}

bool TCellEditorHostAdapter::FireTimeSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up)
{
    return !FGrid.OnTimeSpinClick ||
           FGrid.FireAlive([&] { FGrid.OnTimeSpinClick(&FGrid, ACol.Index(), ARow.Index(), Value, Up); });
}

bool TCellEditorHostAdapter::FireEllipsClick(TRealCol ACol, TShownRow ARow, std::string& Value)
{
    // Value is both the input to EllipsisClick and the target of its result. The caller sees new
    // text only if the lambda actually ran.
    return FGrid.FireAlive([&] { Value = FGrid.EllipsisClick(ACol.Index(), ARow.Index(), Value); });
}

bool TCellEditorHostAdapter::SetCurrentCell(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentCell(Value); });
}

bool TCellEditorHostAdapter::SetCurrentEditText(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentEditText(Value); });
}

bool TCellEditorHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                               bool AutoEdit, bool Force)
{
    return FGrid.FireAlive([&] {
        // The five flags go through unchanged and in order. Only the column and row are unwrapped
        // to plain indexes.
        FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force);
    });
}

bool TCellEditorHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

bool TCellEditorHostAdapter::FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                                          std::string& Value, bool& Allow)
{
    // Value and Allow are handed to the owner's handler by reference, so it may rewrite the pasted
    // text or refuse it. With no handler, true comes back and both stay as given.
    return !FGrid.OnClipboardBeforePasteCell || FGrid.FireAlive([&] {
        FGrid.OnClipboardBeforePasteCell(Sender, ACol.Index(), ARow.Index(), Value, Allow);
    });
}

}  // namespace skelda::grid
