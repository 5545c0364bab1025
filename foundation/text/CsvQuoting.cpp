/*
 * Doubles, collapses and locates double quotes in CSV field text. The unpaired-quote searches
 * decode the text into code points, so their results are character positions.
 */
#include "foundation/text/CsvQuoting.h"

#include "foundation/text/CharRoutines.h"

#include "platform/core/Utf8.h"

namespace skelda::foundation {

namespace {

constexpr std::size_t NotFound = std::u32string_view::npos;

// Index of the last quote of the first odd-length run of Quote at or after From.
std::size_t FindUnpairedFrom(char32_t Quote, std::u32string_view Text, std::size_t From)
{
    std::size_t run = 0;
    for (std::size_t i = From; i < Text.size(); ++i) {
        if (Text[i] == Quote) {
            ++run;
            continue;
        }
        // A run has just ended, and an odd length leaves its last quote unpaired. In a""b"c the
        // pair at 1 and 2 passes over, and the run at 4 gives index 4, which is position 5.
        if (run % 2 == 1)
            return i - 1;
        run = 0;
    }
    // A run that reaches the end of Text is judged the same way.
    return run % 2 == 1 ? Text.size() - 1 : NotFound;
}

}  // namespace

std::string DoubleQuoteChars(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size() + 2);
    for (const char c : Text) {
        result += c;
        // Working byte by byte is enough, because a quote byte never occurs inside a multi-byte
        // UTF-8 character.
        if (c == '"')
            result += '"';
    }
    return result;
}

std::string CollapseDoubledChar(char32_t Ch, std::string_view Text)
{
    const std::string single = plat::CodePointToUtf8(Ch);
    // ReplaceAll scans left to right without rescanning its own output, so three in a row give
    // two.
    return ReplaceAll(Text, single + single, single);
}

int FindUnpairedQuote(char32_t Quote, std::string_view Text, int& Pos)
{
    const std::size_t found = FindUnpairedFrom(Quote, plat::Utf8ToCodePoints(Text), 0);
    Pos = found == NotFound ? 0 : static_cast<int>(found) + 1;
    return Pos;
}

int CountUnpairedQuotes(char32_t Quote, std::string_view Text)
{
    const std::u32string codePoints = plat::Utf8ToCodePoints(Text);
    int count = 0;
    for (std::size_t found = FindUnpairedFrom(Quote, codePoints, 0); found != NotFound;
         found = FindUnpairedFrom(Quote, codePoints, found + 1))
        ++count;
    return count;
}

}  // namespace skelda::foundation
