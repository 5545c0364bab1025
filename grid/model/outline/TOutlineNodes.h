#pragma once

#include "grid/model/outline/TNodeIndex.h"
#include "grid/support/GridLines.h"

#include <span>

namespace skelda::grid {

class TCellGraphic;
class TOutlineHost;

// The nodes of the outline and their bookkeeping. A node lives in the object of its row's
// column 0, the node column (ctNode): the contracted flag, the span in real rows counting the
// node row (0: up to the next node row or the end), the sub-node count, the shown row it was
// made at. Every row's column-0 record holds its level: the number of nodes covering it.
//
// Operations on a row that holds no node change nothing and answer the "none" value (-1, 0 or
// false).
// Where a node goes: its real row and its span, as AddNode takes them.
struct TNodePlace {
    TRealRow Row;
    int Span = 0;
};

class TOutlineNodes {
public:
    explicit TOutlineNodes(TOutlineHost& AHost) : FHost(AHost), FIndex(AHost) {}

    // A span past the last row is cut to the rows present; a node added where one is replaces it.
    void AddNode(TRealRow ARow, int ASpan);
    // As AddNode for each place in turn, for places of ascending rows: the rows between the nodes
    // have their levels raised span by span and the index learns the new rows at once, where
    // node by node would read every covered row's record and count the node rows anew.
    void AddNodes(std::span<const TNodePlace> APlaces);
    // The node's rows must be shown first (the outline's expand does that).
    void DropNode(TRealRow ARow);
    // The grid is about to end before real row AEnd: a node above it whose span reaches past it
    // keeps only the rows left, so that rows opened there later are not its own.
    void CutSpansAt(TRealRow AEnd);

    bool IsNode(TShownRow ARow) const;
    bool IsSummary(TShownRow ARow) const;
    bool GetNodeState(TShownRow ARow) const;
    int GetNodeLevel(TShownRow ARow) const;
    int GetNodeSpan(TShownRow ARow) const;
    void SetNodeSpan(TShownRow ARow, int ASpan);
    int GetSubNodeCount(TShownRow ARow) const;
    void UpdateSubNodeCount(TShownRow ARow, int ADelta);
    // The tree line a row takes: 0 node row, 1 last row of a span, 2 row inside a span.
    int GetNodeSpanType(TShownRow ARow) const;
    int NumNodes() { return static_cast<int>(FIndex.Rows().size()); }
    [[nodiscard]] bool HasNodes() { return NumNodes() > 0; }
    // Level x CellNode.NodeIndent for a row whose column 0 has a record; 0 otherwise.
    int GetNodeIndent(TShownRow ARow);

    // ---- By real row ----
    TCellGraphic* NodeAt(TRealRow ARow) const;
    int Level(TRealRow ARow) const;
    // One past the last row the node covers.
    TRealRow CoverEnd(TRealRow ARow);
    TNodeIndex& Index() { return FIndex; }

private:
    TCellGraphic* ShownNode(TShownRow ARow) const;
    void RaiseLevels(TRealRow AFirst, TRealRow AEnd, int ADelta);
    // The node object of a new node at ARow, its span cut to the rows present; answers the span.
    int PlaceNode(TRealRow ARow, int ASpan);
    // The rows a node of ASpan at ARow covers for its levels, up to the last row.
    TRealRow LevelEnd(TRealRow ARow, int ASpan) const;
    bool Placeable(std::span<const TNodePlace> APlaces) const;
    void LeaveNodeColumn();

    TOutlineHost& FHost;
    TNodeIndex FIndex;
};

}  // namespace skelda::grid
