#pragma once

#include "grid/support/GridLines.h"

#include <functional>

namespace skelda::grid {

class TOutlineHost;
class TOutlineNodes;

// Contracting and expanding nodes. A contracted node's rows sit in the grid's hidden-row store;
// every change is one pass through it, for one node as for all of them. Rows hidden already
// (by a filter, or by a contracted node inside) stay hidden when a node contracts, and an outer
// contraction takes over the rows of the contracted nodes inside it, which read expanded again.
// Expanding shows the hidden rows that follow the node within its span.
class TNodeFolding {
public:
    TNodeFolding(TOutlineHost& AHost, TOutlineNodes& ANodes) : FHost(AHost), FNodes(ANodes) {}

    // Each answers whether the grid lives: the cells-changed notice of the rows leaving or
    // coming may free it, and the folding then ends at once.
    // With CellNode.ExpandOne, expanding first contracts every other expanded node.
    [[nodiscard]] bool ExpandNode(TRealRow ARow);
    // Without ExpandOne: for the outline's own bookkeeping.
    [[nodiscard]] bool ExpandOnly(TRealRow ARow);
    [[nodiscard]] bool ContractNode(TRealRow ARow);
    // Contracts (true) or expands (false) when the flag differs.
    [[nodiscard]] bool SetNodeState(TShownRow ARow, bool AContracted);
    // Every node, shown or hidden.
    [[nodiscard]] bool ExpandAll();
    [[nodiscard]] bool ContractAll();

private:
    bool Folds(TRealRow ANodeRow) const;
    // AWork inside an update block, which ends with it unless AWork answers that the grid is
    // gone.
    [[nodiscard]] bool InUpdate(const std::function<bool()>& AWork);

    TOutlineHost& FHost;
    TOutlineNodes& FNodes;
};

}  // namespace skelda::grid
