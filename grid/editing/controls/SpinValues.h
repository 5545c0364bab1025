#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/system/DateTime.h"

#include <string>

namespace plat {
struct TFormatSettings;
}

namespace skelda::grid {

// Value unchanged when the limits are equal (no limits); else held between them.
template <typename T>
T ClampToLimits(T Value, T Min, T Max)
{
    if (Min == Max)
        return Value;
    if (Value < Min)
        return Min;
    if (Value > Max)
        return Max;
    return Value;
}

// Value plus (Up) or minus Increment, stopping at the ends of the 32-bit range.
int StepInteger(int Value, int Increment, bool Up);

// Which of three fields separated by Separator the caret (0-based index) stands in, 0 .. 2: the
// first up to just before the first separator, the second up to just before the next one, the
// third after that (and whenever the text holds no separator).
int CaretField(const std::string& Text, char Separator, int Caret);

// Whether the short date format names the month before the day.
bool MonthFirst(const std::string& ShortDateFormat);

// Date moved by whole calendar months or years, the day clipped to the new month's length (so a
// year from 29 February lands on 28 February), the time of day kept. EConvertError when the year
// leaves 1 .. 9999.
plat::TDateTime AddMonths(plat::TDateTime Date, int Months);
plat::TDateTime AddYears(plat::TDateTime Date, int Years);

// Date stepped by one in the field the caret's Field (0 .. 2) stands for, in the order the format
// gives: month, day, year when MonthFirstOrder, else day, month, year.
plat::TDateTime StepDateField(plat::TDateTime Date, int Field, bool MonthFirstOrder, bool Up);

// The time of day Time stepped by Step, round the clock: down from just after midnight to the
// evening, up past midnight on from 0:00.
plat::TDateTime StepTimeOfDay(plat::TDateTime Time, plat::TDateTime Step, bool Up);

// The time written as hours and minutes with optional seconds, apart by the settings' time
// separator, with an optional AM or PM string after it (blanks allowed around the parts).
// False, leaving Time alone, for anything else.
bool TryReadTime(const std::string& Text, const plat::TFormatSettings& Settings, plat::TDateTime& Time);

// What decides whether a spin edit takes a typed character. Text and SelText are UTF-8;
// SelStart counts code points.
struct TSpinCharContext {
    TVeeSpinType SpinType = sptNormal;
    bool EditorEnabled = true;
    int Precision = 0;
    std::string Text;
    std::string SelText;
    int SelStart = 0;
    int SelLength = 0;
};

// Whether the spin edit takes Key, with the settings' separators: digits, separators and a
// leading minus in the types they belong to, at most Precision decimals typed after the decimal
// separator, control characters but Enter (none in an integer edit), and only control
// characters while the editor is not enabled (Backspace not even then).
bool SpinCharAllowed(char32_t Key, const TSpinCharContext& Context, const plat::TFormatSettings& Settings);

}  // namespace skelda::grid
