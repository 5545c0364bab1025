#pragma once

#include "grid/support/TGridLines.h"

namespace skelda::grid {

// The cell an editor standing over a shown cell reads and writes: the base of the block holding
// it, at the base's real column also when that column is hidden (the block then shows from its
// first shown column, where the editor stands). Outside any block, the cell itself.
inline TStoredCell EditedCell(const TGridLines& Lines, TShownCol ACol, TShownRow ARow)
{
    return Lines.BaseCell(Lines.ToReal(ACol), ARow);
}

}  // namespace skelda::grid
