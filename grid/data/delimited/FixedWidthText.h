#pragma once

#include "foundation/text/TCellSink.h"

#include <span>
#include <string>
#include <string_view>

namespace skelda::grid {

using namespace foundation;

// Fixed-width text: one line per row, each field at a given character width. Widths and
// positions count characters (TextColumns.h) and are held as int, however wide the data.

// Appends one row and CR LF: each of Cells cut to its width of WidthsChars or padded with
// blanks to it. A line break of a cell becomes a blank, so that the row stays one line. Raises
// EDelimitedTextError when a cell has no width or a width lies outside 0 .. MaxDelimitedFieldBytes.
void AppendFixedWidthLine(std::string& Out, std::span<const std::string> Cells, std::span<const int> WidthsChars);

struct TFixedWidthReadOptions {
    // Fields lose their leading and trailing blanks (TrimText).
    bool DoTrim = false;
    // Lines read at most; -1 reads them all, and any other value reads at least one.
    int MaxRows = -1;
};

// Reads fixed-width text (UTF-8) into Sink: first SizeCells, then for each line field i (from 0)
// as the characters from start position PositionsChars[i] up to PositionsChars[i + 1], cut at
// the line's end. Positions are 1-based and taken in ascending order; the last one marks the end
// of the last field, so n positions give n - 1 columns. Lines end at CR LF, CR or LF; a line end
// at the very end opens no further line. Returns the number of rows read.
//
// Raises EDelimitedTextError, before SizeCells, for fewer than two positions, a position below 1
// and a text beyond the caps of DelimitedLimits.h. Cost: two linear passes over the text.
int ReadFixedWidthText(std::string_view Text, std::span<const int> PositionsChars,
                       const TFixedWidthReadOptions& Options, TCellSink& Sink);

}  // namespace skelda::grid
