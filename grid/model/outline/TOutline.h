#pragma once

#include "grid/model/outline/NodeGlyphHit.h"
#include "grid/model/outline/TExpandCells.h"
#include "grid/model/outline/TNodeColumnParts.h"
#include "grid/model/outline/TNodeFolding.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/model/outline/TOutlineRows.h"
#include "grid/settings/TCellNode.h"

namespace skelda::grid {

// The outline of one grid: its nodes, their contraction, the rows of their spans, the expand
// cells and the nodes kept on their rows through column operations, all on the grid's host.
struct TOutline {
    explicit TOutline(TOutlineHost& AHost)
        : Host(AHost),
          Nodes(AHost),
          Folding(AHost, Nodes),
          Rows(AHost, Nodes, Folding),
          Expands(AHost),
          NodeColumn(AHost, Nodes, Folding)
    {
    }

    // A node made where one is replaces it, its rows shown first; one made where a span-0 node
    // reaches cuts that reach short, and such a node is expanded first.
    void AddNode(TRealRow ARow, int ASpan)
    {
        if (Folding.ExpandOnly(ARow) && Folding.ExpandNodesAround(ARow, true))
            Nodes.AddNode(ARow, ASpan);
    }
    // A contracted node keeps its state over its new span; the rows it hid that the span (or a
    // span-0 node's reach) no longer covers, and no other contracted node does, come back.
    void SetNodeSpan(TShownRow ARow, int ASpan)
    {
        if (!Nodes.IsNode(ARow))
            return;
        const TRealRow Row = Host.ToReal(ARow);
        const TRealRow OldEnd = Nodes.CoverEnd(Row);
        Nodes.SetNodeSpan(ARow, ASpan);
        (void)Folding.ShowUncovered(Nodes.CoverEnd(Row), OldEnd);
    }
    void UpdateNodeSpan(TShownRow ARow, int ADelta)
    {
        if (Nodes.IsNode(ARow))
            SetNodeSpan(ARow, Nodes.GetNodeSpan(ARow) + ADelta);
    }
    // The node is expanded first.
    void RemoveNode(TRealRow ARow)
    {
        if (Folding.ExpandOnly(ARow))
            Nodes.DropNode(ARow);
    }
    // Every node, its rows shown first in one pass: those of the fixed rows too. Nothing more is
    // done on a grid the rows coming back freed.
    void RemoveAllNodes()
    {
        Host.BeginUpdate();
        if (!Folding.ExpandEvery())
            return;
        const std::vector<TRealRow> All = Nodes.Index().Rows();
        for (auto It = All.rbegin(); It != All.rend(); ++It)
            Nodes.DropNode(*It);
        Host.EndUpdate();
        Host.RepaintGrid();
    }
    // See IsOnNodeGlyph. With the node column, real column 0, hidden no glyph shows to be clicked.
    [[nodiscard]] bool IsOnNodeGlyph(TShownRow ARow, int X)
    {
        if (ARow.Index() < 0 || ARow.Index() >= Host.RowCount() || Host.IsHidden(TRealCol(0)))
            return false;
        return grid::IsOnNodeGlyph(Host.CellNode(), {Host.NodeCellRect(ARow), Nodes.Level(Host.ToReal(ARow)),
                                                     Nodes.GetNodeState(ARow), Host.RightToLeft(), X});
    }

    TOutlineHost& Host;
    TOutlineNodes Nodes;
    TNodeFolding Folding;
    TOutlineRows Rows;
    TExpandCells Expands;
    TNodeColumnParts NodeColumn;
};

}  // namespace skelda::grid
