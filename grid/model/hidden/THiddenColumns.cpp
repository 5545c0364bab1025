/*
 * Keeps the hidden real columns as an ascending index list and, apart from it, the width each
 * column had when hidden, indexed by real column. Real and shown indexes are mapped through the
 * index-map helpers over that list; the structure changes shift list entries and widths together
 * so that both keep naming the same columns.
 */
#include "grid/model/hidden/THiddenColumns.h"

#include "grid/model/hidden/TIndexMap.h"
#include "platform/grids/BatchLines.h"

#include <algorithm>
#include <cstddef>

namespace skelda::grid {

bool THiddenColumns::Contains(TRealCol ACol) const
{
    return IsHiddenIndex(FHidden, ACol.Index());
}

TRealCol THiddenColumns::ToReal(TShownCol ACol) const
{
    return TRealCol(RealIndexOf(FHidden, ACol.Index()));
}

TShownCol THiddenColumns::ToShown(TRealCol ACol) const
{
    return TShownCol(DisplIndexOf(FHidden, ACol.Index()));
}

int THiddenColumns::Width(int ARealCol) const
{
    // Columns never hidden, or past the widths kept, answer -1.
    return ARealCol >= 0 && static_cast<std::size_t>(ARealCol) < FWidthsPx.size() ? FWidthsPx[static_cast<std::size_t>(ARealCol)] : -1;
}

void THiddenColumns::Hide(int ARealCol, int AWidthPx)
{
    const auto At = std::lower_bound(FHidden.begin(), FHidden.end(), ARealCol);
    // Hiding a hidden column again keeps its first width.
    if (At != FHidden.end() && *At == ARealCol)
        return;
    FHidden.insert(At, ARealCol);
    // The widths grow on demand, new places holding -1.
    if (static_cast<std::size_t>(ARealCol) >= FWidthsPx.size())
        FWidthsPx.resize(static_cast<std::size_t>(ARealCol) + 1, -1);
    FWidthsPx[static_cast<std::size_t>(ARealCol)] = AWidthPx;
}

void THiddenColumns::Show(int ARealCol)
{
    const auto At = std::lower_bound(FHidden.begin(), FHidden.end(), ARealCol);
    if (At != FHidden.end() && *At == ARealCol)
        FHidden.erase(At);
}

void THiddenColumns::ColumnsInserted(int ARealCol, int ACount)
{
    for (int& Col : FHidden)
        if (Col >= ARealCol)
            Col += ACount;
    // Widths past the kept size need no shift, so nothing is inserted for them.
    if (static_cast<std::size_t>(ARealCol) < FWidthsPx.size())
        FWidthsPx.insert(FWidthsPx.begin() + ARealCol, static_cast<std::size_t>(ACount), -1);
}

void THiddenColumns::ColumnsRemoved(int ARealCol, int ACount)
{
    // Hidden columns inside the removed range go; those after it move down by ACount.
    std::erase_if(FHidden, [&](int Col) { return Col >= ARealCol && Col < ARealCol + ACount; });
    for (int& Col : FHidden)
        if (Col >= ARealCol + ACount)
            Col -= ACount;
    // Both ends are clipped to the kept widths, so a range past them erases nothing.
    const std::size_t First = std::min(FWidthsPx.size(), static_cast<std::size_t>(ARealCol));
    const std::size_t Last = std::min(FWidthsPx.size(), static_cast<std::size_t>(ARealCol) + static_cast<std::size_t>(ACount));
    FWidthsPx.erase(FWidthsPx.begin() + static_cast<std::ptrdiff_t>(First), FWidthsPx.begin() + static_cast<std::ptrdiff_t>(Last));
}

void THiddenColumns::ColumnMoved(int AFrom, int ATo)
{
    if (AFrom == ATo)
        return;
    for (int& Col : FHidden) {
        if (Col == AFrom)
            Col = ATo;
        else if (AFrom < ATo && Col > AFrom && Col <= ATo)
            --Col;
        else if (ATo < AFrom && Col >= ATo && Col < AFrom)
            ++Col;
    }
    // The moved column may pass others, so the list is sorted again: hidden 2, 4, 6 with a move
    // from 2 to 5 become 5, 3, 6, then 3, 5, 6.
    std::sort(FHidden.begin(), FHidden.end());
    FWidthsPx.resize(std::max(FWidthsPx.size(), static_cast<std::size_t>(std::max(AFrom, ATo)) + 1), -1);
    plat::MoveLine(FWidthsPx.begin(), AFrom, ATo);
}

void THiddenColumns::ColumnsCut(int ARealCol)
{
    // The widths stay as they are; only the flags go.
    FHidden.erase(std::lower_bound(FHidden.begin(), FHidden.end(), ARealCol), FHidden.end());
}

}  // namespace skelda::grid
