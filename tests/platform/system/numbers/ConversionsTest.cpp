/*
 * Checks the conversions between text and numbers. StrToFloat and TryStrToFloat read the decimal
 * separator from Settings(), which comes from the fixture, unless explicit settings are passed.
 * Each parser has a throwing form, which raises EConvertError with a fixed message, and a
 * non-throwing form: TryStrToFloat leaves its output untouched on failure, and StrToIntDef returns
 * the default. Both forms are fed the same inputs, so they must agree.
 */
#include "platform/system/Conversions.h"

#include "platform/core/Exception.h"
#include "tests/platform/system/numbers/FormatSettingsFixture.h"

#include <cstdint>
#include <limits>

using namespace plat;

namespace {

class ConversionsTest : public FormatSettingsFixture {};

TEST_F(ConversionsTest, StrToFloatReadsTheSettingsDecimalSeparator)
{
    Settings().DecimalSeparator = ',';
    struct Case {
        const char* Text;
        double Expected;
    };
    // Spaces and tabs around the number are allowed, and either side of the separator may be
    // empty. The exponent letter may be E or e, and an underflow such as 1E-400 reads as 0 instead
    // of failing.
    const Case valid[] = {
        {"1,5", 1.5},     {" -2,25 ", -2.25}, {"+3", 3},    {"1,5E3", 1500}, {"1e-2", 0.01},
        {",5", 0.5},      {"5,", 5},          {"\t7\t", 7}, {"0", 0},        {"1E-400", 0},
        {"-0,000", -0.0}, {"000123,4500", 123.45},
    };
    for (const Case& c : valid) {
        EXPECT_EQ(StrToFloat(c.Text), c.Expected) << c.Text;
        double value = 0;
        EXPECT_TRUE(TryStrToFloat(c.Text, value)) << c.Text;
        EXPECT_EQ(value, c.Expected) << c.Text;
    }
    // These are rejected: the other separator, doubled signs or separators, a dangling exponent,
    // inner spaces, overflow past the double range (1E400), and the inf, nan and hex spellings
    // that strtod would accept.
    const char* invalid[] = {"1.5", "", " ", "abc", "1,5x", "1,,5", "1E", "1E+", "--1", "1 000",
                             "1E400", ",", "-", "E5", "1,5E3,2", "inf", "nan", "0x10"};
    for (const char* text : invalid) {
        // 42 serves as a sentinel, because a failed parse must leave the output as it was.
        double value = 42;
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
        EXPECT_EQ(value, 42) << text;
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
    try {
        StrToFloat("1.5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1.5' is not a valid floating point value");
    }

    // Explicit settings take the place of Settings(): with a dot as the separator, the comma form
    // fails.
    TFormatSettings dot = DefaultFormatSettings();
    dot.DecimalSeparator = '.';
    EXPECT_EQ(StrToFloat("3.25", dot), 3.25);
    EXPECT_THROW(StrToFloat("3,25", dot), EConvertError);
}

TEST_F(ConversionsTest, IntegersInAndOut)
{
    struct Case {
        const char* Text;
        int Expected;
    };
    // The whole int range is accepted. -2147483647 - 1 spells the minimum because the literal
    // 2147483648 does not fit an int before it is negated.
    const Case valid[] = {{"42", 42}, {"  -17", -17}, {"+5", 5}, {"007", 7},
                          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Case& c : valid) {
        EXPECT_EQ(StrToInt(c.Text), c.Expected) << c.Text;
        EXPECT_EQ(StrToIntDef(c.Text, -99), c.Expected) << c.Text;
    }
    // Leading spaces are allowed but trailing ones are not, unlike StrToFloat. A value one past
    // the int range on either side fails.
    const char* invalid[] = {"", " ", "12a", "1.0", "12 ", "- 1", "+", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3"};
    for (const char* text : invalid) {
        EXPECT_THROW(StrToInt(text), EConvertError) << text;
        EXPECT_EQ(StrToIntDef(text, -99), -99) << text;
    }
    try {
        StrToInt("12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'12a' is not a valid integer value");
    }

    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    // IntToStr takes 64-bit values. The minimum has no positive counterpart, so it is the edge
    // case for writing a sign followed by digits.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

TEST_F(ConversionsTest, IntToHexWritesTheUnsignedBitsInUpperCase)
{
    struct Case {
        std::int32_t Value;
        int Digits;
        const char* Expected;
    };
    // A negative value prints its 32 two's-complement bits. Digits pads with zeros on the left but
    // never truncates, and a negative count acts like zero: 0xABCDEF with 2 digits still gives all
    // six.
    const Case cases[] = {
        {0, 0, "0"},
        {255, 0, "FF"},
        {255, 4, "00FF"},
        {0xABCDEF, 2, "ABCDEF"},
        {-1, 0, "FFFFFFFF"},
        {-1, 12, "0000FFFFFFFF"},
        {std::numeric_limits<std::int32_t>::min(), 0, "80000000"},
        {std::numeric_limits<std::int32_t>::max(), 0, "7FFFFFFF"},
        {26, -5, "1A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntToHex(c.Value, c.Digits), c.Expected) << c.Value << " " << c.Digits;
}

}  // namespace
