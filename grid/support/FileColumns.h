#pragma once

#include "grid/support/GridLines.h"

#include <vector>

namespace skelda::grid {

class TGridLines;

// The real columns that the columns of a file stand for, counted from a first shown column: the
// shown columns from it, each at its real column, or, where the file holds the hidden columns too
// (SaveHiddenCells), every real column from the first one's index, the hidden ones among them.
// The writers of the file formats count their columns so from the save range's first column, and
// their readers take them back so.
//
// With the hidden columns the real columns start at the shown column's index, as the formats
// always took them: the hidden columns are taken to lie within the saved range, so that one among
// the fixed columns a range leaves out is not told apart.
class TFileColumns {
public:
    TFileColumns(const TGridLines& ALines, TShownCol AFirst, bool AWithHidden)
        : FLines(ALines), FFirst(AFirst), FWithHidden(AWithHidden)
    {
    }

    // The file's columns up to the shown column ALast, the hidden ones added with them.
    int CountTo(TShownCol ALast) const;
    // The real column of the file's column AFileCol (from 0).
    TRealCol RealCol(int AFileCol) const;
    // The real columns of the file's columns up to the shown column ALast, in order.
    std::vector<TRealCol> RealColsTo(TShownCol ALast) const;

private:
    const TGridLines& FLines;
    TShownCol FFirst;
    bool FWithHidden;
};

}  // namespace skelda::grid
