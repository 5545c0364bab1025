#include "grid/model/grouping/TValueRuns.h"

namespace skelda::grid {

void TValueRuns::Add(int ARow, std::size_t AValue)
{
    if (!FRuns.empty() && FRuns.back().End == ARow && FRuns.back().Value == AValue)
        ++FRuns.back().End;
    else
        FRuns.push_back({ARow, ARow + 1, AValue});
}

}  // namespace skelda::grid
