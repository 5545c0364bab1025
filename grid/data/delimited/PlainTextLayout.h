#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// Plain text laid out in padded columns, as the grid's plain-text export writes it. Widths
// count characters (TextColumns.h) and are int, however wide a column.

enum class TPlainTextAlignment { Left, Right, Center };

struct TPlainTextCell {
    std::string_view Text;
    TPlainTextAlignment Alignment = TPlainTextAlignment::Left;
};

// The width a column needs for Text: its longest line, or its first line's length without
// MultiLine. Lines break at CR LF, CR or LF.
int LongestLineChars(std::string_view Text, bool MultiLine);

// The lines of one row, without line ends: the row line, then its continuation lines. Each cell
// takes its column's width of WidthsChars (one width per cell) and one blank more: a right-aligned
// text gets blanks in front up to the width, a centred one is put in its middle (an odd blank
// going to the right), and every piece is followed by blanks up to the column's end and at least
// one. Without MultiLine a cell shows its first line; with it each further line goes into
// continuation line 1, 2, ..., under its column and aligned the same way.
std::vector<std::string> PlainTextRowLines(std::span<const TPlainTextCell> Cells, std::span<const int> WidthsChars,
                                           bool MultiLine);

}  // namespace skelda::grid
