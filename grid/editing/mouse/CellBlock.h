#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/GridTypes.h"

namespace skelda::grid {

// The selection that holds one shown cell.
inline plat::TGridRect CellBlock(TShownCol ACol, TShownRow ARow)
{
    return {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
}

}  // namespace skelda::grid
