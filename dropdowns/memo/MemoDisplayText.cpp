#include "dropdowns/memo/MemoDisplayText.h"

#include "platform/core/TStrings.h"
#include "platform/core/Utf8.h"

namespace skelda::dropdowns {

namespace {

const std::string Ellipsis = "...";

}  // namespace

std::string MemoDisplayText(const plat::TStrings& Lines, int EditWidthPx, const TTextWidthPx& WidthPx)
{
    if (Lines.Count() == 0)
        return {};
    const std::string line = Lines.GetStrings(0);
    if (WidthPx(line) < EditWidthPx)
        return Lines.Count() > 1 ? line + Ellipsis : line;

    // A longer start is never narrower than a shorter one, so the longest start that fits is
    // found by halving: kept characters in [0, fits] fit, those past tooWide do not.
    const std::u32string chars = plat::Utf8ToCodePoints(line);
    const auto candidate = [&chars](std::size_t Kept) {
        return plat::CodePointsToUtf8(std::u32string_view(chars).substr(0, Kept)) + Ellipsis;
    };
    if (chars.empty() || WidthPx(candidate(0)) >= EditWidthPx)
        return line;
    std::size_t fits = 0;
    std::size_t tooWide = chars.size();
    while (tooWide - fits > 1) {
        const std::size_t middle = fits + (tooWide - fits) / 2;
        if (WidthPx(candidate(middle)) < EditWidthPx)
            fits = middle;
        else
            tooWide = middle;
    }
    return candidate(fits);
}

}  // namespace skelda::dropdowns
