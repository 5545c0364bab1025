// The grid's answers to the special editors' rows (TCellEditorRowsHost) that take more than a line.

#include "grid/model/hosts/TCellEditorRowsHostAdapter.h"

#include "grid/editing/mouse/TMouseState.h"


#include <string>

namespace skelda::grid {

// Each editor accessor returns the reference the grid hands out. The adapter keeps none of them
// itself.
TGridSpin& TCellEditorRowsHostAdapter::SpinEditor()
{
    return FGrid.SpinEdit();
}

TGridCombo& TCellEditorRowsHostAdapter::ComboEditor()
{
    return FGrid.Combobox();
}

TGridEditBtn& TCellEditorRowsHostAdapter::EditBtnEditor()
{
    return FGrid.BtnEdit();
}

TGridUnitEditBtn& TCellEditorRowsHostAdapter::UnitEditor()
{
    return FGrid.BtnUnitEdit();
}

TGridCheckBox& TCellEditorRowsHostAdapter::CheckBoxEditor()
{
    return FGrid.CheckEditor();
}

TGridButton& TCellEditorRowsHostAdapter::ButtonEditor()
{
    return FGrid.Btn();
}

TGridDatePicker& TCellEditorRowsHostAdapter::DateEditor()
{
    return FGrid.DateTimePicker();
}

TGridDateTimePicker& TCellEditorRowsHostAdapter::DateTimeEditor()
{
    return FGrid.DateAndTimePicker();
}

std::string TCellEditorRowsHostAdapter::DisplayText(TRealCol ACol, TShownRow ARow)
{
    // Real column index and shown row index go to GetCellText as given.
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}

std::string TCellEditorRowsHostAdapter::CheckText(TRealCol ACol, TShownRow ARow, bool Checked)
{
    // Text starts empty, so if the owner's check-text lookup leaves it alone, an empty string is
    // returned.
    std::string Text;
    if (Checked)
        FGrid.GetCheckTrue(ACol.Index(), ARow.Index(), Text);
    else
        FGrid.GetCheckFalse(ACol.Index(), ARow.Index(), Text);
    return Text;
}

bool TCellEditorRowsHostAdapter::CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted)
{
    // Converted only reports whether an OnCustomStrToDate handler exists. With none, it is false,
    // true is returned and Date is untouched. With one, it is set true before the handler runs,
    // and the result is FireAlive's bool.
    Converted = static_cast<bool>(FGrid.OnCustomStrToDate);
    if (!Converted)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnCustomStrToDate(&FGrid, Text, Date); });
}

int TCellEditorRowsHostAdapter::ComboIdx() const
{
    return FState.Edit.ComboIdx;
}

void TCellEditorRowsHostAdapter::SetOriginalDateTime(plat::TDateTime Value)
{
    FState.Edit.OriginalDateTime = Value;
}

bool TCellEditorRowsHostAdapter::SpinUpPressed() const
{
    // Both spin queries read flags the grid's mouse state keeps.
    return FGrid.FMouse->SpinUpClick;
}

bool TCellEditorRowsHostAdapter::SpinDownPressed() const
{
    return FGrid.FMouse->SpinDnClick;
}

bool TCellEditorRowsHostAdapter::WriteCellInt(TRealCol ACol, TShownRow ARow, int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellInt(ACol.Index(), ARow.Index(), Value); });
}

bool TCellEditorRowsHostAdapter::WriteCellFloat(TRealCol ACol, TShownRow ARow, double Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellFloat(ACol.Index(), ARow.Index(), Value); });
}

bool TCellEditorRowsHostAdapter::WriteCellDate(TRealCol ACol, TShownRow ARow, plat::TDateTime Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellDate(ACol.Index(), ARow.Index(), Value); });
}

int TCellEditorRowsHostAdapter::MaxComboLength() const
{
    return FGrid.GetMaxComboLength();
}

bool TCellEditorRowsHostAdapter::DatePickersAvailable() const
{
    return FState.DatePickersAvailable;
}

bool TCellEditorRowsHostAdapter::SelectionChangedNotify()
{
    // The selection is read once, before FireAlive, and passed as its left, top, right and bottom
    // edges.
    const plat::TGridRect S = FGrid.GetSelection();
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(S.Left, S.Top, S.Right, S.Bottom); });
}

bool TCellEditorRowsHostAdapter::FireEditorProp(TRealCol ACol, TShownRow ARow)
{
    // The owner's GetEditorProp is handed FState.Edit.EditLink from the edit state itself.
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol.Index(), ARow.Index(), FState.Edit.EditLink); });
}

bool TCellEditorRowsHostAdapter::WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ACol.Index(), ARow.Index(), Value); });
}

}  // namespace skelda::grid
