#pragma once

namespace plat {
class TStream;
}  // namespace plat

namespace skelda::grid {

class TTextFormatHost;

// The grid's own text format in a stream, from the stream's position on, as UTF-16 lines
// (TUtf16LineReader.h): line 1 with the save range's counts (hidden columns never added), a width
// line for every display column 0 .. ColCount - 1, then a line per cell of the save range whose
// save text (the grid's SaveCell) is not empty, at its position relative to the range's start.
//
// Loading reads line 1 strictly (plat::EConvertError for a text that is no number); counts below
// 0, or beyond plat::MaxGridCols and plat::MaxGridRows with the fixed lines left out of the range
// added, raise the grid's error "Stream contains corrupt grid counts" before anything changes;
// those lines stand around the loaded block again. An empty line 1 keeps the counts. The texts of
// the range loaded are emptied, and then lines are read until the
// first line that is no width or cell line: the stream is left at that line's start, so that
// data after the grid's lines stays for the caller. Cells go to their position plus the target's
// save range start; lines outside the grid, negative positions and widths are skipped. A number
// that does not convert raises plat::EConvertError. A load that raises, there or in an owner's
// handler, leaves the grid as it was (RunWholeLoad) and the stream at the position it started at.
class TTextStreamFormat {
public:
    explicit TTextStreamFormat(TTextFormatHost& AHost) : FHost(AHost) {}

    void SaveToStream(plat::TStream& Stream);
    void LoadFromStream(plat::TStream& Stream);

private:
    void ReadStream(plat::TStream& Stream);

    TTextFormatHost& FHost;
};

}  // namespace skelda::grid
