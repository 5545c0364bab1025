#pragma once

#include <vector>

namespace skelda::grid {

// The text width of a page the document does not describe, in twips.
inline constexpr int DefaultPageTextTwips = 9000;

// Column widths in twips of a table the grid writes, from each column's longest line in
// characters, within the page's text width. Every column gets what its longest line needs while
// the table fits; when it does not, the columns that need no more than an even share of what is
// left keep what they need, and the others share the rest in proportion to their needs, so that
// short texts are not broken for the sake of long ones that must break anyway.
std::vector<int> DocTableWidths(const std::vector<int>& LongestLines, int PageTwips);

}  // namespace skelda::grid
