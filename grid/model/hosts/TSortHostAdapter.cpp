// The grid's answers to sorting (TSortHost) that take more than a line.

#include "grid/model/hosts/TSortHostAdapter.h"

#include "grid/model/outline/TOutline.h"

namespace skelda::grid {

void TSortHostAdapter::RowsReordered() { FGrid.FOutline->Nodes.Index().Invalidate(); }

}  // namespace skelda::grid
