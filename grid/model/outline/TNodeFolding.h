#pragma once

#include "grid/support/GridLines.h"

#include <functional>
#include <optional>
#include <span>

namespace skelda::grid {

class TOutlineHost;
class TOutlineNodes;

// Contracting and expanding nodes. A contracted node's rows sit in the grid's hidden-row store,
// hidden as the outline's; every change is one pass through it, for one node as for all of them.
// Rows hidden already (by a filter, by the user or code, or by a contracted node inside) stay
// hidden when a node contracts, and an outer contraction takes over the rows of the contracted
// nodes inside it, which read expanded again (a node reaching past the outer span stays
// contracted, over the rows past it). Expanding shows the rows the outline hides within
// the node's span, whatever rows were shown among them since, and leaves the rows hidden
// otherwise as they are.
//
// The rule that no row is hidden beyond reach holds for the outline's rows this way: every row a
// contracted node hid is covered by a contracted node below the fixed rows, whose glyph the user
// clicks to show it (FirstUncovered checks it). A node in the fixed rows folds nothing: it does
// not contract, and rows that become fixed have their nodes expanded first. Nor does a node
// contract while the node column is hidden, and hiding it expands every node first. Work that would part a contracted node from the rows it hides (its row going,
// moving or its node cell cleared, rows opening inside its span, a node made where a span-0
// node reaches) expands it first through the ExpandNodes... calls, which while the outline hides
// no row leave every node as it is, without a look at the nodes: row work on a grid of many
// nodes then costs no pass over its rows.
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
    // Every node below the fixed rows, shown or hidden.
    [[nodiscard]] bool ExpandAll();
    // Every node, those of the fixed rows too: before the nodes go.
    [[nodiscard]] bool ExpandEvery();
    [[nodiscard]] bool ContractAll();

    // The contracted nodes whose own row is one of ARows (ascending): the row goes, or its node
    // cell is cleared.
    [[nodiscard]] bool ExpandNodesAt(std::span<const TRealRow> ARows);
    // The contracted nodes whose rows, their own and those they cover, reach into AFirst ..
    // ALast: rows there change places.
    [[nodiscard]] bool ExpandNodesOver(TRealRow AFirst, TRealRow ALast);
    // Whether ExpandNodesOver would expand a node.
    bool AnyContractedOver(TRealRow AFirst, TRealRow ALast);
    // The contracted nodes that cover ARow below their own row: rows opening there would push
    // their last rows out of their span. With ASpanZeroOnly only those whose reach ends at the
    // next node, which a node made at ARow would cut short.
    [[nodiscard]] bool ExpandNodesAround(TRealRow ARow, bool ASpanZeroOnly);

    // The rows the outline hides in AFrom .. AEnd - 1 that no contracted node covers come back,
    // in one pass: a node's reach became shorter and left them behind.
    [[nodiscard]] bool ShowUncovered(TRealRow AFrom, TRealRow AEnd);

    // The first row the outline hides that no contracted node covers; none while each one is.
    std::optional<TRealRow> FirstUncovered();

private:
    // The rows the outline hides in AFrom .. AEnd - 1 that no contracted node covers, ascending,
    // each handed to AVisit until it answers false.
    void VisitUncovered(TRealRow AFrom, TRealRow AEnd, const std::function<bool(TRealRow ARow)>& AVisit);
    bool Folds(TRealRow ANodeRow) const;
    bool Contracts(TRealRow ANodeRow) const;
    // The contracted nodes APick takes are expanded, all their rows shown in one pass.
    [[nodiscard]] bool ExpandWhere(const std::function<bool(TRealRow ANodeRow)>& APick);
    // AWork inside an update block, which ends with it unless AWork answers that the grid is
    // gone.
    [[nodiscard]] bool InUpdate(const std::function<bool()>& AWork);

    TOutlineHost& FHost;
    TOutlineNodes& FNodes;
};

}  // namespace skelda::grid
