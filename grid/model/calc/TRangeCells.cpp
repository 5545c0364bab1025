#include "grid/model/calc/TRangeCells.h"

#include <algorithm>

namespace skelda::grid {

TRangeCells::TRangeCells(TCalcHost& AHost, TRealCol ACol, const TCalcRange& ARange)
    : FHost(AHost), FCol(ACol), FRange(ARange), FGrouped(AHost.Grouped())
{
    if (!FRange.Real || FHost.NumHiddenRows() == 0) {
        // Without hidden rows a real range names the shown rows of the same indexes. A column
        // outside the grid is left to CellText, which raises the grid's error for it.
        FStoredWalk = FCol.Index() >= 0 && FCol.Index() < FHost.TotalColCount() && FHost.DisplayTextIsStored();
        return;
    }
    FHidden = FHost.HiddenRealRows();
    for (const TParkedBlock& Block : FHost.ParkedBlocks()) {
        if (FCol < Block.Left || FCol > Block.Right)
            continue;
        for (TRealRow R = Block.Top; R <= Block.Bottom; ++R)
            if (FCol != Block.Left || R != Block.Top)
                FCoveredParked.push_back(R);
    }
    std::sort(FCoveredParked.begin(), FCoveredParked.end());
}

bool TRangeCells::Counted() const
{
    if (FParked)
        return !(FGrouped && FHost.IsGroupRow(FHiddenRow)) &&
               !std::binary_search(FCoveredParked.begin(), FCoveredParked.end(), FHiddenRow);
    return !(FGrouped && FHost.IsGroupRow(FShownRow)) && FHost.IsBaseCell(FCol, FShownRow);
}

std::string_view TRangeCells::Text()
{
    if (FStoredWalk)
        return FStored;
    FRead = FParked ? FHost.GetAllCellText(FCol, FHiddenRow) : FHost.CellText(FCol, FShownRow);
    return FRead;
}

}  // namespace skelda::grid
