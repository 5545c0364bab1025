/*
 * Converts between spreadsheet column letters and 1-based numbers, and reads a sheet's used-range
 * address into its corners. ParseUsedRange splits the address at ":", strips each corner's leading
 * "$" with WithoutLeadingDollar, and reads the corner through ParseCorner, which uses ColumnNumber
 * and RowNumber. Every number saturates at MaxAddressNumber. Any part that does not read comes out
 * as -1, which TUsedRange::Complete then rejects.
 */
#include "grid/data/office/OfficeAddresses.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace skelda::grid {

namespace {

// The columns a reference of whole rows spans: the spreadsheet's classic sheet width.
constexpr std::int64_t WholeRowColumns = 256;

// Accepts decimal digits only, so "12" reads as 1 and then 12; an empty text, a sign or a space
// gives -1.
std::int64_t RowNumber(std::string_view Digits)
{
    if (Digits.empty())
        return -1;
    std::int64_t Value = 0;
    for (const char C : Digits) {
        if (C < '0' || C > '9')
            return -1;
        // Capping at each step keeps a long run of digits at MaxAddressNumber instead of letting
        // it wrap.
        Value = std::min(MaxAddressNumber, Value * 10 + (C - '0'));
    }
    return Value;
}

std::string_view WithoutLeadingDollar(std::string_view Corner)
{
    if (!Corner.empty() && Corner.front() == '$')
        Corner.remove_prefix(1);
    return Corner;
}

// "B$3" (a leading "$" already gone) → column 2, row 3.
std::pair<std::int64_t, std::int64_t> ParseCorner(std::string_view Corner)
{
    const std::size_t Dollar = Corner.find('$');
    if (Dollar == std::string_view::npos)
        return {-1, -1};
    // For "B$3", Dollar is 1, the column "B" reads as 2 and the row "3" as 3. A corner with no "$"
    // after its letters gives -1 for both parts.
    return {ColumnNumber(Corner.substr(0, Dollar)), RowNumber(Corner.substr(Dollar + 1))};
}

}  // namespace

std::int64_t ColumnNumber(std::string_view Letters)
{
    if (Letters.empty())
        return -1;
    std::int64_t Value = 0;
    for (const char C : Letters) {
        int Digit = 0;
        if (C >= 'A' && C <= 'Z')
            Digit = C - 'A' + 1;
        else if (C >= 'a' && C <= 'z')
            Digit = C - 'a' + 1;
        else
            return -1;
        // For "AD", A gives 1 and then D gives 1 * 26 + 4 = 30.
        Value = std::min(MaxAddressNumber, Value * 26 + Digit);
    }
    return Value;
}

std::string ColumnLetters(std::int64_t Number)
{
    std::string Letters;
    // The decrement makes the letters base 26 with no zero digit. 30 becomes 29, which gives 'D'
    // and leaves 1; 1 becomes 0, which gives 'A', so the result is "AD". 26 becomes 25, which
    // gives 'Z' and stops. Zero or a negative number gives an empty text.
    while (Number > 0) {
        --Number;
        Letters.insert(Letters.begin(), static_cast<char>('A' + Number % 26));
        Number /= 26;
    }
    return Letters;
}

TUsedRange ParseUsedRange(std::string_view Address)
{
    TUsedRange Range;
    const std::size_t Colon = Address.find(':');
    if (Colon == std::string_view::npos) {
        Range.SingleCell = true;
        const std::string_view Corner = WithoutLeadingDollar(Address);
        // A single address with no inner "$" is taken as cell A1, whatever its letters.
        if (Corner.find('$') == std::string_view::npos) {
            Range.FirstCol = Range.LastCol = 1;
            Range.FirstRow = Range.LastRow = 1;
            return Range;
        }
        const auto [Col, Row] = ParseCorner(Corner);
        Range.FirstCol = Range.LastCol = Col;
        Range.FirstRow = Range.LastRow = Row;
        return Range;
    }
    const std::string_view First = WithoutLeadingDollar(Address.substr(0, Colon));
    const std::string_view Last = WithoutLeadingDollar(Address.substr(Colon + 1));
    // A first corner with no inner "$" is a whole-row reference such as "$3:$7", so only rows are
    // read.
    if (First.find('$') == std::string_view::npos) {
        Range.FirstRow = RowNumber(First);
        Range.LastRow = RowNumber(Last);
        Range.FirstCol = 1;
        Range.LastCol = WholeRowColumns;
    } else {
        std::tie(Range.FirstCol, Range.FirstRow) = ParseCorner(First);
        std::tie(Range.LastCol, Range.LastRow) = ParseCorner(Last);
    }
    // Ordering is done only when every corner read, so a -1 is never swapped into first place. For
    // example, "$E$7:$B$3" gives columns 2 … 5 and rows 3 … 7.
    if (Range.Complete()) {
        if (Range.FirstCol > Range.LastCol)
            std::swap(Range.FirstCol, Range.LastCol);
        if (Range.FirstRow > Range.LastRow)
            std::swap(Range.FirstRow, Range.LastRow);
    }
    return Range;
}

std::string RangeAddress(std::int64_t FirstCol, std::int64_t FirstRow, std::int64_t LastCol, std::int64_t LastRow)
{
    return ColumnLetters(FirstCol) + std::to_string(FirstRow) + ":" + ColumnLetters(LastCol) + std::to_string(LastRow);
}

}  // namespace skelda::grid
