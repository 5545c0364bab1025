#pragma once

#include "grid/support/GridLines.h"

#include <functional>
#include <vector>

namespace skelda::grid {

class TLineInsertion;
class TStructureHost;

// Rows and columns removed by what they hold or by the selection. Rows go in one pass over the
// rows and every list kept with them, with one cells-changed notification, however many there
// are; the normal rows are those between the fixed rows and the footers. The selections name
// shown lines: a shown column goes as the real column it shows.
class TBulkRemoval {
public:
    TBulkRemoval(TStructureHost& AHost, TLineInsertion& ALines) : FHost(AHost), FLines(ALines) {}

    // Normal rows whose display text in ACol was seen in a row above; DoCase compares with case,
    // else without.
    void RemoveDuplicates(TShownCol ACol, bool DoCase);
    // The disjunct row selection, or without it the rows of the range selection.
    void RemoveSelectedRows();
    // The normal rows not selected; with RowSelectPersistent the remaining normal rows are
    // selected afterwards, else the row selection is cleared.
    void RemoveUnSelectedRows();
    // The disjunct column selection, or without it the columns of the range selection.
    void RemoveSelectedCols();
    // Columns from FixedCols on that are not selected; the column selection is cleared.
    void RemoveUnSelectedCols();
    // The rows from FixedRows to the last that Pick (asked once per shown row) takes.
    void RemoveRowsIf(const std::function<bool(TShownRow ARow)>& Pick);

private:
    // Columns as (first, count) runs of real columns, removed from the right so that indexes
    // stay valid.
    void RemoveColumns(const std::vector<TShownCol>& ASortedCols);

    TStructureHost& FHost;
    TLineInsertion& FLines;
};

}  // namespace skelda::grid
