#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skelda::grid {

// Cell addresses as the spreadsheet writes and reads them: column letters (A = 1 … Z = 26,
// AA = 27 …, of any length), the used range of a sheet in absolute notation and a range in
// relative notation. Pure functions over text; nothing here raises.

// Numbers of an address saturate here, so that a text of any length gives a bound that the
// caller can refuse instead of a wrapped one.
inline constexpr std::int64_t MaxAddressNumber = std::int64_t{1} << 40;

// The corners of a sheet's used range, 1-based; -1 where a part does not read as a number.
struct TUsedRange {
    std::int64_t FirstCol = -1;
    std::int64_t FirstRow = -1;
    std::int64_t LastCol = -1;
    std::int64_t LastRow = -1;
    // An address without ":", one cell, which the sheet hands over by its cell rather than as a
    // range.
    bool SingleCell = false;

    // Every corner read, and as a cell that a sheet can have (rows and columns start at 1).
    bool Complete() const { return FirstCol >= 1 && FirstRow >= 1 && LastCol >= 1 && LastRow >= 1; }
    bool operator==(const TUsedRange&) const = default;
};

// "AD" → 30; -1 for an empty text or one with a character other than a letter (either case).
std::int64_t ColumnNumber(std::string_view Letters);
// 30 → "AD"; empty below 1.
std::string ColumnLetters(std::int64_t Number);

// "$B$3:$E$7" → columns 2 … 5, rows 3 … 7; "$B$3" → one cell; "$3:$7" → whole rows 3 … 7 over
// columns 1 … 256. Each corner loses one leading "$"; within it the letters before the next "$"
// are the column and the digits after it the row. A single address without a "$" inside is
// cell A1. Complete corners come out ordered (first <= last) whichever way the text gave them.
TUsedRange ParseUsedRange(std::string_view Address);

// (1, 1, 4, 10) → "A1:D10".
std::string RangeAddress(std::int64_t FirstCol, std::int64_t FirstRow, std::int64_t LastCol, std::int64_t LastRow);

}  // namespace skelda::grid
