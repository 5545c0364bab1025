#pragma once

#include "grid/support/GridLines.h"

#include <optional>

namespace skelda::grid {

class TNodeFolding;
class TOutlineHost;
class TOutlineNodes;

// Rows in the outline: the node that owns a row, and rows inserted into and removed from a
// node's span with the spans and sub-node counts of the node and its ancestors kept in step.
class TOutlineRows {
public:
    TOutlineRows(TOutlineHost& AHost, TOutlineNodes& ANodes, TNodeFolding& AFolding)
        : FHost(AHost), FNodes(ANodes), FFolding(AFolding)
    {
    }

    // The innermost node owning the row. A node row's owner is the nearest node above it of a
    // lower level, else the row itself.
    std::optional<TShownRow> GetParentRow(TShownRow ARow);
    // A row inserted into the span of the node owning ARow, InsertAt rows below it. At 0 on a
    // node row the new row opens below the node, which hands it its texts. A row that would open
    // outside the grid opens nowhere, and the spans stay.
    void InsertChildRow(TRealRow ARow, int InsertAt);
    void RemoveChildRow(TRealRow ARow);
    // Rows in and out without the outline's bookkeeping.
    void InsertNormalRow(TRealRow ARow);
    void RemoveNormalRow(TShownRow ARow);

private:
    // Hidden rows too.
    std::optional<TRealRow> ParentOf(TRealRow ARow);
    // The node and its ancestors, each of a level below the one before, grow (ADelta 1), shrink
    // (-1, kept at one row or more) or keep their spans (0), and are expanded.
    void ResizeLineage(TRealRow AParent, int ADelta);
    // Whether the row shows once the node owning it and its ancestors are expanded. A row hidden
    // otherwise, by a filter, has no place among the shown rows: no child row opens beside it
    // and it is not removed, so that the spans keep counting their rows.
    [[nodiscard]] bool ShownWithLineage(TRealRow ARow, std::optional<TRealRow> AParent);
    void ResizeNode(TRealRow ARow, int ADelta);
    // The node row's texts go to the new row below it, and its tags but the node column's.
    void MoveNodeContentDown(TShownRow ANodeRow, TShownRow ABelow);

    TOutlineHost& FHost;
    TOutlineNodes& FNodes;
    TNodeFolding& FFolding;
};

}  // namespace skelda::grid
