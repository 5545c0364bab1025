#include "grid/data/clipboard/PasteReach.h"

#include "grid/support/TGridLines.h"

namespace skelda::grid {

namespace {

// A label cell of a row: a fixed column at either side, below the fixed rows.
bool LabelCell(const TGridLines& Lines, TShownCol ACol, TShownRow ARow)
{
    return ARow.Index() >= Lines.FixedRows() &&
           (ACol.Index() < Lines.FixedCols() || ACol.Index() >= Lines.ColCount() - Lines.FixedRightCols());
}

}  // namespace

bool PasteStoresAt(TGridLines& Lines, TShownCol ACol, TShownRow ARow, TPasteReach Reach, bool AnyCell)
{
    if (Reach != TPasteReach::Clipboard) {
        // A merged block shows as its top-left cell, which the keys step onto and the user edits;
        // the others are covered.
        const plat::TGridRect Block = Lines.ShownBlock(ACol, ARow);
        if (Block.Left != ACol.Index() || Block.Top != ARow.Index())
            return false;
        if ((Reach == TPasteReach::WholeRows || Reach == TPasteReach::OpenedRows) && LabelCell(Lines, ACol, ARow))
            return true;
    }
    return AnyCell || Lines.IsEditable(ACol, ARow);
}

}  // namespace skelda::grid
