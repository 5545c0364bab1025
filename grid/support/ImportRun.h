#pragma once

#include "grid/support/TGridImportState.h"

namespace skelda::grid {

// The law of every load into the grid, stated here once: a load completes or leaves the grid
// exactly as it was, in memory its file can justify.
//
// A reader reads and checks what it can (its whole file where it must be read whole) before the
// grid changes; a file that cannot be read is refused then. It then runs its work here, while the
// grid keeps what the load replaces (TLoadKeeping): the work sizes the grid no smaller than it
// ends, stores its cells (the owner's code running between them: a descendant's LoadCell,
// OnLoadCell, OnFileProgress), and cuts the grid to its end as its last step. Whatever raises
// before that end (an owner's handler, a damaged line found late, memory running out) gives the
// grid back what it kept, and the error goes on to the caller. What an owner's handler itself did
// to the grid before it raised stays as it left it. A reader whose work can change what no keep
// holds (the binary cell stream empties the grid whole) reads its whole stream and runs every
// owner's handler before the grid changes, so that nothing but the grid's own code runs after.
template <typename THost, typename TWork>
void RunWholeLoad(THost& AHost, TWork Work)
{
    AHost.KeepForLoad();
    try {
        Work();
    } catch (...) {
        AHost.LoadFailed();
        throw;
    }
    AHost.LoadCompleted();
}

// A load's sizes (RunWholeLoad): the grid grows at once to the shown counts it ends with, or
// stays larger, so that the lines it adds are there for its cells ...
template <typename THost>
void GrowForLoad(THost& AHost, int AShownCols, int AShownRows)
{
    if (AHost.ColCount() < AShownCols)
        AHost.SetColCount(AShownCols);
    if (AHost.RowCount() < AShownRows)
        AHost.SetRowCount(AShownRows);
}
// ... and is cut to them as the load's last step, the hidden lines past them going with the
// lines cut.
template <typename THost>
void CutToLoaded(THost& AHost, int AShownCols, int AShownRows)
{
    AHost.SetColCount(AShownCols);
    AHost.SetRowCount(AShownRows);
}

// Runs a reader's work as a whole load (RunWholeLoad) between the notices isImportStart and
// isImportDone. Afterwards the grid reports all of its cells changed and recalculates its footer,
// also when the work raised. THost is a reader's host interface: ColCount, RowCount,
// CellsChanged, CalcFooterColumns, ImportNotification and TLoadKeeping.
template <typename THost, typename TWork>
void RunImport(THost& AHost, TWork Work)
{
    const auto Finish = [&AHost] {
        AHost.CellsChanged({0, 0, AHost.ColCount(), AHost.RowCount()});
        AHost.CalcFooterColumns();
        AHost.ImportNotification(isImportDone, -1);
    };
    AHost.ImportNotification(isImportStart, -1);
    try {
        RunWholeLoad(AHost, Work);
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

}  // namespace skelda::grid
