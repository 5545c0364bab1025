#pragma once

#include "grid/data/cellstream/CellStreamContent.h"
#include "grid/support/GridLines.h"

namespace skelda::grid {

class TCellStreamHost;

// Puts a checked cell stream into the grid with its first cell at a point.
//
// A whole-grid load (WholeGrid, for a stream marked FullGrid) empties the grid and sizes it to
// hold the rectangle and every record, keeps the cells' absolute positions shifted by the point,
// and gives each column and row of the rectangle its stored size, counted from the first cell.
// Otherwise the cells land relative to the first cell, and cells aimed outside the grid are
// skipped.
//
// A cell takes its text, its record's look and flags, and its cell object made anew with its
// data; CellObject and a placed control are never given back. Merged blocks are made anew from
// their base cells' spans, cut to the grid; a covered cell whose base was not loaded is skipped
// whole.
class TCellStreamLoader {
public:
    explicit TCellStreamLoader(TCellStreamHost& AHost) : FHost(AHost) {}

    void Load(TCellStreamContent& Content, TStoredCell APoint, bool WholeGrid);

private:
    void SizeWholeGrid(const TCellStreamContent& Content, TStoredCell APoint);
    void PutObject(TStoredCell ACell, TStreamCellObject& Object);

    TCellStreamHost& FHost;
};

}  // namespace skelda::grid
