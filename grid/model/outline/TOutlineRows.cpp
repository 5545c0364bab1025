#include "grid/model/outline/TOutlineRows.h"

#include "grid/model/outline/TNodeFolding.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

int TOutlineRows::ParentOf(int ARealRow)
{
    if (!FNodes.HasNodes() || ARealRow < 0 || ARealRow >= FNodes.TotalRows())
        return -1;
    const bool OwnNode = FNodes.NodeAt(ARealRow) != nullptr;
    const int Wanted = OwnNode ? FNodes.Level(ARealRow) : 65535;
    const std::vector<int>& Nodes = FNodes.Index().Rows();
    auto It = std::lower_bound(Nodes.begin(), Nodes.end(), ARealRow);
    while (It != Nodes.begin()) {
        const int N = *--It;
        if (N < FHost.FixedRows())
            break;
        const int Level = FNodes.Level(N);
        if (Level >= Wanted)
            continue;
        if (ARealRow < FNodes.CoverEnd(N))
            return N;
        // Nodes of level 1 follow one another: none before this one reaches past it.
        if (Level <= 1)
            break;
    }
    return OwnNode ? ARealRow : -1;
}

int TOutlineRows::GetParentRow(int ARow)
{
    if (ARow < 0 || ARow >= FHost.RowCount())
        return -1;
    const int Parent = ParentOf(FHost.RealRowIndex(ARow));
    return Parent < 0 ? -1 : FHost.DisplRowIndex(Parent);
}

void TOutlineRows::ResizeNode(int ARealRow, int ADelta)
{
    TCellGraphic* Node = FNodes.NodeAt(ARealRow);
    // A span-0 node follows the next node row by itself; a span stays at one row or more.
    if (Node && Node->GetCellIndex() > 0 && Node->GetCellIndex() + ADelta >= 1) {
        Node->SetCellIndex(Node->GetCellIndex() + ADelta);
        Node->SetCellErrFrom(Node->GetCellErrFrom() + ADelta);
    }
    FFolding.ExpandOnly(ARealRow);
}

void TOutlineRows::ResizeLineage(int AParentReal, int ADelta)
{
    ResizeNode(AParentReal, ADelta);
    int Current = AParentReal;
    // Each step moves to a node of a strictly lower level, so the walk ends.
    while (FNodes.Level(Current) > 1 && Current >= FHost.FixedRows()) {
        const int Ancestor = ParentOf(Current);
        if (Ancestor < 0 || FNodes.Level(Ancestor) >= FNodes.Level(Current))
            break;
        ResizeNode(Ancestor, ADelta);
        Current = Ancestor;
    }
}

// Hidden columns' cells move with the shown ones: the row's content is the whole row.
void TOutlineRows::MoveNodeContentDown(int ADisplRow)
{
    for (int RealCol = 0; RealCol < FHost.TotalColCount(); ++RealCol) {
        FHost.SetStoredText(RealCol, ADisplRow + 1, FHost.StoredText(RealCol, ADisplRow));
        FHost.SetStoredText(RealCol, ADisplRow, "");
        if (RealCol > 0) {
            FHost.SetCellTag(RealCol, ADisplRow + 1, FHost.CellTag(RealCol, ADisplRow));
            FHost.SetCellTag(RealCol, ADisplRow, 0);
        }
    }
}

bool TOutlineRows::ShownWithLineage(int ARealRow, int AParentReal)
{
    if (AParentReal >= 0)
        ResizeLineage(AParentReal, 0);
    return !FHost.IsHiddenRow(ARealRow);
}

void TOutlineRows::InsertChildRow(int ARealRow, int InsertAt)
{
    if (ARealRow < 0 || ARealRow >= FNodes.TotalRows())
        return;
    const int Parent = ParentOf(ARealRow);
    const int ParentLevel = Parent >= 0 ? FNodes.Level(Parent) : 0;
    if (!ShownWithLineage(ARealRow, Parent))
        return;
    if (Parent >= 0)
        ResizeLineage(Parent, 1);
    // Expanding may have shown rows above it.
    const int Row = FHost.DisplRowIndex(ARealRow);
    const bool MoveDown = FNodes.IsNode(Row) && InsertAt == 0;
    if (MoveDown)
        InsertAt = 1;
    FHost.InsertRows(Row + InsertAt, 1);
    if (MoveDown)
        MoveNodeContentDown(Row);
    if (Parent >= 0)
        FHost.SetRowLevel(FHost.RealRowIndex(Row + InsertAt), ParentLevel);
}

void TOutlineRows::RemoveChildRow(int ARealRow)
{
    if (ARealRow < 0 || ARealRow >= FNodes.TotalRows())
        return;
    const int Parent = ParentOf(ARealRow);
    if (!ShownWithLineage(ARealRow, Parent))
        return;
    if (Parent >= 0)
        ResizeLineage(Parent, -1);
    FHost.DeleteRows(FHost.DisplRowIndex(ARealRow), 1);
}

void TOutlineRows::InsertNormalRow(int ARealRow)
{
    FHost.InsertRows(FHost.DisplRowIndex(ARealRow), 1);
}

void TOutlineRows::RemoveNormalRow(int ARow)
{
    if (ARow >= 0 && ARow < FHost.RowCount())
        FHost.DeleteRows(ARow, 1);
}

}  // namespace skelda::grid
