#pragma once

#include "grid/data/cellstream/CellStreamContent.h"
#include "grid/support/GridLines.h"

#include <map>
#include <string>
#include <utility>

namespace skelda::grid {

class TCellStreamHost;

// The cells of a stream a load takes, by their place counted from the stream's first cell
// (column, row), each with the text it takes there; a cell left out keeps what the grid holds.
using TPickedCells = std::map<std::pair<int, int>, std::string>;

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
// whole. Picked, when given, names the only cells that load and their texts.
//
// The owner's OnFileProgress hears of the rows the cells land on before the grid changes: a
// whole-grid load empties the grid, which no keep of a load could give back, so nothing but the
// grid's own code runs once it has begun (RunWholeLoad).
class TCellStreamLoader {
public:
    explicit TCellStreamLoader(TCellStreamHost& AHost) : FHost(AHost) {}

    void Load(TCellStreamContent& Content, TStoredCell APoint, bool WholeGrid, const TPickedCells* Picked = nullptr);

private:
    // The grid's real columns and its rows once the stream is in.
    struct TGridSize {
        int RealCols;
        int Rows;
    };
    TGridSize WholeGridSize(const TCellStreamContent& Content, TStoredCell APoint) const;
    void SizeWholeGrid(const TCellStreamContent& Content, TStoredCell APoint, TGridSize ASize);
    void PutObject(TStoredCell ACell, TStreamCellObject& Object);

    TCellStreamHost& FHost;
};

}  // namespace skelda::grid
