// The quick answer to a condition that asks for a text inside: wherever it answers, it answers as
// the condition itself does.

#include "grid/data/filter/TLiteralContains.h"
#include "foundation/text/FilterConditions.h"
#include "foundation/text/TFilterCondition.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace skelda::grid {
namespace {

TEST(LiteralContainsTest, AnswersAsTheConditionOrLeavesItToIt)
{
    // Signs of the filter language, characters that upper-case to ASCII (dotless i, long s) or
    // from it, the literal marks, a stray byte.
    const std::string Typed[] = {"7", "ab", "AB", "a*b", "?", "\"q\"", "!x", ">5", "a b", "\xC4\xB1", "\xC5\xBF",
                                 "\xC3\xA9", "\xEF\xB7\x91", "x\xEF\xB7\x93y", "\xFF", "(c)|d"};
    const std::string Values[] = {"",       "7",      "x17y", "Ab",     "xaBy", "a*b",   "aXb",   "?",
                                  "\"q\"",  "!x",     ">5",   "a b",    "ab",   "I",     "i",     "S",
                                  "s",      "\xC3\xA9", "E",  "x\xEF\xB7\x93y",  "\xFF", "(C)|D", "c"};
    for (const std::string& Text : Typed) {
        const std::string Condition = FilterContainsLiteral(Text);
        const TFilterCondition General(Condition, false);
        const std::optional<TLiteralContains> Quick = TLiteralContains::Read(Condition, false);
        for (const std::string& Value : Values) {
            if (const std::optional<bool> Answer = Quick ? Quick->Matches(Value) : std::nullopt) {
                EXPECT_EQ(*Answer, General.Matches(Value)) << Text << " in " << Value;
            }
        }
    }
}

TEST(LiteralContainsTest, TakesOnlyTheNarrowingsFormAndTypedLettersOverPlainValues)
{
    const struct {
        std::string Condition;
        bool Taken;
    } Cases[] = {
        {FilterContainsLiteral("7"), true},
        {FilterContainsLiteral("\xC4\xB1"), true},
        {FilterContainsLiteral("\xC3\xA9"), false},
        {FilterContainsLiteral(""), false},
        {"*7*", true},
        {"*ab12Z*", true},
        {"*a b*", false},
        {"*a?*", false},
        {"*a*b*", false},
        {"**", false},
        {"*ab", false},
        {"=*ab*", false},
        {" *ab*", false},
        {"*\xC3\xA9*", false},
        {FilterLiteral("7"), false},
        {"*" + FilterLiteral("7") + "*x", false},
        {"*" + FilterLiteral("7") + "*|*" + FilterLiteral("8") + "*", false},
        // An unescaped end mark inside the span ends it early.
        {"*\xEF\xB7\x90" "a\xEF\xB7\x91" "b\xEF\xB7\x91*", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TLiteralContains::Read(Case.Condition, false).has_value(), Case.Taken) << Case.Condition;

    const std::optional<TLiteralContains> Seven = TLiteralContains::Read(FilterContainsLiteral("7"), false);
    ASSERT_TRUE(Seven);
    EXPECT_EQ(Seven->Matches("caf\xC3\xA9 7"), std::nullopt) << "a value beyond ASCII is the condition's";
}

// Conditions users type and the narrowing's, with and without case, over values in ASCII and
// beyond it (accented, Cyrillic, mixed, characters that upper-case to ASCII, stray bytes right
// before ASCII letters): wherever the quick test answers, the general condition agrees, and with
// case it answers every value.
TEST(LiteralContainsTest, TypedContainsAnswersAsTheConditionWithAndWithoutCase)
{
    const std::string Conditions[] = {"*ab*", "*AB*", "*b*", "*2024*", "*xY9*", "*i*", "*s*", "*k*",
                                      FilterContainsLiteral("ab"), FilterContainsLiteral("a*b")};
    const std::string Values[] = {"",
                                  "ab",
                                  "AB",
                                  "xaBy",
                                  "ba",
                                  "a b",
                                  "a*b",
                                  "2024-01-02",
                                  "XY9",
                                  "xy9",
                                  "\xC3\xA1" "ab",                    // accented, then ab
                                  "\xD0\xB0\xD0\xB1",               // Cyrillic a, be
                                  "\xD0\xB0" "ab\xD0\xB1",          // Cyrillic around ab
                                  "\xC4\xB1",                         // dotless i, upper-cases to I
                                  "\xC5\xBF",                         // long s, upper-cases to S
                                  "\xE2\x84\xAA",                    // Kelvin sign
                                  "\xC3" "ab",                         // a stray lead byte before ab
                                  "a\xFF" "b",
                                  "\xF0\x9F\x98\x80" "AB"};
    for (const bool CaseSensitive : {true, false})
        for (const std::string& Condition : Conditions) {
            const TFilterCondition General(Condition, CaseSensitive);
            const std::optional<TLiteralContains> Quick = TLiteralContains::Read(Condition, CaseSensitive);
            ASSERT_TRUE(Quick) << Condition;
            for (const std::string& Value : Values) {
                const std::optional<bool> Answer = Quick->Matches(Value);
                if (CaseSensitive) {
                    ASSERT_TRUE(Answer) << Condition << " in " << Value;
                }
                if (Answer) {
                    EXPECT_EQ(*Answer, General.Matches(Value))
                        << Condition << " in " << Value << (CaseSensitive ? " with case" : " without case");
                }
            }
        }
}

}  // namespace
}  // namespace skelda::grid
