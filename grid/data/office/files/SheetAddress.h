#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skelda::grid {

// Sheet limits of the spreadsheet: cells beyond them do not exist, so no reader keeps them.
inline constexpr int MaxSheetRows = 1'048'576;
inline constexpr int MaxSheetColumns = 16'384;

// A rectangle of sheet cells, 1-based and inclusive.
struct TSheetArea {
    int FirstRow = 1;
    int FirstCol = 1;
    int LastRow = 1;
    int LastCol = 1;

    bool operator==(const TSheetArea&) const = default;
};

// Column letters A … Z, AA … XFD for 1 … MaxSheetColumns.
std::string ColumnLetters(int Col);
// "B3" (relative) or "$B$3" (absolute); "$" signs are taken in either position. Null when Text
// is no cell reference inside the sheet limits.
std::optional<TSheetArea> ParseCellRef(std::string_view Text);
// "A1:D10", "$A$1:$D$10" or a single cell; the corners may come in any order.
std::optional<TSheetArea> ParseAreaRef(std::string_view Text);
// "$A$1:$D$10", or "$B$3" for a single cell.
std::string AbsoluteAddress(const TSheetArea& Area);

}  // namespace skelda::grid
