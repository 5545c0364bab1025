#pragma once

#include "grid/support/GridLines.h"

#include <string>

namespace skelda::grid {

class TBlockTextWriter;
class TTextFileLines;
class TTextFormatHost;
struct TSaveRange;

// The grid's own text format as a file (TextFormatLines.h for the lines).
//
// Saving writes the save range: line 1 with its column count (plus the hidden columns when
// SaveHiddenCells is set) and row count, a width line per column, then a line per cell whose
// save text (the grid's SaveCell) is not empty, rows ascending and columns ascending within a
// row. Columns and rows are shown lines; with SaveHiddenCells they are real lines and the hidden
// ones are written too: a hidden row's cells as they are stored (mini-HTML and RTF treated as
// SaveCell treats them), without the hooks, which name shown rows. The lines go a block at a time
// to a new file that replaces the old one once all are written: an owner's handler that raises
// leaves the old file as it was.
//
// Loading opens the file first (an error opening it propagates and leaves the grid as it was)
// and reads it a block at a time (TTextFileLines). Line 1 must hold counts from 0 that, added to
// the fixed lines left out of the save range on both sides, give at least one and at most
// plat::MaxGridCols columns and plat::MaxGridRows rows; otherwise, and for a file without any
// line, the grid's error "File contains no data or corrupt file <name>" is raised before
// anything changes. The file's lines are placed by the file alone: with SaveHiddenCells its
// columns and rows are the grid's real lines, and the grid's hidden ones among them stay hidden
// and take their texts too (a hidden row's stored as the file has them, without the hooks; a
// hidden column keeps its width); without it they are the grid's shown lines. Hidden lines past
// the file's last go with the shown lines there, as the counts set drop them.
// An empty line 1 keeps the counts. The texts of the range loaded (between the fixed lines left
// out) are emptied, then every line is placed, in any order: widths of the file's columns in
// the grid, cells (the grid's LoadCell) inside the grid. Lines without their commas and
// negative or out-of-range positions or widths are skipped. It never runs the event loop;
// progress goes to OnFileProgress per cell line.
class TTextFileFormat {
public:
    explicit TTextFileFormat(TTextFormatHost& AHost) : FHost(AHost) {}

    // Without Unicode the file is Windows-1252 ("ANSI"), which loses characters that code page
    // lacks (they become "?"); with it UTF-16 little endian after the byte-order mark FF FE.
    void SaveToFile(const std::string& FileName, bool Unicode);
    // Reads Windows-1252, or UTF-8 or UTF-16 by their byte-order marks.
    void LoadFromFile(const std::string& FileName);

private:
    // The file's lines after line 1 are written and read with its columns in one space, TCol:
    // shown columns, or real columns with SaveHiddenCells.
    template <class TCol>
    void WriteLines(TBlockTextWriter& Writer, const TSaveRange& Range, TCol First, TCol Last);
    // The block the file gives anew in a grid of ShownCols x ShownRows (the counts it ends with):
    // from the first column and row after the fixed lines left out to the last before those on
    // the far sides (LastCols, LastRows).
    struct TLoadedBlock {
        int FirstRow, LastCols, LastRows, ShownCols, ShownRows;
    };
    // Empties the texts of the block from its first column AFirstCol, then reads the lines after
    // line 1 into it. With ARealRows the file's rows are real rows, the hidden ones among them.
    template <class TCol>
    void ReadLines(TTextFileLines& Lines, TCol AFirstCol, const TLoadedBlock& ABlock, bool ARealRows);

    // Where the file's row ARow lies: a shown row, or with ARealRows a real row that is hidden or
    // shown at Shown.
    struct TFileRow {
        TShownRow Shown;
        bool Hidden = false;
    };
    TFileRow FileRow(int ARow, bool ARealRows) const;

    TTextFormatHost& FHost;
};

}  // namespace skelda::grid
