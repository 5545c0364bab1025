#include "grid/model/cellobjects/TCellObjectStore.h"

#include "grid/cells/CheckVAlignment.h"

#include <algorithm>

namespace skelda::grid {

TCellObjectStore::TCellObjectStore(TCellObjectsHost& AHost)
    : FHost(AHost)
{
    FShared.SetCellType(ctRowCheckBox);
}

bool TCellObjectStore::IsGridCell(int ACol, int ARow) const
{
    return ACol >= 0 && ARow >= 0 && ACol < FHost.ColCount() + FHost.NumHiddenColumns() && ARow < FHost.RowCount();
}

bool TCellObjectStore::IsRealCell(int ACol, int ARealRow) const
{
    return ACol >= 0 && ARealRow >= 0 && ACol < FHost.ColCount() + FHost.NumHiddenColumns() &&
           ARealRow < FHost.RowCount() + FHost.NumHiddenRows();
}

TCellSlot TCellObjectStore::RealRowSlot(int ACol, int ARealRow) const
{
    if (FHost.NumHiddenRows() > 0 && FHost.IsHiddenRow(ARealRow))
        return {ACol, ARealRow, true};
    return {ACol, FHost.NumHiddenRows() > 0 ? FHost.DisplRowIndex(ARealRow) : ARealRow, false};
}

TCellGraphic* TCellObjectStore::Own(int ACol, int ARow) const
{
    return IsGridCell(ACol, ARow) ? FHost.SlotGraphic({ACol, ARow, false}) : nullptr;
}

TCellGraphic* TCellObjectStore::Own(const TCellSlot& ASlot) const
{
    return ASlot.Parked ? FHost.SlotGraphic(ASlot) : Own(ASlot.Col, ASlot.Row);
}

TCellGraphic* TCellObjectStore::OwnOfType(int ACol, int ARow, TCellType Kind) const
{
    TCellGraphic* Graphic = Own(ACol, ARow);
    return Graphic && Graphic->GetCellType() == Kind ? Graphic : nullptr;
}

TCellGraphic* TCellObjectStore::BaseOfType(int ACol, int ARow, std::initializer_list<TCellType> Kinds) const
{
    if (!IsGridCell(ACol, ARow))
        return nullptr;
    const plat::TPoint Base = FHost.BaseCell(ACol, ARow);
    TCellGraphic* Graphic = Own(Base.X, Base.Y);
    return Graphic && std::find(Kinds.begin(), Kinds.end(), Graphic->GetCellType()) != Kinds.end() ? Graphic
                                                                                                     : nullptr;
}

TCellGraphic* TCellObjectStore::CreateCellGraphic(int ACol, int ARow)
{
    return CreateCellGraphic(TCellSlot{ACol, ARow, false});
}

TCellGraphic* TCellObjectStore::CreateCellGraphic(const TCellSlot& ASlot)
{
    if (!ASlot.Parked && !IsGridCell(ASlot.Col, ASlot.Row))
        return nullptr;
    auto Graphic = std::make_unique<TCellGraphic>();
    TCellGraphic* Made = Graphic.get();
    FHost.SetSlotGraphic(ASlot, std::move(Graphic));
    Repaint(ASlot);
    return Made;
}

bool TCellObjectStore::RemoveCellGraphic(int ACol, int ARow)
{
    return RemoveCellGraphic(TCellSlot{ACol, ARow, false});
}

bool TCellObjectStore::RemoveCellGraphic(const TCellSlot& ASlot)
{
    if (!Own(ASlot))
        return false;
    FHost.SetSlotGraphic(ASlot, nullptr);
    Repaint(ASlot);
    return true;
}

bool TCellObjectStore::RemoveCellGraphicOfType(int ACol, int ARow, TCellType Kind)
{
    return IsGridCell(ACol, ARow) && FHost.CellType(ACol, ARow) == Kind && RemoveCellGraphic(ACol, ARow);
}

TCellGraphic* TCellObjectStore::GetCellGraphic(int ACol, int ARow)
{
    if (ACol == 0 && ARow >= 0 && FHost.HotmailRowSelect())
        return &SharedRowCheckBox(ARow);
    return Own(ACol, ARow);
}

bool TCellObjectStore::HasCellTypeIn(int ACol, int ARow, std::initializer_list<TCellType> Kinds)
{
    if (!IsGridCell(ACol, ARow))
        return false;
    const plat::TPoint Base = FHost.BaseCell(ACol, ARow);
    return std::find(Kinds.begin(), Kinds.end(), FHost.CellType(Base.X, Base.Y)) != Kinds.end();
}

TCellGraphic& TCellObjectStore::SharedRowCheckBox(int ARow)
{
    if (ARow == 0) {
        const int Selected = FHost.SelectedRowCount();
        const bool All = Selected >= FHost.RowCount() - FHost.FixedRows();
        FShared.SetCellBoolean(All);
        FShared.SetCellAngle(Selected > 0 && !All ? 1 : 0);
    } else {
        FShared.SetCellBoolean(ARow < FHost.RowCount() && FHost.GetRowSelect(ARow));
        FShared.SetCellAngle(0);
    }
    FShared.SetCellTransparent(FHost.FlatControls());
    return FShared;
}

TCellVAlign TCellObjectStore::CheckVAlign() const
{
    return CheckVAlignFor(FHost.VAlignment());
}

void TCellObjectStore::Repaint(int ACol, int ARow)
{
    if (IsGridCell(ACol, ARow))
        FHost.RepaintCell(FHost.DisplColIndex(ACol), ARow);
}

void TCellObjectStore::Repaint(const TCellSlot& ASlot)
{
    if (!ASlot.Parked)
        Repaint(ASlot.Col, ASlot.Row);
}

}  // namespace skelda::grid
