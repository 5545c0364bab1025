#pragma once

#include "grid/data/find/TFindHost.h"

#include <optional>
#include <string_view>

namespace skelda::grid {

// The row a typed text leads to: the first row from FixedRows on whose plain text in the sort
// column starts with the text, the cell's side upper-cased. The caller upper-cases the typed
// text, so lower-case letters in it match nothing.
class TTypeAheadSearch {
public:
    explicit TTypeAheadSearch(TFindHost& AHost) : FHost(AHost) {}

    // None when no row matches, the grid has fewer than two rows or no sort column.
    std::optional<TShownRow> Search(std::string_view s);
    // The column the search reads: FixedCols without a sort indicator, the first sort index's
    // column when indexes show (FixedCols without one), else the sort column; none without one.
    std::optional<TRealCol> SearchColumn();

private:
    TFindHost& FHost;
};

}  // namespace skelda::grid
