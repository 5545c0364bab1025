/*
 * Value arithmetic and key checks behind the spin edits, holding no state of its own: integer
 * stepping that stops at the ends of the range, date stepping in the field under the caret,
 * time-of-day stepping round the clock, time parsing and per-key filtering. A caller finds the
 * caret's field with CaretField and the field order with MonthFirst from the short date format,
 * then passes both to StepDateField, which uses AddMonths, AddYears or a plain day step.
 * TryReadTime and SpinCharAllowed read separators and AM/PM strings from the TFormatSettings they
 * are given, so they follow whatever format the edit shows.
 */
#include "grid/editing/controls/SpinValues.h"

#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/system/Conversions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace skelda::grid {

int StepInteger(int Value, int Increment, bool Up)
{
    // Widened to 64 bits before negating and adding, so neither -Increment for INT_MIN nor the sum
    // can overflow; e.g. Value INT_MAX, Increment 1, Up gives 2^31, which the clamp brings back to
    // INT_MAX.
    const std::int64_t step = Up ? std::int64_t{Increment} : -std::int64_t{Increment};
    const std::int64_t sum = std::int64_t{Value} + step;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int CaretField(const std::string& Text, char Separator, int Caret)
{
    // 1-based positions, 0 when missing, as the caret rule counts them.
    const std::size_t first = Text.find(Separator);
    // s1 and s2 are 1-based, so Caret < s1 means the 0-based caret stands at or before the first
    // separator; e.g. "12/05/2024" with '/': s1 3, s2 6, caret 2 gives 0, carets 3 to 5 give 1, 6
    // and on give 2.
    const int s1 = first == std::string::npos ? 0 : static_cast<int>(first) + 1;
    int s2 = 0;
    if (first != std::string::npos) {
        const std::size_t second = Text.find(Separator, first + 1);
        s2 = second == std::string::npos ? 0 : static_cast<int>(second) + 1;
    }
    if (Caret < s1)
        return 0;
    // With no second separator s2 is 0, so any caret at or past s1 falls to field 2.
    if (Caret < s2)
        return 1;
    return 2;
}

bool MonthFirst(const std::string& ShortDateFormat)
{
    std::string upper = ShortDateFormat;
    // Upper-cased so 'm' and 'd' count as well; only the first occurrence of each letter is
    // compared.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::size_t m = upper.find('M');
    const std::size_t d = upper.find('D');
    // Missing letters count as position 0, before any other.
    const std::size_t mPos = m == std::string::npos ? 0 : m + 1;
    const std::size_t dPos = d == std::string::npos ? 0 : d + 1;
    // A format with M and no D gives false (mPos < 0 fails); one with D and no M gives true.
    return mPos < dPos;
}

namespace {

plat::TDateTime ShiftMonths(plat::TDateTime Date, int Months)
{
    int year = 0;
    int month = 0;
    int day = 0;
    plat::DecodeDate(Date, year, month, day);
    // Counts months from year 0 so the carry into the year is a plain division; e.g. 31 January
    // 2024 plus 1: total 2024*12+1, newYear 2024, newMonth 2, day clipped from 31 to 29.
    const int total = year * 12 + (month - 1) + Months;
    const int newYear = total / 12;
    const int newMonth = total % 12 + 1;
    const int newDay = std::min(day, plat::MonthDays(newYear, newMonth));
    const plat::TDateTime base = plat::EncodeDate(newYear, newMonth, newDay);
    // The fraction is taken unsigned and, for a negative base, subtracted, so it keeps pointing
    // away from zero as in the date it came from and the clock time survives the move.
    const double timeOfDay = std::abs(Date - std::trunc(Date));
    return base >= 0 ? base + timeOfDay : base - timeOfDay;
}

}  // namespace

plat::TDateTime AddMonths(plat::TDateTime Date, int Months)
{
    return ShiftMonths(Date, Months);
}

plat::TDateTime AddYears(plat::TDateTime Date, int Years)
{
    return ShiftMonths(Date, Years * 12);
}

plat::TDateTime StepDateField(plat::TDateTime Date, int Field, bool MonthFirstOrder, bool Up)
{
    const int delta = Up ? 1 : -1;
    // Field 2 is checked first and is always the year; Field 0 or 1 is the month depending on the
    // order, and the other one steps a whole day.
    const bool monthField = MonthFirstOrder ? Field == 0 : Field == 1;
    if (Field == 2)
        return AddYears(Date, delta);
    if (monthField)
        return AddMonths(Date, delta);
    return Date + delta;
}

plat::TDateTime StepTimeOfDay(plat::TDateTime Time, plat::TDateTime Step, bool Up)
{
    if (Up)
        return Time + Step;
    // Down adds a full day before subtracting so a step past midnight wraps instead of going
    // negative; e.g. Time 0.1, Step 0.25 gives 0.85, while Time 0.5 gives 1.25, cut back to 0.25.
    // A result of exactly 1 is kept, and Up adds with no wrap.
    plat::TDateTime result = Time + 1 - Step;
    if (result > 1)
        result -= 1;
    return result;
}

namespace {

std::string Blankless(const std::string& Text)
{
    return plat::Trim(Text);
}

bool ReadTimeNumber(const std::string& Part, int Max, int& Value)
{
    const std::string trimmed = Blankless(Part);
    // At most two digits, so stoi cannot overflow; Max is 23 for a 24-hour time and 12 when an
    // AM/PM string was found.
    if (trimmed.empty() || trimmed.size() > 2 || !std::all_of(trimmed.begin(), trimmed.end(), ::isdigit))
        return false;
    Value = std::stoi(trimmed);
    return Value <= Max;
}

bool EndsWithNoCase(const std::string& Text, const std::string& Suffix)
{
    // An empty AM or PM string never matches, so a blank setting strips nothing.
    if (Suffix.empty() || Text.size() < Suffix.size())
        return false;
    return std::equal(Suffix.rbegin(), Suffix.rend(), Text.rbegin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

bool TryReadTime(const std::string& Text, const plat::TFormatSettings& Settings, plat::TDateTime& Time)
{
    std::string rest = Blankless(Text);
    int pm = -1;
    // AM is tried before PM and the first match wins; pm stays -1 when neither ends the text.
    for (const auto& [suffix, isPm] : {std::pair{Settings.TimeAMString, 0}, std::pair{Settings.TimePMString, 1}}) {
        if (EndsWithNoCase(rest, suffix)) {
            rest = Blankless(rest.substr(0, rest.size() - suffix.size()));
            pm = isPm;
            break;
        }
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = rest.find(Settings.TimeSeparator, start);
        // Splits on every separator and keeps empty pieces, so "12:30:" gives three parts with an
        // empty last one, which ReadTimeNumber rejects.
        parts.push_back(rest.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadTimeNumber(parts[0], pm < 0 ? 23 : 12, hour) || !ReadTimeNumber(parts[1], 59, minute) ||
        (parts.size() == 3 && !ReadTimeNumber(parts[2], 59, second)))
        return false;
    if (pm >= 0) {
        if (hour == 0)
            return false;
        // 12-hour clock: 12 AM becomes 0, 12 PM stays 12; e.g. "7:05 pm" gives 7 % 12 + 12 = 19.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    Time = plat::EncodeTime(hour, minute, second, 0);
    return true;
}

bool SpinCharAllowed(char32_t Key, const TSpinCharContext& Context, const plat::TFormatSettings& Settings)
{
    constexpr char32_t Backspace = 8;
    constexpr char32_t Enter = 13;
    constexpr char32_t Escape = 27;
    // Backspace is decided here alone, before any other rule.
    if (Key == Backspace)
        return Context.EditorEnabled;

    const auto dec = static_cast<char32_t>(Settings.DecimalSeparator);
    const auto thou = static_cast<char32_t>(Settings.ThousandSeparator);
    const auto timeSep = static_cast<char32_t>(Settings.TimeSeparator);
    const auto dateSep = static_cast<char32_t>(Settings.DateSeparator);
    const bool digit = Key >= U'0' && Key <= U'9';
    const bool numberType = Context.SpinType == sptNormal || Context.SpinType == sptFloat;

    bool allowed = false;
    // Starts permissive, with digits, minus, all four separators and control characters other than
    // Enter; every later step can only take the permission away.
    if (Key == dec || Key == thou || Key == timeSep || Key == dateSep || digit || Key == U'-')
        allowed = true;
    else if (Key < 32 && Key != Enter)
        allowed = true;

    // A separator of another type stays only where it doubles as a number's character.
    const auto foreignSeparator = [&](char32_t Separator) {
        // A time or date separator typed into an edit of another type stays allowed only when it
        // equals a number character and the edit is numeric.
        if (Separator == dec || Separator == thou || Separator == U'-' || Separator == U'+')
            allowed = allowed && numberType;
        else
            allowed = false;
    };
    if (Key == timeSep && Context.SpinType != sptTime)
        foreignSeparator(timeSep);
    if (Key == dateSep && Context.SpinType != sptDate)
        foreignSeparator(dateSep);

    if (Key == U'-') {
        // Minus only at the start: with none in the text the caret must be at 0; with one present
        // the selection must start at 0 and contain it, so typing replaces it.
        if (Context.Text.find('-') == std::string::npos)
            allowed = allowed && Context.SelStart == 0;
        else
            allowed = allowed && Context.SelText.find('-') != std::string::npos && Context.SelStart == 0;
    }

    // Integer edits keep only digits and minus, which also drops control characters and all
    // separators.
    if (Context.SpinType == sptNormal)
        allowed = allowed && (digit || Key == U'-');

    if (Context.SpinType == sptFloat && Key != Escape && Key != Enter) {
        const std::string decText = plat::CodePointToUtf8(dec);
        if (Key == thou)
            allowed = false;
        // A second decimal separator is refused unless the selection being replaced holds the
        // first.
        if (Key == dec && Context.Text.find(decText) != std::string::npos &&
            Context.SelText.find(decText) == std::string::npos)
            allowed = false;
        const int decPos = plat::Utf8Pos(decText, Context.Text);
        // decPos counts as found when above 0; with the caret at or after it, nothing selected and
        // Precision characters already after it, the key is refused; e.g. "3.14", Precision 2:
        // decPos 2, length 4 >= 4.
        if (Context.Precision > 0 && decPos > 0 && Context.SelStart >= decPos && Context.SelLength == 0 &&
            plat::Utf8Length(Context.Text) >= decPos + Context.Precision)
            allowed = false;
    }

    // A time holds at most three fields, so a third separator is refused.
    if (Context.SpinType == sptTime && Key == timeSep &&
        std::count(Context.Text.begin(), Context.Text.end(), Settings.TimeSeparator) >= 2)
        allowed = false;

    // A disabled editor passes only control characters that the earlier rules kept.
    if (!Context.EditorEnabled)
        allowed = allowed && Key < 32;
    return allowed;
}

}  // namespace skelda::grid
