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
                if (N != ARow && Folds(N) && Node && !Node->GetCellBoolean() && !FHost.IsHidden(N) &&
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
    std::vector<TRealRow> Rows;
    const TRealRow End = FNodes.CoverEnd(ARow);
    for (TRealRow R = ARow + 1; R < End && FHost.IsHidden(R); ++R)
        Rows.push_back(R);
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
    if (!Node || Node->GetCellBoolean() || FHost.IsHidden(ARow))
        return true;
    Node->SetCellBoolean(true);
    std::vector<TRealRow> Rows;
    const TRealRow End = FNodes.CoverEnd(ARow);
    for (TRealRow R = ARow + 1; R < End; ++R) {
        if (FHost.IsHidden(R))
            continue;
        Rows.push_back(R);
        // Its hidden rows now belong to this contraction.
        if (TCellGraphic* Inner = FNodes.NodeAt(R))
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

bool TNodeFolding::ExpandAll()
{
    // The hidden rows are read once, ascending: a node's hidden rows are the run of them that
    // starts right below it, found by a search instead of a question per row of every span.
    const std::vector<TRealRow> Hidden = FHost.HiddenRealRows();
    std::vector<TRealRow> Rows;
    for (const TRealRow N : FNodes.Index().Rows()) {
        TCellGraphic* Node = FNodes.NodeAt(N);
        if (!Node || !Folds(N) || !Node->GetCellBoolean())
            continue;
        Node->SetCellBoolean(false);
        const TRealRow End = FNodes.CoverEnd(N);
        TRealRow R = N + 1;
        for (auto It = std::lower_bound(Hidden.begin(), Hidden.end(), R); It != Hidden.end() && *It == R && R < End;
             ++It, ++R)
            Rows.push_back(R);
    }
    if (Rows.empty())
        return true;
    // Nodes inside nodes list rows twice and out of order; nodes side by side, the usual case,
    // list them in order already.
    if (!std::is_sorted(Rows.begin(), Rows.end()))
        std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    return InUpdate([&] { return FHost.ShowRealRows(Rows); });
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
            if (N < Next || !Node || FHost.IsHidden(N))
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
