#pragma once

#include "platform/grids/TGridCell.h"

#include <cstdint>
#include <span>

namespace plat {

// The cells of one row of the store, columns 0 .. Count() - 1; a column at or beyond Count()
// holds nothing. The store moves rows as whole objects, so column operations are the only ones
// that touch cells.
//
// A row costs 24 bytes beside its cells: a pointer and two 32-bit counts in place of a vector,
// so that the level fits within the 32 bytes the heap gives the row object, a million rows
// cost what they cost without it.
class TGridRow {
public:
    TGridRow() = default;
    ~TGridRow();
    TGridRow(const TGridRow&) = delete;
    TGridRow& operator=(const TGridRow&) = delete;

    int Count() const { return static_cast<int>(FCount); }
    // The cell of ACol (>= 0), nullptr when the row does not reach that far.
    const TGridCell* Find(int ACol) const;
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

    // A level the grid keeps with the row, -1 for none: it stands in for an object in column 0
    // that would hold nothing else, and it moves with the row as the row's cells do.
    int Level() const { return FLevel; }
    void SetLevel(int AValue) { FLevel = AValue; }

private:
    // Room for exactly ACapacity cells (at least Count()), the cells moved over.
    void Reserve(std::uint32_t ACapacity);
    // Count() becomes ACount (within the room), the new cells empty.
    void GrowTo(std::uint32_t ACount);

    TGridCell* FCells = nullptr;
    std::uint32_t FCount = 0;
    std::uint32_t FCapacity = 0;
    int FLevel = -1;
};

}  // namespace plat
