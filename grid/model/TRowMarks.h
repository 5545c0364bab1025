#pragma once

#include <span>
#include <vector>

namespace skelda::grid {

class TCellGridHost;

// The marks a row carries besides its cells: modified (shown by the fixed column's marker) and
// disabled. The lists grow as rows are written, up to the library's row limit; rows never
// written read as unmodified and enabled.
class TRowMarks {
public:
    explicit TRowMarks(TCellGridHost& AGrid)
        : FGrid(AGrid)
    {
    }

    bool GetRowModified(int ARow) const;
    // Repaints the row's fixed cell, where the marker shows; a row beyond any grid is ignored.
    void SetRowModified(int ARow, bool State);
    int ModifiedRowCount() const;
    void ClearModifiedRows();
    bool GetRowEnabled(int ARow) const;
    // Rows opened: the marks stay with their rows (closed rows: TakeRows).
    void RowsInserted(int ARow, int ACount);
    // Whether a row may carry a mark: false only while none was ever set since the modified
    // marks were last cleared, when rows moving need not carry any.
    bool AnyMarks() const { return !FModifiedRows.empty() || !FDisabledRows.empty(); }
    // The marks go with their rows: row AFrom ends at ATo, the rows between close up behind it;
    // or two rows change places. Nothing is repainted.
    void MoveRow(int AFrom, int ATo);
    void ExchangeRows(int ARow1, int ARow2);
    void SetRowEnabled(int ARow, bool State);

    // The marks of many rows out (ascending rows) and back in (at ascending final rows), each in
    // one pass, with the rows they belong to. A list is empty when none of the rows is marked.
    struct TMarks {
        std::vector<int> Modified;
        std::vector<int> Disabled;
    };
    TMarks TakeRows(std::span<const int> ASortedRows);
    void PutRows(std::span<const int> AFinalRows, TMarks AMarks);

private:
    // AChange applied to each list that holds marks, grown to reach ALastRow first.
    template <typename Change>
    void ChangeLists(int ALastRow, Change AChange);

    TCellGridHost& FGrid;
    std::vector<int> FModifiedRows;
    std::vector<int> FDisabledRows;
};

}  // namespace skelda::grid
