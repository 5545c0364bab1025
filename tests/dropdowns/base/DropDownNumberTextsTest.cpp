/*
 * Tests of the free functions that read and rewrite number texts for the drop-downs. They cover
 * classifying a text as integer, float, hexadecimal or plain text, reading the thousand and
 * decimal separators, summing hex digits into an int, regrouping money texts and rounding decimal
 * texts as strings. FormatSettingsFixture supplies Settings(). Each test starts with a comma for
 * thousands and a point for decimals, then swaps them, and checks that the functions use the new
 * characters at their next call.
 */
#include "dropdowns/base/DropDownNumberTexts.h"

#include "tests/platform/system/numbers/FormatSettingsFixture.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <limits>

using namespace skelda::dropdowns;

namespace {

class DropDownNumberTextsTest : public FormatSettingsFixture {};

struct KindCase {
    const char* Text;
    TNumberTextKind Expected;
};

// Checks every case and quotes the failing text, so an empty text shows as two quotes.
void ExpectKinds(std::initializer_list<KindCase> cases)
{
    for (const KindCase& c : cases)
        EXPECT_EQ(ClassifyNumberText(c.Text), c.Expected) << '"' << c.Text << '"';
}

// Short names keep the case table to a few lines.
constexpr auto Integer = TNumberTextKind::Integer;
constexpr auto Float = TNumberTextKind::Float;
constexpr auto Hex = TNumberTextKind::Hexadecimal;
constexpr auto Text = TNumberTextKind::Text;

TEST_F(DropDownNumberTextsTest, ClassifiesTheNarrowestKindATextFits)
{
    // The narrowest kind that fits wins. Digits with at most a leading minus are Integer, even a
    // lone minus. One decimal point or well-placed thousand separators make Float. Letters A to F
    // make Hexadecimal, so 12e3 is read as hex, not as an exponent. A second point, a misplaced
    // minus, a bad group, a blank, any other letter or non-ASCII bytes give Text.
    ExpectKinds({
        {"", Text},           {"0", Integer},      {"-12", Integer},     {"-", Integer},
        {"12-3", Text},       {"1-", Text},        {"--1", Text},        {"-1.5", Float},
        {"1.5", Float},       {".5", Float},       {"1.2.3", Text},      {"1,234", Float},
        {"12,345,678.5", Float}, {",123", Text},   {"1,2,345", Text},    {"1,,234", Text},
        {"FF", Hex},          {"-ff", Hex},        {"1A2b", Hex},        {"F-F", Text},
        {"G1", Text},         {"1.5F", Text},      {"1 234", Text},      {"12e3", Hex},
        {"\xC3\xA9", Text},
    });

    // The separators come from the format settings: a second decimal comma is text, and a
    // blank groups digits where it is the thousand separator.
    Settings().DecimalSeparator = ',';
    // With a decimal comma, 1.234,5 is Float, a second comma is Text, and a point must still be
    // followed by a group of three digits.
    Settings().ThousandSeparator = '.';
    ExpectKinds({{"1.234,5", Float}, {"1,5,3", Text}, {"1.2.345", Text}, {"-1.234", Float}});
    Settings().ThousandSeparator = ' ';
    // With a blank as the thousand separator, single blanks group digits, but two blanks in a row
    // or a leading blank give Text.
    ExpectKinds({{"1 234 567,5", Float}, {"1  234", Text}, {" 123", Text}});
}

TEST_F(DropDownNumberTextsTest, SeparatorsFollowTheFormatSettingsAtEveryUse)
{
    EXPECT_EQ(ThousandSeparatorChar(), ',');
    EXPECT_EQ(DecimalSeparatorChar(), '.');
    // Each thousand separator is dropped, even the one after the decimal point, and everything
    // else is kept: -1,234,567.5,0 becomes -1234567.50.
    EXPECT_EQ(StripThousandSeparators("-1,234,567.5,0"), "-1234567.50");

    Settings().ThousandSeparator = '.';
    Settings().DecimalSeparator = ',';
    EXPECT_EQ(ThousandSeparatorChar(), '.');
    EXPECT_EQ(DecimalSeparatorChar(), ',');
    // With the settings swapped, points are dropped and the comma stays; an empty text stays
    // empty.
    EXPECT_EQ(StripThousandSeparators("1.234.567,5"), "1234567,5");
    EXPECT_EQ(StripThousandSeparators(""), "");

    // The settings still make the comma the decimal separator here, yet it remains a range
    // separator, as do the minus and the semicolon.
    for (const char ch : {',', '-', ';'})
        EXPECT_TRUE(IsRangeSeparator(ch)) << ch;
    for (const char ch : {'.', ' ', ':', '0', '\0'})
        EXPECT_FALSE(IsRangeSeparator(ch)) << ch;
}

TEST_F(DropDownNumberTextsTest, HexTextsSumInThirtyTwoBitsReadAsSigned)
{
    struct Case {
        const char* Text;
        int Expected;
    };
    // Every hex digit is shifted into a 32-bit sum that is read as signed, so 80000000 is INT_MIN
    // and FFFFFFFF is -1. Digits beyond the eighth push the high ones out: 1FFFFFFFF gives -1, and
    // 123456789 keeps its low eight digits, 0x23456789.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"9", 9},
        {"ff", 255},
        {"FF", 255},
        {"aBcD", 0xABCD},
        {"7FFFFFFF", std::numeric_limits<int>::max()},
        {"80000000", std::numeric_limits<int>::min()},
        {"FFFFFFFF", -1},
        {"1FFFFFFFF", -1},
        {"123456789", 0x23456789},
        {"FFFFFFFFFFFFFFFF12345678", 0x12345678},
        // Characters that are no hexadecimal digit count 0 but keep their place.
        {"G1", 1},
        {"1G", 16},
        {"-FF", 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexToInt(c.Text), c.Expected) << c.Text;

    // Both letter cases are accepted. The characters just outside the digit and letter ranges
    // ('/', ':', '@', '`') and any others give 0.
    EXPECT_EQ(HexDigitValue('0'), 0);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('f'), 15);
    for (const char ch : {'G', 'g', '@', '`', '/', ':', '-', ' '})
        EXPECT_EQ(HexDigitValue(ch), 0) << ch;
}

TEST_F(DropDownNumberTextsTest, MoneyRegroupsItsDigitsAsText)
{
    struct Case {
        const char* Value;
        bool Grouped;
        const char* Expected;
    };
    // Grouping rewrites only the integer part: leading zeros go, a bare point gets a 0 before it,
    // and old separators are dropped and placed again every three digits. Digits after the point
    // are left as they are, so 1234.5,6 becomes 1,234.5,6. No digit count is too long, since the
    // digits are handled as text. Ungrouped output drops every separator, and texts with an
    // exponent come back unchanged.
    const Case cases[] = {
        {"", true, ""},
        {"1234567", true, "1,234,567"},
        {"123", true, "123"},
        {"1234", true, "1,234"},
        {"-1234567.891", true, "-1,234,567.891"},
        {"1,23,4567", true, "1,234,567"},
        {"1234.5,6", true, "1,234.5,6"},
        {"0", true, "0"},
        {"0012", true, "12"},
        {".5", true, "0.5"},
        {"-.5", true, "-0.5"},
        {"12345678901234567890", true, "12,345,678,901,234,567,890"},
        {"-98765432109876543210.000000000000000001", true,
         "-98,765,432,109,876,543,210.000000000000000001"},
        {"1,234,567.25", false, "1234567.25"},
        {"-12345678901234567890", false, "-12345678901234567890"},
        // A calculator with a negative precision writes what no fixed form holds with an exponent.
        {"1E-6", true, "1E-6"},
        {"-1.25E-6", true, "-1.25E-6"},
        {"1.5E+20", true, "1.5E+20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegroupMoneyText(c.Value, c.Grouped), c.Expected) << c.Value << " " << c.Grouped;

    Settings().ThousandSeparator = '.';
    Settings().DecimalSeparator = ',';
    // With the separators swapped, 12.34.567,5.0 regroups its integer part and leaves the point
    // after the decimal comma where it is.
    EXPECT_EQ(RegroupMoneyText("1234567,5", true), "1.234.567,5");
    EXPECT_EQ(RegroupMoneyText("12.34.567,5.0", true), "1.234.567,5.0");
}

TEST_F(DropDownNumberTextsTest, DecimalsAreRoundedAsTextKeepingEveryDigit)
{
    struct Case {
        const char* Value;
        int Precision;
        bool Grouped;
        const char* Expected;
    };
    // The digits are padded or rounded to Precision places as text, so a 5 in the first dropped
    // place rounds up. For example 1.005 gives 1.01, 9.995 carries to 10.00, and 999999.5 at 0
    // places carries to 1,000,000. A result that rounds to zero loses its minus sign, so -0.001
    // gives 0.00 and -.4 at 0 places gives 0.
    const Case cases[] = {
        {"12", 2, false, "12.00"},
        {"1,234.5", 2, false, "1234.50"},
        {"1234567.5", 2, true, "1,234,567.50"},
        {"1.005", 2, false, "1.01"},
        {"-1.004", 2, false, "-1.00"},
        {"9.995", 2, true, "10.00"},
        {"999999.5", 0, true, "1,000,000"},
        {"-0.001", 2, false, "0.00"},
        {"12.", 2, false, "12.00"},
        {".5", 1, false, "0.5"},
        {".09", 0, false, "0"},
        {"-.4", 0, false, "0"},
        {".5", 0, false, "1"},
        {"12345678901234567890123.456", 2, true, "12,345,678,901,234,567,890,123.46"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> fixed = FixedDecimalText(c.Value, c.Precision, c.Grouped);
        // ASSERT stops at the first text that gets no result, before that result is dereferenced.
        ASSERT_TRUE(fixed.has_value()) << c.Value;
        EXPECT_EQ(*fixed, c.Expected) << c.Value << " " << c.Precision;
    }
    // An empty text, a lone sign or point, a second point, an inner minus, an exponent or any
    // letter gives no result.
    for (const char* text : {"", "-", ".", "1.2.3", "12-3", "1e5", "abc", "0x1F"})
        EXPECT_FALSE(FixedDecimalText(text, 2, true).has_value()) << text;
    EXPECT_FALSE(FixedDecimalText("12", -1, false).has_value()) << "no fixed form without a precision";

    Settings().ThousandSeparator = '.';
    Settings().DecimalSeparator = ',';
    // With a decimal comma, the input's points are read as grouping and the result is grouped with
    // points: 1.234,567 at 2 places gives 1.234,57.
    EXPECT_EQ(FixedDecimalText("1.234,567", 2, true), "1.234,57");
}

}  // namespace
