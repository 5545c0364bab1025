#pragma once

#include "grid/support/TGridItem.h"
#include "platform/grids/TColumnSlots.h"
#include "platform/grids/TGridRow.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace skelda::grid {

// Rows taken out of the grid together, side by side: entry i of each list belongs to row i. The
// grid takes rows out of its lists as lists, and puts them back the same way, so the rows cross
// between the grid and the store of hidden rows without a step per row. The numbers and blocks
// of merged blocks parked with the rows are kept only when a block is: most takes park none.
//
// The rows' records are theirs while they are parked: dropping a row frees them, once; moving
// it hands them on.
//
// The cells lie where the grid's column map put them when the rows left (LaidAs): hiding nearly
// every row right after a column was deleted, as contracting a fresh grouping does, then moves
// no cell, and the rows come back the same way. Whatever reads or changes the cells by column,
// or hands a row out by itself, first puts them at their columns (PutAtColumns).
class TParkedRows {
public:
    using TBlock = TParkedCells::TBlock;

    // The marks of the rows, one entry each, nonzero where set; a list is empty while none of the
    // rows has its mark, as a million hidden rows mostly have none.
    struct TMarks {
        std::vector<int> Selected;
        std::vector<int> Modified;
        std::vector<int> Disabled;
    };

    TParkedRows() = default;
    // Rows with their cells and heights, each left as not selected, unmarked and parked by no
    // filter pass.
    TParkedRows(std::vector<plat::TGridRow> ACells, std::vector<int> AHeightsPx);
    // Rows with the marks the grid kept for them, parked by no filter pass: the lists are taken
    // over, as a filter pass hands hundreds of thousands of rows over at once.
    TParkedRows(std::vector<plat::TGridRow> ACells, std::vector<int> AHeightsPx, TMarks AMarks);
    ~TParkedRows();
    TParkedRows(const TParkedRows&) = delete;
    TParkedRows& operator=(const TParkedRows&) = delete;
    TParkedRows(TParkedRows&& AOther) noexcept = default;
    TParkedRows& operator=(TParkedRows&& AOther) noexcept;

    std::size_t Size() const { return Cells.size(); }
    bool Empty() const { return Cells.empty(); }
    bool ParksBlocks() const { return FKeepsBlocks; }
    // Room for the numbers and blocks of every row, none numbered and none holding a block.
    void KeepBlocks();
    // Numbers every row as taken together, one after another; no number is given twice.
    void NumberTogether();
    // Whether row AIndex left in the same take as row ABase, ARows rows after it.
    bool ParkedAfter(std::size_t AIndex, std::size_t ABase, int ARows) const;
    // Why row AIndex is hidden: the filter pass (1, 2, ...), TParkedRow::OutlineLevel or 0
    // (TParkedRow::Level).
    int Level(std::size_t AIndex) const { return FLevels.empty() ? FLevel : FLevels[AIndex]; }
    // Every row hidden for the reason ALevel.
    void SetLevel(int ALevel);
    // Whether a row is hidden for the reason ALevel; at once while the rows share theirs.
    bool HasLevel(int ALevel) const;

    void Reserve(std::size_t ACount);
    // Row AIndex of AFrom moved to the end of these rows.
    void Append(TParkedRows& AFrom, std::size_t AIndex);
    // Row AFrom moved onto row ATo, whose records go.
    void MoveRow(std::size_t AFrom, std::size_t ATo);
    // The rows from ACount on are dropped with their records.
    void Shrink(std::size_t ACount);
    // Row AIndex handed out whole, and put back.
    TParkedRow TakeRow(std::size_t AIndex);
    void PutRow(std::size_t AIndex, TParkedRow&& ARow);
    TParkedCells CellsOf(std::size_t AIndex)
    {
        return {Cells[AIndex], ParksBlocks() ? &Blocks[AIndex] : nullptr};
    }
    // Every row's cells at their columns' own indexes; LaidAs then maps each column to itself.
    void PutAtColumns();

    std::vector<plat::TGridRow> Cells;
    plat::TColumnSlots LaidAs;
    // Negative for the default height.
    std::vector<int> HeightsPx;
    // The row's marks, nonzero where set, as the grid keeps them; empty where no row is marked.
    std::vector<int> Selected;
    std::vector<int> Modified;
    std::vector<int> Disabled;
    // Both empty unless a block is parked (TParkedRow::ParkedAs tells what the numbers mean).
    std::vector<std::uint64_t> ParkedAs;
    std::vector<std::vector<TBlock>> Blocks;

private:
    static int MarkAt(const std::vector<int>& AMarks, std::size_t AIndex);
    // Row AIndex's mark; an empty list takes an entry for every row once a mark is set.
    void SetMark(std::vector<int>& AMarks, std::size_t AIndex, int AValue);
    void FreeRecords(std::size_t AFrom, std::size_t ATo);
    // Row AIndex hidden by pass ALevel, the others keeping theirs.
    void SetRowLevel(std::size_t AIndex, int ALevel);

    // A take parks all its rows by one pass, and a million rows need no list to say so: the
    // list is empty while every row shares FLevel, and holds one level for each row otherwise.
    std::vector<int> FLevels;
    int FLevel = 0;

    // Whether ParkedAs and Blocks run beside the rows: rows may be added to an empty set later.
    bool FKeepsBlocks = false;
};

}  // namespace skelda::grid
