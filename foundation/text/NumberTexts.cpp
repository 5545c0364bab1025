/*
 * Classifies and converts number texts against the thousand and decimal separators of the current
 * format settings. IsNumberChar answers from the sorted Unicode range table, and the
 * separator-aware predicates build on it. ClassifyNumberText runs them over a text to choose its
 * class. NormalizeNumberText, NumberTextForVal and the Try readers reduce a text to plain digits
 * with "." before handing it to the platform conversions.
 */
#include "foundation/text/NumberTexts.h"

#include "foundation/text/TextTrim.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/system/Conversions.h"

#include <algorithm>
#include <iterator>

namespace skelda::foundation {

namespace {

// An inclusive range of code points; the table's ranges must stay sorted by First and apart from
// each other for the binary search in IsNumberChar.
struct TCodeRange {
    char32_t First;
    char32_t Last;
};

// The code points of the Unicode categories Nd, Nl and No (Unicode 14), sorted.
constexpr TCodeRange NumberRanges[] = {
    {0x30, 0x39}, {0xB2, 0xB3}, {0xB9, 0xB9}, {0xBC, 0xBE}, {0x660, 0x669}, {0x6F0, 0x6F9},
    {0x7C0, 0x7C9}, {0x966, 0x96F}, {0x9E6, 0x9EF}, {0x9F4, 0x9F9}, {0xA66, 0xA6F}, {0xAE6, 0xAEF},
    {0xB66, 0xB6F}, {0xB72, 0xB77}, {0xBE6, 0xBF2}, {0xC66, 0xC6F}, {0xC78, 0xC7E}, {0xCE6, 0xCEF},
    {0xD58, 0xD5E}, {0xD66, 0xD78}, {0xDE6, 0xDEF}, {0xE50, 0xE59}, {0xED0, 0xED9}, {0xF20, 0xF33},
    {0x1040, 0x1049}, {0x1090, 0x1099}, {0x1369, 0x137C}, {0x16EE, 0x16F0}, {0x17E0, 0x17E9},
    {0x17F0, 0x17F9}, {0x1810, 0x1819}, {0x1946, 0x194F}, {0x19D0, 0x19DA}, {0x1A80, 0x1A89},
    {0x1A90, 0x1A99}, {0x1B50, 0x1B59}, {0x1BB0, 0x1BB9}, {0x1C40, 0x1C49}, {0x1C50, 0x1C59},
    {0x2070, 0x2070}, {0x2074, 0x2079}, {0x2080, 0x2089}, {0x2150, 0x2182}, {0x2185, 0x2189},
    {0x2460, 0x249B}, {0x24EA, 0x24FF}, {0x2776, 0x2793}, {0x2CFD, 0x2CFD}, {0x3007, 0x3007},
    {0x3021, 0x3029}, {0x3038, 0x303A}, {0x3192, 0x3195}, {0x3220, 0x3229}, {0x3248, 0x324F},
    {0x3251, 0x325F}, {0x3280, 0x3289}, {0x32B1, 0x32BF}, {0xA620, 0xA629}, {0xA6E6, 0xA6EF},
    {0xA830, 0xA835}, {0xA8D0, 0xA8D9}, {0xA900, 0xA909}, {0xA9D0, 0xA9D9}, {0xA9F0, 0xA9F9},
    {0xAA50, 0xAA59}, {0xABF0, 0xABF9}, {0xFF10, 0xFF19}, {0x10107, 0x10133}, {0x10140, 0x10178},
    {0x1018A, 0x1018B}, {0x102E1, 0x102FB}, {0x10320, 0x10323}, {0x10341, 0x10341},
    {0x1034A, 0x1034A}, {0x103D1, 0x103D5}, {0x104A0, 0x104A9}, {0x10858, 0x1085F},
    {0x10879, 0x1087F}, {0x108A7, 0x108AF}, {0x108FB, 0x108FF}, {0x10916, 0x1091B},
    {0x109BC, 0x109BD}, {0x109C0, 0x109CF}, {0x109D2, 0x109FF}, {0x10A40, 0x10A48},
    {0x10A7D, 0x10A7E}, {0x10A9D, 0x10A9F}, {0x10AEB, 0x10AEF}, {0x10B58, 0x10B5F},
    {0x10B78, 0x10B7F}, {0x10BA9, 0x10BAF}, {0x10CFA, 0x10CFF}, {0x10D30, 0x10D39},
    {0x10E60, 0x10E7E}, {0x10F1D, 0x10F26}, {0x10F51, 0x10F54}, {0x10FC5, 0x10FCB},
    {0x11052, 0x1106F}, {0x110F0, 0x110F9}, {0x11136, 0x1113F}, {0x111D0, 0x111D9},
    {0x111E1, 0x111F4}, {0x112F0, 0x112F9}, {0x11450, 0x11459}, {0x114D0, 0x114D9},
    {0x11650, 0x11659}, {0x116C0, 0x116C9}, {0x11730, 0x1173B}, {0x118E0, 0x118F2},
    {0x11950, 0x11959}, {0x11C50, 0x11C6C}, {0x11D50, 0x11D59}, {0x11DA0, 0x11DA9},
    {0x11FC0, 0x11FD4}, {0x12400, 0x1246E}, {0x16A60, 0x16A69}, {0x16AC0, 0x16AC9},
    {0x16B50, 0x16B59}, {0x16B5B, 0x16B61}, {0x16E80, 0x16E96}, {0x1D2E0, 0x1D2F3},
    {0x1D360, 0x1D378}, {0x1D7CE, 0x1D7FF}, {0x1E140, 0x1E149}, {0x1E2F0, 0x1E2F9},
    {0x1E8C7, 0x1E8CF}, {0x1E950, 0x1E959}, {0x1EC71, 0x1ECAB}, {0x1ECAD, 0x1ECAF},
    {0x1ECB1, 0x1ECB4}, {0x1ED01, 0x1ED2D}, {0x1ED2F, 0x1ED3D}, {0x1F100, 0x1F10C},
    {0x1FBF0, 0x1FBF9},
};

struct TSeparators {
    char32_t Thousand;
    char32_t Decimal;
};

TSeparators CurrentSeparators()
{
    const plat::TFormatSettings& settings = plat::FormatSettings();
    // Going through unsigned char makes a separator byte 0x80..0xFF the code point of the same
    // value instead of a negative number.
    return {static_cast<unsigned char>(settings.ThousandSeparator), static_cast<unsigned char>(settings.DecimalSeparator)};
}

bool IsExponentMark(char32_t Ch) { return Ch == 'e' || Ch == 'E'; }

bool IsNumberPartChar(char32_t Ch, const TSeparators& Separators)
{
    return IsNumberChar(Ch) || Ch == Separators.Thousand || Ch == Separators.Decimal || IsExponentMark(Ch);
}

bool IsFloatChar(char32_t Ch, const TSeparators& Separators)
{
    return IsNumberPartChar(Ch, Separators) || Ch == '+' || Ch == '-';
}

}  // namespace

bool IsNumberChar(char32_t Ch)
{
    if (Ch < 0x80)
        return Ch >= '0' && Ch <= '9';
    // upper_bound finds the first range starting after Ch, so only the range before it can hold
    // Ch: 0xB9 lands on {0xB9, 0xB9} and counts, 0xBA lands there too and does not.
    const auto after = std::upper_bound(std::begin(NumberRanges), std::end(NumberRanges), Ch,
                                        [](char32_t value, const TCodeRange& range) { return value < range.First; });
    return after != std::begin(NumberRanges) && Ch <= std::prev(after)->Last;
}

bool IsNumberOrMinus(char32_t Ch) { return IsNumberChar(Ch) || Ch == '-'; }

bool IsNumberPartChar(char32_t Ch) { return IsNumberPartChar(Ch, CurrentSeparators()); }

bool IsFloatChar(char32_t Ch) { return IsFloatChar(Ch, CurrentSeparators()); }

bool IsPlainNumberChar(char32_t Ch)
{
    return IsNumberChar(Ch) || Ch == '-' || Ch == '.' || IsExponentMark(Ch) || Ch == '+';
}

TNumberTextClass ClassifyNumberText(std::string_view Text)
{
    if (Text.empty())
        return ncNotNumber;
    const TSeparators separators = CurrentSeparators();
    // A character that no number class allows rules the text out wherever it stands. Most texts
    // are words whose first letter is one, so they are answered without decoding the text.
    for (const char byte : Text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80 && !IsFloatChar(code, separators) && code != separators.Thousand)
            return ncNotNumber;
    }
    const std::u32string chars = plat::Utf8ToCodePoints(Text);
    const std::size_t last = chars.size();
    bool integer = true;
    bool number = true;
    bool floatText = true;
    bool exponentSeen = false;
    bool mantissaDigitSeen = false;
    std::size_t lastThousandPos = 0;
    int decimalCount = 0;
    int minusCount = 0;
    // pos counts from 1 so that a lastThousandPos of 0 means no separator yet.
    for (std::size_t pos = 1; pos <= last; ++pos) {
        const char32_t c = chars[pos - 1];
        if (!IsNumberOrMinus(c))
            integer = false;
        if (IsExponentMark(c)) {
            if (exponentSeen)
                floatText = false;
            exponentSeen = true;
        }
        // "12-3" loses both integer and number here; a leading "-" keeps integer.
        if (c == '-' && pos > 1) {
            integer = false;
            number = false;
        }
        // An exponent text signs its mantissa and its exponent only in front, has digits before
        // the exponent mark and no decimal separator after it.
        if ((c == '+' || c == '-') && pos > 1 && !IsExponentMark(chars[pos - 2]))
            floatText = false;
        if (IsExponentMark(c) && !mantissaDigitSeen)
            floatText = false;
        if (c == separators.Decimal && exponentSeen)
            floatText = false;
        if (IsNumberChar(c) && !exponentSeen)
            mantissaDigitSeen = true;
        // A text ending in a sign or an exponent mark, such as "1e" or "1e-", is no exponent text.
        if (pos == last && (IsExponentMark(c) || c == '+' || c == '-'))
            floatText = false;
        if (!IsNumberChar(c) && c != '-' && c != separators.Thousand && c != separators.Decimal)
            number = false;
        // Thousand separators never stand in an exponent text.
        if (!IsFloatChar(c, separators) || c == separators.Thousand)
            floatText = false;
        if (c == separators.Thousand) {
            // With "," as thousand separator, "1,234,567" has them at 2 and 6, a distance of 4,
            // and stays a number; "1,23,4" has them at 2 and 5 and does not.
            if (lastThousandPos > 0 && pos - lastThousandPos < 4)
                number = false;
            lastThousandPos = pos;
        }
        if (c == separators.Decimal)
            ++decimalCount;
        if (c == '-')
            ++minusCount;
    }
    TNumberTextClass result = ncNotNumber;
    // Classes are tried from the narrowest: with "," and "." as separators, "-12" is ncInteger,
    // "1,234.5" ncNumber, "1.5e-3" ncExponent; "+5" is none of them, since "+" passes only in an
    // exponent text.
    if (integer) {
        result = ncInteger;
    } else if (number && !exponentSeen) {
        result = ncNumber;
    } else if (floatText && exponentSeen) {
        result = ncExponent;
        // The mantissa and the exponent may each have their own sign.
        if (minusCount == 2)
            minusCount = 1;
    }
    // With "." as decimal separator, "1.2.3" ends as ncNotNumber here whatever class it had.
    if (minusCount > 1 || decimalCount > 1)
        result = ncNotNumber;
    return result;
}

std::string NormalizeNumberText(std::string_view Text)
{
    const std::u32string chars = plat::Utf8ToCodePoints(TrimText(Text));
    if (chars.empty())
        return {};
    const TSeparators separators = CurrentSeparators();
    // The parentheses test looks at the first and last characters of the trimmed text, before any
    // skipping.
    bool negative = chars.front() == '(' && chars.back() == ')';
    std::size_t first = 0;
    // Skipping stops with one character left, so a text is never skipped away entirely: with ","
    // as thousand separator, "- 5" skips "-" and the blank, turns negative and keeps "5", giving
    // "-5".
    while (chars.size() - first >= 2 && !IsNumberPartChar(chars[first], separators)) {
        if (chars[first] == '-')
            negative = true;
        ++first;
    }
    std::u32string plain;
    if (negative)
        plain += '-';
    for (std::size_t i = first; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // The copy stops at the first character outside the plain set, which drops a closing ")"
        // or a trailing currency word.
        if (c == separators.Thousand)
            continue;
        if (c == separators.Decimal)
            plain += '.';
        else if (IsPlainNumberChar(c))
            plain += c;
        else
            break;
    }
    return plat::CodePointsToUtf8(plain);
}

std::string NumberTextForVal(std::string_view Text)
{
    const TSeparators separators = CurrentSeparators();
    std::u32string plain;
    // No trimming and no stop: with "." as thousand and "," as decimal separator, "1.234,5"
    // becomes "1234.5".
    for (const char32_t c : plat::Utf8ToCodePoints(Text)) {
        if (c == separators.Thousand)
            continue;
        plain += c == separators.Decimal ? U'.' : c;
    }
    return plat::CodePointsToUtf8(plain);
}

bool TryTextToInt(std::string_view Text, int& Value)
{
    // StrToIntDef hands back its default on failure; a value that equals one default is told
    // from a failure by asking again with another.
    const int value = plat::StrToIntDef(Text, 0);
    // "0" gives 0 with either default and succeeds; "x" gives 0 and then 1 and fails.
    if (value == 0 && plat::StrToIntDef(Text, 1) != 0)
        return false;
    Value = value;
    return true;
}

namespace {

// "" and "-" are the zero of a cell that holds no number yet.
bool IsZeroText(std::string_view Trimmed)
{
    return Trimmed.empty() || Trimmed == "-";
}

}  // namespace

bool TryCellTextToInt(std::string_view Text, int& Value)
{
    const std::string Trimmed = plat::Trim(Text);
    if (IsZeroText(Trimmed)) {
        Value = 0;
        return true;
    }
    // TryTextToInt writes Value only on success, so on failure the caller's Value stays as it was.
    return TryTextToInt(Trimmed, Value);
}

bool TryCellTextToFloat(std::string_view Text, double& Value)
{
    const std::string Plain = plat::Trim(NumberTextForVal(Text));
    if (IsZeroText(Plain)) {
        Value = 0;
        return true;
    }
    // NumberTextForVal already made the decimal separator ".", so this copy of the settings with
    // "." as decimal separator lets the conversion read it whatever the process settings say.
    plat::TFormatSettings PointDecimal = plat::FormatSettings();
    PointDecimal.DecimalSeparator = '.';
    return plat::TryStrToFloat(Plain, Value, PointDecimal);
}

}  // namespace skelda::foundation
