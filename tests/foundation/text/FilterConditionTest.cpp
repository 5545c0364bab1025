#include "ReferenceFilter.h"

#include "foundation/text/FilterConditions.h"
#include "foundation/text/FilterText.h"
#include "foundation/text/TFilterCondition.h"
#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace skelda::foundation {
namespace {

struct TLocale {
    const char* Name;
    char Decimal;
    char Thousand;
    char Date;
    const char* ShortDate;
};

constexpr TLocale DecimalPoint{"DecimalPoint", '.', ',', '/', "dd/mm/yyyy"};
constexpr TLocale DecimalComma{"DecimalComma", ',', '.', '.', "dd.mm.yyyy"};

// Runs each case under a locale; the cases write "#" for its decimal separator, "~" for its
// thousand separator and "/" for its date separator.
class FilterConditionTest : public ::testing::TestWithParam<TLocale> {
protected:
    FilterConditionTest() : FSaved(plat::FormatSettings())
    {
        plat::TFormatSettings& settings = plat::FormatSettings();
        settings.DecimalSeparator = GetParam().Decimal;
        settings.ThousandSeparator = GetParam().Thousand;
        settings.DateSeparator = GetParam().Date;
        settings.ShortDateFormat = GetParam().ShortDate;
    }
    ~FilterConditionTest() override { plat::FormatSettings() = FSaved; }

    static std::string Local(std::string Text)
    {
        for (char& c : Text)
            c = c == '#' ? GetParam().Decimal : c == '~' ? GetParam().Thousand : c == '/' ? GetParam().Date : c;
        return Text;
    }

private:
    plat::TFormatSettings FSaved;
};

struct TCase {
    const char* Expression;
    const char* Value;
    bool CaseSensitive;
    bool Matches;
};

// Each answer from the one-off routine, a condition compiled once for the whole table and the
// reference evaluator.
void ExpectAnswers(const std::vector<TCase>& Cases, const std::function<std::string(std::string)>& Local)
{
    for (const TCase& c : Cases) {
        const std::string expression = Local(c.Expression);
        const std::string value = Local(c.Value);
        const TFilterCondition condition(expression, c.CaseSensitive);
        EXPECT_EQ(MatchFilterExpression(expression, value, c.CaseSensitive), c.Matches) << expression << " on " << value;
        EXPECT_EQ(condition.Matches(value), c.Matches) << expression << " compiled, on " << value;
        EXPECT_EQ(reference::Match(expression, value, c.CaseSensitive), c.Matches) << expression << " reference, on " << value;
    }
}

TEST_P(FilterConditionTest, LanguageCases)
{
    ExpectAnswers({
        {">=10", "10", true, true},            {">=10", "10#5", true, true},
        {">=10", "9", true, false},            {">=10", "9#99", true, false},
        {">1~000", "1500", true, true},        {">1~000", "1~500", true, true},
        {">1~000", "999", true, false},        // "999" is above "1,000" as text
        {"<b", "a", true, true},               {"<b", "c", true, false},
        {">1/1/2013", "2/1/2013", true, true}, {">1/1/2013", "9/12/2012", true, false},
        {">=\"31/12/2012 9:00\"", "31/12/2012 10:30", true, true},
        {">=\"31/12/2012 9:00\"", "31/12/2012 8:59", true, false},
        {"A*|B*", "Apple", true, true},        {"A*|B*", "Banana", true, true},
        {"A*|B*", "Cherry", true, false},      {"A*;B*", "Banana", true, true},
        {"A*^B*", "Banana", true, true},
        {"A*&*e", "Apple", true, true},        {"A*&*e", "Apricot", true, false},
        {"!*old*", "new", true, true},         {"!*old*", "gold", true, false},
        {"(>1&<5)|9", "3", true, true},        {"(>1&<5)|9", "9", true, true},
        {"(>1&<5)|9", "7", true, false},       {">1&<5|9", "3", true, true},
        {">1&<5|9", "9", true, true},          {">1&<5|9", "7", true, false},
        {"a|b&c", "a", true, false},           {"a|b&(c|*)", "a", true, true},
        {"?b", "ab", true, true},              {"?b", "b", true, false},
        {"?b", "abc", true, false},
        {"a*", "ABC", false, true},            {"a*", "ABC", true, false},
        {"=abc", "abc", true, true},           {" = a b c ", "abc", true, true},
        {"\"a&b\"", "a&b", true, true},        {"\"a&b\"", "a", true, false},
        {"\"a b\"", "a b", true, true},        {"a b", "ab", true, true},
        {"", "", true, true},                  {"", "x", true, false},
        {"()", "", true, true},                {"(=a)", "a", true, true},
        {"x|(a)b", "a", true, true},           // what follows a group joins nothing
        {">5", "3", true, false},              {">\"a b\"", "a c", true, true},
        {"> 5", "7", true, true},              {">=\"b\"", "b", true, true},
        {">5^<2", "1", true, true},            // "^" and "&" decide only inside a term
    },
                  Local);
}

// Conditions that once never ended or answered wrongly; each pair gives the answer the
// language means.
TEST_P(FilterConditionTest, UnbalancedGroupsDeepNestingAndNegation)
{
    ExpectAnswers({
        {"(a|b", "b", true, true},             // the group takes the rest
        {"x|(a|(b", "b", true, true},          {"(a|b", "c", true, false},
        {"a)", "a)", true, true},
        {"ab", "abc", true, false},            // a pattern used up first fails
        {"!>5", "5", true, true},              {"!>5", "3", true, true},
        {"!>5", "7", true, false},             {"!!a", "a", true, true},
        {"!\"a&b\"", "a&b", true, false},      {"!\"a&b\"", "x", true, true},
        {"a!\"b&c\"", "ab&c", true, false},     // a quoted "&" joins no comparisons
        {"!", "", true, false},                {"a!b", "ab", true, false},
        {"a!b", "x", true, true},              // "!" inside a pattern inverts all of it
        {"?", "é", true, true},                {"é*", "ÉCOLE", false, true},
        {"<ä", "z", true, true},               {"ǆ", "Ǆ", false, true},
    },
                  Local);
    const std::string depth(5000, '(');
    EXPECT_TRUE(MatchFilterExpression(depth + "a" + std::string(5000, ')'), "a", true));
    EXPECT_TRUE(MatchFilterExpression(depth + "a", "a", true));
    EXPECT_FALSE(MatchFilterExpression(depth + "a", "b", true));
}

// Nesting far deeper than a call stack could follow: every group is read in the one pass over
// the expression, whether it closes, runs to the end or alternates "|" and "&" with the next.
// Nothing here reads numbers or dates, so one locale does.
TEST(FilterConditionNesting, DeepNestingIsReadInOnePass)
{
    constexpr std::size_t depth = 200000;
    // Each of these groups holds a term of its own.
    constexpr std::size_t alternatingDepth = 20000;
    const auto repeated = [](std::string_view Text, std::size_t Times) {
        std::string text;
        text.reserve(Text.size() * Times);
        for (std::size_t i = 0; i < Times; ++i)
            text += Text;
        return text;
    };
    const std::string opened = repeated("(", depth);
    const std::string closed = repeated(")", depth);
    // b|(a&(b|(a&(...: "b" matches, "a" where the innermost term does, "c" nowhere.
    const std::string alternating = repeated("(b|(a&", alternatingDepth / 2);
    const std::string alternatingClosed = repeated(")", alternatingDepth);
    struct TDeepCase {
        std::string Expression;
        const char* Value;
        bool Matches;
    };
    const TDeepCase cases[] = {
        {opened + "a" + closed, "a", true},
        {opened + "a" + closed, "b", false},
        {opened + "a", "a", true},                   // each unclosed group takes the rest
        {opened + "a", "b", false},
        {opened + "a" + closed + "b", "b", false},   // what follows the outermost group joins nothing
        {alternating + "a" + alternatingClosed, "a", true},
        {alternating + "c" + alternatingClosed, "a", false},
        {alternating + "c" + alternatingClosed, "b", true},
        {alternating + "a", "c", false},
        {repeated("(\t=", depth) + "a" + repeated("\t)", depth), "a", true},  // every group trimmed, its "=" dropped
        {opened + "\"a b\"" + closed, "a b", true},  // a quoted blank stays in every group
        {opened + "\"a b\"" + closed, "ab", false},
    };
    for (const TDeepCase& c : cases) {
        const std::string shown = c.Expression.substr(0, 12) + "..." + c.Expression.substr(c.Expression.size() - 12);
        EXPECT_EQ(MatchFilterExpression(c.Expression, c.Value, true), c.Matches) << shown << " on " << c.Value;
        EXPECT_EQ(TFilterCondition(c.Expression, false).Matches(c.Value), c.Matches) << shown << " on " << c.Value;
    }
}

TEST_P(FilterConditionTest, StarsMatchWithoutBacktracking)
{
    const std::string value(10000, 'a');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(MatchFilterExpression("*a*a*a*a*a*b", value, true));
    EXPECT_TRUE(MatchFilterExpression("*a*a*a*a*a*a", value, true));
    EXPECT_TRUE(MatchFilterExpression("a*?a*a", "aaaa", true));
    EXPECT_FALSE(MatchFilterExpression("a*?a*a", "aaa", true));
    EXPECT_TRUE(MatchFilterExpression("*ab*ab", "abaabab", true));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// An operand counts its first 255 characters, characters being code points.
TEST_P(FilterConditionTest, OperandsAreCutAt255Characters)
{
    std::string operand;
    for (int i = 0; i < 255; ++i)
        operand += "é";
    EXPECT_TRUE(MatchCondition(">=" + operand + "a", operand + "0"));
    EXPECT_FALSE(MatchCondition(">" + operand + "a", operand + "z"));
    EXPECT_TRUE(MatchCondition("<" + operand, operand.substr(0, operand.size() - 2)));
}

// Texts in which nearly every character is a sign of the language, and the literal span's
// own marks.
const std::vector<std::string>& AwkwardValues()
{
    static const std::vector<std::string> values = {
        ">5",       "!a",     "*",  "a\"b", "\"",     " x ",    "=a",     "=",          "(a)|b", "(",
        ")",        "",       "?",  "\t",   "a&b",    "R&D",    "a;b^c",  "new york",   "<=1",   "\xFF",
        "\xFE",     "é",      "É",  "\uFDD0", "a\uFDD1b", "\uFDD3", "\uFDD3\uFDD1", std::string(300, '>') + "x"};
    return values;
}

TEST_P(FilterConditionTest, LiteralMatchesExactlyItsValue)
{
    for (const std::string& v : AwkwardValues()) {
        const TFilterCondition condition(FilterLiteral(v), true);
        for (const std::string& w : AwkwardValues()) {
            EXPECT_EQ(condition.Matches(w), v == w) << v << " / " << w;
            EXPECT_EQ(reference::Match(FilterLiteral(v), w, true), v == w) << v << " / " << w;
        }
    }
    EXPECT_TRUE(MatchFilterExpression(FilterLiteral("ab*"), "AB*", false));
    EXPECT_FALSE(MatchFilterExpression(FilterLiteral("ab*"), "AB", false));
}

// Grouped or not, literals joined by "|" match their values and nothing else, whatever signs
// those hold.
TEST_P(FilterConditionTest, LiteralsJoinLargerExpressions)
{
    for (const std::string& a : AwkwardValues()) {
        for (const std::string& b : AwkwardValues()) {
            for (const std::string& expression :
                 {FilterLiteral(a) + "|" + FilterLiteral(b), "(" + FilterLiteral(a) + ") | (" + FilterLiteral(b) + ")"}) {
                const TFilterCondition condition(expression, true);
                for (const std::string& w : AwkwardValues())
                    ASSERT_EQ(condition.Matches(w), w == a || w == b) << a << " | " << b << " on " << w;
            }
        }
    }
    // Whatever stands before it, a literal ORed last holds for its value.
    for (const char* typed : {"b&c", ">5", "(x", "!*", "x(", "a)", "\uFDD0x\uFDD1&y"})
        for (const std::string& v : AwkwardValues())
            EXPECT_TRUE(MatchFilterExpression(typed + ("|" + FilterLiteral(v)), v, true)) << typed << " | " << v;
}

TEST_P(FilterConditionTest, ContainsLiteralMatchesTextsHoldingItsValue)
{
    for (const std::string& v : AwkwardValues()) {
        const TFilterCondition condition(FilterContainsLiteral(v), true);
        for (const std::string& w : AwkwardValues()) {
            const bool holds = FilterCodePoints(w).find(FilterCodePoints(v)) != std::u32string::npos;
            EXPECT_EQ(condition.Matches(w), holds) << v << " in " << w;
            EXPECT_EQ(reference::Match(FilterContainsLiteral(v), w, true), holds) << v << " in " << w;
        }
    }
    ExpectAnswers({
        {FilterContainsLiteral("r&d").c_str(), "Our R&D lab", false, true},
        {FilterContainsLiteral("r&d").c_str(), "Our R&D lab", true, false},
        {(FilterContainsLiteral("(a") + "&" + FilterContainsLiteral("b)")).c_str(), "b)(a", true, true},
        {(FilterContainsLiteral("(a") + "&" + FilterContainsLiteral("b)")).c_str(), "(a", true, false},
        {("!" + FilterContainsLiteral("*")).c_str(), "a*b", true, false},
        {("!" + FilterContainsLiteral("*")).c_str(), "ab", true, true},
    },
                  Local);
}

// A span is part of its term: outside it the language acts as ever. Without its end it takes
// the rest of the expression, as literals were stored before spans had an end.
TEST_P(FilterConditionTest, LiteralSpansInsideTerms)
{
    ExpectAnswers({
        {"\uFDD0a|b", "a|b", true, true},               {"\uFDD0a|b", "a", true, false},
        {"\uFDD0 x ", " x ", true, true},               {"x|\uFDD0a(", "a(", true, true},
        {"x|\uFDD0a(", "x", true, true},                {"\uFDD0a\uFDD3", "a\uFDD3", true, true},
        {"\uFDD0\uFDD1", "", true, true},              {"\uFDD0\uFDD1", "x", true, false},
        {"\uFDD0\uFDD3\uFDD1\uFDD1", "\uFDD1", true, true},
        {"!\uFDD0a\uFDD1", "a", true, false},          {"!\uFDD0a\uFDD1", "b", true, true},
        {">\uFDD05\uFDD1", "7", true, true},           {">\uFDD05\uFDD1", "3", true, false},
        {"\uFDD0*\uFDD1*", "*x", true, true},          {"\uFDD0*\uFDD1*", "x", true, false},
        {"a \uFDD0 b\uFDD1 c", "a bc", true, true},    {"\uFDD0\"\uFDD1|b", "b", true, true},
        {"=\uFDD0=\uFDD1", "=", true, true},           {"(\uFDD0)\uFDD1)", ")", true, true},
        {"\uFDD0a\uFDD1\uFDD0b\uFDD1", "ab", true, true}, {"\uFDD0é\uFDD1", "É", false, true},
        {"\uFDD0é\uFDD1", "É", true, false},
    },
                  Local);
    EXPECT_TRUE(MatchFilterTerm("\uFDD0a&b\uFDD1", "A&B", false));
    EXPECT_FALSE(MatchFilterTerm("\uFDD0a&b\uFDD1", "a", true));
}

// Every expression of up to three characters over the language's signs, and many longer
// ones, answer as the plain evaluator does.
TEST_P(FilterConditionTest, AgreesWithTheReferenceEvaluator)
{
    const std::u32string alphabet = U"a1*?!()&|^;\"<>= \uFDD0\uFDD1\uFDD3";
    const std::string values[] = {"", "a", "A", "1", "aa", "a&1", "2", " a", "(a)", "|", "\""};
    const auto check = [&values](const std::u32string& Expression) {
        const std::string expression = FilterText(Expression);
        for (const bool caseSensitive : {true, false}) {
            const TFilterCondition condition(expression, caseSensitive);
            for (const std::string& value : values)
                ASSERT_EQ(condition.Matches(value), reference::Match(expression, value, caseSensitive))
                    << "[" << expression << "] on [" << value << "] case " << caseSensitive;
        }
    };
    std::u32string expression;
    for (std::size_t length = 0; length <= 3; ++length) {
        std::size_t count = 1;
        for (std::size_t i = 0; i < length; ++i)
            count *= alphabet.size();
        for (std::size_t n = 0; n < count; ++n) {
            expression.clear();
            for (std::size_t k = 0, rest = n; k < length; ++k, rest /= alphabet.size())
                expression += alphabet[rest % alphabet.size()];
            check(expression);
        }
    }
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        expression.clear();
        for (std::size_t k = random() % 12; k > 0; --k)
            expression += alphabet[random() % alphabet.size()];
        check(expression);
    }
    // Hundreds of groups deep, with double quotes, blanks, tabs and "=" that each group trims,
    // drops or keeps on its own.
    const std::u32string deep = U"((((((()\" \t=&|a*";
    for (int n = 0; n < 3; ++n) {
        expression.clear();
        for (std::size_t k = 0; k < 800; ++k)
            expression += deep[random() % deep.size()];
        check(expression);
    }
}

TEST_P(FilterConditionTest, QuoteRoutines)
{
    EXPECT_EQ(RemoveUnquotedSpaces(std::string_view(" a \" b \" c ")), "a\" b \"c");
    int position = -1;
    EXPECT_EQ(FindFirstSeparatorOutsideQuotes(std::string_view("é\"&\"|&"), U"&|", position), U'|');
    EXPECT_EQ(position, 5);
    EXPECT_EQ(FindFirstSeparatorOutsideQuotes(std::string_view("\"a&b"), U"&", position), U'\0');
    EXPECT_EQ(position, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, FilterConditionTest, ::testing::Values(DecimalPoint, DecimalComma),
                         [](const ::testing::TestParamInfo<TLocale>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace skelda::foundation
