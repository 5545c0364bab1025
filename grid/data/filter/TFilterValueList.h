#pragma once

#include "grid/support/GridLines.h"

#include <string>
#include <vector>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

class TFilterHost;
struct TFilterSettings;

// An entry of a column's value list: what the list shows and the condition choosing it gives.
struct TFilterEntry {
    std::string Name;
    std::string Condition;
};

// The value list of a column (the grid's FilterList), which its header list shows.
//
// With FilterDropDownAuto, a normal column (every column with "all columns") lists the texts of
// its normal rows as the row test reads them (trimmed, a packed wide text as its characters),
// and unless Incremental those of the hidden rows too, each distinct
// text once (texts that differ in case are distinct, as the conditions they give tell them
// apart), ordered as sorted lists order them, after the entry that clears the column's
// condition. An entry made from a cell shows the cell's text and chooses FilterLiteral of it:
// the text, "=" and all, stands for itself. Entries that others add (OnGetColumnFilter) read
// as "name=condition", or as one text that is both.
//
// Cost: the texts are gathered into a vector, sorted and made unique once, and handed to the
// list in one update: O(n log n) for n rows, 100,000 distinct values in a few tens of ms.
class TFilterValueList {
public:
    explicit TFilterValueList(TFilterHost& AHost) : FHost(AHost) {}

    // Fills the grid's FilterList for the column, then lets the owner edit it; whether it holds
    // an entry.
    bool Prepare(TRealCol ACol);
    // Whether Prepare would leave an entry. Told from the lines and settings alone while no
    // owner edits the list, so that painting a header asks no gathering of a whole column.
    [[nodiscard]] bool Available(TRealCol ACol);

    static TFilterEntry Entry(const plat::TStrings& List, int Index);
    static std::vector<TFilterEntry> Entries(const plat::TStrings& List);

private:
    std::vector<std::string> ColumnValues(TRealCol ACol);
    bool Listed(TRealCol ACol, const TFilterSettings& Settings) const;

    TFilterHost& FHost;
};

}  // namespace skelda::grid
