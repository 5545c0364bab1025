#pragma once

// Lists of typed lines given to the grid's own operations, which take plain indexes, and lists
// of indexes the grid gives back as the lines of one space.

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

template <class TLine>
std::vector<TLine> LinesOf(const std::vector<int>& AIndexes)
{
    std::vector<TLine> Lines;
    Lines.reserve(AIndexes.size());
    for (const int Index : AIndexes)
        Lines.emplace_back(Index);
    return Lines;
}

}  // namespace skelda::grid
