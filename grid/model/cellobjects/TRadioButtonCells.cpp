/*
 * Manages single radio-button cells whose checked state is the graphic's boolean. Lookups go
 * through ButtonOf, which reads the base cell. SelectRadioButton works on the cell's own object
 * and keeps a column to one checked button by unchecking the others. The column helpers walk the
 * non-fixed rows, FixedRows .. RowCount - 1, and a state change repaints only the cells that
 * changed.
 */
#include "grid/model/cellobjects/TRadioButtonCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/core/Exception.h"

namespace skelda::grid {

TCellGraphic* TRadioButtonCells::ButtonOf(TRealCol ACol, TShownRow ARow) const
{
    return FStore.BaseOfType(ACol, ARow, {ctRadioButton});
}

void TRadioButtonCells::AddRadioButton(TRealCol ACol, TRealRow ARow, bool State)
{
    // Checked before any object is made, so a cell outside the grid raises instead of being
    // skipped; the real row is then mapped to its storage slot.
    if (!FStore.IsRealCell(ACol, ARow))
        throw plat::Exception("Invalid cell");
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(FStore.RealRowSlot(ACol, ARow)))
        Graphic->SetRadioButton(State, true, haBeforeText, FStore.CheckVAlign());
}

void TRadioButtonCells::RemoveRadioButton(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRadioButton);
}

bool TRadioButtonCells::HasRadioButton(TRealCol ACol, TShownRow ARow) const { return ButtonOf(ACol, ARow) != nullptr; }

bool TRadioButtonCells::IsRadioButtonChecked(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Button = ButtonOf(ACol, ARow);
    return Button && Button->GetCellBoolean();
}

bool TRadioButtonCells::SetRadioButtonState(TRealCol ACol, TShownRow ARow, bool State)
{
    TCellGraphic* Button = ButtonOf(ACol, ARow);
    if (!Button)
        return false;
    // Repaints only on an actual change; the answer is true for any button, changed or not.
    if (Button->GetCellBoolean() != State) {
        Button->SetCellBoolean(State);
        FStore.Repaint(ACol, ARow);
    }
    return true;
}

void TRadioButtonCells::AddRadioButtonColumn(TRealCol ACol)
{
    // Every row is inside the grid: no object made tells that the grid went.
    for (TShownRow R(FStore.Host().FixedRows()); R.Index() < FStore.Host().RowCount(); ++R) {
        // Stops at the first row the store makes no object for, leaving the rows above it with
        // buttons.
        TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, R);
        if (!Graphic)
            return;
        Graphic->SetRadioButton(false, true, haBeforeText, FStore.CheckVAlign());
    }
}

void TRadioButtonCells::RemoveRadioButtonColumn(TRealCol ACol)
{
    for (TShownRow R(FStore.Host().FixedRows()); R.Index() < FStore.Host().RowCount(); ++R)
        RemoveRadioButton(ACol, R);
}

void TRadioButtonCells::SetRadioButtonColumnIndex(TRealCol ACol, TShownRow ACheckedRow)
{
    for (TShownRow R(FStore.Host().FixedRows()); R.Index() < FStore.Host().RowCount(); ++R)
        SetRadioButtonState(ACol, R, R == ACheckedRow);
}

std::optional<TShownRow> TRadioButtonCells::GetRadioButtonColumnIndex(TRealCol ACol) const
{
    for (TShownRow R(FStore.Host().FixedRows()); R.Index() < FStore.Host().RowCount(); ++R)
        if (IsRadioButtonChecked(ACol, R))
            return R;
    return std::nullopt;
}

bool TRadioButtonCells::SelectRadioButton(TRealCol ACol, TShownRow ARow, bool FromClick)
{
    TCellGraphic* Button = FStore.OwnOfType(ACol, ARow, ctRadioButton);
    if (!Button)
        return false;
    TCellObjectsHost& Host = FStore.Host();
    // A click the cell may not take is still reported as handled, so the caller treats the cell as
    // a radio button.
    if (FromClick && !Host.CheckAlwaysActive() && !Host.CellEditable(ACol, ARow))
        return true;
    // Already checked: nothing to do, and the rest of the column is left as it is.
    if (Button->GetCellBoolean())
        return true;
    Button->SetCellBoolean(true);
    FStore.Repaint(ACol, ARow);
    // Unlike the column helpers, this walk starts at row 0, so buttons in fixed rows are unchecked
    // too.
    for (TShownRow R(0); R.Index() < Host.RowCount(); ++R) {
        TCellGraphic* Other = R == ARow ? nullptr : FStore.OwnOfType(ACol, R, ctRadioButton);
        if (Other && Other->GetCellBoolean()) {
            Other->SetCellBoolean(false);
            FStore.Repaint(ACol, R);
        }
    }
    return true;
}

}  // namespace skelda::grid
