#include "grid/model/outline/TOutlineNodes.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace skelda::grid {

namespace {

// The node column: nodes, their levels and the summary marks live in real column 0.
constexpr TRealCol NodeCol(0);

}  // namespace

TCellGraphic* TOutlineNodes::NodeAt(TRealRow ARow) const
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.TotalRowCount())
        return nullptr;
    TCellGraphic* Object = FHost.RowObject(ARow);
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

TCellGraphic* TOutlineNodes::ShownNode(TShownRow ARow) const
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return nullptr;
    TCellGraphic* Object = FHost.CellObject(NodeCol, ARow);
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

int TOutlineNodes::Level(TRealRow ARow) const { return FHost.RowLevel(ARow); }

TRealRow TOutlineNodes::CoverEnd(TRealRow ARow)
{
    const TCellGraphic* Node = NodeAt(ARow);
    const int Span = Node ? Node->GetCellIndex() : 1;
    const TRealRow End(FHost.TotalRowCount());
    if (Span > 0)
        return std::min(ARow + Span, End);
    return FIndex.NextAfter(ARow).value_or(End);
}

void TOutlineNodes::RaiseLevels(TRealRow AFirst, TRealRow AEnd, int ADelta)
{
    FHost.ShiftLevels(AFirst, AEnd, ADelta);
}

int TOutlineNodes::PlaceNode(TRealRow ARow, int ASpan)
{
    const int Span = std::clamp(ASpan, 0, FHost.TotalRowCount() - ARow.Index());
    auto Node = std::make_unique<TCellGraphic>();
    Node->SetCellType(ctNode);
    Node->SetCellBoolean(false);
    Node->SetCellIndex(Span);
    Node->SetCellErrFrom(0);
    Node->SetCellAngle(FHost.ToShown(ARow).Index());
    Node->SetCellHAlign(haBeforeText);
    Node->SetCellVAlign(vaCenter);
    Node->SetCellVar(-1);
    FHost.SetRowObject(ARow, std::move(Node));
    return Span;
}

// A span-0 node's reach follows the next node, so only its own row is counted as covered.
TRealRow TOutlineNodes::LevelEnd(TRealRow ARow, int ASpan) const
{
    return std::min(ARow + std::max(ASpan, 1), TRealRow(FHost.TotalRowCount()));
}

void TOutlineNodes::AddNode(TRealRow ARow, int ASpan)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.TotalRowCount())
        return;
    if (NodeAt(ARow))
        DropNode(ARow);
    const bool First = !HasNodes();
    const int Span = PlaceNode(ARow, ASpan);
    RaiseLevels(ARow, LevelEnd(ARow, Span), 1);
    FIndex.Added(ARow);
    if (First)
        FHost.RepaintGrid();
    LeaveNodeColumn();
}

// Rows ascending, each a row present that holds no node yet.
bool TOutlineNodes::Placeable(std::span<const TNodePlace> APlaces) const
{
    for (std::size_t I = 0; I < APlaces.size(); ++I) {
        const TRealRow Row = APlaces[I].Row;
        if (Row.Index() < 0 || Row.Index() >= FHost.TotalRowCount() || NodeAt(Row) ||
            (I > 0 && !(APlaces[I - 1].Row < Row)))
            return false;
    }
    return true;
}

void TOutlineNodes::AddNodes(std::span<const TNodePlace> APlaces)
{
    if (APlaces.empty())
        return;
    if (!Placeable(APlaces)) {
        for (const TNodePlace& Place : APlaces)
            AddNode(Place.Row, Place.Span);
        return;
    }
    const bool First = !HasNodes();
    // Asked of every row before the nodes land, afterwards their own rows keep records: a node
    // column without records holds no node either, so the new nodes are all the index needs.
    const bool Bare = FHost.BareLevels(TRealRow(0), TRealRow(FHost.TotalRowCount()));
    std::vector<TRealRow> Rows;
    Rows.reserve(APlaces.size());
    for (const TNodePlace& Place : APlaces) {
        const int Span = PlaceNode(Place.Row, Place.Span);
        Rows.push_back(Place.Row);
        const TRealRow End = LevelEnd(Place.Row, Span);
        if (!Bare) {
            RaiseLevels(Place.Row, End, 1);
            continue;
        }
        // The node's own row keeps its record now; the rows after it, later nodes of the batch
        // among them, none yet.
        RaiseLevels(Place.Row, Place.Row + 1, 1);
        FHost.ShiftBareLevels(Place.Row + 1, End, 1);
    }
    if (Bare)
        FIndex.Assign(std::move(Rows));
    else
        for (const TRealRow Row : Rows)
            FIndex.Added(Row);
    if (First)
        FHost.RepaintGrid();
    LeaveNodeColumn();
}

// The node column is no place for the current cell while another column shows. A grid whose
// normal rows are all hidden has no current cell (it stands past the rows): none is made.
void TOutlineNodes::LeaveNodeColumn()
{
    const TShownCol Current = FHost.CurrentCol();
    if (FHost.ToReal(Current) == NodeCol && (Current + 1).Index() < FHost.ColCount() &&
        FHost.CurrentRow().Index() < FHost.RowCount())
        FHost.SetCurrentCol(Current + 1);
}

void TOutlineNodes::CutSpansAt(TRealRow AEnd)
{
    for (const TRealRow N : FIndex.Rows()) {
        if (!(N < AEnd))
            break;
        TCellGraphic* Node = NodeAt(N);
        if (Node && Node->GetCellIndex() > AEnd - N)
            Node->SetCellIndex(AEnd - N);
    }
}

void TOutlineNodes::DropNode(TRealRow ARow)
{
    const TCellGraphic* Node = NodeAt(ARow);
    if (!Node)
        return;
    const int Span = Node->GetCellIndex();
    RaiseLevels(ARow, std::min(ARow + std::max(Span, 1), TRealRow(FHost.TotalRowCount())), -1);
    FHost.SetRowObject(ARow, nullptr);
    FIndex.Removed(ARow);
}

bool TOutlineNodes::IsNode(TShownRow ARow) const { return ShownNode(ARow) != nullptr; }

bool TOutlineNodes::IsSummary(TShownRow ARow) const
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return false;
    const TCellGraphic* Object = FHost.CellObject(NodeCol, ARow);
    return Object && Object->GetCellType() == ctSummary;
}

bool TOutlineNodes::GetNodeState(TShownRow ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node && Node->GetCellBoolean();
}

int TOutlineNodes::GetNodeLevel(TShownRow ARow) const { return ShownNode(ARow) ? Level(FHost.ToReal(ARow)) : -1; }

int TOutlineNodes::GetNodeSpan(TShownRow ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node ? Node->GetCellIndex() : -1;
}

void TOutlineNodes::SetNodeSpan(TShownRow ARow, int ASpan)
{
    if (TCellGraphic* Node = ShownNode(ARow))
        Node->SetCellIndex(ASpan);
}

int TOutlineNodes::GetSubNodeCount(TShownRow ARow) const
{
    const TCellGraphic* Node = ShownNode(ARow);
    return Node ? Node->GetCellErrFrom() : 0;
}

void TOutlineNodes::UpdateSubNodeCount(TShownRow ARow, int ADelta)
{
    if (TCellGraphic* Node = ShownNode(ARow))
        Node->SetCellErrFrom(Node->GetCellErrFrom() + ADelta);
}

int TOutlineNodes::GetNodeSpanType(TShownRow ARow) const
{
    if (IsNode(ARow))
        return 0;
    if (ARow.Index() >= FHost.RowCount() - FHost.FixedFooters() - 1)
        return 1;
    const TRealRow Next = FHost.ToReal(ARow + 1);
    if (!FHost.HasLevelRecord(Next))
        return 1;
    return Level(Next) >= Level(FHost.ToReal(ARow)) ? 2 : 1;
}

int TOutlineNodes::GetNodeIndent(TShownRow ARow)
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount() || !HasNodes())
        return 0;
    const TRealRow Real = FHost.ToReal(ARow);
    return FHost.HasLevelRecord(Real) ? FHost.RowLevel(Real) * FHost.CellNode().GetNodeIndent() : 0;
}

}  // namespace skelda::grid
