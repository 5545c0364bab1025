#pragma once

// Lists of typed lines given to the grid's own operations, which take plain indexes.

#include "grid/support/GridLines.h"

#include <span>
#include <vector>

namespace skelda::grid {

template <class TSpace>
std::vector<int> IndexesOf(std::span<const TGridLine<TSpace>> ALines)
{
    std::vector<int> Indexes;
    Indexes.reserve(ALines.size());
    for (const TGridLine<TSpace> Line : ALines)
        Indexes.push_back(Line.Index());
    return Indexes;
}

}  // namespace skelda::grid
