#pragma once

#include "platform/system/DateTime.h"

#include <string>

namespace skelda::grid {

// The value a date picker opens on for a cell's text. A time picker (TimeOfDay) reads the text
// as a time of day and keeps the date of Now; a date picker reads it as a date with an optional
// time, in the short date format's order. An empty text, or one that does not read, gives Now.
// A date picker's value is held within MinDate .. MaxDate, both included (0: that side is open);
// values inside stay as they are.
plat::TDateTime CellTextToPickerDate(const std::string& Text, bool TimeOfDay, plat::TDateTime Now,
                                     plat::TDateTime MinDate, plat::TDateTime MaxDate);

// Value held within MinDate .. MaxDate, both included (0: that side is open).
plat::TDateTime ClampPickerDate(plat::TDateTime Value, plat::TDateTime MinDate, plat::TDateTime MaxDate);

}  // namespace skelda::grid
