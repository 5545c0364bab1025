#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skelda::foundation {

// Texts as the filter conditions read them: code points of the UTF-8 text, where a byte that
// belongs to no well-formed sequence becomes U+DC00 + byte (a lone surrogate, which no decoded
// text holds). Unlike U+FFFD this keeps two different stray bytes apart, so a condition tells
// every pair of different byte texts apart; FilterText turns such a code point back into its
// byte.
std::u32string FilterCodePoints(std::string_view Text);
std::string FilterText(std::u32string_view CodePoints);

// A literal span: U+FDD0, the characters, U+FDD1; inside it U+FDD3 takes the next character as
// it is, which is how a text's own U+FDD1 or U+FDD3 is written. The marks are Unicode
// noncharacters, kept for a program's own use, so no typed or stored text means anything else
// by them.
constexpr char32_t LiteralStartMark = 0xFDD0;
constexpr char32_t LiteralEndMark = 0xFDD1;
constexpr char32_t LiteralEscapeMark = 0xFDD3;

// A character read from a literal span carries this bit, which no code point has: no test for
// a separator, parenthesis, quote, blank, "!", comparison or wildcard ever takes it for one, so
// every routine of the language steps over literal characters without knowing of spans.
constexpr char32_t LiteralCharBit = 0x80000000;

// The character itself, whether read from a literal span or not.
constexpr char32_t PlainChar(char32_t Ch) { return Ch & ~LiteralCharBit; }

// Expression with each literal span replaced by its characters with LiteralCharBit. A span
// without its end mark takes the rest of Expression as it stands, since stored conditions hold
// literals written before spans had an end. Linear in the length of Expression.
std::u32string ReadLiteralSpans(std::u32string_view Expression);

// Text upper-cased code point by code point with plat::UnicodeUpperCase.
void UpperCaseCodePoints(std::u32string& Text);

// A character stands inside double quotes when an odd number of double quotes stands before it.

// Text without the blanks (U+0020) that stand outside double quotes.
std::u32string RemoveUnquotedSpaces(std::u32string_view Text);
std::string RemoveUnquotedSpaces(std::string_view Text);

// The first character of Set that stands outside double quotes, and in Index its index from 0;
// U+0000 and Index untouched when there is none.
char32_t FindFirstSeparatorOutsideQuotes(std::u32string_view Text, std::u32string_view Set, std::size_t& Index);
// The same on UTF-8 text with Position counting characters from 1; 0 when there is none.
char32_t FindFirstSeparatorOutsideQuotes(std::string_view Text, std::u32string_view Set, int& Position);

}  // namespace skelda::foundation
