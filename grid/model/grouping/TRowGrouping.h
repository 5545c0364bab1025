#pragma once

#include "grid/model/grouping/TGroupBuilder.h"
#include "grid/model/grouping/TGroupCalculations.h"
#include "grid/model/grouping/TGroupedColumns.h"
#include "grid/model/grouping/TSubGrouping.h"

namespace skelda::grid {

// The grouping of one grid: groups and their undoing, the second level, and the values written
// per group, all on the grid's host.
struct TRowGrouping {
    explicit TRowGrouping(TGroupingHost& AHost)
        : SubGroups(AHost), Groups(AHost, SubGroups, Columns), Calculations(AHost)
    {
    }

    TSubGrouping SubGroups;
    // Told by the grid of the user's column edits while grouped.
    TGroupedColumns Columns;
    TGroupBuilder Groups;
    TGroupCalculations Calculations;
};

}  // namespace skelda::grid
