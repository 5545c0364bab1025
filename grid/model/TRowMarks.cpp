/*
 * Keeps two lists of per-row ints, where 1 means modified or disabled. The lists grow only when a
 * row is written, and an empty list means that no row carries that mark. Insertions, moves,
 * exchanges and the bulk take and put keep each mark with its row. The setters repaint through the
 * grid host.
 */
#include "grid/model/TRowMarks.h"

#include "grid/cells/TCellGridHost.h"
#include "platform/grids/BatchLines.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace skelda::grid {

bool TRowMarks::GetRowModified(int ARow) const
{
    // A negative row, or one past the list, reads as unmodified.
    return ARow >= 0 && static_cast<std::size_t>(ARow) < FModifiedRows.size() &&
           FModifiedRows[static_cast<std::size_t>(ARow)] == 1;
}

void TRowMarks::SetRowModified(int ARow, bool State)
{
    // A flag beyond any grid's reach would only cost memory.
    if (ARow < 0 || ARow >= plat::MaxGridRows)
        return;
    const auto At = static_cast<std::size_t>(ARow);
    // Growing fills every row never written with 0.
    if (At >= FModifiedRows.size())
        FModifiedRows.resize(At + 1, 0);
    FModifiedRows[At] = State ? 1 : 0;
    FGrid.RepaintCell(0, ARow);
}

int TRowMarks::ModifiedRowCount() const
{
    return static_cast<int>(std::count(FModifiedRows.begin(), FModifiedRows.end(), 1));
}

void TRowMarks::ClearModifiedRows()
{
    // Only the modified list is emptied, so AnyMarks stays true while any row was ever disabled.
    FModifiedRows.clear();
    FGrid.RepaintGrid();
}

bool TRowMarks::GetRowEnabled(int ARow) const
{
    // The stored value is inverted, so 1 means disabled; rows outside the list read as enabled.
    return ARow < 0 || static_cast<std::size_t>(ARow) >= FDisabledRows.size() ||
           FDisabledRows[static_cast<std::size_t>(ARow)] == 0;
}

void TRowMarks::RowsInserted(int ARow, int ACount)
{
    // A list that ends at or before ARow is left alone, since its later rows already read as
    // unmarked; a negative ARow converts to a huge size and changes nothing. With a size 5 list,
    // inserting 3 at row 2 gives size 8, and the old row 2 moves to 5.
    for (std::vector<int>* Marks : {&FModifiedRows, &FDisabledRows})
        if (static_cast<std::size_t>(ARow) < Marks->size())
            Marks->insert(Marks->begin() + ARow, static_cast<std::size_t>(ACount), 0);
}

void TRowMarks::MoveRow(int AFrom, int ATo)
{
    // Growing to the larger row keeps MoveLine within the list.
    ChangeLists(std::max(AFrom, ATo), [&](std::vector<int>& AMarks) { plat::MoveLine(AMarks.begin(), AFrom, ATo); });
}

void TRowMarks::ExchangeRows(int ARow1, int ARow2)
{
    ChangeLists(std::max(ARow1, ARow2), [&](std::vector<int>& AMarks) {
        std::swap(AMarks[static_cast<std::size_t>(ARow1)], AMarks[static_cast<std::size_t>(ARow2)]);
    });
}

// A list never written holds no mark to move.
template <typename Change>
void TRowMarks::ChangeLists(int ALastRow, Change AChange)
{
    for (std::vector<int>* Marks : {&FModifiedRows, &FDisabledRows}) {
        if (Marks->empty())
            continue;
        // The list is padded with zeros up to ALastRow + 1 before the change reaches that index.
        if (static_cast<std::size_t>(ALastRow) >= Marks->size())
            Marks->resize(static_cast<std::size_t>(ALastRow) + 1, 0);
        AChange(*Marks);
    }
}

void TRowMarks::SetRowEnabled(int ARow, bool State)
{
    if (ARow < 0 || ARow >= plat::MaxGridRows)
        return;
    const auto At = static_cast<std::size_t>(ARow);
    if (At >= FDisabledRows.size())
        FDisabledRows.resize(At + 1, 0);
    FDisabledRows[At] = State ? 0 : 1;
    // Unlike SetRowModified, the whole grid repaints.
    FGrid.RepaintGrid();
}

TRowMarks::TMarks TRowMarks::TakeRows(std::span<const int> ASortedRows)
{
    // A list never written hands over an empty list: the rows carry no mark.
    const auto take = [&](std::vector<int>& List) {
        return List.empty() ? std::vector<int>() : plat::TakeLines(List, ASortedRows);
    };
    return {take(FModifiedRows), take(FDisabledRows)};
}

void TRowMarks::PutRows(std::span<const int> AFinalRows, TMarks AMarks)
{
    // Lists never written stay empty while nothing is put into them.
    // An empty list of marks brings rows that carry none.
    const auto put = [&](std::vector<int>& List, std::vector<int> Marks) {
        // A list still empty takes no marks without a 1 among them, so it stays empty.
        if (List.empty() && std::find(Marks.begin(), Marks.end(), 1) == Marks.end())
            return;
        // Empty marks come from an unwritten list; they become one 0 per final row, so a written
        // list gets a value for each row put. For example, 3 rows give {0, 0, 0}.
        if (Marks.empty())
            Marks.assign(AFinalRows.size(), 0);
        plat::PutLines(List, AFinalRows, std::move(Marks));
    };
    put(FModifiedRows, std::move(AMarks.Modified));
    put(FDisabledRows, std::move(AMarks.Disabled));
}

}  // namespace skelda::grid
