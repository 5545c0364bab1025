#include "grid/model/structure/TLineInsertion.h"

#include "grid/model/structure/TStructureHost.h"
#include "grid/support/TControlList.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace skelda::grid {

namespace {

// The library grid would wrap a sum past INT_MAX to a small count and lose the lines: such a
// count is refused before anything changes. ACount is positive and ALines within ALimit, so
// the difference cannot overflow.
void CheckRoomFor(int ACount, int ALines, int ALimit)
{
    if (ACount > ALimit - ALines)
        throw plat::EInvalidGridOperation("Grid too large for operation");
}

}  // namespace

void TLineInsertion::InsertRows(TShownRow RowIndex, int RCount, bool UpdateCellControls)
{
    if (RCount <= 0 || RowIndex < TShownRow(0) || RowIndex.Index() > FHost.RowCount())
        return;
    CheckRoomFor(RCount, FHost.RowCount(), plat::MaxGridRows);
    // The floating footer's row stays the last.
    if (RowIndex.Index() == FHost.RowCount() && RowIndex.Index() > 0 && FHost.FloatingFooterVisible() &&
        FHost.FooterIsLastRow())
        --RowIndex;
    // The real index is taken before the rows open: hidden rows at or after it move down. Rows
    // opening among those a contracted node covers would push its last ones out of its span: it
    // is expanded first.
    const TRealRow RealRow = FHost.ToReal(RowIndex);
    if (!FHost.ExpandNodesAround(RealRow))
        return;
    RowIndex = FHost.ToShown(RealRow);
    FHost.InsertRowLines(RowIndex, RCount, UpdateCellControls);
    FHost.RowsInserted(RealRow, RCount);
    if (!FHost.Destroying() &&
        !FHost.CellsChanged({0, RowIndex.Index(), FHost.ColCount() - 1, RowIndex.Index() + RCount}))
        return;
    if (UpdateCellControls && FHost.CellControls().Count() > 0)
        FHost.CellControlsUpdate();
}

void TLineInsertion::RemoveRows(TShownRow RowIndex, int RCount)
{
    Remove(RowIndex, RCount, true);
}

void TLineInsertion::RemoveRowsEx(TShownRow RowIndex, int RCount)
{
    Remove(RowIndex, RCount, false);
}

void TLineInsertion::Remove(TShownRow RowIndex, int RCount, bool FreeRecords)
{
    if (RowIndex < TShownRow(0) || RowIndex.Index() >= FHost.RowCount())
        return;
    RCount = std::min(RCount, FHost.RowCount() - RowIndex.Index());
    if (RCount <= 0)
        return;
    std::vector<TShownRow> Rows;
    Rows.reserve(static_cast<std::size_t>(RCount));
    for (TShownRow R = RowIndex; R < RowIndex + RCount; ++R)
        Rows.push_back(R);
    // The notice names the row below the block too, as it always has.
    Close(std::move(Rows), FreeRecords, RowIndex + RCount);
}

void TLineInsertion::RemoveRowsAt(const std::vector<TShownRow>& ASortedRows, bool FreeRecords)
{
    if (!ASortedRows.empty())
        Close(ASortedRows, FreeRecords, ASortedRows.back());
}

void TLineInsertion::Close(std::vector<TShownRow> ASortedRows, bool FreeRecords, TShownRow ALastChanged)
{
    // A contracted node going with its row shows its rows first: they stay, where the node's
    // row leaves.
    const TRealRow LastChanged = FHost.ToReal(ALastChanged);
    const int Shown = FHost.RowCount();
    if (!FHost.ExpandNodesShownAt(ASortedRows))
        return;
    if (FHost.RowCount() != Shown)
        ALastChanged = FHost.ToShown(LastChanged);
    std::vector<TRealRow> RealRows(ASortedRows.size());
    std::transform(ASortedRows.begin(), ASortedRows.end(), RealRows.begin(),
                   [this](TShownRow R) { return FHost.ToReal(R); });
    FHost.BeginUpdate();
    // A grid the owner freed as it heard of the rows going is left as it is.
    if (!FHost.RemoveRowLines(ASortedRows, FreeRecords))
        return;
    FHost.RowsRemoved(RealRows);
    FHost.EndUpdate();
    if (!FHost.CellsChanged({0, ASortedRows.front().Index(), FHost.ColCount() - 1, ALastChanged.Index()}))
        return;
    if (FHost.CellControls().Count() > 0)
        FHost.CellControlsUpdate();
}

void TLineInsertion::InsertCols(TRealCol ColIndex, int CCount)
{
    if (CCount <= 0 || ColIndex < TRealCol(0) || ColIndex.Index() > FHost.TotalColCount())
        return;
    // Hidden columns are kept outside the library grid: its limit bounds the shown ones.
    CheckRoomFor(CCount, FHost.ColCount(), plat::MaxGridCols);
    FHost.InsertColLines(ColIndex, CCount);
    FHost.ColsInserted(ColIndex, CCount);
}

void TLineInsertion::RemoveCols(TRealCol ColIndex, int CCount)
{
    if (ColIndex < TRealCol(0) || ColIndex.Index() >= FHost.TotalColCount())
        return;
    CCount = std::min(CCount, FHost.TotalColCount() - ColIndex.Index());
    if (CCount <= 0)
        return;
    // The first column past the removed ones becomes column 0.
    if (ColIndex == TRealCol(0) && CCount < FHost.TotalColCount() && !FHost.NodeColumnGivesWayTo(TRealCol(CCount)))
        return;
    FHost.BeginUpdate();
    FHost.RemoveColLines(ColIndex, CCount);
    FHost.ColsRemoved(ColIndex, CCount);
    FHost.EndUpdate();
    (void)FHost.CellsChanged({ColIndex.Index(), 0, ColIndex.Index() + CCount, FHost.RowCount() - 1});
}

void TLineInsertion::AddRow()
{
    if (FHost.FloatingFooterVisible() && FHost.RowCount() > 0) {
        InsertRows(TShownRow(FHost.RowCount() - 1), 1, true);
        return;
    }
    InsertRows(TShownRow(FHost.RowCount()), 1, true);
}

void TLineInsertion::AddColumn()
{
    InsertCols(TRealCol(FHost.TotalColCount()), 1);
}

}  // namespace skelda::grid
