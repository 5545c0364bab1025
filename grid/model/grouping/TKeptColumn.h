#pragma once

#include "grid/model/grouping/TGroupingHost.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

class TValueRuns;

// The group column's cells, one per real row, kept aside while the grid is grouped: the texts as
// runs of equal texts, the records by row. Grouping sorts the column first, so a million rows
// keep as many runs as the column has values and cost kilobytes, where a cell per row would cost
// tens of megabytes to keep and a pass over them to give back.
class TKeptColumn {
public:
    // The cell of the next real row.
    void Keep(const std::string& AText, std::unique_ptr<plat::TObject> ARecord);
    int RowCount() const { return FRows; }
    bool Empty() const { return FRows == 0; }
    // Whether the cell of ARow (rows asked ascending) kept a record.
    bool HasRecord(int ARow);
    // The texts of every row in real order as runs: the kept text, or for the rows AFills lists
    // the text of their value in AValues. The runs point into this column and into AValues.
    std::vector<TGroupTextRun> TextRuns(const TValueRuns& AFills, std::span<const std::string> AValues) const;
    // The kept records with their rows, ascending, each handed over once.
    std::vector<TGroupRecord> TakeRecords();

private:
    struct TRun {
        int Rows = 0;
        std::string Text;
    };

    std::vector<TRun> FRuns;
    std::vector<TGroupRecord> FRecords;
    int FRows = 0;
    // Where HasRecord is.
    std::size_t FRecord = 0;
};

}  // namespace skelda::grid
