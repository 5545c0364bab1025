#pragma once

#include "platform/grids/TGridRow.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace plat {

// The cell store's rows in order, side by side in one block (a row never written holds
// nothing), with one stretch of free room, the gap, lying between two rows or at either end.
// Opening or closing rows where the gap lies costs nothing but the rows opened or closed; the
// gap moves to a place at the cost of the rows between the two, so one row hidden and shown
// again in the middle of a million moves no row after the first toggle, and rows opened or
// closed one after another near one place move only the rows between each and the last. Where
// the rows from the place to the end are under a quarter of the rows the gap would move past,
// those move instead (appending, or closing rows near the end, leaves the gap where it is). A gap
// too short for rows to be opened is made half as long as the rows held again, at once, so
// opening rows at one place one after another costs O(1) amortised, as appending does. Whenever
// the block grows at the back and so moves every row anyway, the gap is kept an eighth of the
// rows long, so that the first rows opened at the top of a grid filled from the top down move
// nothing.
//
// A gap and not blocks of rows with a count per block: every cell read goes through the list
// by row index, and with one gap that costs one compare and one add, where blocks would cost a
// search; the rows stay side by side for passes over them, and a gap costs only moves of
// rows where edits jump about, which those edits (a row moved, rows shown far apart) cost
// anyway. Rows() hands out the rows side by side, so it first moves the gap to the nearer end
// (the rows between it and that end move once, and not again while the gap stays there); a
// pass over every row costs that anyway, and a sort's row moves pay it once.
//
// Take and Put raise EInvalidGridOperation "Grid index out of range" for an index list that is
// not strictly ascending, and Put for one whose length is not that of the rows, before anything
// changes; the other indexes are the store's to keep in range.
//
// Each row keeps its cells in a heap block of its own, and the list frees those blocks in the
// order they lie in memory, not in the order of the rows: after a sort or a grouping the rows'
// blocks lie scattered, and freeing them row by row would wait on a cache and a TLB miss for
// every row (half a second for a million rows), where freeing them in address order costs what
// freeing a grid never sorted costs. Blocks of their own, not an arena of the list, because rows
// leave the list (hidden rows parked elsewhere) and are freed wherever they are; a row of 16
// bytes has no room to name an arena it would have to go back to.
// The indexes of the rows that have a block of cells, in the order their blocks lie in memory:
// a pass over every row's cells in this order reads the heap forward, where after a sort a pass
// in row order waits on a miss per row.
std::vector<std::uint32_t> MemoryOrder(std::span<const TGridRow> ARows);

class TGridRowList {
public:
    TGridRowList() = default;
    ~TGridRowList() { Clear(); }
    TGridRowList(const TGridRowList&) = delete;
    TGridRowList& operator=(const TGridRowList&) = delete;

    std::size_t Size() const { return FSlots.size() - FGapLength; }
    TGridRow& operator[](std::size_t AIndex) { return FSlots[Slot(AIndex)]; }
    const TGridRow& operator[](std::size_t AIndex) const { return FSlots[Slot(AIndex)]; }
    // Every row, first to last, side by side: the gap moves to the nearer end first.
    std::span<TGridRow> Rows();

    // Grows with empty rows at the end, or drops rows from the end.
    void Resize(std::size_t ASize);
    // Opens ACount empty rows at AIndex (at most Size()).
    void Open(std::size_t AIndex, std::size_t ACount);
    // Drops the ACount rows from AIndex on (all below Size()); the rows below close up.
    void Close(std::size_t AIndex, std::size_t ACount);
    // Drops every row and the gap, the rows' cells freed in the order they lie in memory: rows
    // whose blocks nearly rise row by row, as in a grid filled from the top, go as they lie.
    void Clear();
    // Clear, each row's cells handed to ABeforeFree (rows without cells are not) just before they
    // are freed, in the same order: a pass that must see every cell before it goes (the objects
    // they hold) reads each row's cells while they are at hand anyway.
    void Clear(const std::function<void(std::span<const TGridCell> ACells)>& ABeforeFree);
    // Drops every row and the gap as Clear does, handing over the rows that have a block of
    // cells in the order their blocks lie in memory: freeing them in that order walks the heap
    // forward.
    std::vector<TGridRow> TakeInMemoryOrder();

    // TakeLines, PutLines (BatchLines.h) and a removal of rows listed ascending (repeats and
    // indexes beyond the end allowed) on the rows. A run of consecutive rows opens or closes
    // in place as Open and Close do; any other list takes one pass from its first index to the
    // end, after the gap moved to the nearer end.
    std::vector<TGridRow> Take(std::span<const int> ASorted);
    void Put(std::span<const int> AFinal, std::vector<TGridRow> AValues);
    void Remove(std::span<const int> ASorted);
    // Row AFirst + I takes the row that stood at AFirst + AOrigins[I], AOrigins a permutation of
    // 0 .. its size - 1 and every row below Size(): each row moves once, in place of an exchange
    // by the caller per row. Takes room for as many rows for the time of the call.
    void Permute(std::size_t AFirst, std::span<const int> AOrigins);

private:
    std::size_t Slot(std::size_t AIndex) const { return AIndex < FGapAt ? AIndex : AIndex + FGapLength; }
    // The gap moved to lie before row AIndex (at most Size()), the rows between moved over it.
    void MoveGap(std::size_t AIndex);
    // A gap of at least ACount rows.
    void MakeGapRoom(std::size_t ACount);
    // Moves the rows to a new block with a gap AGapLength rows long where the gap lies, and room
    // for ARows rows.
    void Relocate(std::size_t AGapLength, std::size_t ARows);
    // The gap moved to the front, or dropped when it lies at the end, as Rows() leaves it.
    void MakeSideBySide();
    // Clear, each row's cells handed to ABeforeFree just before they are freed.
    template <typename TBeforeFree>
    void FreeEveryRow(TBeforeFree ABeforeFree);

    // FSlots[FGapAt .. FGapAt + FGapLength - 1] is the gap: always empty rows. An empty gap lies
    // at the front.
    std::vector<TGridRow> FSlots;
    std::size_t FGapAt = 0;
    std::size_t FGapLength = 0;
};

}  // namespace plat
