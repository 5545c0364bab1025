/*
 * Answers the outline's host calls by forwarding them to `FGrid` and its hidden-rows store
 * `FHidden`. Row graphics, row levels and object checks go through a `TCellSlotAnswers` built
 * afresh from the grid and `FHidden` on each call. This helper locates a real row's slot, and
 * `HoldsObject` uses it for parked hidden rows and for stored shown rows. Level shifting takes a
 * direct grid path when no row is hidden, since real and grid row indexes then match. Hiding and
 * showing turn sorted real-row lists into raw indexes and return the store's success flag. Cell
 * text, tags and graphics are addressed by real column and shown row.
 */
#include "grid/model/hosts/TOutlineHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hosts/LineIndexLists.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace skelda::grid {

// Dereferences `FHidden` on every call, so the hidden-rows store must exist before any slot-based
// method below runs.
TCellSlotAnswers TOutlineHostAdapter::Slots() const { return {FGrid, *FGrid.FHidden}; }

std::vector<TRealRow> TOutlineHostAdapter::HiddenRealRows() const
{
    return FGrid.HiddenRealRows();
}

std::vector<TRealRow> TOutlineHostAdapter::OutlineRows(TRealRow AFrom, TRealRow AEnd) const
{
    return FGrid.FHidden->OutlineRows(AFrom, AEnd);
}

bool TOutlineHostAdapter::HidesOutlineRows() const { return FGrid.FHidden->HidesOutlineRows(); }

// Looks up the row's slot first, then reads the graphic held there. The pointer is only lent; the
// slot keeps ownership, as `SetRowObject` and `TakeRowObject` show.
TCellGraphic* TOutlineHostAdapter::RowObject(TRealRow ARow) const { return Slots().Graphic(Slots().RowSlot(ARow)); }

void TOutlineHostAdapter::SetRowObject(TRealRow ARow, std::unique_ptr<TCellGraphic> Value)
{
    Slots().SetGraphic(Slots().RowSlot(ARow), std::move(Value));
}

std::unique_ptr<TCellGraphic> TOutlineHostAdapter::TakeRowObject(TRealRow ARow)
{
    // Moves ownership out of the slot to the caller, unlike `RowObject`, which only lends the
    // pointer.
    return Slots().TakeGraphic(Slots().RowSlot(ARow));
}

bool TOutlineHostAdapter::HoldsObject(TRealCol ACol, TRealRow ARow) const
{
    // A hidden row has no shown index, so it is looked up as a parked cell under its real index. A
    // visible row is first mapped to its shown index with `DisplRowIndex` and looked up as a
    // stored cell.
    if (FGrid.IsHiddenRow(ARow.Index()))
        return Slots().HoldsObject(TParkedCell{ACol, ARow});
    return Slots().HoldsObject(TStoredCell{ACol, TShownRow(FGrid.DisplRowIndex(ARow.Index()))});
}

int TOutlineHostAdapter::TakeRowLevel(TRealRow ARow) { return Slots().TakeRowLevel(ARow); }

void TOutlineHostAdapter::PutRowLevel(TRealRow ARow, int ALevel) { Slots().PutRowLevel(ARow, ALevel); }

// The slots report a negative level when a row has no level record, so 0 or more means a record
// exists.
bool TOutlineHostAdapter::HasLevelRecord(TRealRow ARow) const { return Slots().RowLevel(ARow) >= 0; }

// Rows without a record read as level 0, because the negative "no record" value is clamped up.
int TOutlineHostAdapter::RowLevel(TRealRow ARow) const { return std::max(Slots().RowLevel(ARow), 0); }

void TOutlineHostAdapter::SetRowLevel(TRealRow ARow, int ALevel) { Slots().SetRowLevel(ARow, ALevel); }

// Without hidden rows a real row is the grid's row of the same index: its level is read and
// written there, without looking for where each row is kept, which costs more than the level.
void TOutlineHostAdapter::ShiftLevels(TRealRow AFirst, TRealRow AEnd, int ADelta)
{
    // Equal counts mean no row is hidden, so each real row index is also a grid row index.
    const bool NoneHidden = FGrid.TotalRowCount() == FGrid.GetRowCount();
    // The range is half-open: rows from `AFirst` up to but not including `AEnd`.
    for (TRealRow R = AFirst; R < AEnd; ++R) {
        if (NoneHidden)
            FGrid.SetRowLevel(R.Index(), std::max(0, std::max(FGrid.GetRowLevel(R.Index()), 0) + ADelta));
        else
            SetRowLevel(R, std::max(0, RowLevel(R) + ADelta));
    }
}

// Without hidden rows a real row is the store's row of the same index.
bool TOutlineHostAdapter::BareLevels(TRealRow AFirst, TRealRow AEnd) const
{
    // The column-0 record scan runs only when no row is hidden, because `&&` stops at a false
    // first operand.
    return FGrid.TotalRowCount() == FGrid.GetRowCount() && !FGrid.HasRecordsInColumn(0, AFirst.Index(), AEnd.Index());
}

void TOutlineHostAdapter::ShiftBareLevels(TRealRow AFirst, TRealRow AEnd, int ADelta)
{
    // The range goes to the grid as raw indexes with no hidden-row mapping. Those indexes equal
    // real rows only while no row is hidden, which is one of the conditions `BareLevels` checks.
    FGrid.ShiftLevelsOfRowsWithoutRecords(AFirst.Index(), AEnd.Index(), ADelta);
}

bool TOutlineHostAdapter::HideRealRows(const std::vector<TRealRow>& ASortedRows)
{
    // The rows must already be sorted. They are reduced to raw indexes, and the store's boolean
    // result is returned unchanged for the caller to check.
    return FGrid.FHidden->HideOutlineRows(IndexesOf<TRealRowSpace>(ASortedRows));
}

bool TOutlineHostAdapter::ShowRealRows(const std::vector<TRealRow>& ASortedRows)
{
    // Showing goes through the store's general `UnHideRealRowList`, not an outline-specific call
    // like the one used for hiding.
    return FGrid.FHidden->UnHideRealRowList(IndexesOf<TRealRowSpace>(ASortedRows));
}

void TOutlineHostAdapter::InsertRows(TShownRow ARow, int ACount) { FGrid.InsertRows(ARow.Index(), ACount, true); }

void TOutlineHostAdapter::DeleteRows(TShownRow ARow, int ACount) { FGrid.RemoveRows(ARow.Index(), ACount); }

std::string TOutlineHostAdapter::StoredText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}

// A cell a merged block covers keeps a text of its own beneath the block's: writing the cell's
// text would reach the block's base instead.
void TOutlineHostAdapter::SetStoredText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    // Example: for a block based at (2,5) that covers (3,5), writing (3,5) takes the `SetCells`
    // branch, while writing (2,5) is the base itself and takes `SetCellText`.
    if (FGrid.BaseCell(ACol.Index(), ARow.Index()) != plat::TPoint{ACol.Index(), ARow.Index()})
        FGrid.SetCells(ACol.Index(), ARow.Index(), Value);
    else
        FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

int TOutlineHostAdapter::CellTag(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellObject(ACol.Index(), ARow.Index());
}

void TOutlineHostAdapter::SetCellTag(TRealCol ACol, TShownRow ARow, int ATag)
{
    FGrid.SetCellObject(ACol.Index(), ARow.Index(), ATag);
}

TCellGraphic* TOutlineHostAdapter::CellObject(TRealCol ACol, TShownRow ARow) const
{
    // The result is null when the grid holds no graphic object at that cell or holds one that is
    // not a `TCellGraphic`.
    return dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol.Index(), ARow.Index()));
}

TCellGraphic* TOutlineHostAdapter::CreateCellObject(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CreateCellGraphic(ACol.Index(), ARow.Index());
}

void TOutlineHostAdapter::RemoveCellObject(TRealCol ACol, TShownRow ARow)
{
    FGrid.RemoveCellGraphic(ACol.Index(), ARow.Index());
}

int TOutlineHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }

void TOutlineHostAdapter::SetCurrentCol(TShownCol ACol) { FGrid.SetCol(ACol.Index()); }

void TOutlineHostAdapter::HideEditor() { FGrid.HideEditor(); }

void TOutlineHostAdapter::BeginUpdate() { FGrid.BeginUpdate(); }

void TOutlineHostAdapter::EndUpdate() { FGrid.EndUpdate(); }

void TOutlineHostAdapter::RepaintGrid() { FGrid.Invalidate(); }

void TOutlineHostAdapter::RepaintRow(TShownRow ARow) { FGrid.RepaintRow(ARow.Index()); }

const TCellNode& TOutlineHostAdapter::CellNode() const { return FGrid.CellNode(); }

bool TOutlineHostAdapter::RightToLeft() const { return FGrid.UseRightToLeftAlignment(); }

plat::TRect TOutlineHostAdapter::NodeCellRect(TShownRow ARow) const
{
    // The node cell is in whichever shown column real column 0 currently occupies, so moving
    // columns moves this rectangle.
    return FGrid.CellRect(ToShown(TRealCol(0)).Index(), ARow.Index());
}

}  // namespace skelda::grid
