#include "grid/data/filter/TLiteralContains.h"

#include "foundation/text/FilterConditions.h"
#include "foundation/text/FilterText.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

constexpr char AsciiUpper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

constexpr bool IsAsciiAlnum(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
}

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

// The literal of FilterContainsLiteral(Literal), as written.
std::optional<std::u32string> NarrowingLiteral(std::string_view Condition)
{
    std::optional<std::u32string> Literal = ContainedLiteral(Condition);
    // The round trip rules out every text the reading above would take wrongly: an unescaped
    // end mark inside, a dangling escape, stray bytes written differently.
    if (!Literal || Literal->empty() || FilterContainsLiteral(FilterText(*Literal)) != Condition)
        return std::nullopt;
    return Literal;
}

// The letters and digits of "*" letters and digits "*": none of them is a sign of the language,
// so the condition is the wildcard pattern of one term.
std::optional<std::u32string> TypedLiteral(std::string_view Condition)
{
    if (Condition.size() < 3 || Condition.front() != '*' || Condition.back() != '*')
        return std::nullopt;
    const std::string_view Inner = Condition.substr(1, Condition.size() - 2);
    if (!std::all_of(Inner.begin(), Inner.end(), IsAsciiAlnum))
        return std::nullopt;
    return std::u32string(Inner.begin(), Inner.end());
}

}  // namespace

std::optional<TLiteralContains> TLiteralContains::Read(std::string_view Condition, bool CaseSensitive)
{
    std::optional<std::u32string> Literal = TypedLiteral(Condition);
    if (!Literal)
        Literal = NarrowingLiteral(Condition);
    if (!Literal)
        return std::nullopt;
    if (!CaseSensitive)
        UpperCaseCodePoints(*Literal);
    std::string Needle;
    for (const char32_t C : *Literal) {
        if (C >= 0x80)
            return std::nullopt;
        Needle += static_cast<char>(C);
    }
    return TLiteralContains(std::move(Needle), CaseSensitive);
}

std::optional<bool> TLiteralContains::Matches(std::string_view Value) const
{
    if (FCaseSensitive)
        return Value.find(FNeedle) != std::string_view::npos;
    if (!plat::IsAscii(Value))
        return std::nullopt;
    const auto Found = std::search(Value.begin(), Value.end(), FNeedle.begin(), FNeedle.end(),
                                   [](char V, char N) { return AsciiUpper(V) == N; });
    return Found != Value.end();
}

}  // namespace skelda::grid
