#pragma once

#include "grid/data/filter/TCompiledFilter.h"
#include "grid/support/GridLines.h"

#include <optional>
#include <vector>

namespace skelda::grid {

class TFilterHost;

// Filter passes over the grid's rows. A pass tests every normal row (FixedRows up to the fixed
// footers) against the grid's Filter, compiled once for it, and hides the rejected rows in one
// go as the next pass of the hidden-row store, whose depth is the filter level. Each pass
// narrows the one before: rows hidden already are not seen. Passes are taken back latest
// first.
//
// FilterActive switched on runs a pass; switched off it takes back the latest pass (the level
// falls with it). Taking back the last pass also leaves FilterActive off, so that switching it
// on again filters again. A pass that would hide every row (a grid without fixed rows keeps one
// row at least) hides none and does not count: the level stays and FilterActive stays off.
class TFilterPasses {
public:
    explicit TFilterPasses(TFilterHost& AHost) : FHost(AHost) {}

    // The row test of the grid's virtual MatchFilter: the items, then OnCustomFilter. During a
    // pass the pass's compiled items answer. Nothing more is touched once OnCustomFilter freed
    // the grid: the caller learns of that by the grid itself.
    [[nodiscard]] bool MatchFilter(TShownRow ARow);
    // Hides the row, outside the passes, when the grid's MatchFilter rejects it.
    void FilterRow(TShownRow ARow);
    // One pass. OnFilterProgress reports the share of rows tested after each row and once more
    // at the end. Whether the grid lives: any of the owner's filter events may free it, and the
    // pass then ends at once.
    [[nodiscard]] bool ApplyFilter();
    bool GetFilterActive() const { return FActive; }
    // Whether the grid lives, as ApplyFilter.
    [[nodiscard]] bool SetFilterActive(bool Value);
    // Takes back the latest pass; false when none was held, else whether more than one pass is
    // still held.
    bool RemoveLastFilter();
    // Takes back every pass; with none held, empties Filter instead. Whether the grid lives.
    [[nodiscard]] bool RemoveAllFilters();

private:
    // Tests the rows First to Last, adding the rejected ones to Rejected. Whether the grid lives.
    [[nodiscard]] bool TestRows(TShownRow First, TShownRow Last, std::vector<TShownRow>& Rejected);
    // The latest pass's rows come back, and the fixed rows it began with. Whether the grid lives.
    [[nodiscard]] bool TakeBackPass();
    // After passes were taken back: the selection, and FilterActive off with no pass left.
    void PassesTakenBack();

    TFilterHost& FHost;
    bool FActive = false;
    // FixedRows when each pass held began, the latest last. A pass that hides every normal row
    // may leave the grid without fixed rows, so each pass gives back its own.
    std::vector<int> FPassFixedRows;
    // The running pass's items; empty outside a pass.
    std::optional<TCompiledFilter> FPass;
};

}  // namespace skelda::grid
