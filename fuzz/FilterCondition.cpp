// The filter condition language on typed conditions and cell texts, checked against the plain
// evaluator of the tests, and against itself: the case flag is upper-casing both
// texts, blanks outside double quotes and literal spans change nothing, a condition in
// parentheses is the condition, a literal matches its own value and no other, also ORed with
// another literal, a contains-literal every text holding its value, and a literal ORed with a
// condition in parentheses, or after one with its groups closed and no double quotes, still
// matches its value. A literal put into the condition anywhere answers as the evaluator says.
//
// Input: a byte for the number and date settings, a byte saying where blanks go (and where the
// literal goes in), then the condition, a value and a second value split by NUL bytes. The
// condition is cut to 4096 code points, deep enough for groups nested some thousand times; the
// values to 64, as the evaluator matches patterns recursively per character of the value.

#include "FuzzSupport.h"

#include "tests/foundation/text/ReferenceFilter.h"
#include "foundation/text/FilterConditions.h"
#include "foundation/text/FilterText.h"
#include "foundation/text/TFilterCondition.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"

#include <array>

using skelda::fuzz::Check;
namespace foundation = skelda::foundation;

namespace {

constexpr std::size_t MaxConditionCodePoints = 4096;
constexpr std::size_t MaxValueCodePoints = 64;

void UseSettings(std::uint8_t Choice)
{
    static constexpr std::array<std::array<char, 2>, 3> NumberSeparators{{{'.', ','}, {',', '.'}, {',', '\''}}};
    static constexpr std::array<const char*, 3> DateOrders{"dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd"};
    plat::TFormatSettings& settings = plat::FormatSettings();
    settings = plat::DefaultFormatSettings();
    settings.DecimalSeparator = NumberSeparators[Choice % 3][0];
    settings.ThousandSeparator = NumberSeparators[Choice % 3][1];
    settings.DateSeparator = "/.-"[Choice / 3 % 3];
    settings.ShortDateFormat = DateOrders[Choice / 9 % 3];
}

std::string TakePart(std::string_view& Rest, std::size_t MaxCodePoints)
{
    const std::size_t end = std::min(Rest.find('\0'), Rest.size());
    std::u32string chars = foundation::FilterCodePoints(Rest.substr(0, end));
    Rest.remove_prefix(std::min(end + 1, Rest.size()));
    chars.resize(std::min(chars.size(), MaxCodePoints));
    return foundation::FilterText(chars);
}

// The index just past the literal span that opens at Start; npos when it has no end mark and
// so takes the rest.
std::size_t PastSpan(const std::u32string& Chars, std::size_t Start)
{
    for (std::size_t i = Start + 1; i < Chars.size(); ++i) {
        if (Chars[i] == foundation::LiteralEndMark)
            return i + 1;
        if (Chars[i] == foundation::LiteralEscapeMark)
            ++i;
    }
    return std::u32string::npos;
}

// Expression with a blank put before each character outside double quotes and literal spans
// (a span counting as one character) that Pattern's bits pick.
std::string WithBlanks(std::string_view Expression, std::uint8_t Pattern)
{
    const std::u32string chars = foundation::FilterCodePoints(Expression);
    std::u32string spaced;
    bool quoted = false;
    for (std::size_t i = 0, n = 0; i < chars.size(); ++n) {
        if (!quoted && (Pattern >> (n % 8) & 1) != 0)
            spaced += U' ';
        if (chars[i] == foundation::LiteralStartMark) {
            const std::size_t past = std::min(PastSpan(chars, i), chars.size());
            spaced.append(chars, i, past - i);
            i = past;
            continue;
        }
        if (chars[i] == '"')
            quoted = !quoted;
        spaced += chars[i++];
    }
    return foundation::FilterText(spaced);
}

// Whether Expression has a double quote outside its literal spans.
bool HasQuotes(std::string_view Expression)
{
    return skelda::foundation::reference::ReadSpans(foundation::FilterCodePoints(Expression)).find(U'"') != std::u32string::npos;
}

// Whether the ")" that closes Grouped's first "(" is its last character, literal spans read.
bool IsOneGroup(std::string_view Grouped)
{
    const std::u32string read = skelda::foundation::reference::ReadSpans(foundation::FilterCodePoints(Grouped));
    return skelda::foundation::reference::ClosingParen(read) + 1 == read.size();
}

// Text with Insert put in before its code point At (at its end when it is shorter).
std::string InsertedAt(std::string_view Text, std::size_t At, std::string_view Insert)
{
    const std::u32string chars = foundation::FilterCodePoints(Text);
    const std::size_t at = std::min(At, chars.size());
    return foundation::FilterText(chars.substr(0, at)) + std::string(Insert) + foundation::FilterText(chars.substr(at));
}

std::u32string Folded(std::string_view Text, bool CaseSensitive)
{
    std::u32string chars = foundation::FilterCodePoints(Text);
    if (!CaseSensitive)
        foundation::UpperCaseCodePoints(chars);
    return chars;
}

std::string Describe(std::string_view Expression, std::string_view Value)
{
    return "[" + std::string(Expression) + "] on [" + std::string(Value) + "]";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 2)
        return 0;
    UseSettings(Data[0]);
    const std::uint8_t blanks = Data[1];
    std::string_view rest = skelda::fuzz::AsText(Data + 2, Size - 2);
    const std::string expression = TakePart(rest, MaxConditionCodePoints);
    const std::string value = TakePart(rest, MaxValueCodePoints);
    const std::string other = TakePart(rest, MaxValueCodePoints);

    for (const bool caseSensitive : {true, false}) {
        const bool answer = foundation::MatchFilterExpression(expression, value, caseSensitive);
        Check(answer == skelda::foundation::reference::Match(expression, value, caseSensitive), "differs from the reference",
              Describe(expression, value));
        const foundation::TFilterCondition condition(expression, caseSensitive);
        Check(condition.Matches(other) == foundation::MatchFilterExpression(expression, other, caseSensitive) &&
                  condition.Matches(value) == answer,
              "a compiled condition answers differently", Describe(expression, value));
        Check(foundation::MatchFilterExpression(WithBlanks(expression, blanks), value, caseSensitive) == answer,
              "blanks outside quotes change the answer", Describe(expression, value));
        const std::string grouped = "(" + expression + ")";
        if (IsOneGroup(grouped))
            Check(foundation::MatchFilterExpression(grouped, value, caseSensitive) == answer,
                  "parentheses change the answer", Describe(expression, value));

        const std::string literal = foundation::FilterLiteral(value);
        const std::string inserted = InsertedAt(expression, blanks, foundation::FilterLiteral(other));
        Check(foundation::MatchFilterExpression(inserted, value, caseSensitive) ==
                      skelda::foundation::reference::Match(inserted, value, caseSensitive) &&
                  foundation::MatchFilterExpression(inserted, other, caseSensitive) ==
                      skelda::foundation::reference::Match(inserted, other, caseSensitive),
              "a literal inside a condition differs from the reference", Describe(inserted, value));
        Check(foundation::MatchFilterExpression(literal, other, caseSensitive) ==
                  (Folded(value, caseSensitive) == Folded(other, caseSensitive)),
              "a literal matches another value or misses its own", Describe(literal, other));
        const std::string pair = "(" + literal + ")|(" + foundation::FilterLiteral(other) + ")";
        const bool either = Folded(expression, caseSensitive) == Folded(value, caseSensitive) ||
                            Folded(expression, caseSensitive) == Folded(other, caseSensitive);
        Check(foundation::MatchFilterExpression(pair, value, caseSensitive) &&
                  foundation::MatchFilterExpression(pair, other, caseSensitive) &&
                  foundation::MatchFilterExpression(pair, expression, caseSensitive) == either,
              "two literals ORed match another text or miss their own", Describe(pair, expression));
        const bool holds = Folded(other, caseSensitive).find(Folded(value, caseSensitive)) != std::u32string::npos;
        Check(foundation::MatchFilterExpression(foundation::FilterContainsLiteral(value), other, caseSensitive) == holds,
              "a contains-literal differs from holding the text", Describe(value, other));
        // An open group or a double quote would take the literal in; a group in parentheses
        // holds both.
        if (IsOneGroup(grouped)) {
            Check(foundation::MatchFilterExpression(literal + "|" + grouped, value, caseSensitive),
                  "a literal ORed before a group misses its value", Describe(expression, value));
            if (!HasQuotes(expression))
                Check(foundation::MatchFilterExpression(expression + "|" + literal, value, caseSensitive),
                      "a literal ORed after a condition misses its value", Describe(expression, value));
        }
    }
    Check(foundation::MatchFilterExpression(expression, value, false) ==
              foundation::MatchFilterExpression(plat::Utf8UpperCase(expression), plat::Utf8UpperCase(value), true),
          "the case flag is not upper-casing", Describe(expression, value));
    return 0;
}
