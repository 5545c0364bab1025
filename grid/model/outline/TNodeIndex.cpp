/*
 * Keeps the node rows as a sorted vector, patched by Added and Removed and rebuilt lazily through
 * Rows(). Until a node is first added or assigned, Rows() returns the vector untouched; after that
 * it rebuilds when the index is invalidated or the total row count has changed.
 */
#include "grid/model/outline/TNodeIndex.h"

#include "grid/model/outline/TOutlineHost.h"
#include "grid/support/TCellGraphic.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace skelda::grid {

namespace {

bool HoldsNode(const TCellGraphic* Object)
{
    return Object && Object->GetCellType() == ctNode;
}

}  // namespace

void TNodeIndex::Added(TRealRow ARow)
{
    // A rebuild here already includes the new node, so the equality check below keeps it from
    // being inserted twice.
    Rows();
    FEverUsed = true;
    const auto It = std::lower_bound(FRows.begin(), FRows.end(), ARow);
    if (It == FRows.end() || *It != ARow)
        FRows.insert(It, ARow);
}

void TNodeIndex::Assign(std::vector<TRealRow> ASortedRows)
{
    FRows = std::move(ASortedRows);
    FEverUsed = true;
    FValid = true;
    FTotalRows = FHost.TotalRowCount();
}

void TNodeIndex::Removed(TRealRow ARow)
{
    Rows();
    const auto It = std::lower_bound(FRows.begin(), FRows.end(), ARow);
    if (It != FRows.end() && *It == ARow)
        FRows.erase(It);
}

const std::vector<TRealRow>& TNodeIndex::Rows()
{
    if (!FEverUsed)
        return FRows;
    // A changed row count forces a rebuild even if Invalidate was never called.
    if (!FValid || FTotalRows != FHost.TotalRowCount())
        Rebuild();
    return FRows;
}

std::optional<TRealRow> TNodeIndex::NextAfter(TRealRow ARow)
{
    const std::vector<TRealRow>& Nodes = Rows();
    const auto It = std::upper_bound(Nodes.begin(), Nodes.end(), ARow);
    return It == Nodes.end() ? std::nullopt : std::optional(*It);
}

void TNodeIndex::Rebuild()
{
    FRows.clear();
    const std::vector<TRealRow> Hidden = FHost.HiddenRealRows();
    // Shown rows are read in the store by shown row, the real row following from the hidden rows
    // before.
    const TRealCol NodeCol(0);
    std::size_t H = 0;
    TRealRow Real(0);
    // With rows 1 and 2 hidden, shown 0 is real 0, then reals 1 and 2 are read from the store, and
    // shown 1 is real 3.
    for (TShownRow Shown(0); Shown.Index() < FHost.RowCount(); ++Shown, ++Real) {
        for (; H < Hidden.size() && Hidden[H] == Real; ++H) {
            if (HoldsNode(FHost.RowObject(Real)))
                FRows.push_back(Real);
            ++Real;
        }
        if (HoldsNode(FHost.CellObject(NodeCol, Shown)))
            FRows.push_back(Real);
    }
    // Hidden rows after the last shown row.
    for (; H < Hidden.size(); ++H)
        if (HoldsNode(FHost.RowObject(Hidden[H])))
            FRows.push_back(Hidden[H]);
    FValid = true;
    FTotalRows = FHost.TotalRowCount();
}

}  // namespace skelda::grid
