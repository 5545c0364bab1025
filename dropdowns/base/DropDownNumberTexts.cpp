/*
 * Reads and rewrites number texts for the drop-downs by working on their characters, never through
 * a float. The separators come from the format settings at each call, so the functions share no
 * state of their own. ClassifyNumberText sorts a text into the narrowest kind it fits.
 * FixedDecimalText strips thousand separators, checks and rounds the digits as text, then hands
 * the result to RegroupMoneyText to group the integer digits.
 */
#include "dropdowns/base/DropDownNumberTexts.h"

#include "platform/core/FormatSettings.h"

#include <cstdint>

namespace skelda::dropdowns {

namespace {

bool IsDigit(char Ch) { return Ch >= '0' && Ch <= '9'; }

bool IsHexLetter(char Ch) { return (Ch >= 'A' && Ch <= 'F') || (Ch >= 'a' && Ch <= 'f'); }

}  // namespace

char ThousandSeparatorChar() { return plat::FormatSettings().ThousandSeparator; }

char DecimalSeparatorChar() { return plat::FormatSettings().DecimalSeparator; }

TNumberTextKind ClassifyNumberText(std::string_view Text)
{
    if (Text.empty())
        return TNumberTextKind::Text;
    const char thousand = ThousandSeparatorChar();
    const char decimal = DecimalSeparatorChar();
    // Each flag starts true and is only ever cleared by a character that rules its kind out; the
    // checks after the loop then pick the narrowest kind still standing.
    bool integer = true;
    bool floating = true;
    bool hexadecimal = true;
    int decimalSeparators = 0;
    // 1-based; -1 lets a separator in first place fail the spacing rule like any other too close.
    long lastThousand = -1;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char ch = Text[i];
        const long position = static_cast<long>(i) + 1;
        if (ch == '-' && i > 0)
            return TNumberTextKind::Text;
        // The count rises only on the decimal separator itself, because && stops before the ++
        // otherwise.
        if (ch == decimal && ++decimalSeparators > 1)
            return TNumberTextKind::Text;
        const bool digitOrSign = IsDigit(ch) || ch == '-';
        if (!digitOrSign)
            integer = false;
        if (!digitOrSign && ch != ',' && ch != '.' && ch != thousand && ch != decimal)
            floating = false;
        if (!digitOrSign && !IsHexLetter(ch))
            hexadecimal = false;
        // With ',' as the thousand separator, "1,234,567" has separators at positions 2 and 6,
        // which are 3 from -1 and 4 apart, so Float stands. In "1,2,3" the second comes 2 after
        // the first and clears it.
        if (ch == thousand) {
            if (position - lastThousand < 3)
                floating = false;
            lastThousand = position;
        }
    }
    if (integer)
        return TNumberTextKind::Integer;
    if (floating)
        return TNumberTextKind::Float;
    if (hexadecimal)
        return TNumberTextKind::Hexadecimal;
    return TNumberTextKind::Text;
}

std::string StripThousandSeparators(std::string_view Text)
{
    const char thousand = ThousandSeparatorChar();
    std::string result;
    result.reserve(Text.size());
    for (const char ch : Text)
        if (ch != thousand)
            result += ch;
    return result;
}

bool IsAsciiLetterOrDigit(char32_t Ch)
{
    return (Ch >= U'0' && Ch <= U'9') || (Ch >= U'A' && Ch <= U'Z') || (Ch >= U'a' && Ch <= U'z');
}

bool IsRangeSeparator(char Ch) { return Ch == ',' || Ch == '-' || Ch == ';'; }

int HexDigitValue(char Ch)
{
    if (IsDigit(Ch))
        return Ch - '0';
    if (Ch >= 'A' && Ch <= 'F')
        return Ch - 'A' + 10;
    if (Ch >= 'a' && Ch <= 'f')
        return Ch - 'a' + 10;
    return 0;
}

int HexToInt(std::string_view Text)
{
    // Unsigned arithmetic wraps by definition; the digits before the last eight shift out.
    std::uint32_t sum = 0;
    for (const char ch : Text)
        sum = sum * 16u + static_cast<std::uint32_t>(HexDigitValue(ch));
    return static_cast<int>(sum);
}

std::string RegroupMoneyText(std::string_view Value, bool Grouped)
{
    // A number written with an exponent ("%g" beyond its digits) has no thousands to group: its
    // letters and exponent digits are no integer part.
    if (Value.empty() || Value.find_first_of("eE") != std::string_view::npos)
        return std::string(Value);
    std::string_view sign;
    // Without being set aside here, the sign would be dropped by the digit filter below.
    if (Value.front() == '-') {
        sign = Value.substr(0, 1);
        Value.remove_prefix(1);
    }
    const std::size_t decimalAt = Value.find(DecimalSeparatorChar());
    const std::string_view integerPart = Value.substr(0, decimalAt);
    const std::string_view fraction = decimalAt == std::string_view::npos ? std::string_view() : Value.substr(decimalAt);

    std::string digits;
    for (const char ch : integerPart)
        if (IsDigit(ch) && !(digits.empty() && ch == '0'))
            digits += ch;
    const std::string_view integerDigits = digits.empty() ? std::string_view("0") : std::string_view(digits);

    std::string result(sign);
    const char thousand = ThousandSeparatorChar();
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits left. For
        // example, "-01,234.5" with ',' and '.' yields digits "1234" and then "-1,234.5".
        if (Grouped && i > 0 && (integerDigits.size() - i) % 3 == 0)
            result += thousand;
        result += integerDigits[i];
    }
    result += fraction;
    return result;
}

std::optional<std::string> FixedDecimalText(std::string_view Text, int Precision, bool Grouped)
{
    if (Precision < 0)
        return std::nullopt;
    const bool negative = !Text.empty() && Text.front() == '-';
    if (negative)
        Text.remove_prefix(1);
    const std::string plain = StripThousandSeparators(Text);
    const std::size_t decimalAt = plain.find(DecimalSeparatorChar());
    std::string integerDigits = plain.substr(0, decimalAt);
    std::string fraction = decimalAt == std::string::npos ? std::string() : plain.substr(decimalAt + 1);
    const auto allDigits = [](const std::string& Digits) {
        for (const char ch : Digits)
            if (!IsDigit(ch))
                return false;
        return true;
    };
    // Rejects a lone separator, a second decimal separator (which lands in the fraction) and any
    // other character.
    if ((integerDigits.empty() && fraction.empty()) || !allDigits(integerDigits) || !allDigits(fraction))
        return std::nullopt;

    // Round at the first dropped digit, carrying through the kept ones into the integer part.
    const bool roundUp = static_cast<int>(fraction.size()) > Precision && fraction[Precision] >= '5';
    fraction.resize(Precision, '0');
    std::string digits = integerDigits + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(Precision);
    // ".09" has no integer digits to keep; with no decimals either the value is its zero.
    const std::string integerPart = integerLength == 0 ? std::string(1, '0') : digits.substr(0, integerLength);
    const std::string fractionPart = digits.substr(integerLength);
    // A value that rounds to zero drops its minus, so "-0.04" at Precision 1 gives "0.0".
    const bool zero = integerPart.find_first_not_of('0') == std::string::npos &&
                      fractionPart.find_first_not_of('0') == std::string::npos;

    std::string value = (negative && !zero ? "-" : "") + integerPart;
    if (Precision > 0)
        value += DecimalSeparatorChar() + fractionPart;
    return RegroupMoneyText(value, Grouped);
}

}  // namespace skelda::dropdowns
