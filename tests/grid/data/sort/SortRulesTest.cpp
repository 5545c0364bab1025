/*
 * Checks the sort rules one at a time. These cover ordinal comparison of UTF-8 texts by UTF-16
 * code units, ASCII-only upper-casing, and reading a text's numeric start with prefix, suffix and
 * financial thousands separators. Fuzzed texts under several separator settings check that the
 * combined facts-and-number reader agrees with the separate readers. Further tests cover date and
 * time values, the choice of automatic and alpha-numeric sort styles, and where blanks go. Several
 * tests change the process-wide plat::FormatSettings before reading, and fixed seeds make every
 * random draw repeat from run to run.
 */
#include "grid/data/sort/SortRules.h"

#include "FakeSortGrid.h"
#include "foundation/text/NumberTexts.h"
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Numbers written 1,234.5 and dates 31/12/2020 13:45 unless a test says otherwise.
class SortRulesTest : public ::testing::Test {
protected:
    // Switches the shared settings to a decimal comma and a thousands point, so that "1,5" reads
    // as 1.5. It must run before the texts are read, because the reading rules consult the
    // settings when called.
    static void UseDecimalComma()
    {
        plat::FormatSettings().DecimalSeparator = ',';
        plat::FormatSettings().ThousandSeparator = '.';
    }

private:
    TPinnedSortSettings FPinned;
};

TEST_F(SortRulesTest, OrdinalOrderIsThatOfUtf16CodeUnits)
{
    const struct {
        const char* A;
        const char* B;
        int Expected;
    } Cases[] = {
        {"a", "b", -1},
        {"b", "a", 1},
        {"abc", "abc", 0},
        {"", "a", -1},
        {"abc", "ab", 1},
        {"Z", "a", -1},                    // case counts: "Z" is 0x5A
        {"\u00e9", "z", 1},                // é after z
        {"\u00e9", "\u00ea", -1},          // two-byte characters differing in their last byte
        {"\U0001F600", "\uFF21", -1},      // a surrogate pair before U+FF21, though U+1F600 is greater
        {"\U0001F600", "\u00e9", 1},
        {"\U0001F600", "\U0001F601", -1},
        {"a\U0001F600", "a\uE000", -1},
        {"\xff", "a", 1},                  // an ill-formed byte orders as the byte
    };
    // Each pair is also checked reversed, so the result must be exactly the negated sign, not
    // merely some opposite value.
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.A) + " / " + C.B);
        EXPECT_EQ(CompareOrdinal(C.A, C.B), C.Expected);
        EXPECT_EQ(CompareOrdinal(C.B, C.A), -C.Expected);
    }
}

TEST_F(SortRulesTest, PlainUpperCaseChangesOnlyAToZ)
{
    EXPECT_EQ(PlainUpperCase("abc-Z \u00e4\u00df"), "ABC-Z \u00e4\u00df");
}

// One expectation for ReadSortNumber: the text, whether thousands separators are skipped
// (Financial), the prefix and suffix to cut off, and the value and blank flag expected.
struct TNumberCase {
    const char* Text;
    bool Financial;
    const char* Prefix;
    const char* Suffix;
    double Value;
    bool Blank;
};

void ExpectNumbers(std::initializer_list<TNumberCase> Cases)
{
    for (const TNumberCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        // EXPECT_DOUBLE_EQ allows a few ulps, so these cases check the value, not its last bit;
        // the bit-exact check comes later in this file.
        const TSortNumber Number = ReadSortNumber(C.Text, C.Financial, C.Prefix, C.Suffix);
        EXPECT_DOUBLE_EQ(Number.Value, C.Value);
        EXPECT_EQ(Number.Blank, C.Blank);
    }
}

// Reading stops at the first character that cannot continue a number. Without Financial, "1,234.5"
// gives 1 because the comma ends it; with Financial the comma is skipped and the result is 1234.5.
// A text left empty after cutting is Blank, while "abc" or "-" reads as 0 but is not blank. An
// exponent without digits ("1e", "1e-x") is dropped and the mantissa kept.
TEST_F(SortRulesTest, NumbersReadTheirLongestNumericStart)
{
    ExpectNumbers({
        {"12", false, "", "", 12, false},
        {"-2.5 kg", false, "", "", -2.5, false},
        {"1,5", false, "", "", 1, false},  // a comma is no decimal point here
        {"1,234.5", false, "", "", 1, false},
        {"1,234.5", true, "", "", 1234.5, false},
        {"$10", false, "$", "", 10, false},
        {"10 EUR", false, "", " EUR", 10, false},
        {"$", false, "$", "", 0, true},  // nothing left after the cut
        {"abc", false, "", "", 0, false},
        {"", false, "", "", 0, true},
        {"  +3e2x", false, "", "", 300, false},
        {"1e", false, "", "", 1, false},
        {"1e-x", false, "", "", 1, false},
        {".5", false, "", "", 0.5, false},
        {"5.", false, "", "", 5, false},
        {"-", false, "", "", 0, false},
        {"1e-999", false, "", "", 0, false},
    });
    // Overflowing exponents give an infinity with the text's sign rather than failing, just as
    // underflow gives 0.
    EXPECT_EQ(ReadSortNumber("1e999", false, "", "").Value, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ReadSortNumber("-1e999", false, "", "").Value, -std::numeric_limits<double>::infinity());
}

// With the comma as decimal point, "1.234,5" without Financial still reads the point as a decimal
// and stops at the comma, giving 1.234. With Financial the point is skipped as a thousands
// separator, giving 1234.5.
TEST_F(SortRulesTest, NumbersTakeTheDecimalCommaAsAPoint)
{
    UseDecimalComma();
    ExpectNumbers({
        {"1,5", false, "", "", 1.5, false},
        {"-2,5 kg", false, "", "", -2.5, false},
        {"1.234,5", false, "", "", 1.234, false},
        {"1.234,5", true, "", "", 1234.5, false},
        {"1.5", false, "", "", 1.5, false},
    });
}

// Draws texts of 0 to 8 characters from digits, signs, separators, exponent letters, a space and a
// letter. IsSortNumberText must agree with foundation::ClassifyNumberText on each one, first under
// the default settings and then under the comma settings, which stay in place once set.
TEST_F(SortRulesTest, NumberTextsAreThoseTheClassificationCallsNumbers)
{
    std::mt19937 Random(7);
    const std::string Alphabet = "0123456789-.,eE+ a";
    for (const bool Comma : {false, true}) {
        if (Comma)
            UseDecimalComma();
        for (int N = 0; N < 20000; ++N) {
            std::string Text;
            for (int L = static_cast<int>(Random() % 9); L > 0; --L)
                Text += Alphabet[Random() % Alphabet.size()];
            ASSERT_EQ(IsSortNumberText(Text), foundation::ClassifyNumberText(Text) != foundation::ncNotNumber) << Text;
        }
    }
}

// The facts and the number read together must be those the two rules read apart, whatever
// the separators are.
TEST_F(SortRulesTest, FactsAndNumberReadTogetherAreThoseReadApart)
{
    // Besides the usual sets, separators include digits, letters and single non-ASCII bytes, so
    // neither reader may assume that a separator is punctuation.
    const struct {
        char Decimal;
        char Thousand;
        char Date;
        char Time;
    } Settings[] = {{'.', ',', '/', ':'}, {'.', ',', '.', ':'}, {'.', ',', '-', '.'}, {',', '.', '.', ':'},
                    {'.', ',', '1', '0'}, {'.', 'c', '/', ':'}, {'.', '\xA0', '/', ':'}, {'.', ',', 'r', 'e'},
                    {'.', ',', '\xB7', ':'}};
    // Fixed texts cover cases the random draw seldom hits. These include a lone sign or point,
    // leading zeros, 400-digit numbers far past a double's exact digits, a long fraction, and
    // texts with separators, letters, a date, a time and an exponent.
    const std::string Fixed[] = {"", "-", ".", "-.", "-0", "0", "5.", ".5", "-12.50", "007", "1-2", "12:30",
                                 "1.2.3", "--1", std::string(400, '9'), "-" + std::string(400, '9'),
                                 "0." + std::string(400, '0') + "1", "c0r123", "1/2/2020 10:00", "1e5", "1,234",
                                 "12:30 \xC3\xA9", "\xD9\xA3/4/5", "1/\xD9\xA3/5"};
    std::mt19937 Random(11);
    // Single bytes and whole characters: letters and signs, an ill-formed byte, a no-break space
    // and an Arabic-Indic digit, which counts as a digit around a separator.
    const std::vector<std::string> Alphabet = {"0", "1", "2", "9", "-", ".", ",", "/", ":", " ", "e", "E", "+",
                                               "a", "c", "r", "\xFF", "\xC2\xA0", "\xC2\xB7", "\xD9\xA3"};
    for (const auto& S : Settings) {
        plat::FormatSettings().DecimalSeparator = S.Decimal;
        plat::FormatSettings().ThousandSeparator = S.Thousand;
        plat::FormatSettings().DateSeparator = S.Date;
        plat::FormatSettings().TimeSeparator = S.Time;
        std::vector<std::string> Texts(std::begin(Fixed), std::end(Fixed));
        for (int N = 0; N < 20000; ++N) {
            std::string Text;
            for (int L = static_cast<int>(Random() % 9); L > 0; --L)
                Text += Alphabet[Random() % Alphabet.size()];
            Texts.push_back(Text);
        }
        for (const std::string& Text : Texts) {
            SCOPED_TRACE(Text);
            // Whatever the parts held before, the facts are written and the number with them.
            TTextFacts ReadFacts{TAutoKind::Time, true, true};
            double ReadNumber = 7;
            const bool HasNumber = ReadTextFactsAndNumber(Text, ReadFacts, ReadNumber);
            const TTextFacts Facts = ReadTextFacts(Text);
            ASSERT_EQ(ReadFacts.Kind, Facts.Kind);
            ASSERT_EQ(ReadFacts.HasDateSeparator, Facts.HasDateSeparator);
            ASSERT_EQ(ReadFacts.HasTimeSeparator, Facts.HasTimeSeparator);
            // When a number is reported, the full rule must read the same value and Kind must be
            // Number. signbit also catches a "-0" read as +0, which ASSERT_EQ alone would accept.
            if (!HasNumber)
                continue;
            ASSERT_EQ(ReadFacts.Kind, TAutoKind::Number);
            const TSortNumber Number = ReadSortNumber(Text, false, "", "");
            ASSERT_FALSE(Number.Blank);
            ASSERT_EQ(ReadNumber, Number.Value);
            ASSERT_EQ(std::signbit(ReadNumber), std::signbit(Number.Value));
        }
    }
}

// Plain decimals of every length around the fifteen digits a double holds exactly, the point
// anywhere: the number read with the facts is the one the full rule reads, to the last bit.
TEST_F(SortRulesTest, PlainDecimalsReadWithTheFactsAreTheFullRulesNumbers)
{
    // Point ranges over 0 to Digits+1. Point 0 gives a leading '.', while Point equal to Digits or
    // Digits+1 writes no point at all; for example, Digits 3 with Point 1 gives a form like
    // "4.07".
    std::mt19937_64 Random(29);
    // 9007199254740993 is 2^53+1, which no double holds. -4503599627370497.5 lies halfway between
    // two doubles. Both readers must therefore round these the same way.
    std::vector<std::string> Texts{"0.1", "0.3", "-0.000000000000001", "999999999999999", "9007199254740993",
                                   "123456789012345.", ".123456789012345", "-4503599627370497.5"};
    for (int N = 0; N < 200000; ++N) {
        const std::size_t Digits = 1 + Random() % 18;
        std::string Text = Random() % 2 ? "-" : "";
        const std::size_t Point = Random() % (Digits + 2);
        for (std::size_t D = 0; D < Digits; ++D) {
            if (D == Point)
                Text += '.';
            Text += static_cast<char>('0' + Random() % 10);
        }
        Texts.push_back(Text);
    }
    for (const std::string& Text : Texts) {
        TTextFacts Facts;
        double Number = 0;
        ASSERT_TRUE(ReadTextFactsAndNumber(Text, Facts, Number)) << Text;
        const double Full = ReadSortNumber(Text, false, "", "").Value;
        // Comparing the bits fails on a one-ulp difference or a different sign of zero, both of
        // which EXPECT_DOUBLE_EQ would let through.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(Number), std::bit_cast<std::uint64_t>(Full)) << Text;
    }
}

// A date reads as a day number, and a time adds the fraction of a day, so 12:00 adds 0.5. An
// impossible date such as 31/02 and an empty text both give 0. SortShortDateValue's flag reads day
// first when true and month first when false, and the two-digit year 24 becomes 2024.
TEST_F(SortRulesTest, DatesAndTimesReadAsTheirStylesSayAndZeroWhenNot)
{
    EXPECT_DOUBLE_EQ(SortDateValue("31/12/2020"), plat::EncodeDate(2020, 12, 31));
    EXPECT_DOUBLE_EQ(SortDateValue("31/12/2020 12:00"), plat::EncodeDate(2020, 12, 31) + 0.5);
    EXPECT_DOUBLE_EQ(SortDateValue("31/02/2020"), 0);
    EXPECT_DOUBLE_EQ(SortDateValue(""), 0);
    EXPECT_DOUBLE_EQ(SortTimeValue("12:00"), 0.5);
    EXPECT_DOUBLE_EQ(SortTimeValue("noon"), 0);
    EXPECT_DOUBLE_EQ(SortShortDateValue("2/3/24", true), plat::EncodeDate(2024, 3, 2));
    EXPECT_DOUBLE_EQ(SortShortDateValue("2/3/24", false), plat::EncodeDate(2024, 2, 3));
    EXPECT_DOUBLE_EQ(SortShortDateValue("1/1/2023", true), plat::EncodeDate(2023, 1, 1));
    EXPECT_DOUBLE_EQ(SortShortDateValue("2/30/13", false), 0);  // no such day
}

// The first text decides the kind, and a date or time style also needs the second text to show the
// matching separator. A date separator counts only between digits near the start of the text, so
// four leading digits, as in "1234/5/6", are already too many. A check box overrides everything,
// and the last argument turns an alphabetic outcome, including a rejected date, into the
// case-insensitive style.
TEST_F(SortRulesTest, TheAutomaticStyleIsReadFromTheFirstText)
{
    const struct {
        const char* Text1;
        const char* Text2;
        bool CheckBox;
        TSortStyle Expected;
    } Cases[] = {
        {"10", "abc", false, ssNumeric},
        {"-5", "", false, ssNumeric},
        {"1.5e3", "x", false, ssNumeric},
        {"abc", "10", false, ssAlphabetic},
        {"1/2/2020", "3/4/2021", false, ssDate},
        {"12/2/2020 10:00", "1/1/2020", false, ssDateTime},
        {"1/2/2020", "abc", false, ssAlphabetic},     // the second text has no date separator
        {"a/b/c", "1/2/3", false, ssAlphabetic},      // no digits around the separator
        {"/12/2020", "1/2/3", false, ssAlphabetic},   // the separator starts the text
        {"1234/5/6", "1/1/1", false, ssAlphabetic},   // the separator comes too late
        {"12/", "1/2", false, ssAlphabetic},          // nothing after the separator
        {"10:30", "9:15", false, ssTime},
        {"10:30", "915", false, ssAlphabetic},
        {"12:30/1", "1:2", false, ssTime},            // the date separator comes too late
        {"1a/2:3", "1:2", false, ssAlphabetic},       // the date separator in place decides
        {"10", "abc", true, ssCheckBox},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::string(C.Text1) + " / " + C.Text2);
        EXPECT_EQ(ResolveAutoStyle(C.CheckBox, ReadTextFacts(C.Text1), ReadTextFacts(C.Text2), false), C.Expected);
    }
    EXPECT_EQ(ResolveAutoStyle(false, ReadTextFacts("abc"), ReadTextFacts("x"), true), ssAlphaNoCase);
    EXPECT_EQ(ResolveAutoStyle(false, ReadTextFacts("1/2/2020"), ReadTextFacts("x"), true), ssAlphaNoCase);
}

// Both texts must be numbers for a numeric result. Otherwise the result is alphabetic, keeping the
// case setting, and any other style passes through unchanged.
TEST_F(SortRulesTest, AlphaNumericStylesAreNumericOnlyForTwoNumbers)
{
    EXPECT_EQ(ResolveAlphaNumericStyle(ssAlphaNumeric, true, true), ssNumeric);
    EXPECT_EQ(ResolveAlphaNumericStyle(ssAlphaNumeric, true, false), ssAlphabetic);
    EXPECT_EQ(ResolveAlphaNumericStyle(ssAlphaNumericNoCase, false, true), ssAlphaNoCase);
    EXPECT_EQ(ResolveAlphaNumericStyle(ssDate, true, true), ssDate);
}

// A lone blank gives -1 or 1, and Descending flips that sign: a blank first text gives -1
// ascending and 1 descending. Otherwise, with no blank or with two blanks, the passed comparison,
// here 7, is returned untouched.
TEST_F(SortRulesTest, BlanksGoFirstOrLastInBothDirections)
{
    const struct {
        bool Blank1;
        bool Blank2;
        bool Last;
        bool Descending;
        int Expected;
    } Cases[] = {
        {true, false, false, false, -1}, {false, true, false, false, 1}, {true, false, true, false, 1},
        {false, true, true, false, -1},  {true, false, false, true, 1},  {false, true, false, true, -1},
        {true, false, true, true, -1},   {false, true, true, true, 1},   {true, true, true, false, 7},
        {false, false, false, true, 7},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(PlaceBlanks(7, C.Blank1, C.Blank2, C.Last, C.Descending), C.Expected)
            << C.Blank1 << C.Blank2 << C.Last << C.Descending;
}

}  // namespace
}  // namespace skelda::grid::testing
