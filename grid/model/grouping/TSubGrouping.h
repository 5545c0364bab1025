#pragma once

#include "grid/support/GridLines.h"

#include <functional>
#include <optional>
#include <span>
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
//
// While sub-grouped, the user may put columns in, remove or move them. Each level's column, the
// column its headers show their values in and the column its nodes name follow those edits, so
// that sub-ungrouping writes each header's value back into its rows' own column, wherever the two
// columns went. Before a level's column or its headers' column is removed, the level is undone,
// giving its rows their values back first: the grid then loses what a grid that was never
// sub-grouped loses by the same removal.
class TSubGrouping {
public:
    explicit TSubGrouping(TGroupingHost& AHost) : FHost(AHost) {}

    void SubGroup(TRealCol ACol);
    void SubUnGroup(TRealCol ACol);
    // Every sub-group level, the innermost first; the walk for levels sees shown headers only, so
    // the caller expands the groups first.
    void SubUnGroupAll();

    // Before the columns (ascending) are removed: the levels that stand for one of them or show
    // their values in one are undone.
    void BeforeColumnsRemoved(std::span<const TRealCol> ASortedCols);
    // After columns were put in, removed or moved: where each column went, none for a removed one.
    void ColumnsRenumbered(const std::function<std::optional<TRealCol>(TRealCol)>& ANewIndex);

private:
    struct TSubHeader {
        TShownRow Before;
        std::string Value;
        std::vector<TShownRow> Parents;
        int Span = 0;
    };

    // A level's columns: the one it stands for and the one its headers show their values in.
    struct TLevelColumns {
        TRealCol Sub;
        TRealCol HeaderText;
    };

    // The levels, innermost first, whose column AUndo answers true for.
    void SubUnGroupWhere(const std::function<bool(TRealCol ACol)>& AUndo);
    TRealCol HeaderTextOf(TRealCol ACol) const;
    void Forget(TRealCol ACol);

    static TShownRow Moved(const std::vector<TSubHeader>& AHeaders, TShownRow ARow);
    void OpenHeaders(TRealCol ACol, const std::vector<TSubHeader>& AHeaders, bool AEndSummary);

    TGroupingHost& FHost;
    std::vector<TLevelColumns> FLevels;
};

}  // namespace skelda::grid
