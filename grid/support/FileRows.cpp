/*
 * Maps a file's row positions to shown and real rows from a first shown row; with hidden rows
 * saved, a file row is read as a real index and converted back to its shown place.
 */
#include "grid/support/FileRows.h"

#include "grid/support/TGridLines.h"

#include <algorithm>

namespace skelda::grid {

// Rows 2 to 5 with 3 hidden rows saved give 5 - 2 + 1 + 3 = 7 file rows; AWithHidden is dropped
// when the grid hides no row.
TFileRows::TFileRows(const TGridLines& ALines, TShownRow AFirst, TShownRow ALast, bool AWithHidden)
    : FLines(ALines),
      FFirst(AFirst),
      FWithHidden(AWithHidden && ALines.NumHiddenRows() > 0),
      FCount(std::max(0, ALast - AFirst + 1 + (FWithHidden ? ALines.NumHiddenRows() : 0)))
{
}

TFileRows::TFileRows(const TGridLines& ALines, TShownRow AFirst, bool AWithHidden)
    : FLines(ALines), FFirst(AFirst), FWithHidden(AWithHidden && ALines.NumHiddenRows() > 0), FCount(0)
{
}

int TFileRows::ShownEnd(int AFileRows) const
{
    return FWithHidden ? FLines.ToShown(TRealRow(FFirst.Index() + AFileRows)).Index() : FFirst.Index() + AFileRows;
}

TFileRows::TRow TFileRows::Row(int AFileRow) const
{
    if (!FWithHidden)
        return {FFirst + AFileRow, FLines.ToReal(FFirst + AFileRow), false};
    const TRealRow Real(FFirst.Index() + AFileRow);
    return {FLines.ToShown(Real), Real, FLines.IsHidden(Real)};
}

}  // namespace skelda::grid
