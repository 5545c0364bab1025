#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// Text with every occurrence of Orig replaced by New, left to right, the text after a
// replacement searched on (New is never searched). Without MatchCase characters compare
// upper-cased one by one by the locale, so a replaced span is exactly the characters of Text
// that matched: "ß" matches "ß", never "ss". Count tells how many spans were replaced;
// an empty Orig replaces nothing.
std::string ReplaceText(std::string_view Text, std::string_view Orig, std::string_view New, bool MatchCase,
                        int& Count);

}  // namespace skelda::grid
