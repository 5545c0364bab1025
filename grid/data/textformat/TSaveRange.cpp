/*
 * Computes the save range from the host's flags and counts at each call.
 */
#include "grid/data/textformat/TSaveRange.h"

#include "grid/data/textformat/TTextFormatHost.h"

namespace skelda::grid {

TSaveRange TSaveRange::Of(const TTextFormatHost& AHost)
{
    const bool AllCols = AHost.SaveFixedCells() || AHost.SaveFixedCols();
    const bool AllRows = AHost.SaveFixedCells() || AHost.SaveFixedRows();
    TSaveRange Range;
    Range.StartCol = TShownCol(AllCols ? 0 : AHost.FixedCols());
    Range.EndCol = TShownCol(AHost.ColCount() - 1 - (AllCols ? 0 : AHost.FixedRightCols()));
    // With 10 columns, 1 fixed on the left, 1 fixed on the right and no save flags, the range is
    // columns 1 to 8, a count of 8.
    Range.ColCount = Range.EndCol - Range.StartCol + 1;
    Range.StartRow = TShownRow(AllRows ? 0 : AHost.FixedRows());
    Range.EndRow = TShownRow(AHost.RowCount() - 1 - (AllRows ? 0 : AHost.FixedFooters()));
    Range.RowCount = Range.EndRow - Range.StartRow + 1;
    return Range;
}

}  // namespace skelda::grid
