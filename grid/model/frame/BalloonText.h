#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// The longest balloon text and title, in characters; longer ones are cut three characters
// shorter and end in "...".
inline constexpr int BalloonTextLimit = 2048;
inline constexpr int BalloonTitleLimit = 100;

// What a balloon shows of a cell text: mini-HTML (with HtmlEnabled) without its tags, rich text
// as the reader reads it, packed wide text unpacked, anything else as it stands; as well-formed
// UTF-8, without leading tabs and line breaks, tabs as spaces, cut to BalloonTextLimit.
std::string BalloonPlainText(std::string_view CellText, bool HtmlEnabled);

// Text as well-formed UTF-8 (ill-formed bytes become U+FFFD), of more than Limit characters cut
// to Limit - 3 and ended with "..."; characters are code points, so none is ever split.
std::string CutBalloonText(std::string_view Text, int Limit);

}  // namespace skelda::grid
