/*
 * Turns a cell's text into the value a date or time picker opens on, falling back to the present
 * moment. Only date values are clamped to the picker's limits.
 */
#include "grid/editing/celleditors/PickerDates.h"

#include "grid/editing/controls/SpinValues.h"
#include "foundation/text/DateTexts.h"
#include "platform/core/FormatSettings.h"

#include <cmath>

namespace skelda::grid {

using namespace foundation;

plat::TDateTime ClampPickerDate(plat::TDateTime Value, plat::TDateTime MinDate, plat::TDateTime MaxDate)
{
    // MaxDate is applied first, so when MinDate exceeds MaxDate the result is MinDate.
    if (MaxDate != 0 && Value > MaxDate)
        Value = MaxDate;
    if (MinDate != 0 && Value < MinDate)
        Value = MinDate;
    return Value;
}

plat::TDateTime CellTextToPickerDate(const std::string& Text, bool TimeOfDay, plat::TDateTime Now,
                                     plat::TDateTime MinDate, plat::TDateTime MaxDate)
{
    if (TimeOfDay) {
        plat::TDateTime Time = 0;
        if (!TryReadTime(Text, plat::FormatSettings(), Time))
            return Now;
        // std::trunc removes the fraction of Now, leaving its date for the read time to be added
        // to. A time value is never clamped.
        return std::trunc(Now) + Time;
    }
    plat::TDateTime Value = Now;
    if (!Text.empty() && !ParseDateTimeText(Text, Value))
        Value = Now;
    return ClampPickerDate(Value, MinDate, MaxDate);
}

}  // namespace skelda::grid
