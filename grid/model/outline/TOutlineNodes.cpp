#include "grid/model/outline/TOutlineNodes.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <memory>

namespace skelda::grid {

int TOutlineNodes::TotalRows() const
{
    return FHost.RowCount() + FHost.NumHiddenRows();
}

TCellGraphic* TOutlineNodes::NodeAt(int ARealRow) const
{
    if (ARealRow < 0 || ARealRow >= TotalRows())
        return nullptr;
    TCellGraphic* Object = FHost.RowObject(ARealRow);
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

TCellGraphic* TOutlineNodes::ShownNode(int ARow) const
{
    if (ARow < 0 || ARow >= FHost.RowCount())
        return nullptr;
    TCellGraphic* Object = FHost.CellObject(0, ARow);
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

int TOutlineNodes::Level(int ARealRow) const
{
    return FHost.RowLevel(ARealRow);
}

int TOutlineNodes::CoverEnd(int ARealRow)
{
    const TCellGraphic* Node = NodeAt(ARealRow);
    const int Span = Node ? Node->GetCellIndex() : 1;
    if (Span > 0)
        return std::min(ARealRow + Span, TotalRows());
    const int Next = FIndex.NextAfter(ARealRow);
    return Next < 0 ? TotalRows() : Next;
}

void TOutlineNodes::RaiseLevels(int AFirstReal, int AEndReal, int ADelta)
{
    for (int R = AFirstReal; R < AEndReal; ++R)
        FHost.SetRowLevel(R, std::max(0, Level(R) + ADelta));
}

void TOutlineNodes::AddNode(int ARealRow, int ASpan)
{
    if (ARealRow < 0 || ARealRow >= TotalRows())
        return;
    if (NodeAt(ARealRow))
        DropNode(ARealRow);
    const int Span = std::clamp(ASpan, 0, TotalRows() - ARealRow);
    auto Node = std::make_unique<TCellGraphic>();
    Node->SetCellType(ctNode);
    Node->SetCellBoolean(false);
    Node->SetCellIndex(Span);
    Node->SetCellErrFrom(0);
    Node->SetCellAngle(FHost.DisplRowIndex(ARealRow));
    Node->SetCellHAlign(haBeforeText);
    Node->SetCellVAlign(vaCenter);
    Node->SetCellVar(-1);
    const bool First = !HasNodes();
    FHost.SetRowObject(ARealRow, std::move(Node));
    // A span-0 node's reach follows the next node, so only its own row is counted as covered.
    RaiseLevels(ARealRow, ARealRow + std::max(Span, 1), 1);
    FIndex.Added(ARealRow);
    if (First)
        FHost.RepaintGrid();
    LeaveNodeColumn();
}

// The node column (real column 0) is no place for the current cell while another column shows.
void TOutlineNodes::LeaveNodeColumn()
{
    const int CurrentDisplCol = FHost.CurrentCol();
    if (FHost.RealColIndex(CurrentDisplCol) == 0 && CurrentDisplCol + 1 < FHost.ColCount())
        FHost.SetCurrentCol(CurrentDisplCol + 1);
}

void TOutlineNodes::DropNode(int ARealRow)
{
    const TCellGraphic* Node = NodeAt(ARealRow);
    if (!Node)
        return;
    const int Span = Node->GetCellIndex();
    RaiseLevels(ARealRow, std::min(ARealRow + std::max(Span, 1), TotalRows()), -1);
    FHost.SetRowObject(ARealRow, nullptr);
    FIndex.Removed(ARealRow);
}

bool TOutlineNodes::IsNode(int ARow) const
{
    return ShownNode(ARow) != nullptr;
}

bool TOutlineNodes::IsSummary(int ARow) const
{
    if (ARow < 0 || ARow >= FHost.RowCount())
        return false;
    const TCellGraphic* Object = FHost.CellObject(0, ARow);
    return Object && Object->GetCellType() == ctSummary;
}

bool TOutlineNodes::GetNodeState(int ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node && Node->GetCellBoolean();
}

int TOutlineNodes::GetNodeLevel(int ARow) const
{
    return ShownNode(ARow) ? Level(FHost.RealRowIndex(ARow)) : -1;
}

int TOutlineNodes::GetNodeSpan(int ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node ? Node->GetCellIndex() : -1;
}

void TOutlineNodes::SetNodeSpan(int ARow, int ASpan)
{
    if (TCellGraphic* Node = ShownNode(ARow))
        Node->SetCellIndex(ASpan);
}

void TOutlineNodes::UpdateNodeSpan(int ARow, int ADelta)
{
    if (TCellGraphic* Node = ShownNode(ARow))
        Node->SetCellIndex(Node->GetCellIndex() + ADelta);
}

int TOutlineNodes::GetSubNodeCount(int ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node ? Node->GetCellErrFrom() : 0;
}

void TOutlineNodes::UpdateSubNodeCount(int ARow, int ADelta)
{
    if (TCellGraphic* Node = ShownNode(ARow))
        Node->SetCellErrFrom(Node->GetCellErrFrom() + ADelta);
}

int TOutlineNodes::GetNodeSpanType(int ARow) const
{
    if (IsNode(ARow))
        return 0;
    if (ARow >= FHost.RowCount() - FHost.FixedFooters() - 1)
        return 1;
    const int Next = FHost.RealRowIndex(ARow + 1);
    if (!FHost.HasLevelRecord(Next))
        return 1;
    return Level(Next) >= Level(FHost.RealRowIndex(ARow)) ? 2 : 1;
}

int TOutlineNodes::GetNodeIndent(int ARow)
{
    if (ARow < 0 || ARow >= FHost.RowCount() || !HasNodes())
        return 0;
    const int Real = FHost.RealRowIndex(ARow);
    return FHost.HasLevelRecord(Real) ? FHost.RowLevel(Real) * FHost.CellNode().GetNodeIndent() : 0;
}

}  // namespace skelda::grid
