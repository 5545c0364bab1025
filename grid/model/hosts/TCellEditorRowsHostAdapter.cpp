// The grid's answers to the special editors' rows (TCellEditorRowsHost) that take more than a line.

#include "grid/model/hosts/TCellEditorRowsHostAdapter.h"


#include <string>

namespace skelda::grid {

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

std::string TCellEditorRowsHostAdapter::DisplayText(int ARealCol, int ARow)
{
    return FGrid.GetCellText(ARealCol, ARow);
}

std::string TCellEditorRowsHostAdapter::CheckText(int ARealCol, int ARow, bool Checked)
{
    std::string Text;
    if (Checked)
        FGrid.GetCheckTrue(ARealCol, ARow, Text);
    else
        FGrid.GetCheckFalse(ARealCol, ARow, Text);
    return Text;
}

bool TCellEditorRowsHostAdapter::CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted)
{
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
    return FGrid.FMouse->SpinUpClick;
}

bool TCellEditorRowsHostAdapter::SpinDownPressed() const
{
    return FGrid.FMouse->SpinDnClick;
}

bool TCellEditorRowsHostAdapter::WriteCellInt(int ARealCol, int ARow, int Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellInt(ARealCol, ARow, Value); });
}

bool TCellEditorRowsHostAdapter::WriteCellFloat(int ARealCol, int ARow, double Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellFloat(ARealCol, ARow, Value); });
}

bool TCellEditorRowsHostAdapter::WriteCellDate(int ARealCol, int ARow, plat::TDateTime Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellDate(ARealCol, ARow, Value); });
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
    const plat::TGridRect S = FGrid.GetSelection();
    return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(S.Left, S.Top, S.Right, S.Bottom); });
}

bool TCellEditorRowsHostAdapter::FireEditorProp(int ARealCol, int ARow)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ARealCol, ARow, FState.Edit.EditLink); });
}

bool TCellEditorRowsHostAdapter::WriteEditText(int ARealCol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ARealCol, ARow, Value); });
}

}  // namespace skelda::grid
