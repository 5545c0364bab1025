// The grid's answers to the calculations (TCalcHost) that take more than a line.

#include "grid/model/hosts/TCalcHostAdapter.h"

#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hidden/THiddenRows.h"
#include "grid/support/TGridItem.h"
#include "platform/grids/TGridCellStore.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace skelda::grid {

std::vector<plat::TGridRect> TCalcHostAdapter::ParkedBlocks() const
{
    std::vector<plat::TGridRect> Blocks;
    const THiddenRows& Store = FGrid.FHidden->Rows();
    for (int I = 0; I < Store.Count(); ++I)
        for (const TGridItem::TParkedBlock& Block : Store.Item(I).Blocks) {
            const int Top = Store.Item(I).GetIdx();
            Blocks.push_back({Block.Col, Top, Block.Col + Block.Cols - 1, Top + Block.Rows - 1});
        }
    return Blocks;
}

// A total over a column reads one cell per row, and after a sort each row's cells lie elsewhere
// in memory: the cell a few rows ahead is asked for while this one is read, so the pass waits on
// several misses at once instead of one per row.
void TCalcHostAdapter::ForEachStoredText(int ACol, int FromRow, int ToRow, const TStoredTextVisit& AVisit)
{
    constexpr int Ahead = 8;
    const plat::TGridCellStore& Store = FGrid.CellStore();
    const int LastStored = std::min(ToRow, Store.RowExtent() - 1);
    for (int R = FromRow; R <= ToRow; ++R) {
        if (R + Ahead <= LastStored)
            if (const plat::TGridRow* Next = Store.FindRow(R + Ahead))
                if (const plat::TGridCell* Coming = Store.FindCell(*Next, ACol))
                    __builtin_prefetch(Coming);
        const plat::TGridRow* Row = R <= LastStored ? Store.FindRow(R) : nullptr;
        const plat::TGridCell* Cell = Row ? Store.FindCell(*Row, ACol) : nullptr;
        const plat::TGridCell* First = Row ? Store.FindCell(*Row, 0) : nullptr;
        // Headers and summaries keep a record in column 0; a row without one is neither.
        const bool GroupRow = First && First->Object && IsGroupRow(R);
        AVisit(R, GroupRow, Cell ? std::string_view(Cell->Text) : std::string_view());
    }
}

}  // namespace skelda::grid
