/*
 * Lays out one grid row as plain text in padded columns. Each cell's text is split into lines and
 * aligned within its column width, counted in characters. The first lines are joined into the row
 * line, and further lines fill continuation lines padded to their column's start. LongestLineChars
 * gives the widths that PlainTextRowLines expects.
 */
#include "grid/data/delimited/PlainTextLayout.h"

#include "grid/data/delimited/TextColumns.h"

#include <algorithm>

namespace skelda::grid {

namespace {

std::string Aligned(std::string_view Piece, TPlainTextAlignment Alignment, std::size_t WidthChars)
{
    const std::size_t chars = CountChars(Piece);
    // A piece wider than the width is never cut, since missing stays 0: "abc" in width 6 gives 3.
    const std::size_t missing = chars < WidthChars ? WidthChars - chars : 0;
    switch (Alignment) {
    case TPlainTextAlignment::Right:
        return std::string(missing, ' ') + std::string(Piece);
    case TPlainTextAlignment::Center:
        // With 3 missing, 1 blank goes in front and 2 behind.
        return std::string(missing / 2, ' ') + std::string(Piece) + std::string(missing - missing / 2, ' ');
    case TPlainTextAlignment::Left:
        break;
    }
    return std::string(Piece);
}

void PadTo(std::string& Line, std::size_t Chars)
{
    const std::size_t chars = CountChars(Line);
    if (chars < Chars)
        Line.append(Chars - chars, ' ');
}

}  // namespace

int LongestLineChars(std::string_view Text, bool MultiLine)
{
    const std::vector<std::string_view> lines = SplitCellLines(Text);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < (MultiLine ? lines.size() : 1); ++i)
        longest = std::max(longest, CountChars(lines[i]));
    return static_cast<int>(longest);
}

std::vector<std::string> PlainTextRowLines(std::span<const TPlainTextCell> Cells, std::span<const int> WidthsChars,
                                           bool MultiLine)
{
    std::vector<std::string> lines(1);
    std::size_t columnStart = 0;
    for (std::size_t c = 0; c < Cells.size() && c < WidthsChars.size(); ++c) {
        const std::size_t width = static_cast<std::size_t>(std::max(0, WidthsChars[c]));
        const std::vector<std::string_view> cellLines = SplitCellLines(Cells[c].Text);
        const std::string piece = Aligned(cellLines[0], Cells[c].Alignment, width);
        lines[0] += piece;
        const std::size_t pieceChars = CountChars(piece);
        // Width 5 and a 3-character piece give 3 blanks; a 7-character piece gets 1, pushing later
        // columns right on the row line.
        lines[0].append(pieceChars < width ? width - pieceChars + 1 : 1, ' ');
        for (std::size_t i = 1; MultiLine && i < cellLines.size(); ++i) {
            if (lines.size() <= i)
                lines.emplace_back();
            // columnStart grows by width + 1 per column, not by the row line's real length, so
            // continuation pieces sit under their column's nominal start.
            PadTo(lines[i], columnStart);
            lines[i] += Aligned(cellLines[i], Cells[c].Alignment, width);
        }
        columnStart += width + 1;
    }
    return lines;
}

}  // namespace skelda::grid
