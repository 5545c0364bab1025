#pragma once

#include "grid/support/TGridLines.h"

namespace skelda::grid {

class TSortIndexList;

// What the sort settings ask of the grid they belong to besides its lines (the fixed rows the
// sort row must lie in): the repaints their setters cause, the grid's sort index list and the
// two sorts a sort-state text starts.
class TSortSettingsHost : public virtual TGridLines {
public:
    virtual void RepaintGrid() = 0;
    virtual void RepaintRow(TShownRow ARow) = 0;
    virtual TSortIndexList& SortIndexes() = 0;
    virtual void QSort() = 0;
    virtual void QSortIndexed() = 0;

protected:
    ~TSortSettingsHost() = default;
};

}  // namespace skelda::grid
