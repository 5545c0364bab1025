#include "grid/data/filter/TLiteralContains.h"

#include "foundation/text/FilterConditions.h"
#include "foundation/text/FilterText.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr char AsciiUpper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }


// The literal of "*" U+FDD0 literal U+FDD1 "*" with its escapes undone, as code points; nothing
// for any other text. Whether the text is exactly what FilterContainsLiteral writes is left to
// the caller.
std::optional<std::u32string> ContainedLiteral(std::string_view Condition)
{
    const std::u32string Chars = FilterCodePoints(Condition);
    if (Chars.size() < 4 || Chars[0] != '*' || Chars[1] != LiteralStartMark || Chars.back() != '*' ||
        Chars[Chars.size() - 2] != LiteralEndMark)
        return std::nullopt;
    std::u32string Literal;
    for (std::size_t I = 2; I + 2 < Chars.size(); ++I) {
        if (Chars[I] == LiteralEscapeMark && I + 3 < Chars.size())
            ++I;
        Literal += Chars[I];
    }
    return Literal;
}

}  // namespace

std::optional<TLiteralContains> TLiteralContains::Read(std::string_view Condition)
{
    std::optional<std::u32string> Literal = ContainedLiteral(Condition);
    // The round trip rules out every text the reading above would take wrongly: an unescaped
    // end mark inside, a dangling escape, stray bytes written differently.
    if (!Literal || Literal->empty() || FilterContainsLiteral(FilterText(*Literal)) != Condition)
        return std::nullopt;
    UpperCaseCodePoints(*Literal);
    std::string Needle;
    for (const char32_t C : *Literal) {
        if (C >= 0x80)
            return std::nullopt;
        Needle += static_cast<char>(C);
    }
    return TLiteralContains(std::move(Needle));
}

std::optional<bool> TLiteralContains::Matches(std::string_view Value) const
{
    if (!plat::IsAscii(Value))
        return std::nullopt;
    const auto Found = std::search(Value.begin(), Value.end(), FUpperNeedle.begin(), FUpperNeedle.end(),
                                   [](char V, char N) { return AsciiUpper(V) == N; });
    return Found != Value.end();
}

}  // namespace skelda::grid
