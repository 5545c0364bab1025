/*
 * Answers the binary cell stream's questions from the grid held in FGrid, turning the typed column
 * and row wrappers into plain indexes on the way. Sizes, the save range, texts, cell records and
 * graphics go straight through to the grid. Two answers do more than forward. FindCellRecord
 * builds a temporary record for a first-column row that has a level but no properties, and keeps
 * it in FLevelRecord. NodesChanged resets the outline's node index and seeds it from the first
 * node row it finds.
 */
#include "grid/model/hosts/TCellStreamHostAdapter.h"

#include "grid/cells/TCellProperties.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/outline/TNodeIndex.h"
#include "grid/model/outline/TOutline.h"
#include "grid/support/TCellGraphic.h"

#include <cstdint>

namespace skelda::grid {

void TCellStreamHostAdapter::SetColCount(int AShownCount) { FGrid.SetColCount(AShownCount); }
void TCellStreamHostAdapter::SetRowCount(int Value) { FGrid.SetRowCount(Value); }
int TCellStreamHostAdapter::ColWidthPx(TRealCol ACol) const { return FGrid.RealColWidthPx(ACol); }
void TCellStreamHostAdapter::SetColWidthPx(TRealCol ACol, int WidthPx)
{
    FGrid.SetRealColWidthPx(ACol, WidthPx);
}
int TCellStreamHostAdapter::RowHeightPx(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
void TCellStreamHostAdapter::SetRowHeightPx(TShownRow ARow, int HeightPx)
{
    FGrid.SetRowHeights(ARow.Index(), HeightPx);
}

TShownCol TCellStreamHostAdapter::SaveStartCol() const { return TShownCol(FGrid.GetSaveStartCol()); }
TShownCol TCellStreamHostAdapter::SaveEndCol() const { return TShownCol(FGrid.GetSaveEndCol()); }
TShownRow TCellStreamHostAdapter::SaveStartRow() const { return TShownRow(FGrid.GetSaveStartRow()); }
TShownRow TCellStreamHostAdapter::SaveEndRow() const { return TShownRow(FGrid.GetSaveEndRow()); }
bool TCellStreamHostAdapter::SaveFixedCells() const { return FState.SaveFixedCells; }
std::int64_t TCellStreamHostAdapter::GridID() const
{
    // The ID is the grid object's address widened to 64 bits. It is therefore equal for every
    // adapter over one grid, and no two grids alive at the same time share it.
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&FGrid));
}

std::string TCellStreamHostAdapter::CellDisplayText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}
void TCellStreamHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

const TCellProperties* TCellStreamHostAdapter::FindCellRecord(TRealCol ACol, TShownRow ARow) const
{
    // A cell with properties of its own returns the grid's record. Only when there is none is a
    // level record considered.
    if (FGrid.HasCellProperties(ACol.Index(), ARow.Index()))
        return FGrid.FindCellProperties(ACol.Index(), ARow.Index());
    // A row that keeps only its level is written as the record that held it before.
    const int Level = ACol.Index() == 0 ? FGrid.GetRowLevel(ARow.Index()) : -1;
    if (Level < 0)
        return nullptr;
    // Assigning FLevelRecord destroys the record handed out by the previous call. A caller must
    // therefore drop that pointer before asking again.
    FLevelRecord = FGrid.NewCellProperties(0, ARow.Index());
    FLevelRecord->SetNodeLevel(Level);
    return FLevelRecord.get();
}

TCellProperties& TCellStreamHostAdapter::CellRecord(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellProperties(ACol.Index(), ARow.Index());
}
const TCellGraphic* TCellStreamHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetCellGraphic(ACol.Index(), ARow.Index());
}
TCellGraphic& TCellStreamHostAdapter::NewCellGraphic(TRealCol ACol, TShownRow ARow)
{
    return *FGrid.CreateCellGraphic(ACol.Index(), ARow.Index());
}
TImageChangeEvent TCellStreamHostAdapter::ImageChangeHandler() { return FGrid.ImageChangeHandler(); }
bool TCellStreamHostAdapter::MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY)
{
    return FGrid.MergeCells(ACol.Index(), ARow.Index(), SpanX, SpanY);
}
void TCellStreamHostAdapter::Clear() { FGrid.Clear(); }

void TCellStreamHostAdapter::NodesChanged()
{
    // The node index counts the node rows anew at its next use. An index never used yet knows
    // of no node at all, so it is told of the first one, which makes it count them all.
    TNodeIndex& Index = FGrid.FOutline->Nodes.Index();
    Index.Invalidate();
    // The scan walks shown rows from the top and stops at the first column-0 cell whose graphic is
    // a node. When there is no node row, the index is left invalidated and is told of nothing.
    for (TShownRow R(0); R.Index() < RowCount(); ++R)
        if (const TCellGraphic* Object = CellGraphic(TRealCol(0), R); Object && Object->GetCellType() == ctNode) {
            // The index is told the real row, so the shown row is mapped with ToReal first.
            Index.Added(ToReal(R));
            return;
        }
}

void TCellStreamHostAdapter::RepaintCol(TShownCol ACol) { FGrid.RepaintCol(ACol.Index()); }
void TCellStreamHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}
void TCellStreamHostAdapter::FileProgress(short Percent)
{
    // The progress event fires only when a handler is assigned; without one the percentage is
    // simply dropped.
    if (FGrid.OnFileProgress)
        FGrid.OnFileProgress(&FGrid, Percent);
}

}  // namespace skelda::grid
