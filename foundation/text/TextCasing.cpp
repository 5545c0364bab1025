#include "foundation/text/TextCasing.h"

#include "platform/core/Utf8.h"

namespace skelda::foundation {

namespace {

bool IsWordBreak(char32_t Ch) { return Ch == ' ' || Ch == '\'' || Ch == ',' || Ch == '-' || Ch == '.'; }

}  // namespace

// Rebuilds the text code point by code point. Each code point is upper-cased after a word break or
// a flagged position, and lower-cased otherwise. After each append, checks on the result built so
// far set capitaliseNext for "Mc" prefixes and closing Roman numerals.
std::string MixedCaseText(std::string_view Text)
{
    const std::u32string chars = plat::Utf8ToCodePoints(Text);
    const std::size_t count = chars.size();
    std::string result;
    result.reserve(Text.size());
    bool capitaliseNext = true;
    bool spaceMcSeen = false;
    for (std::size_t pos = 1; pos <= count; ++pos) {
        const std::string ch = plat::CodePointToUtf8(chars[pos - 1]);
        if (IsWordBreak(chars[pos - 1])) {
            capitaliseNext = true;
            result += ch;
        } else {
            result += capitaliseNext ? plat::Utf8UpperCase(ch) : plat::Utf8LowerCase(ch);
            capitaliseNext = false;
        }
        // Holds only right after the text's own first two characters spell "Mc".
        if (result == "Mc")
            capitaliseNext = true;
        // spaceMcSeen limits this to the first " Mc".
        if (!spaceMcSeen && result.ends_with(" Mc")) {
            spaceMcSeen = true;
            capitaliseNext = true;
        }
        // For "john smith iii" (14 characters), this fires at positions 12 and 13, after " I" and
        // " II", so both later i's are capitals.
        if (pos + 2 >= count && (result.ends_with(" I") || result.ends_with(" II")))
            capitaliseNext = true;
    }
    return result;
}

}  // namespace skelda::foundation
