/*
 * Forwards the header texts' calls to the grid: design-time state comes from the component-state
 * flags, and cell text is written at the plain column and row indexes.
 */
#include "grid/model/hosts/THeaderTextsHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

bool THeaderTextsHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }

void THeaderTextsHostAdapter::SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
}

// Tells the grid that the column headers changed, after header texts have been set.
void THeaderTextsHostAdapter::ColumnHeadersChanged() { FGrid.ColumnHeadersChanged(); }

}  // namespace skelda::grid
