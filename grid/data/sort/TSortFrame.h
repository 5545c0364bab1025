#pragma once

#include "grid/support/GridLines.h"

#include <string>
#include <utility>
#include <vector>

namespace plat {
class TObject;
}  // namespace plat

namespace skelda::grid {

class TSortHost;
struct TSortCounters;

// What a sort of the grid's normal rows runs inside: column 0 kept aside when NormalCellsOnly
// holds it in place, the update block, three scratch rows after the last row (the pivot's copy
// lives in the middle one) and the current row recorded in SortRow, which the exchanges keep up
// to date. Finish puts the view back as the kind of sort documents it; a frame left without
// Finish (an owner's handler raised) takes the scratch rows away, puts column 0 and TopRow back
// and leaves the current row where it was. Either way the update block ends and the grid hears
// that rows changed places.
class TSortFrame {
public:
    enum class TKind {
        // QSort: the current row comes back unless rows are selected one by one, OnRowChanged
        // fires unless the current row followed its data, the footer and search panels repaint.
        Plain,
        // QSortIndexed: the current row comes back in any selection mode, the footer repaints.
        Indexed,
        // The group sorts: the current row comes back, nothing more.
        Groups,
        // QUnSort: no scratch rows, and the current row stays at its place.
        Unsort,
    };

    TSortFrame(TSortHost& AHost, TSortCounters& ACounters, TKind AKind);
    ~TSortFrame();
    TSortFrame(const TSortFrame&) = delete;
    TSortFrame& operator=(const TSortFrame&) = delete;

    // The normal rows' count when the frame opened, and the scratch row of the pivot.
    int RowCount() const { return FRowCount; }
    TShownRow PivotRow() const { return TShownRow(FRowCount + 1); }
    // Column 0 keeps its cells in place while the rows move (NormalCellsOnly with fixed
    // columns): the exchanges take its cells along and the frame puts them back.
    bool FirstColumnStays() const { return FFirstStays; }
    void Finish();

private:
    void Close();

    TSortHost& FHost;
    TSortCounters& FCounters;
    TKind FKind;
    bool FFirstStays;
    int FRowCount;
    TShownRow FRow;
    TShownRow FTopRow;
    bool FClosed = false;
    // Column 0 while NormalCellsOnly keeps it in place; empty otherwise.
    std::vector<std::pair<std::string, plat::TObject*>> FFirstColumn;
};

}  // namespace skelda::grid
