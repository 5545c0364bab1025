#include "grid/model/hosts/LoadedColCount.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void SetLoadedColCount(TVezEzuzorEvad& AGrid, int AShownCount)
{
    if (AShownCount < AGrid.GetColCount() && AGrid.NumHiddenColumns() > 0) {
        const int From = AShownCount > 0 ? AGrid.RealColIndex(AShownCount - 1) + 1 : 0;
        // The hidden ones may lie past the real columns the counts give, where a load left them.
        for (int Col = AGrid.TotalColCount() - 1 + AGrid.NumHiddenColumns(); Col >= From; --Col)
            if (AGrid.IsHiddenColumn(Col))
                AGrid.UnHideColumn(Col);
    }
    AGrid.SetColCount(AShownCount);
}

}  // namespace skelda::grid
