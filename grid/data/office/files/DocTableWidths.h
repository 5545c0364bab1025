#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The text width of a page the document does not describe, in twips, upright, and turned (an A4
// sheet in landscape within margins of an inch, as a document the grid turns is written).
inline constexpr int DefaultPageTextTwips = 9000;
inline constexpr int LandscapePageTextTwips = 16838 - 2 * 1440;

// The left and right margins the word processor gives every cell by default, in twips, and the
// narrow ones of a table too wide for those.
inline constexpr int DocCellMarginTwips = 2 * 108;
inline constexpr int DocNarrowCellMarginTwips = 2 * 36;

// A font text is set in: its size in half-points, a serif or a sans-serif face.
struct TDocFont {
    int HalfPoints = 20;
    bool Serif = true;
};

// The width of one line of Text (UTF-8) set in Font, in twips; a tab reaches the next default
// tab stop.
int DocTextTwips(std::string_view Text, const TDocFont& Font);

// The width of one line of Text in a document without styles of its own, in twips. Word
// processors set such a document in their own default: some in a serif face of 10 points, others
// in a sans-serif face of 11 points; the wider of the two holds for both.
int DefaultDocTextTwips(std::string_view Text);
// The widest word of one line of Text in such a document, in twips; spaces and tabs divide words.
int DefaultDocWordTwips(std::string_view Text);
// The widest character of Text in such a document, in twips (a tab none).
int DefaultDocCharTwips(std::string_view Text);

// What a column's texts take set in the document's font, in twips, without the cell margins.
struct TDocColumnText {
    // The column's longest line.
    int LineTwips = 0;
    // What must not break: its longest word, or its heading's longest line when wider.
    int WordTwips = 0;
    // Its widest character: a column narrower than that shows none of its text.
    int CharTwips = 0;
};

// Column widths in twips of a table the grid writes, within the page's text width, its cells
// having MarginTwips of margins. Every column gets what its longest line needs while the table
// fits. When it does not, the columns that need no more than an even share of what is left keep
// what they need, so that short texts are not broken for the sake of long ones that must break
// anyway; each of the others gets its longest word or heading, capped at an even share of the
// page, and they share the rest in proportion to how much more their longest lines need. No
// column that holds text is narrower than its margins and its widest character: a table whose
// columns need more than the page at that rather grows past it than shows none of a column.
std::vector<int> DocTableWidths(const std::vector<TDocColumnText>& Columns, int PageTwips,
                                int MarginTwips = DocCellMarginTwips);

// The least width of a table whose cells have MarginTwips of margins: each column its margins and
// its widest character, or what its longest line needs when that is less.
std::int64_t DocTableLeastTwips(const std::vector<TDocColumnText>& Columns, int MarginTwips);

// A table's columns and its cells' margins (left and right together).
struct TDocTableLayout {
    std::vector<int> Widths;
    int CellMarginTwips = DocCellMarginTwips;
};

// The table laid out within the page: with the default cell margins when it keeps to the page
// with them, else with the narrow ones, which give each column more of its text.
TDocTableLayout DocTableLayout(const std::vector<TDocColumnText>& Columns, int PageTwips);

}  // namespace skelda::grid
