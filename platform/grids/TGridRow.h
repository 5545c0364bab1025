#pragma once

#include "platform/grids/TGridCell.h"

#include <span>
#include <vector>

namespace plat {

// The cells of one row of the store, columns 0 .. Count() - 1; a column at or beyond Count()
// holds nothing. The store moves rows as whole objects, so column operations are the only ones
// that touch cells.
class TGridRow {
public:
    int Count() const { return static_cast<int>(FCells.size()); }
    // The cell of ACol (>= 0), nullptr when the row does not reach that far.
    const TGridCell* Find(int ACol) const;
    // Every cell the row holds, column 0 first.
    std::span<const TGridCell> Cells() const { return FCells; }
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
    std::vector<TGridCell> FCells;
    int FLevel = -1;
};

}  // namespace plat
