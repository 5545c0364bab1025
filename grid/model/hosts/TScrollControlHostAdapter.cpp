/*
 * Lets the scroll bars move the grid's top row and left column and read row heights and column
 * widths, calling the grid directly without FireAlive.
 */
#include "grid/model/hosts/TScrollControlHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TScrollControlHostAdapter::SetTopRow(TShownRow ARow) { FGrid.SetTopRow(ARow.Index()); }
void TScrollControlHostAdapter::SetLeftCol(TShownCol ACol) { FGrid.SetLeftCol(ACol.Index()); }
int TScrollControlHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
int TScrollControlHostAdapter::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }

}  // namespace skelda::grid
