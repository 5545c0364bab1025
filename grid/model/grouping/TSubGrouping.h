#pragma once

#include "grid/support/GridLines.h"

#include <string>
#include <vector>

namespace skelda::grid {

class TGroupingHost;

// A second level inside the groups of a grouped grid. Sub-grouping by a column puts a header
// row before each run of equal display texts in it within a group, makes the header a node
// over its run whose node column is that column, moves the value into the header's next
// column and empties the column in the run's rows; each enclosing node grows by the rows that
// join it. Sub-ungrouping gives the values back and removes those headers.
//
// Both work in one pass over the rows. Nothing happens on a grid that is not grouped, for a
// column without a column after it, or when no run is found; only expanded groups are split.
class TSubGrouping {
public:
    explicit TSubGrouping(TGroupingHost& AHost) : FHost(AHost) {}

    void SubGroup(TRealCol ACol);
    void SubUnGroup(TRealCol ACol);
    // Every sub-group level, the innermost first.
    void SubUnGroupAll();

private:
    struct TSubHeader {
        TShownRow Before;
        std::string Value;
        std::vector<TShownRow> Parents;
        int Span = 0;
    };

    static TShownRow Moved(const std::vector<TSubHeader>& AHeaders, TShownRow ARow);
    void OpenHeaders(TRealCol ACol, const std::vector<TSubHeader>& AHeaders, bool AEndSummary);

    TGroupingHost& FHost;
};

}  // namespace skelda::grid
