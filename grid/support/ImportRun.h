#pragma once

#include "grid/support/TGridImportState.h"

namespace skelda::grid {

// Runs a reader's work between the notices isImportStart and isImportDone. Afterwards the grid
// reports all of its cells changed and recalculates its footer, also when the work raised: the
// cells read before the failure stay, and the grid must show them. THost is a reader's host
// interface: ColCount, RowCount, CellsChanged, CalcFooterColumns and ImportNotification.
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
        Work();
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

}  // namespace skelda::grid
