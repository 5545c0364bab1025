/*
 * Converts between column numbers and their letters, and between A1-style reference text and
 * TSheetArea rectangles, within the sheet limits. ParseAreaRef builds on ParseCellRef, and
 * AbsoluteAddress on ColumnLetters, so parsing and writing share one letter scheme.
 */
#include "grid/data/office/files/SheetAddress.h"

#include <algorithm>

namespace skelda::grid {

std::string ColumnLetters(int Col)
{
    std::string letters;
    // This is base 26 without a zero digit. For 28, (27 % 26) = 1 gives "B", then n = 27 / 26 = 1
    // gives "A", so the result is "AB". A Col of zero or less yields an empty string.
    for (int n = Col; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::optional<TSheetArea> ParseCellRef(std::string_view Text)
{
    std::size_t i = 0;
    if (i < Text.size() && Text[i] == '$')
        ++i;
    int col = 0;
    const std::size_t lettersFrom = i;
    // At most three letters are read, and clearing 0x20 lets "b3" read as B3. "XFE1" gives 24·676
    // + 6·26 + 5 = 16385, beyond MaxSheetColumns, so it is null. A fourth letter then fails the
    // digit check.
    for (; i < Text.size() && i - lettersFrom < 3; ++i) {
        const char c = static_cast<char>(Text[i] & ~0x20);
        if (c < 'A' || c > 'Z')
            break;
        col = col * 26 + (c - 'A' + 1);
    }
    if (i == lettersFrom || col > MaxSheetColumns)
        return std::nullopt;
    if (i < Text.size() && Text[i] == '$')
        ++i;
    int row = 0;
    const std::size_t digitsFrom = i;
    for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i) {
        row = row * 10 + (Text[i] - '0');
        // Checking inside the loop stops a long digit string before the int can overflow.
        if (row > MaxSheetRows)
            return std::nullopt;
    }
    // No digits, anything after the digits, or row 0 rejects the text. Leading zeros pass, so
    // "A01" is row 1.
    if (i == digitsFrom || i != Text.size() || row < 1)
        return std::nullopt;
    return TSheetArea{row, col, row, col};
}

std::optional<TSheetArea> ParseAreaRef(std::string_view Text)
{
    // Only the first colon splits the text. The second half of "A1:B2:C3" is "B2:C3", which
    // ParseCellRef refuses.
    const std::size_t colon = Text.find(':');
    if (colon == std::string_view::npos)
        return ParseCellRef(Text);
    const auto first = ParseCellRef(Text.substr(0, colon));
    const auto last = ParseCellRef(Text.substr(colon + 1));
    if (!first || !last)
        return std::nullopt;
    // The corners are put in order, so "D10:A1" gives rows 1 to 10 and columns 1 to 4.
    return TSheetArea{std::min(first->FirstRow, last->FirstRow), std::min(first->FirstCol, last->FirstCol),
                      std::max(first->FirstRow, last->FirstRow), std::max(first->FirstCol, last->FirstCol)};
}

std::string AbsoluteAddress(const TSheetArea& Area)
{
    std::string text = "$" + ColumnLetters(Area.FirstCol) + "$" + std::to_string(Area.FirstRow);
    // {3,2,3,2} gives "$B$3", and {1,1,10,4} gives "$A$1:$D$10".
    if (Area.LastRow != Area.FirstRow || Area.LastCol != Area.FirstCol)
        text += ":$" + ColumnLetters(Area.LastCol) + "$" + std::to_string(Area.LastRow);
    return text;
}

}  // namespace skelda::grid
