#include "grid/model/outline/TOutlineRows.h"

#include "grid/model/outline/TNodeFolding.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

std::optional<TRealRow> TOutlineRows::ParentOf(TRealRow ARow)
{
    if (!FNodes.HasNodes() || ARow.Index() < 0 || ARow.Index() >= FHost.TotalRowCount())
        return std::nullopt;
    const bool OwnNode = FNodes.NodeAt(ARow) != nullptr;
    const int Wanted = OwnNode ? FNodes.Level(ARow) : 65535;
    const std::vector<TRealRow>& Nodes = FNodes.Index().Rows();
    auto It = std::lower_bound(Nodes.begin(), Nodes.end(), ARow);
    while (It != Nodes.begin()) {
        const TRealRow N = *--It;
        if (N.Index() < FHost.FixedRows())
            break;
        const int Level = FNodes.Level(N);
        if (Level >= Wanted)
            continue;
        if (ARow < FNodes.CoverEnd(N))
            return N;
        // Nodes of level 1 follow one another: none before this one reaches past it.
        if (Level <= 1)
            break;
    }
    return OwnNode ? std::optional(ARow) : std::nullopt;
}

std::optional<TShownRow> TOutlineRows::GetParentRow(TShownRow ARow)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return std::nullopt;
    const std::optional<TRealRow> Parent = ParentOf(FHost.ToReal(ARow));
    return Parent ? std::optional(FHost.ToShown(*Parent)) : std::nullopt;
}

void TOutlineRows::ResizeNode(TRealRow ARow, int ADelta)
{
    TCellGraphic* Node = FNodes.NodeAt(ARow);
    // A span-0 node follows the next node row by itself; a span stays at one row or more.
    if (Node && Node->GetCellIndex() > 0 && Node->GetCellIndex() + ADelta >= 1) {
        Node->SetCellIndex(Node->GetCellIndex() + ADelta);
        Node->SetCellErrFrom(Node->GetCellErrFrom() + ADelta);
    }
    (void)FFolding.ExpandOnly(ARow);
}

void TOutlineRows::ResizeLineage(TRealRow AParent, int ADelta)
{
    ResizeNode(AParent, ADelta);
    TRealRow Current = AParent;
    // Each step moves to a node of a strictly lower level, so the walk ends.
    while (FNodes.Level(Current) > 1 && Current.Index() >= FHost.FixedRows()) {
        const std::optional<TRealRow> Ancestor = ParentOf(Current);
        if (!Ancestor || FNodes.Level(*Ancestor) >= FNodes.Level(Current))
            break;
        ResizeNode(*Ancestor, ADelta);
        Current = *Ancestor;
    }
}

// Hidden columns' cells move with the shown ones: the row's content is the whole row.
void TOutlineRows::MoveNodeContentDown(TShownRow ANodeRow, TShownRow ABelow)
{
    for (TRealCol Col(0); Col.Index() < FHost.TotalColCount(); ++Col) {
        FHost.SetStoredText(Col, ABelow, FHost.StoredText(Col, ANodeRow));
        FHost.SetStoredText(Col, ANodeRow, "");
        // The node column's tag stays with the node.
        if (Col != TRealCol(0)) {
            FHost.SetCellTag(Col, ABelow, FHost.CellTag(Col, ANodeRow));
            FHost.SetCellTag(Col, ANodeRow, 0);
        }
    }
}

bool TOutlineRows::ShownWithLineage(TRealRow ARow, std::optional<TRealRow> AParent)
{
    if (AParent)
        ResizeLineage(*AParent, 0);
    return !FHost.IsHidden(ARow);
}

void TOutlineRows::InsertChildRow(TRealRow ARow, int InsertAt)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.TotalRowCount())
        return;
    const std::optional<TRealRow> Parent = ParentOf(ARow);
    const int ParentLevel = Parent ? FNodes.Level(*Parent) : 0;
    if (!ShownWithLineage(ARow, Parent))
        return;
    // Expanding may have shown rows above it.
    const bool MoveDown = FNodes.IsNode(FHost.ToShown(ARow)) && InsertAt == 0;
    if (MoveDown)
        InsertAt = 1;
    // A row opening outside the grid opens nowhere: no span grows for it.
    if (const TShownRow At = FHost.ToShown(ARow) + InsertAt; At.Index() < 0 || At.Index() > FHost.RowCount())
        return;
    if (Parent)
        ResizeLineage(*Parent, 1);
    // The new row takes the real place of the row it opens before; opening it may expand nodes
    // around it, which moves the shown rows but not that place.
    const TRealRow NewRow = FHost.ToReal(FHost.ToShown(ARow) + InsertAt);
    FHost.InsertRows(FHost.ToShown(ARow) + InsertAt, 1);
    if (MoveDown)
        MoveNodeContentDown(FHost.ToShown(ARow), FHost.ToShown(NewRow));
    if (Parent)
        FHost.SetRowLevel(NewRow, ParentLevel);
}

void TOutlineRows::RemoveChildRow(TRealRow ARow)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.TotalRowCount())
        return;
    const std::optional<TRealRow> Parent = ParentOf(ARow);
    if (!ShownWithLineage(ARow, Parent))
        return;
    if (Parent)
        ResizeLineage(*Parent, -1);
    FHost.DeleteRows(FHost.ToShown(ARow), 1);
}

void TOutlineRows::InsertNormalRow(TRealRow ARow) { FHost.InsertRows(FHost.ToShown(ARow), 1); }

void TOutlineRows::RemoveNormalRow(TShownRow ARow)
{
    if (ARow.Index() >= 0 && ARow.Index() < FHost.RowCount())
        FHost.DeleteRows(ARow, 1);
}

}  // namespace skelda::grid
