// The quick answer to a narrowing's condition: wherever it answers, it answers as the condition
// itself does.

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
        const std::optional<TLiteralContains> Quick = TLiteralContains::Read(Condition);
        for (const std::string& Value : Values) {
            if (const std::optional<bool> Answer = Quick ? Quick->Matches(Value) : std::nullopt) {
                EXPECT_EQ(*Answer, General.Matches(Value)) << Text << " in " << Value;
            }
        }
    }
}

TEST(LiteralContainsTest, TakesOnlyTheNarrowingsOwnFormOverPlainValues)
{
    const struct {
        std::string Condition;
        bool Taken;
    } Cases[] = {
        {FilterContainsLiteral("7"), true},
        {FilterContainsLiteral("\xC4\xB1"), true},
        {FilterContainsLiteral("\xC3\xA9"), false},
        {FilterContainsLiteral(""), false},
        {"*7*", false},
        {FilterLiteral("7"), false},
        {"*" + FilterLiteral("7") + "*x", false},
        {"*" + FilterLiteral("7") + "*|*" + FilterLiteral("8") + "*", false},
        // An unescaped end mark inside the span ends it early.
        {"*\xEF\xB7\x90" "a\xEF\xB7\x91" "b\xEF\xB7\x91*", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TLiteralContains::Read(Case.Condition).has_value(), Case.Taken) << Case.Condition;

    const std::optional<TLiteralContains> Seven = TLiteralContains::Read(FilterContainsLiteral("7"));
    ASSERT_TRUE(Seven);
    EXPECT_EQ(Seven->Matches("caf\xC3\xA9 7"), std::nullopt) << "a value beyond ASCII is the condition's";
}

}  // namespace
}  // namespace skelda::grid
