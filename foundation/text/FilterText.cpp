/*
 * Converts UTF-8 text to the code points that filter conditions read, keeping each ill-formed byte
 * as its own lone-surrogate code point so that FilterText gives the same bytes back.
 * ReadLiteralSpans then marks the characters of literal spans with LiteralCharBit. The quote-aware
 * helpers work on code-point strings; their UTF-8 overloads decode with FilterCodePoints first
 * and, where they return text, encode with FilterText.
 */
#include "foundation/text/FilterText.h"

#include "platform/core/UnicodeUpperCase.h"
#include "platform/core/Utf8.h"

namespace skelda::foundation {

namespace {

constexpr char32_t StrayByteBase = 0xDC00;

// Bytes a well-formed sequence starting with Lead would take; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char Lead)
{
    if (Lead >= 0xF0)
        return 4;
    if (Lead >= 0xE0)
        return 3;
    return Lead >= 0xC0 ? 2 : 1;
}

bool IsStrayByte(char32_t Ch) { return Ch >= StrayByteBase + 0x80 && Ch <= StrayByteBase + 0xFF; }

// The index of the mark that ends the span whose characters start at From; npos when it has
// none.
std::size_t LiteralSpanEnd(std::u32string_view Text, std::size_t From)
{
    // An escape mark skips the character after it, so an escaped end mark does not end the span:
    // for start, a, escape, end, b, end, the result is the index of the second end mark.
    for (std::size_t i = From; i < Text.size(); ++i) {
        if (Text[i] == LiteralEndMark)
            return i;
        if (Text[i] == LiteralEscapeMark)
            ++i;
    }
    return std::u32string_view::npos;
}

}  // namespace

std::u32string FilterCodePoints(std::string_view Text)
{
    if (plat::IsValidUtf8(Text))
        return plat::Utf8ToCodePoints(Text);
    std::u32string chars;
    for (std::size_t i = 0; i < Text.size();) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        // substr stops at the end of Text, so a sequence cut short by the end is shorter than its
        // lead asks for and fails the check below.
        const std::string_view sequence = Text.substr(i, SequenceLength(lead));
        // For "A\xFFB" the lead 0xFF asks for 4 bytes, "\xFFB" is ill-formed, so 0xFF becomes
        // U+DCFF and the walk goes on at B; ASCII bytes always take the decoding branch.
        if (lead >= 0x80 && !plat::IsValidUtf8(sequence)) {
            chars += StrayByteBase + lead;
            ++i;
        } else {
            chars += plat::Utf8ToCodePoints(sequence);
            i += sequence.size();
        }
    }
    return chars;
}

std::string FilterText(std::u32string_view CodePoints)
{
    std::string text;
    text.reserve(CodePoints.size());
    for (const char32_t c : CodePoints) {
        if (IsStrayByte(c))
            text += static_cast<char>(c - StrayByteBase);
        else
            text += plat::CodePointToUtf8(c);
    }
    return text;
}

std::u32string ReadLiteralSpans(std::u32string_view Expression)
{
    std::u32string read;
    read.reserve(Expression.size());
    for (std::size_t i = 0; i < Expression.size();) {
        if (Expression[i] != LiteralStartMark) {
            read += Expression[i++];
            continue;
        }
        const std::size_t end = LiteralSpanEnd(Expression, i + 1);
        if (end == std::u32string_view::npos) {
            // Without an end mark the rest is copied with the bit, escape marks included and not
            // undone.
            for (const char32_t c : Expression.substr(i + 1))
                read += c | LiteralCharBit;
            break;
        }
        // An escape never stands last: it would have taken the end mark.
        for (std::size_t k = i + 1; k < end; ++k) {
            if (Expression[k] == LiteralEscapeMark)
                ++k;
            read += Expression[k] | LiteralCharBit;
        }
        i = end + 1;
    }
    return read;
}

void UpperCaseCodePoints(std::u32string& Text)
{
    for (char32_t& c : Text)
        c = plat::UnicodeUpperCase(c);
}

std::u32string RemoveUnquotedSpaces(std::u32string_view Text)
{
    std::u32string kept;
    kept.reserve(Text.size());
    bool quoted = false;
    for (const char32_t c : Text) {
        // The quote toggles before the blank test and is no blank itself, so quotes are kept; an
        // unmatched quote keeps every blank after it.
        if (c == '"')
            quoted = !quoted;
        if (c != ' ' || quoted)
            kept += c;
    }
    return kept;
}

std::string RemoveUnquotedSpaces(std::string_view Text)
{
    return FilterText(RemoveUnquotedSpaces(FilterCodePoints(Text)));
}

char32_t FindFirstSeparatorOutsideQuotes(std::u32string_view Text, std::u32string_view Set, std::size_t& Index)
{
    bool quoted = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char32_t c = Text[i];
        // The quote branch comes first, so a double quote in Set is never returned.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && Set.find(c) != std::u32string_view::npos) {
            Index = i;
            return c;
        }
    }
    return 0;
}

char32_t FindFirstSeparatorOutsideQuotes(std::string_view Text, std::u32string_view Set, int& Position)
{
    std::size_t index = 0;
    const char32_t found = FindFirstSeparatorOutsideQuotes(FilterCodePoints(Text), Set, index);
    // Position counts code points, a stray byte as one: in a"b,c",d with Set "," the comma at
    // index 6 gives 7.
    Position = found == 0 ? 0 : static_cast<int>(index) + 1;
    return found;
}

}  // namespace skelda::foundation
