#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// Character measures of the padded-column formats. A character is a code point of UTF-8; a byte
// that continues no sequence counts with the character before it, so that measuring and cutting
// agree on any bytes.

// Byte offset Count characters on from the byte offset From, at most Text's size.
std::size_t SkipChars(std::string_view Text, std::size_t From, std::size_t Count);
std::size_t CountChars(std::string_view Text);
// Text cut to WidthChars characters or padded with blanks to them.
std::string FitToWidth(std::string_view Text, std::size_t WidthChars);
// The lines of a cell text, broken at CR LF, CR or LF; an empty text is one empty line.
std::vector<std::string_view> SplitCellLines(std::string_view Text);

}  // namespace skelda::grid
