#pragma once

#include <functional>
#include <string>

namespace plat {
class TStrings;
}  // namespace plat

namespace skelda::dropdowns {

// The width of a text on one line, in pixels.
using TTextWidthPx = std::function<int(const std::string& Text)>;

// What a one-line edit EditWidthPx wide shows of Lines: nothing for no lines; the first line when
// it is narrower than the edit, followed by "..." when more lines follow (even if that makes it
// wider); otherwise the longest start of the first line that, followed by "...", is narrower,
// and the whole line when not even "..." alone is. Shortening measures about log2(length)
// candidates, so a long pasted line costs little.
std::string MemoDisplayText(const plat::TStrings& Lines, int EditWidthPx, const TTextWidthPx& WidthPx);

}  // namespace skelda::dropdowns
