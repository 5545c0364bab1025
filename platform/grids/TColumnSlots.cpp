#include "platform/grids/TColumnSlots.h"

#include "platform/grids/BatchLines.h"
#include "platform/grids/TGridRowList.h"

#include <algorithm>
#include <numeric>

namespace plat {

void TColumnSlots::PutAtColumns(std::span<TGridRow> ARows) const
{
    if (Identity())
        return;
    std::vector<int> slots(static_cast<std::size_t>(FCount));
    for (int col = 0; col < FCount; ++col)
        slots[static_cast<std::size_t>(col)] = Slot(col);
    std::vector<TGridCell> scratch;
    // Each row is rearranged on its own, so the rows go in the order their cells lie in memory:
    // after a sort, row order would wait on a miss per row (half a second for a million rows
    // contracted right after grouping), memory order reads the heap forward.
    for (const std::uint32_t index : MemoryOrder(ARows))
        ARows[index].Rearrange(slots, scratch);
}

TColumnSlots TColumnSlots::Identical(int ACount)
{
    TColumnSlots slots;
    slots.FCount = ACount;
    return slots;
}

void TColumnSlots::Spell()
{
    if (!FSlots.empty() || FCount == 0)
        return;
    FSlots.resize(static_cast<std::size_t>(FCount));
    std::iota(FSlots.begin(), FSlots.end(), 0);
}

void TColumnSlots::Settle()
{
    for (auto last = std::find(FFree.begin(), FFree.end(), Width() - 1); last != FFree.end();
         last = std::find(FFree.begin(), FFree.end(), Width() - 1))
        FFree.erase(last);
    if (!FFree.empty())
        return;
    for (int col = 0; col < FCount; ++col)
        if (FSlots[static_cast<std::size_t>(col)] != col)
            return;
    FSlots.clear();
}

void TColumnSlots::Reach(int ACol)
{
    if (ACol < FCount)
        return;
    if (FSlots.empty()) {
        FCount = ACol + 1;
        return;
    }
    for (; FCount <= ACol; ++FCount)
        FSlots.push_back(Width());
}

void TColumnSlots::Insert(int ACol)
{
    Spell();
    // The slot freed last: a column deleted and opened again at once lies where it lay.
    int slot = Width();
    if (!FFree.empty()) {
        slot = FFree.back();
        FFree.pop_back();
    }
    FSlots.insert(FSlots.begin() + ACol, slot);
    ++FCount;
    Settle();
}

void TColumnSlots::Delete(int ACol)
{
    Spell();
    FFree.push_back(FSlots[static_cast<std::size_t>(ACol)]);
    FSlots.erase(FSlots.begin() + ACol);
    --FCount;
    Settle();
}

void TColumnSlots::Move(int AFrom, int ATo)
{
    // A column past the last holds nothing: moving it in opens an empty column, which may take a
    // free slot, as Insert does.
    if (AFrom >= FCount) {
        Insert(ATo);
        Reach(AFrom);
        return;
    }
    Reach(ATo);
    Spell();
    MoveLine(FSlots.begin(), AFrom, ATo);
    Settle();
}

}  // namespace plat
