// The grid's answers to the calculations (TCalcHost) that take more than a line.

#include "grid/model/hosts/TCalcHostAdapter.h"

#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hidden/THiddenRows.h"
#include "grid/support/TGridItem.h"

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

}  // namespace skelda::grid
