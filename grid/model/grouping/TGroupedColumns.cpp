/*
 * Follow starts tracking the return place and the header column. Each notification of columns put
 * in, removed, moved or exchanged changes them only while following, until Stop. A move is handled
 * as a removal followed by an insertion.
 */
#include "grid/model/grouping/TGroupedColumns.h"

#include <algorithm>

namespace skelda::grid {

void TGroupedColumns::Follow(TRealCol AReturnAt, std::optional<TRealCol> AHeaderText)
{
    FFollowing = true;
    FReturnAt = AReturnAt;
    FHeaderText = AHeaderText;
}

void TGroupedColumns::ColsInserted(TRealCol ACol, int ACount)
{
    if (!FFollowing)
        return;
    // A column put in at the return place does not shift it, so it ends up after the returned
    // column. A header at 3 with 2 columns put in at 3 moves to 5.
    if (ACol < FReturnAt)
        FReturnAt += ACount;
    if (FHeaderText && ACol <= *FHeaderText)
        *FHeaderText += ACount;
}

void TGroupedColumns::ColsRemoved(std::span<const TRealCol> ASortedCols)
{
    if (!FFollowing)
        return;
    const auto Before = [&](TRealCol ACol) {
        // Counts the removed columns strictly before ACol. With {1,4} removed, a place at 5
        // becomes 3.
        return static_cast<int>(std::lower_bound(ASortedCols.begin(), ASortedCols.end(), ACol) - ASortedCols.begin());
    };
    FReturnAt -= Before(FReturnAt);
    if (!FHeaderText)
        return;
    if (std::binary_search(ASortedCols.begin(), ASortedCols.end(), *FHeaderText))
        FHeaderText.reset();
    else
        *FHeaderText -= Before(*FHeaderText);
}

void TGroupedColumns::ColumnMoved(TRealCol AFrom, TRealCol ATo)
{
    if (!FFollowing || AFrom == ATo)
        return;
    // The header column itself goes along; other columns shift as for a removal and an insert.
    const bool Header = FHeaderText == AFrom;
    const TRealCol Removed[] = {AFrom};
    ColsRemoved(Removed);
    ColsInserted(ATo, 1);
    if (Header)
        FHeaderText = ATo;
}

void TGroupedColumns::ColsExchanged(TRealCol ACol1, TRealCol ACol2)
{
    if (!FFollowing || !FHeaderText)
        return;
    if (*FHeaderText == ACol1)
        FHeaderText = ACol2;
    else if (*FHeaderText == ACol2)
        FHeaderText = ACol1;
}

}  // namespace skelda::grid
