// The grid's answers to the structure operations (TStructureHost) that take more than a line.

#include "grid/model/hosts/TStructureHostAdapter.h"

#include "grid/model/TDisjunctSelection.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "platform/core/ScopedRestore.h"

#include <vector>

namespace skelda::grid {

bool TStructureHostAdapter::MoveRowLine(int AFrom, int ATo)
{
    if (!FGrid.FireAlive([&] { FGrid.plat::TCustomGrid::MoveRow(AFrom, ATo); }))
        return false;
    FGrid.FOutline->Nodes.Index().Invalidate();
    return true;
}

void TStructureHostAdapter::MoveColCells(int AFrom, int ATo)
{
    FGrid.MoveColumnCells(FGrid.RealColIndex(AFrom), FGrid.RealColIndex(ATo));
}

void TStructureHostAdapter::MoveRowCells(int AFrom, int ATo)
{
    const plat::TScopedRestore HeldBack(FGrid.OnRowMoved, plat::TMovedEvent{});
    FGrid.TBaseGrid::RowMoved(AFrom, ATo);
    FGrid.FOutline->Nodes.Index().Invalidate();
}

void TStructureHostAdapter::RowsInserted(int ARealRow, int ACount) { FGrid.FHidden->RowsInserted(ARealRow, ACount); }

void TStructureHostAdapter::RowsRemoved(const std::vector<int>& ASortedRealRows)
{
    FGrid.FHidden->RowsRemoved(ASortedRealRows);
}

void TStructureHostAdapter::ColsInserted(int ARealCol, int ACount) { FGrid.FHidden->ColumnsInserted(ARealCol, ACount); }

void TStructureHostAdapter::ColsRemoved(int ARealCol, int ACount) { FGrid.FHidden->ColumnsRemoved(ARealCol, ACount); }

void TStructureHostAdapter::ColumnMoved(int ARealFrom, int ARealTo) { FGrid.FHidden->ColumnMoved(ARealFrom, ARealTo); }

void TStructureHostAdapter::SelectedCellsMoved(bool AColumns, int AFrom, int ATo)
{
    if (AColumns)
        FGrid.FSelection->ColMoved(AFrom, ATo);
    else
        FGrid.FSelection->RowMoved(AFrom, ATo);
}

void TStructureHostAdapter::ClearHiddenRowCells() { FGrid.FHidden->ClearHiddenRowCells(); }

}  // namespace skelda::grid
