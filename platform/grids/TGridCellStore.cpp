#include "platform/grids/TGridCellStore.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace plat {

namespace {

const std::string EmptyText;

// The rows lie side by side, but after a sort their cells lie scattered in memory, so a pass
// over the rows waits on one miss per row: asking for the cells of rows some steps ahead keeps
// several of those loads in flight instead of one.
constexpr std::size_t CellsAhead = 8;
// A pass reading one column does nothing else with a row: more of its misses fit in flight.
constexpr std::size_t ColumnCellsAhead = 32;
// Further ahead for a row's room: the cell itself is wanted only once the room is known.
constexpr std::size_t RowsAhead = 16;

// A pass over one column needs a single cell of each row ahead, which may straddle two lines.
void PrefetchCell(const TGridRow& ARow, int ASlot)
{
    const std::span<const TGridCell> cells = ARow.Cells();
    if (static_cast<std::size_t>(ASlot) >= cells.size())
        return;
    const auto* first = reinterpret_cast<const char*>(cells.data() + ASlot);
    __builtin_prefetch(first);
    __builtin_prefetch(first + sizeof(TGridCell) - 1);
}

// Calls AVisit for the cell at ASlot of every row that reaches it.
template <typename F>
void ForEachCellAt(std::span<TGridRow> ARows, int ASlot, F&& AVisit)
{
    const std::size_t count = ARows.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + CellsAhead < count)
            PrefetchCell(ARows[i + CellsAhead], ASlot);
        if (TGridCell* cell = ARows[i].Find(ASlot))
            AVisit(*cell);
    }
}

}  // namespace

TGridCellStore::TGridCellStore() = default;
TGridCellStore::~TGridCellStore() = default;

void TGridCellStore::CheckRow(int ARow) const
{
    CheckGridIndex(ARow, std::max(MaxGridRows, RowExtent()));
}

void TGridCellStore::CheckCol(int ACol) const
{
    CheckGridIndex(ACol, std::max(MaxGridCols, FSlots.Count()));
}

const std::string& TGridCellStore::GetText(int ACol, int ARow) const
{
    CheckCol(ACol);
    const TGridRow* row = FindRow(ARow);
    const TGridCell* cell = row ? FindCell(*row, ACol) : nullptr;
    return cell ? cell->Text : EmptyText;
}

TObject* TGridCellStore::GetObject(int ACol, int ARow) const
{
    CheckCol(ACol);
    const TGridRow* row = FindRow(ARow);
    const TGridCell* cell = row ? FindCell(*row, ACol) : nullptr;
    return cell ? cell->Object : nullptr;
}

void TGridCellStore::SetText(int ACol, int ARow, std::string AText)
{
    ++FChanges;
    CheckCol(ACol);
    CheckRow(ARow);
    if (AText.empty() && GetText(ACol, ARow).empty())
        return;
    Reach(ACol, ARow).Text = std::move(AText);
}

void TGridCellStore::AssignText(int ACol, int ARow, std::string_view AText)
{
    ++FChanges;
    CheckCol(ACol);
    CheckRow(ARow);
    if (AText.empty() && GetText(ACol, ARow).empty())
        return;
    Reach(ACol, ARow).Text.assign(AText);
}

void TGridCellStore::SetObject(int ACol, int ARow, TObject* AObject)
{
    ++FChanges;
    CheckCol(ACol);
    CheckRow(ARow);
    if (ACol == 0)
        SetLevel(ARow, -1);
    if (!AObject && !GetObject(ACol, ARow))
        return;
    Reach(ACol, ARow).Object = AObject;
}

int TGridCellStore::GetLevel(int ARow) const
{
    // The level lies in the row itself: FindRow's look at the cells of the rows ahead would
    // cost a pass over the levels of a million rows a miss per row on cells it never reads.
    CheckRow(ARow);
    return ARow < RowExtent() ? FRows[static_cast<std::size_t>(ARow)].Level() : -1;
}

void TGridCellStore::SetLevel(int ARow, int ALevel)
{
    ++FChanges;
    CheckRow(ARow);
    if (ARow >= RowExtent()) {
        if (ALevel < 0)
            return;
        ReachRow(ARow);
    }
    FRows[static_cast<std::size_t>(ARow)].SetLevel(ALevel);
}

std::vector<int> TGridCellStore::LevelRows() const
{
    std::vector<int> rows;
    for (std::size_t row = 0; row < FRows.Size(); ++row)
        if (FRows[row].Level() >= 0)
            rows.push_back(static_cast<int>(row));
    return rows;
}

const TGridRow* TGridCellStore::FindRow(int ARow) const
{
    CheckRow(ARow);
    if (ARow >= RowExtent())
        return nullptr;
    // Passes that read the rows one after another (totals, grouping, sorting) come through here
    // row by row, and after a sort each row's cells lie elsewhere in memory: asking for the
    // cells of a row ahead keeps their loads in flight while this one is read. A single lookup
    // pays a read of one row it may not need.
    const auto row = static_cast<std::size_t>(ARow);
    if (row + CellsAhead < FRows.Size())
        __builtin_prefetch(FRows[row + CellsAhead].Cells().data());
    const TGridRow& found = FRows[row];
    return found.Count() > 0 || found.Level() >= 0 ? &found : nullptr;
}

std::vector<TPoint> TGridCellStore::ObjectCells() const
{
    std::vector<TPoint> cells;
    for (std::size_t row = 0; row < FRows.Size(); ++row) {
        if (FRows[row].Count() == 0)
            continue;
        for (int col = 0; col < FSlots.Count(); ++col)
            if (const TGridCell* cell = FindCell(FRows[row], col); cell && cell->Object)
                cells.push_back({col, static_cast<int>(row)});
    }
    return cells;
}

TGridCell& TGridCellStore::Reach(int ACol, int ARow)
{
    ReachRow(ARow);
    FSlots.Reach(ACol);
    return FRows[static_cast<std::size_t>(ARow)].Reach(FSlots.Slot(ACol), FSlots.Width());
}

void TGridCellStore::ReachRow(int ARow)
{
    if (ARow >= RowExtent())
        FRows.Resize(static_cast<std::size_t>(ARow) + 1);
}

void TGridCellStore::InsertRow(int ARow)
{
    ++FChanges;
    CheckRow(ARow);
    if (ARow < RowExtent())
        FRows.Open(static_cast<std::size_t>(ARow), 1);
}

void TGridCellStore::DeleteRow(int ARow)
{
    ++FChanges;
    CheckRow(ARow);
    if (ARow < RowExtent())
        FRows.Close(static_cast<std::size_t>(ARow), 1);
}

void TGridCellStore::MoveRow(int AFrom, int ATo)
{
    ++FChanges;
    CheckRow(AFrom);
    CheckRow(ATo);
    if (AFrom == ATo || std::min(AFrom, ATo) >= RowExtent())
        return;
    if (AFrom >= RowExtent()) {
        InsertRow(ATo);
        return;
    }
    ReachRow(ATo);
    MoveLine(FRows.Rows().begin(), AFrom, ATo);
}

void TGridCellStore::ExchangeRows(int ARow1, int ARow2)
{
    // A sort exchanges rows tens of millions of times: both indexes are checked in one
    // comparison, a negative one reading as a large unsigned one.
    const auto row1 = static_cast<std::size_t>(static_cast<unsigned>(ARow1));
    const auto row2 = static_cast<std::size_t>(static_cast<unsigned>(ARow2));
    if (std::max(row1, row2) >= static_cast<std::size_t>(std::max(MaxGridRows, RowExtent())))
        GridIndexError();
    ++FChanges;
    if (row1 == row2)
        return;
    if (std::max(row1, row2) >= FRows.Size()) {
        if (std::min(row1, row2) >= FRows.Size())
            return;
        FRows.Resize(std::max(row1, row2) + 1);
    }
    swap(FRows[row1], FRows[row2]);
}

void TGridCellStore::PermuteRows(int AFirst, std::span<const int> AOrigins)
{
    const auto first = static_cast<std::size_t>(static_cast<unsigned>(AFirst));
    const std::size_t end = first + AOrigins.size();
    if (end > static_cast<std::size_t>(std::max(MaxGridRows, RowExtent())))
        GridIndexError();
    ++FChanges;
    if (first >= FRows.Size())
        return;
    // Rows past the extent hold no cells, but may take rows that hold some.
    if (end > FRows.Size())
        FRows.Resize(end);
    FRows.Permute(first, AOrigins);
}

void TGridCellStore::RemoveRows(std::span<const int> ARows)
{
    ++FChanges;
    for (int row : ARows)
        CheckRow(row);
    if (std::is_sorted(ARows.begin(), ARows.end())) {
        FRows.Remove(ARows);
        return;
    }
    std::vector<int> sorted(ARows.begin(), ARows.end());
    std::sort(sorted.begin(), sorted.end());
    FRows.Remove(sorted);
}

std::vector<int> TGridCellStore::RemoveRowsIf(const std::function<bool(int ARow)>& AShouldRemove)
{
    ++FChanges;
    std::vector<int> removed;
    for (int row = 0; row < RowExtent(); ++row)
        if (AShouldRemove(row))
            removed.push_back(row);
    FRows.Remove(removed);
    return removed;
}

std::vector<TGridRow> TGridCellStore::TakeRows(std::span<const int> ASortedRows)
{
    ++FChanges;
    for (int row : ASortedRows)
        CheckRow(row);
    // A row taken out leaves the store's columns behind, so its cells go with it at their
    // columns' own indexes.
    SettleColumns();
    return FRows.Take(ASortedRows);
}

std::vector<TGridRow> TGridCellStore::TakeRows(std::span<const int> ASortedRows, TColumnSlots& ALaidAs)
{
    ++FChanges;
    for (int row : ASortedRows)
        CheckRow(row);
    ALaidAs = FSlots;
    return FRows.Take(ASortedRows);
}

void TGridCellStore::PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows)
{
    PutRows(AFinalRows, std::move(ARows), TColumnSlots());
}

void TGridCellStore::PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows, const TColumnSlots& ALaidAs)
{
    ++FChanges;
    if (!AFinalRows.empty())
        CheckGridIndex(AFinalRows.back(), std::max(MaxGridRows, RowExtent() + static_cast<int>(ARows.size())));
    // Rows laid out as the store's own rows are come back as they are: contracting and expanding
    // right after columns were deleted moves no cell.
    if (!ALaidAs.Identity() && ALaidAs.SameLayout(FSlots)) {
        FRows.Put(AFinalRows, std::move(ARows));
        return;
    }
    ALaidAs.PutAtColumns(ARows);
    // Rows that hold no cell, as opened rows do, fit any map; with none in use, rows coming back
    // by the hundred thousand need no look.
    if (!FSlots.Identity() &&
        std::any_of(ARows.begin(), ARows.end(), [](const TGridRow& row) { return row.Count() > 0; }))
        SettleColumns();
    // A row may have been written while it was out, past the columns the store reached
    // meanwhile (a column deleted and opened again); the store's columns reach its cells, or the
    // next column opened would take their slot.
    int widest = 0;
    for (const TGridRow& row : ARows)
        widest = std::max(widest, row.Count());
    if (widest > 0)
        FSlots.Reach(widest - 1);
    FRows.Put(AFinalRows, std::move(ARows));
}

void TGridCellStore::InsertColumn(int ACol)
{
    ++FChanges;
    CheckCol(ACol);
    if (ACol < FSlots.Count())
        FSlots.Insert(ACol);
}

void TGridCellStore::DeleteColumn(int ACol)
{
    DeleteColumn(ACol, [](TObject*) {});
}

void TGridCellStore::DeleteColumn(int ACol, const std::function<void(TObject* AObject)>& AFree)
{
    ++FChanges;
    CheckCol(ACol);
    if (ACol >= FSlots.Count())
        return;
    ForEachCellAt(FRows.Rows(), FSlots.Slot(ACol), [&](TGridCell& cell) {
        if (cell.Object)
            AFree(cell.Object);
        cell.Object = nullptr;
        // The text's own memory goes too: the slot stays empty until a column takes it.
        std::string().swap(cell.Text);
    });
    FSlots.Delete(ACol);
}

void TGridCellStore::MoveColumn(int AFrom, int ATo)
{
    ++FChanges;
    CheckCol(AFrom);
    CheckCol(ATo);
    if (AFrom == ATo || std::min(AFrom, ATo) >= FSlots.Count())
        return;
    FSlots.Move(AFrom, ATo);
}

void TGridCellStore::SettleColumns()
{
    FSlots.PutAtColumns(FRows.Rows());
    FSlots.Reset();
}

void TGridCellStore::Clear()
{
    ++FChanges;
    FRows.Clear();
    FSlots.Clear();
}

void TGridCellStore::Clear(const std::function<void(TObject* AObject)>& AFree)
{
    // Each row goes right after its objects, while its cells are still at hand, and the rows go
    // in the order their cells lie in memory (TGridRowList). Cells at no column's slot hold no
    // object (deleting a column empties them), so every cell of a row is every column's.
    FRows.Clear([&](std::span<const TGridCell> cells) {
        for (const TGridCell& cell : cells)
            if (cell.Object)
                AFree(cell.Object);
    });
    Clear();
}

void TGridCellStore::PutColumnTexts(int ACol, std::span<const TTextRun> ARuns)
{
    ++FChanges;
    CheckCol(ACol);
    int rowCount = 0;
    // Empty texts store nothing: the store reaches as far as the last text, no further.
    int textEnd = 0;
    for (const TTextRun& run : ARuns) {
        rowCount += std::max(run.Rows, 0);
        if (!run.Text.empty())
            textEnd = rowCount;
    }
    if (rowCount > 0)
        CheckRow(rowCount - 1);
    if (textEnd > 0) {
        FSlots.Reach(ACol);
        ReachRow(textEnd - 1);
    }
    const int slot = FSlots.Slot(ACol);
    const int width = FSlots.Width();
    const std::span<TGridRow> rows = FRows.Rows().first(static_cast<std::size_t>(std::min(rowCount, RowExtent())));
    std::size_t row = 0;
    for (const TTextRun& run : ARuns)
        for (const std::size_t end = std::min(row + static_cast<std::size_t>(std::max(run.Rows, 0)), rows.size());
             row < end; ++row) {
            // A row that does not reach the column yet reads the room its cells have, which
            // lies just before its first cell: the rows ahead have both on their way. A row that
            // reaches it reads no room, and a line fetched for nothing holds up the others.
            if (row + RowsAhead < rows.size()) {
                const TGridRow& ahead = rows[row + RowsAhead];
                if (const TGridCell* first = ahead.Cells().data(); first && ahead.Count() <= slot)
                    __builtin_prefetch(first, 1);
                if (const TGridCell* first = rows[row + CellsAhead].Cells().data())
                    __builtin_prefetch(first + slot, 1);
            }
            if (!run.Text.empty())
                rows[row].Reach(slot, width).Text.assign(run.Text);
            else if (TGridCell* cell = rows[row].Find(slot))
                cell->Text.clear();
        }
}

namespace {

// Calls AVisit(AtRow, Row) for the rows AFirst .. AEnd - 1 of ARows (all below its size), AtRow
// counted from AFirst, with the cells at ASlot of the rows ahead on their way, also of rows past
// AEnd: a caller reading a column a band of rows at a time has the next band's coming.
template <typename TRows, typename F>
void ForRowsReadingASlot(TRows& ARows, std::size_t AFirst, std::size_t AEnd, int ASlot, F&& AVisit)
{
    for (std::size_t at = AFirst; at < AEnd; ++at) {
        if (at + ColumnCellsAhead < ARows.Size())
            PrefetchCell(ARows[at + ColumnCellsAhead], ASlot);
        AVisit(at - AFirst, ARows[at]);
    }
}

}  // namespace

// The rows of a run from AFirstRow that the store holds: the others hold nothing.
std::size_t TGridCellStore::StoredOf(int ACol, int AFirstRow, std::size_t ACount) const
{
    CheckCol(ACol);
    if (ACount == 0)
        return 0;
    CheckRow(AFirstRow);
    CheckRow(AFirstRow + static_cast<int>(ACount) - 1);
    const auto first = static_cast<std::size_t>(AFirstRow);
    return first < FRows.Size() ? std::min(ACount, FRows.Size() - first) : 0;
}

void TGridCellStore::ReadColumnTexts(int ACol, int AFirstRow, std::span<const std::string*> ATexts,
                                     std::span<bool> AHasObject) const
{
    const std::size_t stored = StoredOf(ACol, AFirstRow, ATexts.size());
    const int slot = FSlots.Slot(ACol);
    const auto first = static_cast<std::size_t>(AFirstRow);
    ForRowsReadingASlot(FRows, first, first + stored, slot, [&](std::size_t AtRow, const TGridRow& ARow) {
        const TGridCell* cell = ARow.Find(slot);
        ATexts[AtRow] = cell ? &cell->Text : &EmptyText;
        if (!AHasObject.empty())
            AHasObject[AtRow] = cell && cell->Object;
    });
    std::fill(ATexts.begin() + static_cast<std::ptrdiff_t>(stored), ATexts.end(), &EmptyText);
    if (!AHasObject.empty())
        std::fill(AHasObject.begin() + static_cast<std::ptrdiff_t>(stored), AHasObject.end(), false);
}


void TGridCellStore::EmptyColumn(
    int ACol, int ARowCount, const std::function<void(int ARow, const std::string& AText, TObject* AObject)>& ATake)
{
    ++FChanges;
    CheckCol(ACol);
    if (ARowCount > 0)
        CheckRow(ARowCount - 1);
    const auto stored = static_cast<std::size_t>(std::clamp(ARowCount, 0, RowExtent()));
    const int slot = FSlots.Slot(ACol);
    ForRowsReadingASlot(FRows, 0, stored, slot, [&](std::size_t AtRow, TGridRow& ARow) {
        const int index = static_cast<int>(AtRow);
        if (ACol == 0)
            ARow.SetLevel(-1);
        TGridCell* cell = ARow.Find(slot);
        ATake(index, cell ? cell->Text : EmptyText, cell ? std::exchange(cell->Object, nullptr) : nullptr);
        if (cell)
            std::string().swap(cell->Text);
    });
    for (int index = static_cast<int>(stored); index < ARowCount; ++index)
        ATake(index, EmptyText, nullptr);
    if (ACol >= FSlots.Count())
        return;
    for (std::size_t at = stored; at < FRows.Size(); ++at)
        if (const TGridCell* cell = FRows[at].Find(slot); cell && (cell->Object || !cell->Text.empty()))
            return;
    // A column opened before this one takes a slot empty in every row, and this one's slot, now
    // empty too, turns free.
    FSlots.Insert(ACol);
    FSlots.Delete(ACol + 1);
}

void TGridCellStore::ReadColumnObjects(int ACol, int AFirstRow, std::span<TObject*> AObjects) const
{
    const std::size_t stored = StoredOf(ACol, AFirstRow, AObjects.size());
    const int slot = FSlots.Slot(ACol);
    const auto first = static_cast<std::size_t>(AFirstRow);
    std::fill(AObjects.begin(), AObjects.end(), nullptr);
    ForRowsReadingASlot(FRows, first, first + stored, slot, [&](std::size_t AtRow, const TGridRow& ARow) {
        if (const TGridCell* cell = ARow.Find(slot))
            AObjects[AtRow] = cell->Object;
    });
}

}  // namespace plat
