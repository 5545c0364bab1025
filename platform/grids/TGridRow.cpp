#include "platform/grids/TGridRow.h"

#include "platform/grids/BatchLines.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace plat {

// The row list holds one for every row of the grid, written or not: each 8 bytes more cost 8 MB
// at a million rows.
static_assert(sizeof(TGridRow) <= 16);

namespace {

// A block of cells starts with its capacity, padded so that the cells keep their alignment.
struct TBlockHead {
    std::uint32_t Capacity;
};
constexpr std::size_t HeadBytes = alignof(TGridCell) > sizeof(TBlockHead) ? alignof(TGridCell) : sizeof(TBlockHead);

char* BlockOf(TGridCell* ACells) { return reinterpret_cast<char*>(ACells) - HeadBytes; }

}  // namespace

std::uint32_t TGridRow::Capacity() const
{
    if (!FCells)
        return 0;
    const char* block = reinterpret_cast<const char*>(FCells) - HeadBytes;
    return std::launder(reinterpret_cast<const TBlockHead*>(block))->Capacity;
}

void TGridRow::FreeCells()
{
    std::destroy_n(FCells, FCount);
    ::operator delete(BlockOf(FCells));
    FCells = nullptr;
    FCount = 0;
}

void TGridRow::Reserve(std::uint32_t ACapacity)
{
    auto* block = static_cast<char*>(::operator new(HeadBytes + sizeof(TGridCell) * ACapacity));
    ::new (block) TBlockHead{ACapacity};
    auto* cells = reinterpret_cast<TGridCell*>(block + HeadBytes);
    // Moving a cell (a string and a pointer) cannot throw, so the cells are never half moved.
    std::uninitialized_move_n(FCells, FCount, cells);
    if (FCells) {
        std::destroy_n(FCells, FCount);
        ::operator delete(BlockOf(FCells));
    }
    FCells = cells;
}

void TGridRow::GrowTo(std::uint32_t ACount)
{
    std::uninitialized_value_construct(FCells + FCount, FCells + ACount);
    FCount = ACount;
}

TGridCell& TGridRow::Reach(int ACol, int AWidthHint)
{
    const auto col = static_cast<std::uint32_t>(ACol);
    if (col >= FCount) {
        // Rows within the store's width take exactly that width; a row that pushes the width
        // further grows geometrically, so filling it cell by cell stays linear.
        const auto hint = static_cast<std::uint32_t>(std::max(AWidthHint, 0));
        if (const std::uint32_t capacity = Capacity(); col >= capacity)
            Reserve(col < hint ? hint : std::max(col + 1, 2 * capacity));
        GrowTo(col + 1);
    }
    return FCells[col];
}

void TGridRow::InsertCell(int ACol)
{
    if (ACol >= Count())
        return;
    // Every row grows by one cell at once: exact growth keeps a column insert from doubling
    // the memory of all rows.
    if (FCount == Capacity())
        Reserve(FCount + 1);
    GrowTo(FCount + 1);
    std::rotate(FCells + ACol, FCells + FCount - 1, FCells + FCount);
}

void TGridRow::DeleteCell(int ACol)
{
    if (ACol >= Count())
        return;
    std::move(FCells + ACol + 1, FCells + FCount, FCells + ACol);
    --FCount;
    std::destroy_at(FCells + FCount);
}

void TGridRow::MoveCell(int AFrom, int ATo)
{
    if (AFrom == ATo || std::min(AFrom, ATo) >= Count())
        return;
    if (AFrom >= Count()) {
        InsertCell(ATo);
        return;
    }
    if (ATo >= Count()) {
        if (static_cast<std::uint32_t>(ATo) >= Capacity())
            Reserve(static_cast<std::uint32_t>(ATo) + 1);
        GrowTo(static_cast<std::uint32_t>(ATo) + 1);
    }
    MoveLine(FCells, AFrom, ATo);
}

void TGridRow::Rearrange(std::span<const int> ASlots, std::vector<TGridCell>& AScratch)
{
    if (FCount == 0)
        return;
    std::uint32_t count = 0;
    for (std::size_t col = 0; col < ASlots.size(); ++col)
        if (static_cast<std::uint32_t>(ASlots[col]) < FCount)
            count = static_cast<std::uint32_t>(col) + 1;
    // Where the slots rise from column to column, as deletions leave them, each lies at or after
    // its column: each cell moves down within the row, the lower columns first, and a slot is
    // read before any column's move reaches it.
    if (std::ranges::is_sorted(ASlots.first(count), std::less_equal<int>())) {
        for (std::uint32_t col = 0; col < count; ++col)
            if (const auto slot = static_cast<std::uint32_t>(ASlots[col]); slot != col)
                FCells[col] = slot < FCount ? std::move(FCells[slot]) : TGridCell();
        std::destroy(FCells + count, FCells + FCount);
        FCount = count;
        return;
    }
    // Else the cells go aside and come back at their columns, in the row's own room where it
    // holds them all: a later write to a column past them then finds the room it had.
    AScratch.assign(std::make_move_iterator(FCells), std::make_move_iterator(FCells + FCount));
    if (count > Capacity())
        Reserve(count);
    std::destroy_n(FCells, FCount);
    for (std::uint32_t col = 0; col < count; ++col) {
        const auto slot = static_cast<std::uint32_t>(ASlots[col]);
        if (slot < AScratch.size())
            std::construct_at(FCells + col, std::move(AScratch[slot]));
        else
            std::construct_at(FCells + col);
    }
    FCount = count;
}

}  // namespace plat
