/*
 * Keeps the filter conditions keyed by column. Add sets how a new condition joins the earlier
 * ones, lookups return the first match in order, and removal deletes every match, then notifies
 * the grid.
 */
#include "grid/settings/TFilter.h"

namespace skelda::grid {

TFilterData& TFilter::Add()
{
    TFilterData& item = plat::TCollectionOf<TFilterData>::Add();
    // Count already includes the new item, so 1 means it is the only one.
    item.SetOperation(Count() == 1 ? foNONE : foAND);
    return item;
}

bool TFilter::HasFilter(int Col) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i).GetColumn() == Col)
            return true;
    return false;
}

TFilterData& TFilter::ColumnFilter(int Col)
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i).GetColumn() == Col)
            return GetItem(i);
    TFilterData& item = Add();
    item.SetColumn(Col);
    return item;
}

void TFilter::RemoveColumnFilter(int Col)
{
    // Runs backwards so that a deletion never shifts an item still to be checked.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i).GetColumn() == Col)
            Delete(i);
    // Fires even when no condition matched.
    if (OnColumnFilterRemoved)
        OnColumnFilterRemoved(Col);
}

}  // namespace skelda::grid
