/*
 * Maps a file's column positions to real columns, counting from the first shown column and, where
 * hidden columns are saved, adding their count.
 */
#include "grid/support/FileColumns.h"

#include "grid/support/TGridLines.h"

#include <algorithm>

namespace skelda::grid {

int TFileColumns::CountTo(TShownCol ALast) const
{
    // Clamped at 0, so a last column before the first gives no columns.
    return std::max(0, ALast - FFirst + 1 + (FWithHidden ? FLines.NumHiddenColumns() : 0));
}

TRealCol TFileColumns::RealCol(int AFileCol) const
{
    return FWithHidden ? TRealCol(FFirst.Index() + AFileCol) : FLines.ToReal(FFirst + AFileCol);
}

std::vector<TRealCol> TFileColumns::RealColsTo(TShownCol ALast) const
{
    std::vector<TRealCol> Cols;
    const int Count = CountTo(ALast);
    Cols.reserve(static_cast<std::size_t>(Count));
    for (int FileCol = 0; FileCol < Count; ++FileCol)
        Cols.push_back(RealCol(FileCol));
    return Cols;
}

}  // namespace skelda::grid
