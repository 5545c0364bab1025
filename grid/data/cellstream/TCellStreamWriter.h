#pragma once

#include "grid/support/GridLines.h"

#include <span>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

class TCellStreamHost;

// Writes a rectangle of the grid's cells as a cell stream (docs/cell-stream.md): the header,
// then every cell of the rectangle, rows outer and columns inner, empty cells included, each with
// its record and cell object when it has them. Positions are absolute, 32 bits wide; CellObject
// goes as 0 (an application value means nothing to another program or grid) and a placed
// control by its name. Notices and progress as every file writer tells them.
class TCellStreamWriter {
public:
    explicit TCellStreamWriter(TCellStreamHost& AHost) : FHost(AHost) {}

    // The cells from ATopLeft to ABottomRight, both included; the records go to Stream at its
    // position, a block of rows at a time.
    void WriteRect(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream);
    // The cells of the columns in the rows, in their order, as one rectangle: its first cell keeps
    // its place, the others are numbered on from it, and each line keeps its size.
    void WriteLines(std::span<const TRealCol> ACols, std::span<const TShownRow> ARows, plat::TStream& Stream);

private:
    // Cols x Rows cells, the place-th column and line-th row as ColAt and RowAt name them.
    template <class TColAt, class TRowAt>
    void WriteCells(int Cols, int Rows, TColAt ColAt, TRowAt RowAt, plat::TStream& Stream);

    TCellStreamHost& FHost;
};

}  // namespace skelda::grid
