#include "grid/model/cellobjects/TRadioButtonCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/core/Exception.h"

namespace skelda::grid {

TCellGraphic* TRadioButtonCells::ButtonOf(int ACol, int ARow) const
{
    return FStore.BaseOfType(ACol, ARow, {ctRadioButton});
}

void TRadioButtonCells::AddRadioButton(int ACol, int ARealRow, bool State)
{
    if (!FStore.IsRealCell(ACol, ARealRow))
        throw plat::Exception("Invalid cell");
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(FStore.RealRowSlot(ACol, ARealRow)))
        Graphic->SetRadioButton(State, true, haBeforeText, FStore.CheckVAlign());
}

void TRadioButtonCells::RemoveRadioButton(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRadioButton);
}

bool TRadioButtonCells::HasRadioButton(int ACol, int ARow) const
{
    return ButtonOf(ACol, ARow) != nullptr;
}

bool TRadioButtonCells::IsRadioButtonChecked(int ACol, int ARow) const
{
    const TCellGraphic* Button = ButtonOf(ACol, ARow);
    return Button && Button->GetCellBoolean();
}

bool TRadioButtonCells::SetRadioButtonState(int ACol, int ARow, bool State)
{
    TCellGraphic* Button = ButtonOf(ACol, ARow);
    if (!Button)
        return false;
    if (Button->GetCellBoolean() != State) {
        Button->SetCellBoolean(State);
        FStore.Repaint(ACol, ARow);
    }
    return true;
}

void TRadioButtonCells::AddRadioButtonColumn(int ACol)
{
    for (int R = FStore.Host().FixedRows(); R < FStore.Host().RowCount(); ++R)
        if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, R))
            Graphic->SetRadioButton(false, true, haBeforeText, FStore.CheckVAlign());
}

void TRadioButtonCells::RemoveRadioButtonColumn(int ACol)
{
    for (int R = FStore.Host().FixedRows(); R < FStore.Host().RowCount(); ++R)
        RemoveRadioButton(ACol, R);
}

void TRadioButtonCells::SetRadioButtonColumnIndex(int ACol, int Index)
{
    for (int R = FStore.Host().FixedRows(); R < FStore.Host().RowCount(); ++R)
        SetRadioButtonState(ACol, R, R == Index);
}

int TRadioButtonCells::GetRadioButtonColumnIndex(int ACol) const
{
    for (int R = FStore.Host().FixedRows(); R < FStore.Host().RowCount(); ++R)
        if (IsRadioButtonChecked(ACol, R))
            return R;
    return -1;
}

bool TRadioButtonCells::SelectRadioButton(int ACol, int ARow, bool FromClick)
{
    TCellGraphic* Button = FStore.OwnOfType(ACol, ARow, ctRadioButton);
    if (!Button)
        return false;
    TCellObjectsHost& Host = FStore.Host();
    if (FromClick && !Host.CheckAlwaysActive() && !Host.CellEditable(ACol, ARow))
        return true;
    if (Button->GetCellBoolean())
        return true;
    Button->SetCellBoolean(true);
    FStore.Repaint(ACol, ARow);
    for (int R = 0; R < Host.RowCount(); ++R) {
        TCellGraphic* Other = R == ARow ? nullptr : FStore.OwnOfType(ACol, R, ctRadioButton);
        if (Other && Other->GetCellBoolean()) {
            Other->SetCellBoolean(false);
            FStore.Repaint(ACol, R);
        }
    }
    return true;
}

}  // namespace skelda::grid
