#pragma once

namespace skelda::grid {

// Where a line index goes when lines move, open or close, for every list kept per row or column.
// A line is a plain index or a typed line (GridLines.h); the lines named stay in one space.

// After the line From moved to To: the lines between shift by one towards the place it left.
template <class TLine>
constexpr TLine IndexAfterMove(TLine Index, TLine From, TLine To)
{
    if (Index == From)
        return To;
    if (From < To && Index > From && Index <= To)
        return Index - 1;
    if (To < From && Index >= To && Index < From)
        return Index + 1;
    return Index;
}

// After ACount lines opened at At.
template <class TLine>
constexpr TLine IndexAfterInsert(TLine Index, TLine At, int ACount)
{
    return Index >= At ? Index + ACount : Index;
}

}  // namespace skelda::grid
