#pragma once

#include "grid/support/ScopedUpdate.h"
#include "grid/model/outline/NodeGlyphHit.h"
#include "grid/model/outline/TExpandCells.h"
#include "grid/model/outline/TNodeFolding.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/model/outline/TOutlineRows.h"
#include "grid/settings/TCellNode.h"

namespace skelda::grid {

// The outline of one grid: its nodes, their contraction, the rows of their spans and the
// expand cells, all on the grid's host.
struct TOutline {
    explicit TOutline(TOutlineHost& AHost)
        : Host(AHost), Nodes(AHost), Folding(AHost, Nodes), Rows(AHost, Nodes, Folding), Expands(AHost)
    {
    }

    // Real row; the node is expanded first.
    void RemoveNode(int ARealRow)
    {
        Folding.ExpandOnly(ARealRow);
        Nodes.DropNode(ARealRow);
    }
    // Every node by real row, its rows shown first in one pass.
    void RemoveAllNodes()
    {
        {
            const TScopedUpdate Block(Host);
            Folding.ExpandAll();
            const std::vector<int> All = Nodes.Index().Rows();
            for (auto It = All.rbegin(); It != All.rend(); ++It)
                Nodes.DropNode(*It);
        }
        Host.RepaintGrid();
    }
    // Display row; see IsOnNodeGlyph. With column 0 hidden no glyph shows to be clicked.
    bool IsOnNodeGlyph(int ARow, int X)
    {
        if (ARow < 0 || ARow >= Host.RowCount() || Host.IsHiddenColumn(0))
            return false;
        return grid::IsOnNodeGlyph(Host.CellNode(), {Host.NodeCellRect(ARow), Nodes.Level(Host.RealRowIndex(ARow)),
                                                     Nodes.GetNodeState(ARow), Host.RightToLeft(), X});
    }

    TOutlineHost& Host;
    TOutlineNodes Nodes;
    TNodeFolding Folding;
    TOutlineRows Rows;
    TExpandCells Expands;
};

}  // namespace skelda::grid
