#pragma once

#include <string_view>
#include <vector>

namespace skelda::grid {

// The text width of a page the document does not describe, in twips.
inline constexpr int DefaultPageTextTwips = 9000;

// The left and right margins the word processor gives every cell by default, in twips.
inline constexpr int DocCellMarginTwips = 2 * 108;

// One character of the default fonts at its widest: a full em of the 11-point face.
inline constexpr int DocCharacterTwips = 220;
// The narrowest column that shows text: its cells' margins and one character.
inline constexpr int DocMinColumnTwips = DocCellMarginTwips + DocCharacterTwips;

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

// What a column's texts take set in the document's font, in twips, without the cell margins.
struct TDocColumnText {
    // The column's longest line.
    int LineTwips = 0;
    // What must not break: its longest word, or its heading's longest line when wider.
    int WordTwips = 0;
};

// Column widths in twips of a table the grid writes, within the page's text width. Every column
// gets what its longest line needs while the table fits. When it does not, the columns that need
// no more than an even share of what is left keep what they need, so that short texts are not
// broken for the sake of long ones that must break anyway; each of the others gets its longest
// word or heading, capped at an even share of the page, and they share the rest in proportion to
// how much more their longest lines need. No column that holds text is narrower than
// DocMinColumnTwips: a table of many columns rather grows past the page than shows none.
std::vector<int> DocTableWidths(const std::vector<TDocColumnText>& Columns, int PageTwips);

}  // namespace skelda::grid
