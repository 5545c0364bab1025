#pragma once

#include <string>

namespace skelda::grid {

class TSortIndexList;
class TSortSettings;

// What finding cells asks of its grid: the lines, the sort settings that name the column a
// type-ahead searches, and the cells' text without mini-HTML tags. Columns are real indexes.
class TFindHost {
public:
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedCols() const = 0;
    virtual TSortSettings& SortSettings() = 0;
    virtual TSortIndexList& SortIndexes() = 0;
    virtual std::string CellPlainText(int ACol, int ARow) = 0;

protected:
    ~TFindHost() = default;
};

}  // namespace skelda::grid
