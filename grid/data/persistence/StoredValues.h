#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// The value forms the grid's settings files share.

// A decimal 32-bit integer as plat::StrToInt reads it; nothing for any other text.
std::optional<int> StoredInteger(std::string_view Text);

// The integer of Key's value. plat::EConvertError "<Key>: '<Text>' is not a valid integer value"
// for any other text, "<Key>: <Text> is not within <Min> .. <Max>" outside the range.
int StoredInteger(std::string_view Key, std::string_view Text, int Min, int Max);

}  // namespace skelda::grid
