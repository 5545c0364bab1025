#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/grids/TGridRow.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::grid {

// The cells of a parked row with the merged blocks parked with it, as column changes made while
// the row is parked reach them (by real column). Deleted cells free their records. The blocks
// follow as the grid's own blocks do: a block the change tears apart is dropped, to come back
// split, and the others move with their columns (a block lying wholly in a moved column goes
// with it, one lying in one of two exchanged columns to the other).
class TParkedCells {
public:
    // A merged block that lay wholly inside the parked rows, kept by the row of its base to be
    // merged again when all its rows come back together.
    struct TBlock {
        int Col = 0;
        int Cols = 1;
        int Rows = 1;
    };

    // ABlocks may be nullptr for a row that parks no block.
    TParkedCells(plat::TGridRow& ACells, std::vector<TBlock>* ABlocks) : FCells(ACells), FBlocks(ABlocks) {}

    void InsertCells(int ARealCol, int ACount);
    void DeleteCells(int ARealCol, int ACount);
    void MoveCell(int ARealFrom, int ARealTo);
    void ExchangeCells(int ARealCol1, int ARealCol2);
    // Every cell emptied and its record freed, its blocks with them.
    void ClearCells();
    // The records of cells AFrom .. ATo - 1 freed; column 0's also drops the row's level.
    static void FreeRecords(plat::TGridRow& ACells, int AFrom, int ATo);

private:
    // ANewCol answers the block's new first column from its first and last, -1 for a block
    // that goes.
    template <typename NewCol>
    void MoveBlocks(NewCol ANewCol);

    plat::TGridRow& FCells;
    std::vector<TBlock>* FBlocks;
};

// One row taken out of the grid and parked: the row as the cell store held it (texts, with the
// cells' properties records in their object slots), its height, the filter pass that hid it and
// the marks it carried. While parked the row is the only holder of its records, and dropping it
// frees them, once; moving it hands them on.
class TParkedRow {
public:
    using TParkedBlock = TParkedCells::TBlock;

    TParkedRow() = default;
    explicit TParkedRow(plat::TGridRow ARow) : Cells(std::move(ARow)) {}
    ~TParkedRow();
    TParkedRow(const TParkedRow&) = delete;
    TParkedRow& operator=(const TParkedRow&) = delete;
    TParkedRow(TParkedRow&& AOther) noexcept = default;
    // The row's own records go first: they are no one else's.
    TParkedRow& operator=(TParkedRow&& AOther) noexcept;

    // Column changes while the row is parked (TParkedCells).
    void InsertCells(int ARealCol, int ACount) { View().InsertCells(ARealCol, ACount); }
    void DeleteCells(int ARealCol, int ACount) { View().DeleteCells(ARealCol, ACount); }
    void MoveCell(int ARealFrom, int ARealTo) { View().MoveCell(ARealFrom, ARealTo); }
    void ExchangeCells(int ARealCol1, int ARealCol2) { View().ExchangeCells(ARealCol1, ARealCol2); }
    // Every cell emptied and its record freed, its blocks with them; the row stays parked, to
    // come back empty.
    void ClearCells() { View().ClearCells(); }
    TParkedCells View() { return {Cells, &Blocks}; }

    plat::TGridRow Cells;
    // In pixels when the row was hidden; negative for the default height.
    int HeightPx = -1;
    // Why the row is hidden, which tells what shows it again: the filter pass that hid it (1, 2,
    // ...; taking the pass back), OutlineLevel for a row a contracted node hides (expanding the
    // node), 0 for a row hidden by the user or from code (showing it).
    static constexpr int OutlineLevel = -1;
    int Level = 0;
    // The rows taken out together with a block are numbered one after another, and no number
    // is given twice; 0 for a row not numbered, which parks no block's row. A block parked with
    // them holds exactly the rows numbered after its base's: their real indexes cannot tell
    // them, since hidden rows may have lain between them when they left, and other rows may come
    // back between them or take their places while they are parked.
    std::uint64_t ParkedAs = 0;
    // The row's marks, travelling with it.
    bool Selected = false;
    bool Modified = false;
    bool Disabled = false;
    std::vector<TParkedBlock> Blocks;
};

// A parked row handed out by itself, with its real index and a view of its cells as strings.
// It lives in the store of hidden rows until its row is shown or removed.
//
// There is no Assign: a copy would either share the records or lose them.
class TGridItem : public plat::TCollectionItem, public TParkedRow {
public:
    TGridItem();
    explicit TGridItem(plat::TGridRow ARow);
    explicit TGridItem(TParkedRow&& ARow);
    ~TGridItem() override;

    // Items are made one at a time, where a row is asked for; the system's allocator would hand
    // their memory back in between, and every item would fault it in afresh. Items take theirs
    // from a pool that keeps it instead, as much as the most items alive at once ever took.
    static void* operator new(std::size_t Size);
    static void operator delete(void* P, std::size_t Size) noexcept;

    std::string ClassName() const override { return "TGridItem"; }

    // The row's real index while it is hidden.
    int GetIdx() const { return FIdx; }
    void SetIdx(int Value) { FIdx = Value; }
    int GetHeight() const { return HeightPx; }
    void SetHeight(int Value) { HeightPx = Value; }
    int GetLevel() const { return Level; }
    void SetLevel(int Value) { Level = Value; }

    // The parked row seen as strings with objects: line i is the cell of real column i, one line
    // for each of the grid's AColCount real columns and for any cell the row holds beyond them.
    // The store keeps a row only as far as its last written cell (a row never written holds no
    // cells), and a parked row must still answer, and take writes to, every column: reading a line
    // past the row's reach gives an empty cell and leaves the row alone, writing one grows the
    // row to it. The view is made at the first call.
    plat::TStrings& Items(int AColCount = 0);
    const plat::TStrings& Items(int AColCount = 0) const;
    const plat::TGridRow& Row() const { return Cells; }
    // The row with its records, for the grid to take back; the item is left empty.
    plat::TGridRow TakeRow();

    // The outline level the parked row keeps where column 0 holds no record (as the store's
    // rows do, plat::TGridRow::Level), -1 for none. An object written into column 0's slot, or
    // the slot emptied or its record freed, drops it.
    int GetRowLevel() const;
    void SetRowLevel(int AValue);

private:
    int FIdx = 0;
    // The column count the view was last asked for.
    int FColCount = 0;
    std::unique_ptr<plat::TStrings> FItems;
};

}  // namespace skelda::grid
