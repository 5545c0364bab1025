#pragma once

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

    // The display row of the innermost node owning the display row ARow; -1 for none. A node
    // row's owner is the nearest node above it of a lower level, else the row itself.
    int GetParentRow(int ARow);
    // A row inserted into the span of the node owning the real row ARow, InsertAt rows below
    // it. At 0 on a node row the new row opens below the node, which hands it its texts.
    void InsertChildRow(int ARealRow, int InsertAt);
    void RemoveChildRow(int ARealRow);
    // Rows in and out without the outline's bookkeeping.
    void InsertNormalRow(int ARealRow);
    void RemoveNormalRow(int ARow);

private:
    // By real rows, hidden ones too; -1 for none.
    int ParentOf(int ARealRow);
    // The node and its ancestors, each of a level below the one before, grow (ADelta 1), shrink
    // (-1, kept at one row or more) or keep their spans (0), and are expanded.
    void ResizeLineage(int AParentReal, int ADelta);
    // Whether the row shows once the node owning it (-1: none) and its ancestors are expanded.
    // A row hidden otherwise, by a filter, has no place among the shown rows: no child row
    // opens beside it and it is not removed, so that the spans keep counting their rows.
    bool ShownWithLineage(int ARealRow, int AParentReal);
    void ResizeNode(int ARealRow, int ADelta);
    void MoveNodeContentDown(int ADisplRow);

    TOutlineHost& FHost;
    TOutlineNodes& FNodes;
    TNodeFolding& FFolding;
};

}  // namespace skelda::grid
