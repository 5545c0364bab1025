#pragma once

#include "platform/grids/BatchLines.h"

#include <algorithm>
#include <span>
#include <vector>

namespace skelda::grid {

// Real and display indexes of one axis from the ascending real indexes of its hidden lines,
// each answer a binary search. Display index d shows the real index that d would take if the
// hidden lines were put back among the shown ones.
inline int RealIndexOf(std::span<const int> AHidden, int ADispl)
{
    return plat::IndexAfterPut(AHidden, ADispl);
}

// A hidden real index maps to the display place it would take.
inline int DisplIndexOf(std::span<const int> AHidden, int AReal)
{
    return AReal - static_cast<int>(std::lower_bound(AHidden.begin(), AHidden.end(), AReal) - AHidden.begin());
}

// Ascending display indexes turned into their real indexes where they stand, in one walk along
// both lists: a filter pass maps hundreds of thousands of rows, and a binary search each would
// cost a log factor more.
inline void ToRealIndexes(std::span<const int> AHidden, std::span<int> ASortedDispl)
{
    std::size_t Before = 0;
    for (int& Index : ASortedDispl) {
        // AHidden[i] - i rises with i: the count of those at or below the index is RealIndexOf's.
        while (Before < AHidden.size() && AHidden[Before] - static_cast<int>(Before) <= Index)
            ++Before;
        Index += static_cast<int>(Before);
    }
}

inline std::vector<int> RealIndexesOf(std::span<const int> AHidden, std::span<const int> ASortedDispl)
{
    std::vector<int> Real(ASortedDispl.begin(), ASortedDispl.end());
    ToRealIndexes(AHidden, Real);
    return Real;
}

// The display places of ascending real indexes, in one walk as above, as TLine: the grid takes
// its rows out by display row, and a list of a million built once is cheaper than built twice.
template <class TLine = int>
std::vector<TLine> DisplIndexesOf(std::span<const int> AHidden, std::span<const int> ASortedReal)
{
    std::vector<TLine> Displ;
    Displ.reserve(ASortedReal.size());
    std::size_t Before = 0;
    for (const int Real : ASortedReal) {
        while (Before < AHidden.size() && AHidden[Before] < Real)
            ++Before;
        Displ.emplace_back(Real - static_cast<int>(Before));
    }
    return Displ;
}

[[nodiscard]] inline bool IsHiddenIndex(std::span<const int> AHidden, int AReal)
{
    return std::binary_search(AHidden.begin(), AHidden.end(), AReal);
}

}  // namespace skelda::grid
