#include "app/WordFit.h"

namespace skelda::app {

namespace {

constexpr const char* kEllipsis = "…";

}  // namespace

std::string FittedByWords(std::string Text, const std::string& Tail, int RoomPx,
                          const std::function<int(const std::string&)>& WidthPx)
{
    std::string fitted = Text + Tail;
    while (WidthPx(fitted) > RoomPx && !Text.empty()) {
        const std::size_t space = Text.find_last_of(' ');
        // The word's separator goes with it: no comma or open bracket before the ellipsis.
        const std::size_t kept = space == std::string::npos ? std::string::npos : Text.find_last_not_of(" ,(", space);
        Text.erase(kept == std::string::npos ? 0 : kept + 1);
        fitted = Text + kEllipsis + Tail;
    }
    return fitted;
}

}  // namespace skelda::app
