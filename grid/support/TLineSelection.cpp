/*
 * Records which lines of one index space are selected in a byte-per-line flag vector that grows on
 * demand, alongside the order of selection. Select and Deselect keep the two in step, so every
 * line in FOrder has its flag set and no other line does. The class is built for the three line
 * types listed at the end.
 */
#include "grid/support/TLineSelection.h"

#include <algorithm>
#include <cstddef>

namespace skelda::grid {

template <class TLine>
bool TLineSelection<TLine>::IsSelected(TLine ALine) const
{
    const int Index = ALine.Index();
    // Indexes past the flag vector were never selected, so they read as false without growing it.
    return Index >= 0 && static_cast<std::size_t>(Index) < FFlags.size() && FFlags[static_cast<std::size_t>(Index)];
}

template <class TLine>
bool TLineSelection<TLine>::Select(TLine ALine)
{
    if (ALine.Index() < 0 || IsSelected(ALine))
        return false;
    const auto At = static_cast<std::size_t>(ALine.Index());
    if (At >= FFlags.size())
        FFlags.resize(At + 1, 0);
    FFlags[At] = 1;
    FOrder.push_back(ALine);
    return true;
}

template <class TLine>
bool TLineSelection<TLine>::Deselect(TLine ALine)
{
    if (!IsSelected(ALine))
        return false;
    FFlags[static_cast<std::size_t>(ALine.Index())] = 0;
    // The flag was set, so the line is in FOrder and find does not return end.
    FOrder.erase(std::find(FOrder.begin(), FOrder.end(), ALine));
    return true;
}

template <class TLine>
int TLineSelection<TLine>::CountBefore(TLine AEnd) const
{
    // Walks the selection order with the line type's operator<, so the cost grows with the number
    // of selected lines, not with AEnd.
    return static_cast<int>(std::count_if(FOrder.begin(), FOrder.end(), [AEnd](TLine Line) { return Line < AEnd; }));
}

template <class TLine>
void TLineSelection<TLine>::Clear()
{
    FFlags.clear();
    FOrder.clear();
}

template class TLineSelection<TShownRow>;
template class TLineSelection<TRealRow>;
template class TLineSelection<TShownCol>;

}  // namespace skelda::grid
