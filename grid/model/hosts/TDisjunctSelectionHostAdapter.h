#pragma once

// How the grid answers the disjunct selection (TDisjunctSelectionHost, grid/model/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/model/TDisjunctSelectionHost.h"
#include "grid/model/hosts/TGridAnswers.h"

namespace skelda::grid {

class TDisjunctSelectionHostAdapter final : public TGridAnswers<TDisjunctSelectionHost> {
public:
    using TGridAnswers::TGridAnswers;

    void RowDisjunctSelect(int ARow, bool Select, bool& Allow) override
    {
        if (FGrid.OnRowDisjunctSelect)
            FGrid.OnRowDisjunctSelect(&FGrid, ARow, Select, Allow);
    }
    void RowDisjunctSelected(int ARow) override
    {
        if (FGrid.OnRowDisjunctSelected)
            FGrid.OnRowDisjunctSelected(&FGrid, ARow);
    }
};

}  // namespace skelda::grid
