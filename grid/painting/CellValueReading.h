#pragma once

#include <string_view>

namespace skelda::grid {

// A cell text read as a number the way painting and totals need it: never raising. An empty
// text or a lone "-" reads as 0; a text that is no number leaves Value at 0 and answers false.
bool ReadCellInt(std::string_view Text, int& Value);
// Separators as NormalizeNumberText takes them, "." as the decimal point.
bool ReadCellFloat(std::string_view Text, double& Value);

}  // namespace skelda::grid
