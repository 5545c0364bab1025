// The grid's answers to the outline (TOutlineHost) that take more than a line.

#include "grid/model/hosts/TOutlineHostAdapter.h"

#include "grid/model/hidden/THiddenLines.h"

#include <vector>

namespace skelda::grid {

void TOutlineHostAdapter::HideRealRows(const std::vector<int>& ASortedRealRows)
{
    FGrid.FHidden->HideRealRowList(ASortedRealRows);
}

void TOutlineHostAdapter::ShowRealRows(const std::vector<int>& ASortedRealRows)
{
    FGrid.FHidden->UnHideRealRowList(ASortedRealRows);
}

}  // namespace skelda::grid
