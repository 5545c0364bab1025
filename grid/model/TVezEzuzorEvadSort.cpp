// The grid's own sort: the normal rows in a stable order of one column's stored text.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TGridItem.h"

#include <algorithm>
#include <numeric>

namespace skelda::grid {

void TVezEzuzorEvad::QSort()
{
    const int Col = FState->SortSettings->GetColumn();
    const int First = GetFixedRows();
    const int End = GetRowCount() - GetFixedFooters();
    if (Col < 0 || Col >= TotalColCount() || End - First < 2)
        return;
    std::vector<int> Rows(static_cast<std::size_t>(End - First));
    std::iota(Rows.begin(), Rows.end(), First);
    const bool Descending = FState->SortSettings->GetDirection() == sdDescending;
    const auto Before = [&](int A, int B) {
        const std::string& TextA = GetRawCell(Col, A);
        const std::string& TextB = GetRawCell(Col, B);
        return Descending ? TextB < TextA : TextA < TextB;
    };
    // Sorted rows stay where they are: no row needs to move.
    if (std::is_sorted(Rows.begin(), Rows.end(), Before))
        return;
    std::vector<int> Order = Rows;
    std::stable_sort(Order.begin(), Order.end(), Before);
    BeginUpdate();
    // A scratch row at the end keeps a normal row in the grid while the rows are out.
    InsertRowLines(GetRowCount(), 1, false);
    std::vector<std::unique_ptr<TGridItem>> Taken = TakeRowsOut(Rows);
    std::vector<std::unique_ptr<TGridItem>> Sorted;
    Sorted.reserve(Taken.size());
    for (const int Row : Order)
        Sorted.push_back(std::move(Taken[static_cast<std::size_t>(Row - First)]));
    PutRowsBack(Rows, std::move(Sorted));
    RemoveRowLines({GetRowCount() - 1}, true);
    // Node rows moved while the row count stayed.
    FOutline->Nodes.Index().Invalidate();
    EndUpdate();
}

}  // namespace skelda::grid
