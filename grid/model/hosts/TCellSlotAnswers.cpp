/*
 * Reads and writes a cell's record and graphic object, and a row's outline level, wherever the
 * cell lives. A shown cell goes through the grid's record lookup; a hidden row's cell goes through
 * the object list the grid keeps for that hidden row, at the cell's column. A row's level sits in
 * column 0's record when one exists, otherwise on the hidden row's item, and the level methods
 * choose between the two. Records for parked cells are made only on writes and only inside the
 * parked row's range.
 */
#include "grid/model/hosts/TCellSlotAnswers.h"

#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TGridItem.h"
#include "platform/core/TStrings.h"

#include <algorithm>
#include <utility>
#include <variant>

namespace skelda::grid {

// The const view over FindRecord; the mutable pointer is kept for the writers in this file.
const TCellProperties* TCellSlotAnswers::Record(const TCellSlot& ASlot) const
{
    return FindRecord(ASlot);
}

TCellProperties* TCellSlotAnswers::FindRecord(const TCellSlot& ASlot) const
{
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot)) {
        const int Col = Stored->Col.Index();
        const int Row = Stored->Row.Index();
        // Checking HasCellProperties first means reads never make a record. Only SetGraphic
        // reaches GetCellProperties, which the header describes as making one.
        return FGrid.HasCellProperties(Col, Row) ? FGrid.FindCellProperties(Col, Row) : nullptr;
    }
    return ParkedRecord(std::get<TParkedCell>(ASlot));
}

TCellGraphic* TCellSlotAnswers::Graphic(const TCellSlot& ASlot) const
{
    const TCellProperties* Found = Record(ASlot);
    return Found ? dynamic_cast<TCellGraphic*>(Found->GetGraphicObject()) : nullptr;
}

// The record takes the object without a blank text: the store carries records of empty cells.
void TCellSlotAnswers::SetGraphic(const TCellSlot& ASlot, std::unique_ptr<TCellGraphic> Value)
{
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot)) {
        FGrid.GetCellProperties(Stored->Col.Index(), Stored->Row.Index()).SetGraphicObject(Value.release());
        return;
    }
    // When no parked record can be made, because the column lies past the parked row, Value is
    // destroyed at the end of scope and nothing is stored.
    if (TCellProperties* Parked = MakeParkedRecord(std::get<TParkedCell>(ASlot)))
        Parked->SetGraphicObject(Value.release());
}

std::unique_ptr<TCellGraphic> TCellSlotAnswers::TakeGraphic(const TCellSlot& ASlot)
{
    TCellProperties* Found = FindRecord(ASlot);
    // The class is checked before release, so an object of another class stays in the record and
    // the static_cast below matches the object's real type.
    if (!Found || !dynamic_cast<TCellGraphic*>(Found->GetGraphicObject()))
        return nullptr;
    return std::unique_ptr<TCellGraphic>(static_cast<TCellGraphic*>(Found->ReleaseGraphicObject()));
}

bool TCellSlotAnswers::HoldsObject(const TCellSlot& ASlot) const
{
    const TCellProperties* Found = Record(ASlot);
    return Found && Found->GetGraphicObject();
}

TCellSlot TCellSlotAnswers::RowSlot(TRealRow ARow) const
{
    // Column 0 is the node column. A hidden row maps to a parked cell by real row; a shown row
    // maps to a stored cell at its display index.
    const TRealCol NodeCol(0);
    if (FGrid.IsHiddenRow(ARow.Index()))
        return TParkedCell{NodeCol, ARow};
    return TStoredCell{NodeCol, TShownRow(FGrid.DisplRowIndex(ARow.Index()))};
}

int TCellSlotAnswers::RowLevel(TRealRow ARow) const
{
    const TCellSlot Slot = RowSlot(ARow);
    if (const auto* Stored = std::get_if<TStoredCell>(&Slot))
        return FGrid.GetRowLevel(Stored->Row.Index());
    // For a hidden row, the level comes from column 0's parked record if there is one, else from
    // the hidden row's item.
    if (const TCellProperties* Found = Record(Slot))
        return Found->GetNodeLevel();
    return FHidden.HiddenRowItem(ARow)->GetRowLevel();
}

void TCellSlotAnswers::SetRowLevel(TRealRow ARow, int ALevel)
{
    const TCellSlot Slot = RowSlot(ARow);
    if (const auto* Stored = std::get_if<TStoredCell>(&Slot)) {
        FGrid.SetRowLevel(Stored->Row.Index(), ALevel);
        return;
    }
    const TParkedCell& Parked = std::get<TParkedCell>(Slot);
    // The item keeps the level only while no record exists and it already holds one (level of at
    // least 0). For example, an item at level 2 with no record takes the new level, while an item
    // at -1 leads to a record being made to take it. If no record can be made, the level is not
    // stored.
    if (TGridItem* Item = FHidden.HiddenRowItem(ARow); !ParkedRecord(Parked) && Item->GetRowLevel() >= 0) {
        Item->SetRowLevel(ALevel);
        return;
    }
    if (TCellProperties* Found = MakeParkedRecord(Parked))
        Found->SetNodeLevel(ALevel);
}

int TCellSlotAnswers::TakeRowLevel(TRealRow ARow)
{
    const TCellSlot Slot = RowSlot(ARow);
    if (const auto* Stored = std::get_if<TStoredCell>(&Slot))
        return FGrid.TakeRowLevel(Stored->Row.Index());
    // The level is read before anything is cleared, so a level held on either the record or the
    // item is returned. Afterwards the item holds -1 and any record holds 0.
    const int Level = RowLevel(ARow);
    FHidden.HiddenRowItem(ARow)->SetRowLevel(-1);
    if (TCellProperties* Found = ParkedRecord(std::get<TParkedCell>(Slot)))
        Found->SetNodeLevel(0);
    return Level;
}

void TCellSlotAnswers::PutRowLevel(TRealRow ARow, int ALevel)
{
    const TCellSlot Slot = RowSlot(ARow);
    if (const auto* Stored = std::get_if<TStoredCell>(&Slot)) {
        FGrid.PutRowLevel(Stored->Row.Index(), ALevel);
        return;
    }
    TGridItem* Item = FHidden.HiddenRowItem(ARow);
    // With a record present, the record takes the level clamped at 0 and the item is cleared:
    // ALevel -1 gives a record level of 0 and an item level of -1.
    if (TCellProperties* Found = ParkedRecord(std::get<TParkedCell>(Slot))) {
        Item->SetRowLevel(-1);
        Found->SetNodeLevel(std::max(ALevel, 0));
        return;
    }
    Item->SetRowLevel(ALevel);
}

plat::TStrings* TCellSlotAnswers::ParkedRow(const TParkedCell& ACell) const
{
    plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ACell.Row.Index());
    // The column must fall in [0, Count) of the parked strings. Otherwise the answer is nullptr,
    // which keeps GetObjects and SetObjects inside the list.
    return Parked && ACell.Col.Index() >= 0 && ACell.Col.Index() < Parked->Count() ? Parked : nullptr;
}

TCellProperties* TCellSlotAnswers::ParkedRecord(const TParkedCell& ACell) const
{
    const plat::TStrings* Parked = ParkedRow(ACell);
    return Parked ? dynamic_cast<TCellProperties*>(Parked->GetObjects(ACell.Col.Index())) : nullptr;
}

TCellProperties* TCellSlotAnswers::MakeParkedRecord(const TParkedCell& ACell)
{
    plat::TStrings* Parked = ParkedRow(ACell);
    if (!Parked)
        return nullptr;
    if (TCellProperties* Found = ParkedRecord(ACell))
        return Found;
    // A fresh record is made only after ParkedRow confirmed the column is in range and no record
    // exists yet.
    auto* Made = new TCellProperties(&FGrid, ACell.Col.Index(), ACell.Row.Index());
    // A record made for column 0 takes the level the row kept, as in a shown row: writing the
    // slot drops the row's own.
    if (ACell.Col == TRealCol(0))
        if (const int Level = FHidden.HiddenRowItem(ACell.Row)->GetRowLevel(); Level >= 0)
            Made->SetNodeLevel(Level);
    // The new record is stored at the cell's column in the parked row, so later lookups through
    // ParkedRecord find it.
    Parked->SetObjects(ACell.Col.Index(), Made);
    return Made;
}

}  // namespace skelda::grid
