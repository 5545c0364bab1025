#pragma once

namespace skelda::grid {

class TSortIndexList;

// What the sort settings ask of the grid they belong to: the repaints their setters cause, the
// fixed rows the sort row must lie in, the grid's sort index list and the two sorts a sort-state
// text starts.
class TSortSettingsHost {
public:
    virtual int FixedRows() const = 0;
    virtual void RepaintGrid() = 0;
    virtual void RepaintRow(int ARow) = 0;
    virtual TSortIndexList& SortIndexes() = 0;
    virtual void QSort() = 0;
    virtual void QSortIndexed() = 0;

protected:
    ~TSortSettingsHost() = default;
};

}  // namespace skelda::grid
