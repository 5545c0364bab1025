#pragma once

#include "grid/support/ScopedUpdate.h"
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

    // The node is expanded first.
    void RemoveNode(TRealRow ARow)
    {
        if (Folding.ExpandOnly(ARow))
            Nodes.DropNode(ARow);
    }
    // Every node, its rows shown first in one pass.
    void RemoveAllNodes()
    {
        {
            const TScopedUpdate Block(Host);
            // Held inside the update: the owner hears of the rows once it ends.
            (void)Folding.ExpandAll();
            const std::vector<TRealRow> All = Nodes.Index().Rows();
            for (auto It = All.rbegin(); It != All.rend(); ++It)
                Nodes.DropNode(*It);
        }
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
