#include "grid/model/grouping/TValueRuns.h"

namespace skelda::grid {

void TValueRuns::Add(int ARow, std::size_t AValue)
{
    if (!FRuns.empty() && FRuns.back().End == ARow && FRuns.back().Value == AValue)
        ++FRuns.back().End;
    else
        FRuns.push_back({ARow, ARow + 1, AValue});
}

std::optional<std::size_t> TValueRuns::ValueAt(int ARow)
{
    while (FAsked < FRuns.size() && FRuns[FAsked].End <= ARow)
        ++FAsked;
    if (FAsked < FRuns.size() && FRuns[FAsked].From <= ARow)
        return FRuns[FAsked].Value;
    return std::nullopt;
}

}  // namespace skelda::grid
