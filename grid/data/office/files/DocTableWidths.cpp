#include "grid/data/office/files/DocTableWidths.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace skelda::grid {

namespace {

// An average character of the word processor's body font (11 to 12 points), and the left and
// right margins it gives every cell by default.
constexpr int CharTwips = 120;
constexpr int CellMarginTwips = 2 * 108;

}  // namespace

std::vector<int> DocTableWidths(const std::vector<int>& LongestLines, int PageTwips)
{
    std::vector<int> widths;
    widths.reserve(LongestLines.size());
    for (const int chars : LongestLines)
        widths.push_back(std::max(chars, 1) * CharTwips + CellMarginTwips);
    if (std::accumulate(widths.begin(), widths.end(), std::int64_t{0}) <= PageTwips)
        return widths;

    std::vector<std::size_t> order(widths.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return widths[a] < widths[b]; });
    std::int64_t left = PageTwips;
    std::size_t kept = 0;
    for (; kept < order.size(); ++kept) {
        const std::int64_t need = widths[order[kept]];
        if (need * static_cast<std::int64_t>(order.size() - kept) > left)
            break;
        left -= need;
    }
    std::int64_t needed = 0;
    for (std::size_t i = kept; i < order.size(); ++i)
        needed += widths[order[i]];
    for (std::size_t i = kept; i < order.size(); ++i)
        widths[order[i]] = static_cast<int>(std::max<std::int64_t>(1, widths[order[i]] * left / needed));
    return widths;
}

}  // namespace skelda::grid
