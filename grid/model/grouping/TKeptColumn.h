#pragma once

#include "grid/model/grouping/TGroupingHost.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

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
    // Whether the cell of ARow (rows asked ascending from the last Restart) kept a record.
    bool HasRecord(int ARow);
    // The cells in real order, each handed over once with its record: the kept text, or AText
    // where one is given in its place.
    TGroupCell TakeNext(const std::string* AText);
    void Restart();

private:
    struct TRun {
        int Rows = 0;
        std::string Text;
    };

    std::vector<TRun> FRuns;
    std::vector<std::pair<int, std::unique_ptr<plat::TObject>>> FRecords;
    int FRows = 0;
    // Where TakeNext and HasRecord are.
    int FRow = 0;
    std::size_t FRun = 0;
    int FInRun = 0;
    std::size_t FRecord = 0;
};

}  // namespace skelda::grid
