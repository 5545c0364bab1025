#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/TCellGraphic.h"

namespace skelda::grid {

// Where a check box or radio button sits for a vertical text alignment: the grid gives new boxes
// its own alignment, and a cell aligned otherwise moves its box along.
constexpr TCellVAlign CheckVAlignFor(TVAlignment Alignment)
{
    switch (Alignment) {
    case vtaCenter:
        return vaCenter;
    case vtaBottom:
        return vaBottom;
    default:
        return vaTop;
    }
}

}  // namespace skelda::grid
