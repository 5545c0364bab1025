#pragma once

#include "grid/data/cellstream/TCellStreamLoader.h"
#include "grid/data/cellstream/TCellStreamWriter.h"
#include "grid/support/GridLines.h"

#include <string>

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

class TCellStreamHost;

// The grid's binary cell stream (docs/cell-stream.md): a rectangle of cells with their records
// and objects, written at a stream's position and read back at any cell of a grid. It is the
// grid's binary file, and the payload the clipboard and drag and drop move between grids.
//
// A stream is read and checked whole before the grid changes: a damaged or hostile stream, and
// one cut short (fewer cells than its header announces), raises ECellStreamError ("Invalid
// stream format", naming the file for LoadFromBinFile) and leaves grid and stream position as
// they were.
// Only LoadFromBinStream and LoadFromBinFile take a stream marked FullGrid as the whole grid;
// LoadAtPointFromBinStream places every stream as a rectangle at its point, so a paste or a
// drop never empties the grid.
//
// A stream in memory is read where it lies: no owner's handler may write into the stream while
// it loads. Files are written whole before they replace the
// old one; file errors are the platform's (EFOpenError, EFCreateError) and come before the grid
// changes.
class TCellStream {
public:
    explicit TCellStream(TCellStreamHost& AHost) : FHost(AHost), FWriter(AHost), FLoader(AHost) {}

    // The cells from ATopLeft to ABottomRight, both included.
    void SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream);
    // The cells of the columns in the rows, one after the other as a rectangle (a drag's cells).
    void SaveLinesToBinStream(std::span<const TRealCol> ACols, std::span<const TShownRow> ARows,
                              plat::TStream& Stream)
    {
        FWriter.WriteLines(ACols, ARows, Stream);
    }
    // The save range, with every hidden column among and beside its shown columns.
    void SaveToBinStream(plat::TStream& Stream);
    void SaveToBinFile(const std::string& FileName);
    // APoint: the cell the stream's first cell lands on.
    void LoadAtPointFromBinStream(TStoredCell APoint, plat::TStream& Stream);
    // The same, only the picked cells with the texts they are given.
    void LoadPickedAtPoint(TStoredCell APoint, plat::TStream& Stream, const TPickedCells& Picked);
    // From (0, 0), the whole grid for a FullGrid stream; then the outline's nodes are counted.
    void LoadFromBinStream(plat::TStream& Stream);
    void LoadFromBinFile(const std::string& FileName);

private:
    void Load(TStoredCell APoint, plat::TStream& Stream, bool HonourFullGrid, const TPickedCells* Picked = nullptr);
    void RecountNodes();
    // The real columns from the one after the shown column before the save range to the one
    // before the shown column after it.
    TRealCol FirstSavedCol() const;
    TRealCol LastSavedCol() const;

    TCellStreamHost& FHost;
    TCellStreamWriter FWriter;
    TCellStreamLoader FLoader;
};

}  // namespace skelda::grid
