#pragma once

// The rules by which the sort reads and orders cell texts, free of any grid: the number, date
// and time a text stands for, the facts the automatic style reads from a text, the case folding
// and the ordinal order. Separators come from the process-wide format settings, read at every
// call; a separator byte stands for the character of the same code (U+0000 .. U+00FF).

#include "grid/settings/SortTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace skelda::grid {

// -1, 0 or +1 by the 16-bit code units the texts would have in UTF-16: a character beyond
// U+FFFF orders before U+E000 .. U+FFFF, as its surrogates do. An ill-formed byte orders as the
// byte.
int CompareOrdinal(std::string_view A, std::string_view B);

// -1, 0 or +1.
template <typename T>
int CompareValues(T A, T B)
{
    return A > B ? 1 : (A == B ? 0 : -1);
}

// Only "a" to "z" become upper case.
std::string PlainUpperCase(std::string_view Text);

// What the numeric styles read from a text: the first occurrence of the suffix and then of the
// prefix cut out (when not empty), every thousand separator cut out for ssFinancial, the first
// decimal separator read as "."; then the longest number at the start after blanks: a sign,
// digits, a fraction and an exponent ("-2.5 kg" is -2.5, "abc" and "" are 0). Blank tells that
// nothing was left of the text after the cuts.
struct TSortNumber {
    double Value = 0;
    bool Blank = true;
};
TSortNumber ReadSortNumber(std::string_view Text, bool Financial, std::string_view Prefix, std::string_view Suffix);

// The text as ssDate and ssDateTime read it (a date in the short date order, a time after a
// blank), as ssTime reads it and as the short-date styles do; 0 for what does not convert.
double SortDateValue(std::string_view Text);
double SortTimeValue(std::string_view Text);
double SortShortDateValue(std::string_view Text, bool DayFirst);

// Whether the text reads as a number for the automatic styles (a plain, separated or exponent
// number).
[[nodiscard]] bool IsSortNumberText(std::string_view Text);

// What a text tells the automatic style, where it is the first text of a pair.
enum class TAutoKind : std::uint8_t {
    Number,
    Text,
    // Digits around the date separator within the first three characters: a date when the
    // second text holds the date separator too, with the time when this one holds the time
    // separator.
    Date,
    DateTime,
    // The same for the time separator, tried only where the date separator is not in place.
    Time,
};
struct TTextFacts {
    TAutoKind Kind = TAutoKind::Text;
    bool HasDateSeparator = false;
    bool HasTimeSeparator = false;
};
TTextFacts ReadTextFacts(std::string_view Text);
// ReadTextFacts into Facts, and whether the text is a plain number ("-12.5": a minus, digits and
// one decimal separator) while that separator is ".", with the value ReadSortNumber reads from it
// without cuts then in Number: a numeric column's cells are read in one pass over their bytes
// instead of one per rule. The parts go where the caller keeps them: a small aggregate returned
// is put together byte by byte in memory and loaded whole, a stall at every cell.
[[nodiscard]] bool ReadTextFactsAndNumber(std::string_view Text, TTextFacts& Facts, double& Number);

// The style ssAutomatic becomes for a pair: ssCheckBox for a first cell holding a check box of
// any kind, else by the first text's facts and whether the second holds the separator needed;
// text is ssAlphaNoCase with IgnoreCase, else ssAlphabetic.
TSortStyle ResolveAutoStyle(bool FirstIsCheckBox, const TTextFacts& First, const TTextFacts& Second, bool IgnoreCase);
// ssAlphaNumeric and ssAlphaNumericNoCase: numeric when both texts read as numbers, else the
// text style of their case rule. Other styles stay.
TSortStyle ResolveAlphaNumericStyle(TSortStyle Style, bool FirstIsNumber, bool SecondIsNumber);

// IgnoreBlanks: an empty text against a filled one gives -1 with blanks first, +1 with blanks
// last, for the ascending direction; negated for the descending one, whose pass reads results
// the other way round. Two empty texts, or two filled ones, keep Result.
int PlaceBlanks(int Result, bool FirstBlank, bool SecondBlank, bool BlanksLast, bool Descending);

}  // namespace skelda::grid
