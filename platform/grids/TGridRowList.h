#pragma once

#include "platform/grids/TGridRow.h"

#include <cstddef>
#include <span>
#include <vector>

namespace plat {

// The cell store's rows in order, side by side in one block (a row never written holds
// nothing), with free room before the first row as well as after the last. Opening or closing rows moves only the
// rows between that place and the nearer end, so a row added at the top of a million rows costs
// as little as one added at the bottom. Whenever the block grows at the back and so moves every
// row anyway, it keeps an eighth of the rows as room at the front, so that the first rows opened
// at the top of a grid filled from the top down move nothing. When a row opens at the front and
// no room is left there, room in proportion to the rows held is made at once: opening rows at
// the front one after another costs O(1) amortised, as appending does.
//
// Each row keeps its cells in a heap block of its own, and the list frees those blocks in the
// order they lie in memory, not in the order of the rows: after a sort or a grouping the rows'
// blocks lie scattered, and freeing them row by row would wait on a cache and a TLB miss for
// every row (half a second for a million rows), where freeing them in address order costs what
// freeing a grid never sorted costs. Blocks of their own, not an arena of the list, because rows
// leave the list (hidden rows parked elsewhere) and are freed wherever they are; a row of 16
// bytes has no room to name an arena it would have to go back to.
class TGridRowList {
public:
    TGridRowList() = default;
    ~TGridRowList() { Clear(); }
    TGridRowList(const TGridRowList&) = delete;
    TGridRowList& operator=(const TGridRowList&) = delete;

    std::size_t Size() const { return FSlots.size() - FFirst; }
    TGridRow& operator[](std::size_t AIndex) { return FSlots[FFirst + AIndex]; }
    const TGridRow& operator[](std::size_t AIndex) const { return FSlots[FFirst + AIndex]; }
    // Every row, first to last, side by side.
    std::span<TGridRow> Rows() { return std::span<TGridRow>(FSlots).subspan(FFirst); }
    std::span<const TGridRow> Rows() const { return std::span<const TGridRow>(FSlots).subspan(FFirst); }

    // Grows with empty rows at the end, or drops rows from the end.
    void Resize(std::size_t ASize);
    // Opens ACount empty rows at AIndex (at most Size()).
    void Open(std::size_t AIndex, std::size_t ACount);
    // Drops the ACount rows from AIndex on (all below Size()); the rows below close up.
    void Close(std::size_t AIndex, std::size_t ACount);
    // Drops every row and the room before the first, the rows' cells freed in the order they
    // lie in memory.
    void Clear();
    // Drops every row and the room before the first as Clear does, handing over the rows that
    // have a block of cells in the order their blocks lie in memory: freeing them in that order
    // walks the heap forward.
    std::vector<TGridRow> TakeInMemoryOrder();

    // TakeLines, PutLines (BatchLines.h) and a removal of rows listed ascending (repeats and
    // indexes beyond the end allowed) on the rows. A run of consecutive rows opens or closes
    // in place, moving only the rows on its nearer side; any other list takes one pass from
    // its first index to the end.
    std::vector<TGridRow> Take(std::span<const int> ASorted);
    void Put(std::span<const int> AFinal, std::vector<TGridRow> AValues);
    void Remove(std::span<const int> ASorted);

private:
    // Room before the first row for at least ACount more.
    void MakeFrontRoom(std::size_t ACount);
    // Moves the rows to a new block with AFrontRoom before the first and room for ARows rows.
    void Relocate(std::size_t AFrontRoom, std::size_t ARows);
    // The indexes shifted past the room before the first row, as FSlots counts them.
    std::vector<int> InSlots(std::span<const int> AIndexes) const;

    // FSlots[0 .. FFirst - 1] is the room before the first row: always empty rows.
    std::vector<TGridRow> FSlots;
    std::size_t FFirst = 0;
};

}  // namespace plat
