#pragma once

#include "platform/graphics/Colors.h"

#include <span>
#include <string>
#include <string_view>

namespace skelda::dropdowns {

// How a colour picker writes a colour that no list entry names.
enum TColorValueText { cvtNone, cvtHex, cvtWebName, cvtRGB, cvtHTML };

// A web colour: its name ("clWeb" and the CSS keyword's letters) and its value as 0x00BBGGRR.
struct TWebColor {
    std::string_view Name;
    plat::TColor Color;
};

// The 138 web colours; no two share a value. CSS keywords that repeat a colour (aqua, grey ...)
// have no entry of their own.
std::span<const TWebColor> WebColors();

// The name of the web colour of exactly that value; empty when none has it.
std::string_view WebColorName(plat::TColor Color);

// Color written as Kind asks:
// - cvtNone: empty;
// - cvtHex: the value itself, not resolved, in upper-case hexadecimal digits, at least six (a
//   system colour gives eight), bytes in their stored order blue, green, red;
// - cvtWebName: the web name of the resolved value, or its "#RRGGBB" when it has none;
// - cvtRGB: "Red:<r>,Green:<g>,Blue:<b>" in decimal;
// - cvtHTML: "#RRGGBB".
// System colours resolve to the palette's RGB; any other value is used as it is, so clNone
// reads as 255, 255, 255.
std::string ColorValueText(plat::TColor Color, TColorValueText Kind);

}  // namespace skelda::dropdowns
