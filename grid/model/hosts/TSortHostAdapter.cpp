// The grid's answers to sorting (TSortHost) that take more than a line.

#include "grid/model/hosts/TSortHostAdapter.h"

#include "grid/model/outline/TOutline.h"
#include "platform/grids/TGridCellStore.h"

namespace skelda::grid {

void TSortHostAdapter::RowsReordered() { FGrid.FOutline->Nodes.Index().Invalidate(); }

// With RowSelectPersistent the flags are kept by real row.
void TSortHostAdapter::ExchangeRowSelection(int ADisplRow1, int ADisplRow2)
{
    if (RowSelectPersistent())
        FGrid.FSelection->ExchangeRowFlags(FGrid.RealRowIndex(ADisplRow1), FGrid.RealRowIndex(ADisplRow2));
    else
        FGrid.FSelection->ExchangeRowFlags(ADisplRow1, ADisplRow2);
}

// Each row's cells lie in a block of their own: a pass reading one column row after row waits
// on every row unless the blocks are on their way while the rows before them are read.
void TSortHostAdapter::ExpectRawText(int ACol, int ARow)
{
    const plat::TGridCellStore& Store = FGrid.CellStore();
    if (ARow < 0 || ARow >= Store.RowExtent())
        return;
    if (const plat::TGridRow* Row = Store.FindRow(ARow); Row && ACol >= 0)
        if (const plat::TGridCell* Cell = Store.FindCell(*Row, ACol))
            __builtin_prefetch(Cell);
}

}  // namespace skelda::grid
