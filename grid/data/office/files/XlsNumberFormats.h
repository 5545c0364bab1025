#pragma once

#include <cstdint>
#include <string_view>

namespace skelda::grid {

// How a number format shows its number, so that the workbook readers (.xlsx and legacy .xls)
// load a date or a time as one: a built-in format by its id, the workbook's own formats by their
// code. A time shows no day (hours, minutes, seconds, elapsed time); a date shows a day, month or
// year, with or without a time ("mm" alone is a month, beside hours or seconds a minute).
enum class TNumberShown : std::uint8_t { Number, Time, Date };
TNumberShown BuiltInFormatShows(int Id);
TNumberShown FormatCodeShows(std::string_view Code);

// A date or time cell's serial number in the 1900 date system, which the sheet values carry, from
// its number in the workbook's system: the 1904 system counts its days from 1904-01-01, day 1462
// of the 1900 system. A time of day alone (shown without a day, below one day) is the same in
// both systems.
double Serial1900(double Serial, bool Date1904, TNumberShown Shown);

}  // namespace skelda::grid
