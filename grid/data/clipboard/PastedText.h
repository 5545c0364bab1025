#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// Pasted text as lines of tab-separated fields, the way other programs and the grid's own
// rendering write it.
//
// Lines end at CR LF, CR or LF. A field that begins with a double quote and closes as
// ClipboardFields.h reads it runs to its closing quote, tabs and line breaks included. Text
// that holds a CR anywhere came from a program that ends its lines with CR: there a lone LF
// belongs to its field, as older copies of the grid wrote a cell's line breaks. A line end at
// the very end of the text opens no further line, and an empty text has none.
//
// Cost: one pass; the fields view Text.
struct TPastedLine {
    std::vector<std::string_view> Fields;
};
std::vector<TPastedLine> SplitPastedText(std::string_view Text);

// A field as the cell takes it: a quoted field of ClipboardFields.h's form gives the cell it
// stands for (VerticalTabBreaks: the grid's ExcelClipboardFormat). Any other field holding a
// line break or the character 11 (a cell of several lines in an older form) loses one enclosing
// double quote at either end, and its LF, CR LF and character 11 become CR LF; the rest stand
// as they are.
std::string PastedFieldText(std::string_view Field, bool VerticalTabBreaks);

// Dims[0]: the most fields on a line; Dims[1]: the breaks between the text's lines, so that it
// covers Dims[1] + 1 rows. Empty inner lines count, the empty rest after a final break does not:
// "a" has 0, "a" CR LF "b" CR LF 1, "a" CR LF CR LF "b" 2.
void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims);

}  // namespace skelda::grid
