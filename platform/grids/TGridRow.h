#pragma once

#include "platform/grids/TGridCell.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace plat {

// The cells of one row of the store, columns 0 .. Count() - 1; a column at or beyond Count()
// holds nothing. The store moves rows as whole values, so column operations are the only ones
// that touch cells; a row moved from holds nothing, as a new one.
//
// A row costs 16 bytes beside its cells: a pointer, the count and the level; the room its cells
// have is kept at the head of their block, which only growing reads. The row list holds rows side
// by side, so a pass over the rows reads them in order and waits only on each row's cells, a
// million rows cost 16 MB, and a sort's tens of millions of exchanges move 16 bytes each.
class TGridRow {
public:
    TGridRow() = default;
    ~TGridRow()
    {
        if (FCells)
            FreeCells();
    }
    TGridRow(const TGridRow&) = delete;
    TGridRow& operator=(const TGridRow&) = delete;
    // Inline: the row list moves rows by the million when rows open or close.
    TGridRow(TGridRow&& AOther) noexcept
        : FCells(std::exchange(AOther.FCells, nullptr)),
          FCount(std::exchange(AOther.FCount, 0)),
          FLevel(std::exchange(AOther.FLevel, -1))
    {
    }
    TGridRow& operator=(TGridRow&& AOther) noexcept
    {
        if (this == &AOther)
            return *this;
        if (FCells)
            FreeCells();
        FCells = std::exchange(AOther.FCells, nullptr);
        FCount = std::exchange(AOther.FCount, 0);
        FLevel = std::exchange(AOther.FLevel, -1);
        return *this;
    }
    friend void swap(TGridRow& A, TGridRow& B) noexcept
    {
        std::swap(A.FCells, B.FCells);
        std::swap(A.FCount, B.FCount);
        std::swap(A.FLevel, B.FLevel);
    }

    int Count() const { return static_cast<int>(FCount); }
    // The cell of ACol (>= 0), nullptr when the row does not reach that far.
    const TGridCell* Find(int ACol) const { return ACol < Count() ? &FCells[ACol] : nullptr; }
    TGridCell* Find(int ACol) { return ACol < Count() ? &FCells[ACol] : nullptr; }
    // Every cell the row holds, column 0 first.
    std::span<const TGridCell> Cells() const { return {FCells, FCount}; }
    // The cell of ACol (>= 0), the row grown to reach it. AWidthHint is the width the store's
    // rows usually have: a row below it grows to it at once, so rows filled left to right
    // allocate once.
    TGridCell& Reach(int ACol, int AWidthHint);

    // Column operations; a column beyond the row's reach changes nothing that is stored.
    void InsertCell(int ACol);
    void DeleteCell(int ACol);
    void MoveCell(int AFrom, int ATo);
    // The row's cells moved to the columns whose slot they lie at: column c takes the cell at
    // ASlots[c], none where the row does not reach that slot; cells at no column's slot are
    // empty and go. The row then reaches the last column that took a cell. AScratch is room
    // the caller lends for every row in turn.
    void Rearrange(std::span<const int> ASlots, std::vector<TGridCell>& AScratch);

    // A level the grid keeps with the row, -1 for none: it stands in for an object in column 0
    // that would hold nothing else, and it moves with the row as the row's cells do.
    int Level() const { return FLevel; }
    void SetLevel(int AValue) { FLevel = AValue; }

private:
    // Destroys the cells and frees their room; the row is left without cells.
    void FreeCells();
    // Room for exactly ACapacity cells (at least Count()), the cells moved over.
    void Reserve(std::uint32_t ACapacity);
    // Count() becomes ACount (within the room), the new cells empty.
    void GrowTo(std::uint32_t ACount);

    // The room for cells in the block FCells lies in, 0 without one.
    std::uint32_t Capacity() const;

    // Cells in a block that starts with its capacity.
    TGridCell* FCells = nullptr;
    std::uint32_t FCount = 0;
    int FLevel = -1;
};

}  // namespace plat
