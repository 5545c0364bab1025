/*
 * Measures and cuts UTF-8 text by characters for the padded-column formats. SkipChars and
 * CountChars judge characters by the same continuation-byte test, so a cut and a count agree;
 * FitToWidth builds on both, and SplitCellLines breaks a cell text into its lines.
 */
#include "grid/data/delimited/TextColumns.h"

namespace skelda::grid {

namespace {

// A byte of the form 10xxxxxx continues a UTF-8 sequence.
bool IsContinuationByte(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

}  // namespace

std::size_t SkipChars(std::string_view Text, std::size_t From, std::size_t Count)
{
    std::size_t pos = From;
    // Each step passes one byte and the continuation bytes after it; for "éa" (C3 A9 61) skipping
    // one character from 0 gives 2.
    for (; Count > 0 && pos < Text.size(); --Count) {
        ++pos;
        while (pos < Text.size() && IsContinuationByte(Text[pos]))
            ++pos;
    }
    return pos;
}

std::size_t CountChars(std::string_view Text)
{
    std::size_t count = 0;
    // The first byte always counts, even a stray continuation byte, matching SkipChars, which
    // steps over its first byte unconditionally.
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (i == 0 || !IsContinuationByte(Text[i]))
            ++count;
    return count;
}

// For example "abc" at width 5 gives "abc  ", and "abcdef" at width 4 gives "abcd".
std::string FitToWidth(std::string_view Text, std::size_t WidthChars)
{
    std::string result(Text.substr(0, SkipChars(Text, 0, WidthChars)));
    const std::size_t chars = CountChars(result);
    if (chars < WidthChars)
        result.append(WidthChars - chars, ' ');
    return result;
}

std::vector<std::string_view> SplitCellLines(std::string_view Text)
{
    std::vector<std::string_view> lines;
    for (;;) {
        // On the last line find_first_of gives npos and substr takes the rest; a text ending in a
        // break therefore ends in an empty line: "a\r\nb\n" gives "a", "b", "".
        const std::size_t end = Text.find_first_of("\r\n");
        lines.push_back(Text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        const bool crLf = Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n';
        Text.remove_prefix(end + (crLf ? 2 : 1));
    }
}

}  // namespace skelda::grid
