#pragma once

#include "grid/model/grouping/TGroupingHost.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {

class TValueRuns;

// A cell of a row opened in the grid after its column was kept, by the real row it opened at.
struct TOpenedCell {
    TRealRow Row;
    std::string Text;
    std::unique_ptr<plat::TObject> Record;
};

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
    // The runs of equal texts over the rows from AFrom to before AEnd, cut at both ends: a run
    // never meets another of its text. They point into this column.
    std::vector<TGroupTextRun> RunsBetween(int AFrom, int AEnd) const;
    // Rows opened in the grid after the column was kept (rows ascending, as they stand once
    // opened) join it with their cells; the rows after each move down with their records.
    void OpenRows(std::vector<TOpenedCell> ACells);
    // Whether the cell of ARow (rows asked ascending) kept a record.
    [[nodiscard]] bool HasRecord(int ARow);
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

    // Rows of one text at the end, joined to the last run when it has that text.
    void Append(int ARows, std::string AText);

    std::vector<TRun> FRuns;
    std::vector<TGroupRecord> FRecords;
    int FRows = 0;
    // Where HasRecord is.
    std::size_t FRecord = 0;
};

}  // namespace skelda::grid
