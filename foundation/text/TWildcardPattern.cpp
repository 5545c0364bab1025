/*
 * Builds the pattern's segments once and then tests values against them. The constructor splits
 * the pattern at every run of "*" and notes whether a star occurred. Matches anchors the first
 * segment at the value's start and the last at its end, then scans for each middle segment with
 * SegmentMatchesAt.
 */
#include "foundation/text/TWildcardPattern.h"

#include "foundation/text/FilterText.h"

namespace skelda::foundation {

TWildcardPattern::TWildcardPattern(std::u32string_view Pattern)
{
    // There is always at least one segment, so front() and back() are valid even for an empty
    // pattern. For example, "a**b*" gives "a", "b" and "".
    FSegments.emplace_back();
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] != '*') {
            FSegments.back() += Pattern[i];
        } else if (i == 0 || Pattern[i - 1] != '*') {
            FHasStar = true;
            FSegments.emplace_back();
        }
    }
}

bool TWildcardPattern::SegmentMatchesAt(std::u32string_view Segment, std::u32string_view Value, std::size_t Start)
{
    for (std::size_t i = 0; i < Segment.size(); ++i) {
        // A "?" read from a span carries LiteralCharBit, so it is unequal to '?' here and is
        // compared as an ordinary character.
        if (Segment[i] != '?' && PlainChar(Segment[i]) != Value[Start + i])
            return false;
    }
    return true;
}

bool TWildcardPattern::Matches(std::u32string_view Value) const
{
    const std::u32string& first = FSegments.front();
    if (!FHasStar)
        return Value.size() == first.size() && SegmentMatchesAt(first, Value, 0);
    const std::u32string& last = FSegments.back();
    // Both ends must fit without overlapping: "ab*ba" against "aba" fails here, although each end
    // alone would match.
    if (Value.size() < first.size() + last.size())
        return false;
    const std::size_t end = Value.size() - last.size();
    if (!SegmentMatchesAt(first, Value, 0) || !SegmentMatchesAt(last, Value, end))
        return false;
    std::size_t pos = first.size();
    for (std::size_t k = 1; k + 1 < FSegments.size(); ++k) {
        const std::u32string& segment = FSegments[k];
        // The search stops at end, so a middle segment never runs into the last one.
        while (pos + segment.size() <= end && !SegmentMatchesAt(segment, Value, pos))
            ++pos;
        if (pos + segment.size() > end)
            return false;
        pos += segment.size();
    }
    return true;
}

}  // namespace skelda::foundation
