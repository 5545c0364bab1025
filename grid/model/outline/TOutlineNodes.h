#pragma once

#include "grid/model/outline/TNodeIndex.h"

namespace skelda::grid {

class TCellGraphic;
class TOutlineHost;

// The nodes of the outline and their bookkeeping. A node lives in the column-0 object of its
// row (ctNode): the contracted flag, the span in real rows counting the node row (0: up to the
// next node row or the end), the sub-node count, the display row it was made at. Every row's
// column-0 record holds its level: the number of nodes covering it.
//
// Rows are display rows unless a name says real. Operations on a row that holds no node change
// nothing and answer the "none" value (-1, 0 or false).
class TOutlineNodes {
public:
    explicit TOutlineNodes(TOutlineHost& AHost) : FHost(AHost), FIndex(AHost) {}

    // A span past the last row is cut to the rows present; a node added where one is replaces it.
    void AddNode(int ARealRow, int ASpan);
    // The node's rows must be shown first (the outline's expand does that).
    void DropNode(int ARealRow);

    bool IsNode(int ARow) const;
    bool IsSummary(int ARow) const;
    bool GetNodeState(int ARow) const;
    int GetNodeLevel(int ARow) const;
    int GetNodeSpan(int ARow) const;
    void SetNodeSpan(int ARow, int ASpan);
    void UpdateNodeSpan(int ARow, int ADelta);
    int GetSubNodeCount(int ARow) const;
    void UpdateSubNodeCount(int ARow, int ADelta);
    // The tree line a row takes: 0 node row, 1 last row of a span, 2 row inside a span.
    int GetNodeSpanType(int ARow) const;
    int NumNodes() { return static_cast<int>(FIndex.Rows().size()); }
    bool HasNodes() { return NumNodes() > 0; }
    // Level x CellNode.NodeIndent for a row whose column 0 has a record; 0 otherwise.
    int GetNodeIndent(int ARow);

    // ---- By real row ----
    TCellGraphic* NodeAt(int ARealRow) const;
    int Level(int ARealRow) const;
    // One past the last real row the node covers.
    int CoverEnd(int ARealRow);
    int TotalRows() const;
    TNodeIndex& Index() { return FIndex; }

private:
    TCellGraphic* ShownNode(int ARow) const;
    void RaiseLevels(int AFirstReal, int AEndReal, int ADelta);
    void LeaveNodeColumn();

    TOutlineHost& FHost;
    TNodeIndex FIndex;
};

}  // namespace skelda::grid
