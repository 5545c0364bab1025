#pragma once

#include <functional>
#include <string>

namespace skelda::app {

// Text + Tail when its width (WidthPx) fits in RoomPx; else Text gives way a word at a time and
// ends in an ellipsis before Tail, so that no word shows cut in the middle. Tail always shows
// whole.
std::string FittedByWords(std::string Text, const std::string& Tail, int RoomPx,
                          const std::function<int(const std::string&)>& WidthPx);

}  // namespace skelda::app
