// The grid's answers to the binary cell stream (TCellStreamHost) that take more than a line.

#include "grid/model/hosts/TCellStreamHostAdapter.h"

#include "grid/model/outline/TNodeIndex.h"
#include "grid/model/outline/TOutline.h"

namespace skelda::grid {

const TCellProperties* TCellStreamHostAdapter::FindCellRecord(int ACol, int ARow) const
{
    if (FGrid.HasCellProperties(ACol, ARow))
        return FGrid.FindCellProperties(ACol, ARow);
    // A row that keeps only its level is written as the record that held it before.
    const int Level = ACol == 0 ? FGrid.GetRowLevel(ARow) : -1;
    if (Level < 0)
        return nullptr;
    FLevelRecord = FGrid.NewCellProperties(0, ARow);
    FLevelRecord->SetNodeLevel(Level);
    return FLevelRecord.get();
}

void TCellStreamHostAdapter::NodesChanged()
{
    // The node index counts the node rows anew at its next use. An index never used yet knows
    // of no node at all, so it is told of the first one, which makes it count them all.
    TNodeIndex& Index = FGrid.FOutline->Nodes.Index();
    Index.Invalidate();
    for (int R = 0; R < FGrid.GetRowCount(); ++R)
        if (const TCellGraphic* Object = FGrid.GetCellGraphic(0, R); Object && Object->GetCellType() == ctNode) {
            Index.Added(TRealRow(FGrid.RealRowIndex(R)));
            return;
        }
}

}  // namespace skelda::grid
