#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

// The grid's sort counters and the state its passes share with SortLine and SortSwapRows. The
// counters are never reset by a sort.
struct TSortCounters {
    // Cell comparisons and row exchanges.
    int Compares = 0;
    int Swaps = 0;
    // +1 for an ascending pass, -1 for a descending one: the sign of the last pass until the next.
    int SortDir = 1;
    // The place of the row that was current when the sort began, kept by every exchange.
    TShownRow SortRow{0};
};

}  // namespace skelda::grid
