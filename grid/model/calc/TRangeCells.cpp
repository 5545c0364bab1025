#include "grid/model/calc/TRangeCells.h"

#include <algorithm>

namespace skelda::grid {

TRangeCells::TRangeCells(TCalcHost& AHost, int ACol, const TCalcRange& ARange)
    : FHost(AHost), FCol(ACol), FRange(ARange), FGrouped(AHost.GroupColumn() >= 0)
{
    if (!FRange.Real || FHost.NumHiddenRows() == 0) {
        // Without hidden rows a real range names the shown rows of the same indexes. A column
        // outside the grid is left to CellText, which raises the grid's error for it.
        FStoredWalk = FCol >= 0 && FCol < FHost.TotalColCount() && FHost.DisplayTextIsStored();
        return;
    }
    FHidden = FHost.HiddenRealRows();
    for (const plat::TGridRect& Block : FHost.ParkedBlocks()) {
        if (FCol < Block.Left || FCol > Block.Right)
            continue;
        for (int R = Block.Top; R <= Block.Bottom; ++R)
            if (FCol != Block.Left || R != Block.Top)
                FCoveredParked.push_back(R);
    }
    std::sort(FCoveredParked.begin(), FCoveredParked.end());
}

bool TRangeCells::Counted() const
{
    if (FParked)
        return !(FGrouped && FHost.IsParkedGroupRow(FRow)) &&
               !std::binary_search(FCoveredParked.begin(), FCoveredParked.end(), FRow);
    return !(FGrouped && FHost.IsGroupRow(FRow)) && FHost.IsBaseCell(FCol, FRow);
}

std::string_view TRangeCells::Text()
{
    if (FStoredWalk)
        return FStored;
    FRead = FParked ? FHost.GetAllCellText(FCol, FRow) : FHost.CellText(FCol, FRow);
    return FRead;
}

}  // namespace skelda::grid
