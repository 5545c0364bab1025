/*
 * Keeps each lookup line in three forms that share one index: as written, as code points, and
 * upper-cased letter by letter. Assign must run before any query. FirstBeginningWith scans the
 * code-point or the upper-case form, chosen by MatchCase. Complete then cuts its tail from the
 * code-point form at the typed length. IndexIgnoringCase compares whole upper-case lines.
 */
#include "dropdowns/columns/TLookupCompletion.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::dropdowns::columns {

std::u32string UpperLetters(std::u32string_view Text)
{
    std::u32string upper;
    upper.reserve(Text.size());
    for (const char32_t letter : Text) {
        // The round trip through UTF-8 is how the platform's upper-casing is reached; a result of
        // zero or several code points falls back to the letter itself.
        const std::u32string one = plat::Utf8ToCodePoints(plat::Utf8UpperCase(plat::CodePointsToUtf8({&letter, 1})));
        upper += one.size() == 1 ? one.front() : letter;
    }
    return upper;
}

void TLookupCompletion::Assign(std::vector<std::string> Lines)
{
    FLines = std::move(Lines);
    // All three vectors are rebuilt together so that FLines[i], FChars[i] and FUpper[i] always
    // describe the same item.
    FChars.clear();
    FUpper.clear();
    FChars.reserve(FLines.size());
    FUpper.reserve(FLines.size());
    for (const std::string& line : FLines) {
        FChars.push_back(plat::Utf8ToCodePoints(line));
        FUpper.push_back(UpperLetters(FChars.back()));
    }
}

int TLookupCompletion::FirstBeginningWith(std::u32string_view Key, bool MatchCase) const
{
    if (Key.empty())
        return -1;
    // Example: Key "ab" without MatchCase becomes "AB" and is sought in FUpper, where a line "Abc"
    // is held as "ABC" and matches.
    const std::u32string key = MatchCase ? std::u32string(Key) : UpperLetters(Key);
    const std::vector<std::u32string>& lines = MatchCase ? FChars : FUpper;
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&key](const std::u32string& line) { return line.starts_with(key); });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

std::optional<TLookupCompletion::TCompletion> TLookupCompletion::Complete(std::u32string_view Typed, bool MatchCase,
                                                                          std::size_t MaxTail) const
{
    const int index = FirstBeginningWith(Typed, MatchCase);
    if (index < 0)
        return std::nullopt;
    // Since upper-casing keeps positions, Typed.size() is also where the matched start ends in
    // Chars; Typed "ab", line "Abcdef", MaxTail 3 gives Index 0 and Tail "cde".
    return TCompletion{index, Chars(index).substr(Typed.size(), MaxTail)};
}

int TLookupCompletion::IndexIgnoringCase(std::string_view Text) const
{
    // Only whole lines count, and of lines equal but for case the lowest index wins.
    const std::u32string key = UpperLetters(plat::Utf8ToCodePoints(Text));
    const auto found = std::find(FUpper.begin(), FUpper.end(), key);
    return found == FUpper.end() ? -1 : static_cast<int>(found - FUpper.begin());
}

}  // namespace skelda::dropdowns::columns
