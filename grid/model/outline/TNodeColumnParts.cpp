/*
 * Keeps the outline on its rows while column 0's cells move. TakeOut moves node and summary
 * objects out of the host into FObjects, and each row's level into FLevels. FRows names the rows
 * when only some are taken. PutBack returns them to whatever now stands in column 0. The GiveWay
 * calls first expand, then drop the nodes that would meet an incoming object, and stop with false
 * as soon as an expansion frees the grid.
 */
#include "grid/model/outline/TNodeColumnParts.h"

#include "grid/model/outline/TNodeFolding.h"
#include "grid/model/outline/TOutlineHost.h"
#include "grid/model/outline/TOutlineNodes.h"
#include "grid/support/TCellGraphic.h"

namespace skelda::grid {

namespace {

bool IsOutlinePart(const TCellGraphic* AObject)
{
    // A null object is not an outline part.
    return AObject && (AObject->GetCellType() == ctNode || AObject->GetCellType() == ctSummary);
}

}  // namespace

// Defined here rather than in the header because destroying the unique_ptr members needs
// TCellGraphic to be a complete type.
TNodeColumnParts::~TNodeColumnParts() = default;

bool TNodeColumnParts::GiveWayTo(TRealCol ANext)
{
    // Removing a node changes the index: its rows first, ascending, then the nodes from the last.
    const std::vector<TRealRow> Rows = FNodes.Index().Rows();
    std::vector<TRealRow> Blocked;
    for (const TRealRow Row : Rows)
        if (FHost.HoldsObject(ANext, Row))
            Blocked.push_back(Row);
    for (auto It = Blocked.rbegin(); It != Blocked.rend(); ++It) {
        // A false from ExpandOnly stops at once, and the nodes above the failed one stay in place.
        if (!FFolding.ExpandOnly(*It))
            return false;
        FNodes.DropNode(*It);
    }
    return true;
}

bool TNodeColumnParts::GiveWayToCell(TRealRow ARow, TRealCol AIncomingCol, TRealRow AIncomingRow)
{
    // Nothing is done when the row has no node, the incoming cell holds no object, or the incoming
    // cell is column 0's own node or summary, which stays on its row.
    if (!FNodes.NodeAt(ARow) || !FHost.HoldsObject(AIncomingCol, AIncomingRow) ||
        (AIncomingCol == TRealCol(0) && IsOutlinePart(FHost.RowObject(AIncomingRow))))
        return true;
    if (!FFolding.ExpandOnly(ARow))
        return false;
    FNodes.DropNode(ARow);
    return true;
}

bool TNodeColumnParts::GiveWay(TRealRow ARow)
{
    const TCellGraphic* Node = FNodes.NodeAt(ARow);
    // A missing or expanded node (CellBoolean false) hides no row and is left alone.
    if (!Node || !Node->GetCellBoolean())
        return true;
    if (!FFolding.ExpandOnly(ARow))
        return false;
    FNodes.DropNode(ARow);
    return true;
}

void TNodeColumnParts::TakeOut()
{
    // The index knows the node rows from the nodes in place; it must not be rebuilt without them.
    (void)FNodes.Index().Rows();
    const int Total = FHost.TotalRowCount();
    FRows.clear();
    FLevels.assign(static_cast<std::size_t>(Total), -1);
    FObjects.clear();
    for (TRealRow Row(0); Row.Index() < Total; ++Row) {
        if (IsOutlinePart(FHost.RowObject(Row)))
            FObjects.emplace_back(Row, FHost.TakeRowObject(Row));
        FLevels[static_cast<std::size_t>(Row.Index())] = FHost.TakeRowLevel(Row);
    }
}

void TNodeColumnParts::TakeOut(const std::vector<TRealRow>& ASortedRows)
{
    (void)FNodes.Index().Rows();
    // FRows keeps the named rows so that FLevels[I] pairs with FRows[I].
    FRows = ASortedRows;
    FLevels.clear();
    FObjects.clear();
    for (const TRealRow Row : FRows) {
        if (IsOutlinePart(FHost.RowObject(Row)))
            FObjects.emplace_back(Row, FHost.TakeRowObject(Row));
        FLevels.push_back(FHost.TakeRowLevel(Row));
    }
}

// The objects go in first: a record made for one takes the level then, as a record does.
void TNodeColumnParts::PutBack()
{
    for (auto& [Row, Object] : FObjects)
        if (!FHost.HoldsObject(TRealCol(0), Row))
            FHost.SetRowObject(Row, std::move(Object));
    FObjects.clear();
    for (std::size_t I = 0; I < FLevels.size(); ++I)
        FHost.PutRowLevel(FRows.empty() ? TRealRow(static_cast<int>(I)) : FRows[I], FLevels[I]);
    FLevels.clear();
    // Everything is cleared, so the next TakeOut starts from empty lists.
    FRows.clear();
}

}  // namespace skelda::grid
