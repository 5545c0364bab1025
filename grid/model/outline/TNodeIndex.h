#pragma once

#include "grid/support/GridLines.h"

#include <optional>
#include <vector>

namespace skelda::grid {

class TOutlineHost;

// The real rows of the grid's node rows, ascending, so that finding a row's parent or the node
// that ends a span is a binary search instead of a walk over the rows. Nodes added and removed
// keep it in step; structure changes of rows (inserts, removals, moves) mark it stale, and it is
// rebuilt in one pass over the rows at its next use. A grid that never had a node pays nothing.
class TNodeIndex {
public:
    explicit TNodeIndex(TOutlineHost& AHost) : FHost(AHost) {}

    // Rows moved, came or went.
    void Invalidate() { FValid = false; }
    void Added(TRealRow ARow);
    // The node rows are these, ascending, and no others: what a caller that made every node of
    // the grid knows without the pass over the rows.
    void Assign(std::vector<TRealRow> ASortedRows);
    void Removed(TRealRow ARow);
    const std::vector<TRealRow>& Rows();
    // The first node row after ARow.
    std::optional<TRealRow> NextAfter(TRealRow ARow);

private:
    void Rebuild();

    TOutlineHost& FHost;
    std::vector<TRealRow> FRows;
    bool FValid = true;
    bool FEverUsed = false;
    int FTotalRows = 0;
};

}  // namespace skelda::grid
