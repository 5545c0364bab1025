#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelda::dropdowns {

// What a drop-down's value text can be read as, the narrowest first.
enum class TNumberTextKind { Integer, Float, Hexadecimal, Text };

// The separators of the process-wide format settings (platform/core/FormatSettings.h), read
// afresh at every call so that a changed locale takes effect at once.
char ThousandSeparatorChar();
char DecimalSeparatorChar();

// Integer: an optional leading "-" and digits. Float: besides, at most one decimal separator and
// thousand separators at least three characters apart (none in first place); "," and "." pass as
// well as the locale's own separators. Hexadecimal: an optional leading "-", digits, A-F, a-f.
// A "-" after the first character, two decimal separators or an empty text make plain text.
// Byte-wise: anything outside ASCII is text.
TNumberTextKind ClassifyNumberText(std::string_view Text);

// Text without any thousand separator of the format settings.
std::string StripThousandSeparators(std::string_view Text);

// The characters an alphanumeric edit takes: ASCII letters and digits.
bool IsAsciiLetterOrDigit(char32_t Ch);

// The characters that part the pieces of a range such as "1-5,7;9".
bool IsRangeSeparator(char Ch);

// 0-9 for "0"-"9", 10-15 for A-F and a-f, 0 for every other character.
int HexDigitValue(char Ch);

// The hexadecimal digits of Text as a 32-bit integer: the sum is taken in 32 unsigned bits and
// read as signed, so "FFFFFFFF" is -1 (as IntToHex(-1, 0) writes it) and a longer text keeps the
// value of its last eight digits. Characters that are no hexadecimal digit count 0.
int HexToInt(std::string_view Text);

// A money value with its integer digits grouped anew: a leading "-" and everything from the
// decimal separator on stay as they are; the digits before it lose their old thousand separators
// (and anything else that is no digit) and their leading zeros ("0" for none) and get one
// separator every three digits from the right, or none when Grouped is false. The digits are
// moved as text, never through a float, so a value of any length keeps every digit. An empty
// value, and one written with an exponent ("1.25E-6"), stays as it is.
std::string RegroupMoneyText(std::string_view Value, bool Grouped);

// A decimal number written with Precision (0 or more) decimals: an optional leading "-",
// digits with or without the thousand separators and at most one decimal separator with digits
// after it. The fraction is rounded in decimal, half away from zero, and the integer digits
// are grouped by three when Grouped. Like RegroupMoneyText it works on the digits as text, so a
// value of any length keeps every digit. std::nullopt for a text that is no such number.
std::optional<std::string> FixedDecimalText(std::string_view Text, int Precision, bool Grouped);

}  // namespace skelda::dropdowns
