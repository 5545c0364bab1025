#include "grid/data/clipboard/PasteReach.h"

#include "grid/support/TGridLines.h"

namespace skelda::grid {

namespace {

// A label cell of a row: a fixed column at either side.
bool LabelCell(const TGridLines& Lines, TShownCol ACol)
{
    return ACol.Index() < Lines.FixedCols() || ACol.Index() >= Lines.ColCount() - Lines.FixedRightCols();
}

}  // namespace

bool PasteStoresAt(TGridLines& Lines, TShownCol ACol, TShownRow ARow, TPasteReach Reach, bool AnyCell)
{
    if (Reach != TPasteReach::Clipboard) {
        // The header is no place for dropped cells, nor are labels but those of whole rows.
        if (ARow.Index() < Lines.FixedRows())
            return false;
        // A merged block shows as its top-left cell, which the keys step onto and the user edits;
        // the others are covered.
        const plat::TGridRect Block = Lines.ShownBlock(ACol, ARow);
        if (Block.Left != ACol.Index() || Block.Top != ARow.Index())
            return false;
        if (LabelCell(Lines, ACol))
            return Reach == TPasteReach::WholeRows || Reach == TPasteReach::OpenedRows;
        // Footer rows and cells the owner makes fixed are fixed as the header is, whatever the
        // paste rule.
        if (Lines.IsFixed(ACol, ARow))
            return false;
    }
    return AnyCell || Lines.IsEditable(ACol, ARow);
}

}  // namespace skelda::grid
