/*
 * Attaches TCellGraphic objects to cells. Stored cells are bounds-checked against the host's
 * counts, then objects are read and written through the host's slot calls, with a repaint after
 * each change. A TCellSlot is either a stored cell (real column, shown row) or a hidden row's
 * parked cell, and only stored cells are bounds-checked and repainted. The store also keeps one
 * shared row check box whose state is recomputed for the asked row on each SharedRowCheckBox call.
 */
#include "grid/model/cellobjects/TCellObjectStore.h"

#include "grid/cells/CheckVAlignment.h"

#include <algorithm>

namespace skelda::grid {

TCellObjectStore::TCellObjectStore(TCellObjectsHost& AHost)
    : FHost(AHost)
{
    // The kind is set once here; SharedRowCheckBox only updates its state.
    FShared.SetCellType(ctRowCheckBox);
}

bool TCellObjectStore::IsGridCell(TRealCol ACol, TShownRow ARow) const
{
    // Columns are bounded by TotalColCount because ACol is real; rows by RowCount because ARow is
    // shown.
    return ACol.Index() >= 0 && ARow.Index() >= 0 && ACol.Index() < FHost.TotalColCount() &&
           ARow.Index() < FHost.RowCount();
}

bool TCellObjectStore::IsRealCell(TRealCol ACol, TRealRow ARow) const
{
    return ACol.Index() >= 0 && ARow.Index() >= 0 && ACol.Index() < FHost.TotalColCount() &&
           ARow.Index() < FHost.TotalRowCount();
}

TCellSlot TCellObjectStore::RealRowSlot(TRealCol ACol, TRealRow ARow) const
{
    if (FHost.IsHidden(ARow))
        return TParkedCell{ACol, ARow};
    return TStoredCell{ACol, FHost.ToShown(ARow)};
}

TCellGraphic* TCellObjectStore::Own(TRealCol ACol, TShownRow ARow) const
{
    return IsGridCell(ACol, ARow) ? FHost.SlotGraphic(TStoredCell{ACol, ARow}) : nullptr;
}

TCellGraphic* TCellObjectStore::Own(const TCellSlot& ASlot) const
{
    // Stored slots pass through the bounds check, while parked slots go to the host directly.
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot))
        return Own(Stored->Col, Stored->Row);
    return FHost.SlotGraphic(ASlot);
}

TCellGraphic* TCellObjectStore::OwnOfType(TRealCol ACol, TShownRow ARow, TCellType Kind) const
{
    TCellGraphic* Graphic = Own(ACol, ARow);
    return Graphic && Graphic->GetCellType() == Kind ? Graphic : nullptr;
}

TCellGraphic* TCellObjectStore::BaseOfType(TRealCol ACol, TShownRow ARow, std::initializer_list<TCellType> Kinds) const
{
    if (!IsGridCell(ACol, ARow))
        return nullptr;
    // The lookup uses the merged block's base cell, so any cell of the block gives the same
    // answer.
    const TStoredCell Base = FHost.BaseCell(ACol, ARow);
    TCellGraphic* Graphic = Own(Base.Col, Base.Row);
    return Graphic && std::find(Kinds.begin(), Kinds.end(), Graphic->GetCellType()) != Kinds.end() ? Graphic
                                                                                                     : nullptr;
}

TCellGraphic* TCellObjectStore::CreateCellGraphic(TRealCol ACol, TShownRow ARow)
{
    return CreateCellGraphic(TStoredCell{ACol, ARow});
}

TCellGraphic* TCellObjectStore::CreateCellGraphic(const TCellSlot& ASlot)
{
    // Only stored cells are checked here; a parked slot goes straight to the host.
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot); Stored && !IsGridCell(Stored->Col, Stored->Row))
        return nullptr;
    auto Graphic = std::make_unique<TCellGraphic>();
    // The raw pointer is taken before the move so it can still be returned after the host takes
    // ownership.
    TCellGraphic* Made = Graphic.get();
    // False means the grid did not live on, so the method returns before repainting through it.
    if (!FHost.SetSlotGraphic(ASlot, std::move(Graphic)))
        return nullptr;
    Repaint(ASlot);
    return Made;
}

bool TCellObjectStore::RemoveCellGraphic(TRealCol ACol, TShownRow ARow)
{
    return RemoveCellGraphic(TStoredCell{ACol, ARow});
}

bool TCellObjectStore::RemoveCellGraphic(const TCellSlot& ASlot)
{
    // Own is asked first, so a cell without an object reports false without calling the host. The
    // repaint follows only a successful store.
    if (!Own(ASlot) || !FHost.SetSlotGraphic(ASlot, nullptr))
        return false;
    Repaint(ASlot);
    return true;
}

bool TCellObjectStore::RemoveCellGraphicOfType(TRealCol ACol, TShownRow ARow, TCellType Kind)
{
    // The kind tested is the grid's answer from CellType, not the kind read from the cell's own
    // object.
    return IsGridCell(ACol, ARow) && FHost.CellType(ACol, ARow) == Kind && RemoveCellGraphic(ACol, ARow);
}

TCellGraphic* TCellObjectStore::GetCellGraphic(TRealCol ACol, TShownRow ARow)
{
    // Column 0 under HotmailRowSelect shows the shared box for every non-negative row; other cells
    // return their own object.
    if (ACol == TRealCol(0) && ARow.Index() >= 0 && FHost.HotmailRowSelect())
        return &SharedRowCheckBox(ARow);
    return Own(ACol, ARow);
}

bool TCellObjectStore::HasCellTypeIn(TRealCol ACol, TShownRow ARow, std::initializer_list<TCellType> Kinds)
{
    if (!IsGridCell(ACol, ARow))
        return false;
    const TStoredCell Base = FHost.BaseCell(ACol, ARow);
    return std::find(Kinds.begin(), Kinds.end(), FHost.CellType(Base.Col, Base.Row)) != Kinds.end();
}

TCellGraphic& TCellObjectStore::SharedRowCheckBox(TShownRow ARow)
{
    if (ARow == TShownRow(0)) {
        const int Selected = FHost.SelectedRowCount();
        // Example: RowCount 11 and FixedRows 1 leave 10 normal rows. 10 selected checks the box
        // with angle 0, 4 selected leaves it unchecked with angle 1, and 0 selected gives
        // unchecked with angle 0.
        const bool All = Selected >= FHost.RowCount() - FHost.FixedRows();
        FShared.SetCellBoolean(All);
        FShared.SetCellAngle(Selected > 0 && !All ? 1 : 0);
    } else {
        // A row at or past RowCount reads as unselected without asking the host.
        FShared.SetCellBoolean(ARow.Index() < FHost.RowCount() && FHost.GetRowSelect(ARow));
        FShared.SetCellAngle(0);
    }
    FShared.SetCellTransparent(FHost.FlatControls());
    return FShared;
}

TCellVAlign TCellObjectStore::CheckVAlign() const
{
    return CheckVAlignFor(FHost.VAlignment());
}

void TCellObjectStore::Repaint(TRealCol ACol, TShownRow ARow)
{
    // The real column is converted to its shown one for the host's repaint.
    if (IsGridCell(ACol, ARow))
        FHost.RepaintCell(FHost.ToShown(ACol), ARow);
}

void TCellObjectStore::Repaint(const TCellSlot& ASlot)
{
    // A parked cell has no place on screen, so it is not repainted.
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot))
        Repaint(Stored->Col, Stored->Row);
}

}  // namespace skelda::grid
