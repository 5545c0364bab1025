#include "grid/model/outline/TNodeIndex.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <cstddef>

namespace skelda::grid {

namespace {

bool HoldsNode(const TCellGraphic* Object)
{
    return Object && Object->GetCellType() == ctNode;
}

}  // namespace

int TNodeIndex::TotalRows() const
{
    return FHost.RowCount() + FHost.NumHiddenRows();
}

void TNodeIndex::Added(int ARealRow)
{
    Rows();
    FEverUsed = true;
    const auto It = std::lower_bound(FRows.begin(), FRows.end(), ARealRow);
    if (It == FRows.end() || *It != ARealRow)
        FRows.insert(It, ARealRow);
}

void TNodeIndex::Removed(int ARealRow)
{
    Rows();
    const auto It = std::lower_bound(FRows.begin(), FRows.end(), ARealRow);
    if (It != FRows.end() && *It == ARealRow)
        FRows.erase(It);
}

const std::vector<int>& TNodeIndex::Rows()
{
    if (!FEverUsed)
        return FRows;
    if (!FValid || FTotalRows != TotalRows())
        Rebuild();
    return FRows;
}

int TNodeIndex::NextAfter(int ARealRow)
{
    const std::vector<int>& Nodes = Rows();
    const auto It = std::upper_bound(Nodes.begin(), Nodes.end(), ARealRow);
    return It == Nodes.end() ? -1 : *It;
}

void TNodeIndex::Rebuild()
{
    FRows.clear();
    const std::vector<int> Hidden = FHost.HiddenRealRows();
    // Shown rows are read by display row, the real row following from the hidden rows before.
    std::size_t H = 0;
    int Real = 0;
    for (int D = 0; D < FHost.RowCount(); ++D, ++Real) {
        for (; H < Hidden.size() && Hidden[H] == Real; ++H) {
            if (HoldsNode(FHost.RowObject(Real)))
                FRows.push_back(Real);
            ++Real;
        }
        if (HoldsNode(FHost.CellObject(0, D)))
            FRows.push_back(Real);
    }
    for (; H < Hidden.size(); ++H)
        if (HoldsNode(FHost.RowObject(Hidden[H])))
            FRows.push_back(Hidden[H]);
    FValid = true;
    FTotalRows = TotalRows();
}

}  // namespace skelda::grid
