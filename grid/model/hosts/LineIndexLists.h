#pragma once

// Lists of typed lines: where a line goes when lines of its list close or come in, and the plain
// indexes the library grid, its cell store and the row lists take.

#include "grid/support/GridLines.h"

#include <algorithm>
#include <cstddef>
#include <optional>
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

// After the lines of ASorted (ascending) closed; none for a closed line.
template <class TSpace>
std::optional<TGridLine<TSpace>> LineAfterRemoval(TGridLine<TSpace> ALine, std::span<const TGridLine<TSpace>> ASorted)
{
    const auto Before = std::lower_bound(ASorted.begin(), ASorted.end(), ALine);
    if (Before != ASorted.end() && *Before == ALine)
        return std::nullopt;
    return ALine - static_cast<int>(Before - ASorted.begin());
}

// Where a line that stays goes once lines were put in at AFinal (ascending final places): down by
// the lines put at or before its new place.
template <class TSpace>
TGridLine<TSpace> LineAfterPut(TGridLine<TSpace> ALine, std::span<const TGridLine<TSpace>> AFinal)
{
    std::size_t Low = 0;
    std::size_t High = AFinal.size();
    while (Low < High) {
        const std::size_t Mid = (Low + High) / 2;
        if (AFinal[Mid] - static_cast<int>(Mid) <= ALine)
            Low = Mid + 1;
        else
            High = Mid;
    }
    return ALine + static_cast<int>(Low);
}

}  // namespace skelda::grid
