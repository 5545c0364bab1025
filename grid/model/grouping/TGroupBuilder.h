#pragma once

#include "grid/model/grouping/TGroupedColumns.h"
#include "grid/model/grouping/TGroupingHost.h"
#include "grid/model/grouping/TKeptColumn.h"

#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

class TSubGrouping;

// Groups the rows by the value of one column and gives them back. Grouping removes the nodes
// the grid had (their rows shown), sorts when the sort settings ask, puts a header row before
// each run of equal stored texts, makes it an outline node over the run, adds a summary row
// after each group when summaries are on, and takes the column out of the grid, keeping its
// width, whether it was hidden, and every row's cell of it, shown or hidden, with its record.
// Ungrouping puts the column back with those cells and each group's value in its rows and
// removes the headers and the rows marked as summaries, whatever the summary
// setting says by then; sub-groups go first. Rows added or removed while grouped leave the kept
// cells unmatched: then only the values, the caption and the footer text come back. Columns
// put in, removed or moved while grouped move the place the column comes back to and the column
// the headers' values are read from (TGroupedColumns); where the grid no longer reaches that
// place the column comes back after the last one, and where the headers' column is gone every
// row keeps its own value.
//
// Both build the new row order in one pass over the rows, whatever the number of groups.
// A column of 0 or less, one before the fixed columns or past the last is refused, as is a grid
// without normal rows.
class TGroupBuilder {
public:
    TGroupBuilder(TGroupingHost& AHost, TSubGrouping& ASubGroups, TGroupedColumns& AColumns)
        : FHost(AHost), FSubGroups(ASubGroups), FColumns(AColumns)
    {
    }

    void Group(TRealCol ACol);
    void UnGroup();
    // The grid's GroupColumn property: -1 ungroups; a real column above 0 groups by it; other
    // values change nothing.
    void SetGroupColumn(int Value);

private:
    // Runs of equal stored text among the normal rows: the shown row each starts at, the end of
    // the normal rows last, and each run's text.
    struct TGroupRuns {
        std::vector<TShownRow> Starts;
        std::vector<std::string> Values;
    };

    // Builds the groups and hands back the group column's cells as grouping left them.
    TKeptColumn KeepThenBuild(TRealCol ACol);
    TKeptColumn BuildThenKeep(TRealCol ACol);
    TKeptColumn TakeColumn(TRealCol ACol);
    TGroupRuns ScanRuns(TRealCol ACol) const;
    TGroupRuns KeptRuns(const TKeptColumn& AKept) const;
    // Opens the header and summary rows of the runs of ACol and makes the headers nodes; hands
    // back the rows opened, ascending.
    std::vector<TShownRow> BuildGroups(TRealCol ACol, const TGroupRuns& ARuns);
    void MergeGroupRows();
    // Puts the column grouped by back where the columns' edits left its place, or after the last
    // column, with its cells.
    void Restore();
    // The column a header's value stands in while grouped by AGroupCol.
    TRealCol HeaderTextColumn(TRealCol AGroupCol) const;
    // The last shown row: the footer's while the grid has fixed footers.
    TShownRow LastRow() const;

    TGroupingHost& FHost;
    TSubGrouping& FSubGroups;
    TGroupedColumns& FColumns;
    int FGroupWidth = 0;
    bool FGroupHidden = false;
    std::string FGroupCaption;
    std::string FGroupFooter;
    // The group column's cells by real row, headers and summaries included, as grouping left them.
    TKeptColumn FKept;
    // Grouped by the only column shown, the library shows an empty column of its own in its
    // place, which counts as a real one; ungrouping takes it back while it is still the one shown.
    std::optional<TRealCol> FStandIn;
};

}  // namespace skelda::grid
