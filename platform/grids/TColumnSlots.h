#pragma once

#include "platform/grids/TGridRow.h"

#include <span>
#include <vector>

namespace plat {

// Where each column's cell lies within the cell store's rows: column c's cell is the row's cell
// at Slot(c). Deleting a column empties its slot in every row (the caller's one pass, which
// touches a single cell per row) and keeps the slot free for the next column opened; opening and
// moving columns only renumber the slots. Cells never shift within rows, which after a sort lie
// scattered in memory: shifting them cost a read and a write of every row's cells per column
// operation.
//
// While every column lies at its own index, as it does until columns are deleted, opened or
// moved, the map holds nothing and Slot(c) is c. Whenever the operations bring every column back
// to its own index (a column deleted and opened again at its place), the map empties again.
//
// Count() is the store's column extent: columns at or beyond it hold nothing; their slots lie
// past Width(). The cell at a slot no column below Count() lies at is empty in every row.
class TColumnSlots {
public:
    int Count() const { return FCount; }
    // Every slot below Width() is a column's or free; no row holds a cell that is not empty at or
    // beyond it.
    int Width() const { return FCount + static_cast<int>(FFree.size()); }
    bool Identity() const { return FSlots.empty(); }

    int Slot(int ACol) const
    {
        if (FSlots.empty())
            return ACol;
        return ACol < FCount ? FSlots[static_cast<std::size_t>(ACol)] : Width() + (ACol - FCount);
    }

    // Count() reaches past ACol (>= 0); the columns added keep the slots past Width() that Slot
    // gave them.
    void Reach(int ACol);
    // A column opens at ACol (< Count()), taking a free slot or one past Width(): empty either way.
    void Insert(int ACol);
    // Column ACol (< Count()) goes; its slot, which the caller has emptied in every row, turns free.
    void Delete(int ACol);
    // Column AFrom ends at ATo, the columns between close up; Count() reaches past both. One of
    // the two lies below Count().
    void Move(int AFrom, int ATo);
    // Every column at its own index again, Count() kept: for a caller that has put every row's
    // cells at their columns' indexes.
    void Reset() { *this = Identical(FCount); }
    // No columns.
    void Clear() { *this = TColumnSlots(); }

    // Whether rows laid out by either map hold every column's cell at the same slot.
    bool SameLayout(const TColumnSlots& AOther) const
    {
        return (Identity() && AOther.Identity()) || *this == AOther;
    }
    // ARows, laid out by this map, rearranged so that each column's cell lies at the column's
    // own index (TGridRow::Rearrange); the map itself stays.
    void PutAtColumns(std::span<TGridRow> ARows) const;

private:
    bool operator==(const TColumnSlots& AOther) const = default;
    static TColumnSlots Identical(int ACount);
    // The map filled out, each column at its own index, before it changes.
    void Spell();
    // Slots past the last one in use given up, and the map emptied where it maps every column
    // to its own index.
    void Settle();

    // Slot of each column below FCount; empty while every column lies at its own index.
    std::vector<int> FSlots;
    // Slots below Width() no column uses; their cells are empty in every row.
    std::vector<int> FFree;
    int FCount = 0;
};

}  // namespace plat
