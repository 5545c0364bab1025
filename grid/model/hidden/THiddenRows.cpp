/*
 * Keeps the hidden rows as an ascending list of real indexes, with their parked data in a parallel
 * store and, once any row is asked for alone, a parallel list of items. Every operation walks or
 * binary-searches the index list and moves the parked data and items in step, so all three always
 * share one order. Add merges a new batch in, and TakeWhere or TakeAll hands rows back with the
 * display rows they will take. The structure-change methods shift or cut the indexes, or rewrite
 * the parked cells column by column.
 */
#include "grid/model/hidden/THiddenRows.h"

#include "grid/model/hidden/TIndexMap.h"
#include "grid/support/TGridItem.h"

#include <algorithm>
#include <cstddef>

namespace skelda::grid {

THiddenRows::THiddenRows() = default;
THiddenRows::~THiddenRows() = default;

bool THiddenRows::Contains(TRealRow ARow) const
{
    return IsHiddenIndex(FRows, ARow.Index());
}

TRealRow THiddenRows::ToReal(TShownRow ARow) const
{
    return TRealRow(RealIndexOf(FRows, ARow.Index()));
}

TShownRow THiddenRows::ToShown(TRealRow ARow) const
{
    return TShownRow(DisplIndexOf(FRows, ARow.Index()));
}

TParkedCells THiddenRows::CellsAt(std::size_t AIndex)
{
    // A row that has its own item keeps its cells there, so the copy in the parked store is not
    // read for it.
    if (TGridItem* Item = ItemAt(AIndex))
        return Item->View();
    return FParked.CellsOf(AIndex);
}

const std::vector<TParkedCells::TBlock>& THiddenRows::Blocks(int AIndex) const
{
    // A shared empty list stands in for rows parked without blocks, so the reference returned
    // always stays valid.
    static const std::vector<TParkedCells::TBlock> None;
    const auto At = static_cast<std::size_t>(AIndex);
    if (const TGridItem* Item = ItemAt(At))
        return Item->Blocks;
    return FParked.ParksBlocks() ? FParked.Blocks[At] : None;
}

int THiddenRows::LevelAt(std::size_t AIndex) const
{
    const TGridItem* Item = ItemAt(AIndex);
    return Item ? Item->Level : FParked.Level(AIndex);
}

std::vector<int> THiddenRows::RowsOfLevel(int ALevel, int AFrom, int AEnd) const
{
    std::vector<int> Rows;
    // Starts at the first hidden row not below AFrom and stops at the first not below AEnd, so
    // only that range is checked.
    const auto First = static_cast<std::size_t>(std::lower_bound(FRows.begin(), FRows.end(), AFrom) - FRows.begin());
    for (std::size_t I = First; I < FRows.size() && FRows[I] < AEnd; ++I)
        if (LevelAt(I) == ALevel)
            Rows.push_back(FRows[I]);
    return Rows;
}

bool THiddenRows::AnyOfLevel(int ALevel) const
{
    // With no items handed out, every level is still in the parked store and it can answer for all
    // rows at once.
    if (FItems.empty())
        return FParked.HasLevel(ALevel);
    for (std::size_t I = 0; I < FRows.size(); ++I)
        if (LevelAt(I) == ALevel)
            return true;
    return false;
}

bool THiddenRows::HoldsAnyRecord() const
{
    const auto Holds = [](const plat::TGridRow& ARow) {
        // A level of zero or more counts as a record even when no cell holds an object.
        return ARow.Level() >= 0 ||
               std::ranges::any_of(ARow.Cells(), [](const plat::TGridCell& ACell) { return ACell.Object != nullptr; });
    };
    for (std::size_t I = 0; I < FRows.size(); ++I) {
        const TGridItem* Item = ItemAt(I);
        if (Holds(Item ? Item->Row() : FParked.Cells[I]))
            return true;
    }
    return false;
}

TGridItem* THiddenRows::Find(int ARealRow) const
{
    const auto At = std::lower_bound(FRows.begin(), FRows.end(), ARealRow);
    if (At == FRows.end() || *At != ARealRow)
        return nullptr;
    const auto Index = static_cast<std::size_t>(At - FRows.begin());
    // The item list is created at full length the first time any row is handed out, with empty
    // slots for the rest.
    if (FItems.empty())
        FItems.resize(FRows.size());
    std::unique_ptr<TGridItem>& Item = FItems[Index];
    // The row's data moves out of the parked store into the item only once; later calls return the
    // same item at the same address.
    if (!Item)
        Item = std::make_unique<TGridItem>(FParked.TakeRow(Index));
    // The index list is the truth, so the item's index is refreshed here after any shifts since it
    // was last handed out.
    Item->SetIdx(ARealRow);
    return Item.get();
}

void THiddenRows::Add(std::vector<int> ARealRows, TParkedRows AParked)
{
    // The first batch is taken over whole, with no merge and no items.
    if (FRows.empty()) {
        FRows = std::move(ARealRows);
        FParked = std::move(AParked);
        FItems.clear();
        return;
    }
    // Both sets of rows go into one, which lays out its cells in one way.
    if (!FParked.LaidAs.SameLayout(AParked.LaidAs)) {
        FParked.PutAtColumns();
        AParked.PutAtColumns();
    }
    std::vector<int> Rows;
    TParkedRows Parked;
    Parked.LaidAs = FParked.LaidAs;
    std::vector<std::unique_ptr<TGridItem>> Items;
    Rows.reserve(FRows.size() + ARealRows.size());
    Parked.Reserve(Rows.capacity());
    if (FParked.ParksBlocks() || AParked.ParksBlocks())
        Parked.KeepBlocks();
    // The new rows never have items, so a slot is kept for them only when the old rows already use
    // items.
    const bool WithItems = !FItems.empty();
    if (WithItems)
        Items.reserve(Rows.capacity());
    std::size_t Old = 0;
    std::size_t New = 0;
    while (Old < FRows.size() || New < ARealRows.size()) {
        // A merge of two ascending lists: for example old {2, 5} and new {3, 7} give {2, 3, 5, 7},
        // each row's parked data following it.
        if (New == ARealRows.size() || (Old < FRows.size() && FRows[Old] < ARealRows[New])) {
            Rows.push_back(FRows[Old]);
            Parked.Append(FParked, Old);
            if (WithItems)
                Items.push_back(std::move(FItems[Old]));
            ++Old;
        } else {
            Rows.push_back(ARealRows[New]);
            Parked.Append(AParked, New++);
            if (WithItems)
                Items.emplace_back();
        }
    }
    FRows = std::move(Rows);
    FParked = std::move(Parked);
    FItems = std::move(Items);
}

THiddenRows::TReturning THiddenRows::TakeWhere(const std::function<bool(int, int)>& AShouldReturn)
{
    // The predicate is asked about every row first, so the case where all rows return can be told
    // apart before anything moves.
    std::vector<char> Picked(FRows.size());
    std::size_t PickedCount = 0;
    for (std::size_t I = 0; I < FRows.size(); ++I) {
        Picked[I] = AShouldReturn(FRows[I], LevelAt(I)) ? 1 : 0;
        PickedCount += static_cast<std::size_t>(Picked[I]);
    }
    if (PickedCount == FRows.size())
        return TakeAll();
    TReturning Result;
    // Room for every row at once: taking a filter back returns them all, and growing the lists
    // as they fill would copy them again and again.
    Result.DisplRows.reserve(PickedCount);
    Result.Parked.Reserve(PickedCount);
    Result.Parked.LaidAs = FParked.LaidAs;
    if (!FItems.empty() || FParked.ParksBlocks())
        Result.Parked.KeepBlocks();
    std::size_t Write = 0;
    for (std::size_t Read = 0; Read < FRows.size(); ++Read) {
        if (Picked[Read] != 0) {
            // The rows still hidden before it are those kept so far.
            Result.DisplRows.push_back(FRows[Read] - static_cast<int>(Write));
            if (TGridItem* Item = ItemAt(Read)) {
                // An item's data goes back into the parked store so that the returned rows all
                // come in the one by-value form.
                FParked.PutRow(Read, std::move(*Item));
                FItems[Read].reset();
            }
            Result.Parked.Append(FParked, Read);
            continue;
        }
        // Kept rows slide down over the returning ones, so the three parallel lists stay compact
        // and in the same order.
        if (Write != Read) {
            FRows[Write] = FRows[Read];
            FParked.MoveRow(Read, Write);
            if (!FItems.empty())
                FItems[Write] = std::move(FItems[Read]);
        }
        ++Write;
    }
    FRows.resize(Write);
    FParked.Shrink(Write);
    if (!FItems.empty())
        FItems.resize(Write);
    return Result;
}

THiddenRows::TReturning THiddenRows::TakeAll()
{
    // Every row comes back, as expanding everything brings them: the lists go over whole, no
    // row is hidden before another, so each takes its real index.
    for (std::size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I])
            FParked.PutRow(I, std::move(*FItems[I]));
    // With nothing left hidden, each real index is also its display row, so the index list serves
    // as DisplRows unchanged.
    TReturning Result{std::move(FRows), std::move(FParked)};
    Clear();
    return Result;
}

void THiddenRows::Clear()
{
    FRows.clear();
    FParked = TParkedRows();
    FItems.clear();
}

void THiddenRows::RowsInserted(int ARealRow, int ACount)
{
    // Only indexes at or after the insertion point move; parked data and items keep their
    // positions in the list.
    const auto First = std::lower_bound(FRows.begin(), FRows.end(), ARealRow) - FRows.begin();
    for (auto I = static_cast<std::size_t>(First); I < FRows.size(); ++I)
        FRows[I] += ACount;
}

void THiddenRows::RowsRemoved(std::span<const int> ARealRows)
{
    if (ARealRows.empty())
        return;
    // Hidden rows before the first removed one stay as they are; after it, one walk along both
    // ascending lists.
    auto Write = static_cast<std::size_t>(std::lower_bound(FRows.begin(), FRows.end(), ARealRows.front()) - FRows.begin());
    auto Removed = ARealRows.begin();
    for (std::size_t Read = Write; Read < FRows.size(); ++Read) {
        const int Row = FRows[Read];
        while (Removed != ARealRows.end() && *Removed < Row)
            ++Removed;
        if (Removed != ARealRows.end() && *Removed == Row)
            continue;
        // The shift is the number of removed rows below this one: with hidden {1, 4, 6} and
        // removed {2, 4}, 4 is dropped and 6 becomes 4, giving {1, 4}.
        FRows[Write] = Row - static_cast<int>(Removed - ARealRows.begin());
        if (Write != Read) {
            FParked.MoveRow(Read, Write);
            if (!FItems.empty())
                FItems[Write] = std::move(FItems[Read]);
        }
        ++Write;
    }
    FRows.resize(Write);
    FParked.Shrink(Write);
    if (!FItems.empty())
        FItems.resize(Write);
}

void THiddenRows::RowsCut(int ARealRow)
{
    const auto Kept = static_cast<std::size_t>(std::lower_bound(FRows.begin(), FRows.end(), ARealRow) - FRows.begin());
    FRows.resize(Kept);
    FParked.Shrink(Kept);
    if (!FItems.empty())
        FItems.resize(Kept);
}

template <typename Change>
void THiddenRows::ChangeEach(Change AChange)
{
    // The parked rows are put at columns first, the same layout Add falls back to when two layouts
    // differ, before each row's cells are changed.
    FParked.PutAtColumns();
    for (std::size_t I = 0; I < FRows.size(); ++I)
        AChange(CellsAt(I));
}

void THiddenRows::ColumnsInserted(int ARealCol, int ACount)
{
    ChangeEach([=](TParkedCells Cells) { Cells.InsertCells(ARealCol, ACount); });
}

void THiddenRows::ColumnsRemoved(int ARealCol, int ACount)
{
    ChangeEach([=](TParkedCells Cells) { Cells.DeleteCells(ARealCol, ACount); });
}

void THiddenRows::ClearCells()
{
    ChangeEach([](TParkedCells Cells) { Cells.ClearCells(); });
}

void THiddenRows::ForgetPicks()
{
    // Picks are cleared both in the parked store and in every item handed out, since a row's pick
    // lives in only one of them.
    FParked.Selected.clear();
    for (const std::unique_ptr<TGridItem>& Item : FItems)
        if (Item)
            Item->Selected = false;
}

void THiddenRows::AddToHeights(int AStepPx)
{
    for (std::size_t I = 0; I < FRows.size(); ++I) {
        int& HeightPx = ItemAt(I) ? ItemAt(I)->HeightPx : FParked.HeightsPx[I];
        // A height of zero or less, or one the step would take to zero or less, is left as it is:
        // 20 with a step of -25 stays 20.
        if (HeightPx > 0 && HeightPx + AStepPx > 0)
            HeightPx += AStepPx;
    }
}

void THiddenRows::ColumnMoved(int ARealFrom, int ARealTo)
{
    ChangeEach([=](TParkedCells Cells) { Cells.MoveCell(ARealFrom, ARealTo); });
}

void THiddenRows::ColumnsExchanged(int ARealCol1, int ARealCol2)
{
    ChangeEach([=](TParkedCells Cells) { Cells.ExchangeCells(ARealCol1, ARealCol2); });
}

}  // namespace skelda::grid
