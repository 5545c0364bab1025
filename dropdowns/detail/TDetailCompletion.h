#pragma once

#include "dropdowns/base/TTypedCompletion.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::dropdowns {

class TDetailItems;

// Finds what typed text completes to: the first item whose caption begins with it, compared
// case and all with MatchCase, else as the locale upper-cases both. The upper-case forms of the
// captions are kept between calls and made again only for a caption that changed, so a
// keystroke over a long list costs a comparison per caption up to the match.
class TDetailCompletion {
public:
    // The tail holds at most MaxTailLength characters.
    using TMatch = TTypedCompletion::TMatch;

    static constexpr int MaxTailLength = 255;

    // None for an empty Typed or when no caption begins with it.
    std::optional<TMatch> Find(const TDetailItems& Items, const std::string& Typed, bool MatchCase);

private:
    const std::string& UpperCaption(int Index, const std::string& Caption);

    // Per item: the caption the upper-case form was made from, and that form.
    std::vector<std::pair<std::string, std::string>> FUpper;
};

}  // namespace skelda::dropdowns
