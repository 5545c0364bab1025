#include "grid/model/outline/TNodeFolding.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/OnExit.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

// Fixed rows hold no node the outline folds.
bool TNodeFolding::Folds(TRealRow ANodeRow) const { return ANodeRow.Index() >= FHost.FixedRows(); }

// The glyph in the node column is the user's way back to a contracted node's rows: a node
// contracts only where it folds and while the node column shows.
bool TNodeFolding::Contracts(TRealRow ANodeRow) const { return Folds(ANodeRow) && !FHost.IsHidden(TRealCol(0)); }

bool TNodeFolding::InUpdate(const std::function<bool()>& AWork)
{
    FHost.BeginUpdate();
    TOnExit Unlock([this] { FHost.EndUpdate(); });
    if (AWork())
        return true;
    Unlock.Dismiss();
    return false;
}

bool TNodeFolding::ExpandNode(TRealRow ARow)
{
    if (FHost.CellNode().GetExpandOne()) {
        const bool Alive = InUpdate([&] {
            const std::vector<TRealRow> Nodes = FNodes.Index().Rows();
            for (const TRealRow N : Nodes) {
                const TCellGraphic* Node = FNodes.NodeAt(N);
                if (N != ARow && Contracts(N) && Node && !Node->GetCellBoolean() && !FHost.IsHidden(N) &&
                    !ContractNode(N))
                    return false;
            }
            return true;
        });
        if (!Alive)
            return false;
    }
    return ExpandOnly(ARow);
}

bool TNodeFolding::ExpandOnly(TRealRow ARow)
{
    TCellGraphic* Node = FNodes.NodeAt(ARow);
    if (!Node || !Node->GetCellBoolean())
        return true;
    Node->SetCellBoolean(false);
    // Rows shown among them since (UnHideRow) do not end the span.
    const std::vector<TRealRow> Rows = FHost.OutlineRows(ARow + 1, FNodes.CoverEnd(ARow));
    return InUpdate([&] {
        if (!Rows.empty() && !FHost.ShowRealRows(Rows))
            return false;
        if (!FHost.IsHidden(ARow))
            FHost.RepaintRow(FHost.ToShown(ARow));
        return true;
    });
}

bool TNodeFolding::ContractNode(TRealRow ARow)
{
    FHost.HideEditor();
    TCellGraphic* Node = FNodes.NodeAt(ARow);
    if (!Node || Node->GetCellBoolean() || FHost.IsHidden(ARow) || !Contracts(ARow))
        return true;
    Node->SetCellBoolean(true);
    std::vector<TRealRow> Rows;
    const TRealRow End = FNodes.CoverEnd(ARow);
    for (TRealRow R = ARow + 1; R < End; ++R) {
        if (FHost.IsHidden(R))
            continue;
        Rows.push_back(R);
        // Its hidden rows now belong to this contraction; a node reaching past this one's span
        // keeps them, the rows past it with them.
        if (TCellGraphic* Inner = FNodes.NodeAt(R); Inner && !(End < FNodes.CoverEnd(R)))
            Inner->SetCellBoolean(false);
    }
    return InUpdate([&] {
        if (!Rows.empty() && !FHost.HideRealRows(Rows))
            return false;
        FHost.RepaintRow(FHost.ToShown(ARow));
        return true;
    });
}

bool TNodeFolding::SetNodeState(TShownRow ARow, bool AContracted)
{
    if (!FNodes.IsNode(ARow) || FNodes.GetNodeState(ARow) == AContracted)
        return true;
    return AContracted ? ContractNode(FHost.ToReal(ARow)) : ExpandNode(FHost.ToReal(ARow));
}

bool TNodeFolding::ExpandWhere(const std::function<bool(TRealRow)>& APick)
{
    std::vector<TRealRow> Nodes;
    for (const TRealRow N : FNodes.Index().Rows()) {
        const TCellGraphic* Node = FNodes.NodeAt(N);
        if (Node && Node->GetCellBoolean() && APick(N))
            Nodes.push_back(N);
    }
    if (Nodes.empty())
        return true;
    // The outline's rows are read once, ascending: a node's rows are found by a search instead
    // of a question per row of every span.
    const std::vector<TRealRow> Hidden = FHost.OutlineRows(TRealRow(0), TRealRow(FHost.TotalRowCount()));
    std::vector<TRealRow> Rows;
    for (const TRealRow N : Nodes) {
        FNodes.NodeAt(N)->SetCellBoolean(false);
        const TRealRow End = FNodes.CoverEnd(N);
        for (auto It = std::upper_bound(Hidden.begin(), Hidden.end(), N); It != Hidden.end() && *It < End; ++It)
            Rows.push_back(*It);
    }
    // Nodes inside nodes list rows twice and out of order; nodes side by side, the usual case,
    // list them in order already.
    if (!std::is_sorted(Rows.begin(), Rows.end()))
        std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    return InUpdate([&] {
        if (!Rows.empty() && !FHost.ShowRealRows(Rows))
            return false;
        FHost.RepaintGrid();
        return true;
    });
}

bool TNodeFolding::ExpandAll()
{
    return ExpandWhere([this](TRealRow N) { return Folds(N); });
}

bool TNodeFolding::ExpandEvery()
{
    return ExpandWhere([](TRealRow) { return true; });
}

bool TNodeFolding::ExpandNodesAt(std::span<const TRealRow> ARows)
{
    if (ARows.empty() || !FHost.HidesOutlineRows())
        return true;
    return ExpandWhere([&](TRealRow N) { return std::binary_search(ARows.begin(), ARows.end(), N); });
}

bool TNodeFolding::ExpandNodesOver(TRealRow AFirst, TRealRow ALast)
{
    if (!FHost.HidesOutlineRows())
        return true;
    return ExpandWhere([&](TRealRow N) { return N <= ALast && FNodes.CoverEnd(N) > AFirst; });
}

bool TNodeFolding::AnyContractedOver(TRealRow AFirst, TRealRow ALast)
{
    if (!FHost.HidesOutlineRows())
        return false;
    for (const TRealRow N : FNodes.Index().Rows()) {
        if (ALast < N)
            break;
        const TCellGraphic* Node = FNodes.NodeAt(N);
        if (Node && Node->GetCellBoolean() && FNodes.CoverEnd(N) > AFirst)
            return true;
    }
    return false;
}

bool TNodeFolding::ExpandNodesAround(TRealRow ARow, bool ASpanZeroOnly)
{
    if (!FHost.HidesOutlineRows())
        return true;
    return ExpandWhere([&](TRealRow N) {
        return N < ARow && FNodes.CoverEnd(N) > ARow && (!ASpanZeroOnly || FNodes.NodeAt(N)->GetCellIndex() <= 0);
    });
}

void TNodeFolding::VisitUncovered(TRealRow AFrom, TRealRow AEnd, const std::function<bool(TRealRow)>& AVisit)
{
    const std::vector<TRealRow> Hidden = FHost.OutlineRows(AFrom, AEnd);
    if (Hidden.empty())
        return;
    // Both lists ascend: a row is covered when a contracted node above it reaches past it, which
    // the farthest reach of the nodes above tells.
    const std::vector<TRealRow>& Nodes = FNodes.Index().Rows();
    auto Next = Nodes.begin();
    TRealRow Reach(0);
    for (const TRealRow Row : Hidden) {
        for (; Next != Nodes.end() && *Next < Row; ++Next)
            if (const TCellGraphic* Node = FNodes.NodeAt(*Next); Node && Node->GetCellBoolean() && Contracts(*Next))
                Reach = std::max(Reach, FNodes.CoverEnd(*Next));
        if (!(Row < Reach) && !AVisit(Row))
            return;
    }
}

bool TNodeFolding::ShowUncovered(TRealRow AFrom, TRealRow AEnd)
{
    if (!(AFrom < AEnd) || !FHost.HidesOutlineRows())
        return true;
    std::vector<TRealRow> Rows;
    VisitUncovered(AFrom, AEnd, [&](TRealRow ARow) {
        Rows.push_back(ARow);
        return true;
    });
    return Rows.empty() || InUpdate([&] {
        if (!FHost.ShowRealRows(Rows))
            return false;
        FHost.RepaintGrid();
        return true;
    });
}

std::optional<TRealRow> TNodeFolding::FirstUncovered()
{
    std::optional<TRealRow> First;
    VisitUncovered(TRealRow(0), TRealRow(FHost.TotalRowCount()), [&](TRealRow ARow) {
        First = ARow;
        return false;
    });
    return First;
}

bool TNodeFolding::ContractAll()
{
    return InUpdate([&] {
        if (!ExpandAll())
            return false;
        std::vector<TRealRow> Rows;
        // Room for every row: the list then never moves while it grows, and the room it does
        // not fill costs nothing.
        Rows.reserve(static_cast<std::size_t>(FHost.RowCount()));
        TRealRow Next(FHost.FixedRows());
        for (const TRealRow N : FNodes.Index().Rows()) {
            TCellGraphic* Node = FNodes.NodeAt(N);
            if (N < Next || !Node || FHost.IsHidden(N) || !Contracts(N))
                continue;
            Node->SetCellBoolean(true);
            Next = FNodes.CoverEnd(N);
            for (TRealRow R = N + 1; R < Next; ++R)
                if (!FHost.IsHidden(R))
                    Rows.push_back(R);
        }
        return Rows.empty() || FHost.HideRealRows(Rows);
    });
}

}  // namespace skelda::grid
