// The grid's answers to finding (TFindHost) that take more than a line.

#include "grid/model/hosts/TFindHostAdapter.h"

#include "grid/model/outline/TOutline.h"
#include "grid/model/outline/TOutlineNodes.h"

#include <vector>

namespace skelda::grid {

int TFindHostAdapter::NodeRowCovering(int ARealRow)
{
    TOutlineNodes& Nodes = FGrid.FOutline->Nodes;
    const std::vector<TRealRow>& NodeRows = Nodes.Index().Rows();
    const TRealRow Row(ARealRow);
    for (auto It = std::lower_bound(NodeRows.begin(), NodeRows.end(), Row); It != NodeRows.begin();)
        if (const TRealRow Node = *--It; Row < Nodes.CoverEnd(Node))
            return Node.Index();
    return -1;
}

}  // namespace skelda::grid
