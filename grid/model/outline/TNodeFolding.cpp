#include "grid/support/ScopedUpdate.h"
#include "grid/model/outline/TNodeFolding.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

void TNodeFolding::ExpandNode(int ARealRow)
{
    if (FHost.CellNode().GetExpandOne()) {
        const TScopedUpdate Block(FHost);
        const std::vector<int> Nodes = FNodes.Index().Rows();
        for (int N : Nodes) {
            const TCellGraphic* Node = FNodes.NodeAt(N);
            if (N != ARealRow && N >= FHost.FixedRows() && Node && !Node->GetCellBoolean() && !FHost.IsHiddenRow(N))
                ContractNode(N);
        }
    }
    ExpandOnly(ARealRow);
}

void TNodeFolding::ExpandOnly(int ARealRow)
{
    TCellGraphic* Node = FNodes.NodeAt(ARealRow);
    if (!Node || !Node->GetCellBoolean())
        return;
    Node->SetCellBoolean(false);
    std::vector<int> Rows;
    const int End = FNodes.CoverEnd(ARealRow);
    for (int R = ARealRow + 1; R < End && FHost.IsHiddenRow(R); ++R)
        Rows.push_back(R);
    const TScopedUpdate Block(FHost);
    if (!Rows.empty())
        FHost.ShowRealRows(Rows);
    if (!FHost.IsHiddenRow(ARealRow))
        FHost.RepaintRow(FHost.DisplRowIndex(ARealRow));
}

void TNodeFolding::ContractNode(int ARealRow)
{
    FHost.HideEditor();
    TCellGraphic* Node = FNodes.NodeAt(ARealRow);
    if (!Node || Node->GetCellBoolean() || FHost.IsHiddenRow(ARealRow))
        return;
    Node->SetCellBoolean(true);
    std::vector<int> Rows;
    const int End = FNodes.CoverEnd(ARealRow);
    for (int R = ARealRow + 1; R < End; ++R) {
        if (FHost.IsHiddenRow(R))
            continue;
        Rows.push_back(R);
        // Its hidden rows now belong to this contraction.
        if (TCellGraphic* Inner = FNodes.NodeAt(R))
            Inner->SetCellBoolean(false);
    }
    const TScopedUpdate Block(FHost);
    if (!Rows.empty())
        FHost.HideRealRows(Rows);
    FHost.RepaintRow(FHost.DisplRowIndex(ARealRow));
}

void TNodeFolding::SetNodeState(int ARow, bool AContracted)
{
    if (!FNodes.IsNode(ARow) || FNodes.GetNodeState(ARow) == AContracted)
        return;
    if (AContracted)
        ContractNode(FHost.RealRowIndex(ARow));
    else
        ExpandNode(FHost.RealRowIndex(ARow));
}

void TNodeFolding::ExpandAll()
{
    std::vector<int> Rows;
    for (int N : FNodes.Index().Rows()) {
        TCellGraphic* Node = FNodes.NodeAt(N);
        if (!Node || N < FHost.FixedRows() || !Node->GetCellBoolean())
            continue;
        Node->SetCellBoolean(false);
        const int End = FNodes.CoverEnd(N);
        for (int R = N + 1; R < End && FHost.IsHiddenRow(R); ++R)
            Rows.push_back(R);
    }
    if (Rows.empty())
        return;
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    const TScopedUpdate Block(FHost);
    FHost.ShowRealRows(Rows);
}

void TNodeFolding::ContractAll()
{
    const TScopedUpdate Block(FHost);
    ExpandAll();
    std::vector<int> Rows;
    int Next = FHost.FixedRows();
    for (int N : FNodes.Index().Rows()) {
        TCellGraphic* Node = FNodes.NodeAt(N);
        if (N < Next || !Node || FHost.IsHiddenRow(N))
            continue;
        Node->SetCellBoolean(true);
        Next = FNodes.CoverEnd(N);
        for (int R = N + 1; R < Next; ++R)
            if (!FHost.IsHiddenRow(R))
                Rows.push_back(R);
    }
    if (!Rows.empty())
        FHost.HideRealRows(Rows);
}

}  // namespace skelda::grid
