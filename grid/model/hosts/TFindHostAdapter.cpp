// The grid's answers to finding (TFindHost) that take more than a line.

#include "grid/model/hosts/TFindHostAdapter.h"

#include "grid/model/outline/TOutline.h"
#include "grid/model/outline/TOutlineNodes.h"

#include <vector>

namespace skelda::grid {

int TFindHostAdapter::NodeRowCovering(int ARealRow)
{
    TOutlineNodes& Nodes = FGrid.FOutline->Nodes;
    const std::vector<int>& NodeRows = Nodes.Index().Rows();
    for (auto It = std::lower_bound(NodeRows.begin(), NodeRows.end(), ARealRow); It != NodeRows.begin();)
        if (const int Node = *--It; ARealRow < Nodes.CoverEnd(Node))
            return Node;
    return -1;
}

}  // namespace skelda::grid
