/*
 * Places a find's walk at its first cell: the range's corner for (-1, -1), or the cell after a
 * given start, with Start handing the rest to the inline Step.
 */
#include "grid/data/find/TFindWalk.h"

#include <algorithm>

namespace skelda::grid {

plat::TPoint TFindWalk::FirstCell() const
{
    if (FBackward)
        return {FRange.LastCol, FRange.LastRow};
    return {FRange.FirstCol, FRange.FirstRow};
}

bool TFindWalk::Start(plat::TPoint AStart, bool Restart, plat::TPoint& Cell) const
{
    if (FRange.Empty())
        return false;
    Cell = FirstCell();
    if (AStart == plat::TPoint{-1, -1})
        return true;
    int Inner = FByRows ? AStart.X : AStart.Y;
    int Outer = FByRows ? AStart.Y : AStart.X;
    const bool PastEnd = FBackward ? Outer < OuterFirst() : Outer > OuterLast();
    const bool BeforeStart = FBackward ? Outer > OuterLast() : Outer < OuterFirst();
    if (PastEnd)
        return Restart;
    if (BeforeStart)
        return true;
    // Inside the range's lines: one step on from the start, which may lie beside the range.
    Inner = std::clamp(Inner, InnerFirst() - 1, InnerLast() + 1);
    // The clamp keeps Step to one move: forwards over columns 2..5, a start column of 9 becomes 6
    // and steps to column 2 of the next line.
    if (!Step(Inner, Outer))
        return false;
    Cell = FByRows ? plat::TPoint{Inner, Outer} : plat::TPoint{Outer, Inner};
    return true;
}

}  // namespace skelda::grid
