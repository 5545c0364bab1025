/*
 * Creates and drives radio-group cells, whose graphic holds the caption list in its bitmap slot,
 * the layout direction in its boolean and the selected item in its index. The list is either
 * borrowed from the caller (AddRadio) or owned by the cell (CreateRadio). SelectNextRadio and
 * SetRadioIdx keep the cell text in step with the selection and repaint.
 */
#include "grid/model/cellobjects/TRadioGroupCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/core/TStringList.h"

namespace skelda::grid {

void TRadioGroupCells::AddRadio(TRealCol ACol, TShownRow ARow, int DirRadio, int IdxRadio, plat::TStrings* sl)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetCellType(ctRadio);
    // The list is borrowed, not owned; the angle records how many items it holds at this moment,
    // or 0 when there is no list.
    Graphic->CellBitmap().Borrow(sl);
    Graphic->SetCellAngle(sl ? sl->Count() : 0);
    Graphic->SetCellBoolean(DirRadio != 0);
    Graphic->SetCellIndex(IdxRadio);
}

plat::TStringList* TRadioGroupCells::CreateRadio(TRealCol ACol, TShownRow ARow, int DirRadio, int IdxRadio)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    Graphic->SetCellType(ctRadio);
    Graphic->SetCellBoolean(DirRadio != 0);
    Graphic->SetCellIndex(IdxRadio);
    auto List = std::make_unique<plat::TStringList>();
    plat::TStringList* Made = List.get();
    Graphic->CellBitmap().Own(std::move(List));
    // Marks the list as the cell's own; the angle is not set here, since the list is still empty
    // when it is handed out.
    Graphic->SetCellCreated(true);
    return Made;
}

bool TRadioGroupCells::GetRadioIdx(TRealCol ACol, TShownRow ARow, int& IdxRadio) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctRadio);
    // IdxRadio is left untouched for a cell without its own radio group.
    if (Graphic)
        IdxRadio = Graphic->GetCellIndex();
    return Graphic != nullptr;
}

bool TRadioGroupCells::SetRadioIdx(TRealCol ACol, TShownRow ARow, int IdxRadio)
{
    TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctRadio);
    if (!Graphic)
        return false;
    Graphic->SetCellIndex(IdxRadio);
    if (IdxRadio == -1)
        FStore.Host().SetSlotText(TStoredCell{ACol, ARow}, "");
    FStore.Repaint(ACol, ARow);
    return true;
}

plat::TStrings* TRadioGroupCells::GetRadioStrings(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = FStore.BaseOfType(ACol, ARow, {ctRadio});
    return Graphic ? Graphic->CellBitmap().As<plat::TStrings>() : nullptr;
}

bool TRadioGroupCells::IsRadio(TRealCol ACol, TShownRow ARow) const
{
    return FStore.BaseOfType(ACol, ARow, {ctRadio}) != nullptr;
}

void TRadioGroupCells::RemoveRadio(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRadio);
}

bool TRadioGroupCells::SelectNextRadio(TRealCol ACol, TShownRow ARow, bool FromKey)
{
    TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctRadio);
    if (!Graphic)
        return false;
    TCellObjectsHost& Host = FStore.Host();
    if (FromKey && !Host.RadioAlwaysActive() && !Host.CellEditable(ACol, ARow))
        return true;
    const plat::TStrings* Items = Graphic->CellBitmap().As<plat::TStrings>();
    const int Count = Items ? Items->Count() : 0;
    if (Count == 0)
        return true;
    const TCellSlot Slot = TStoredCell{ACol, ARow};
    const int Current = Graphic->GetCellIndex();
    // A negative index means the selection follows the cell text: the caption's position is looked
    // up and the step goes past it. For example, with 3 items and index 2, Next is 3 and wraps to
    // 0. With index -1 and the text matching item 1, Next is 2. Unmatched text gives IndexOf's -1
    // and so item 0.
    int Next = (Current < 0 ? Items->IndexOf(Host.SlotText(Slot)) : Current) + 1;
    if (Next >= Count)
        Next = 0;
    // An index below -1 is kept as it is, so only CellVar and the text record the step.
    if (Current >= -1)
        Graphic->SetCellIndex(Next);
    Graphic->SetCellVar(Next);
    Host.SetSlotText(Slot, Items->GetStrings(Next));
    FStore.Repaint(ACol, ARow);
    return true;
}

}  // namespace skelda::grid
