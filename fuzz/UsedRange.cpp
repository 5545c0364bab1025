// A sheet's used range as a spreadsheet file may give it, any text: reading ends, every part is a
// number of the sheet or missing (-1), complete corners are ordered, and writing them back in
// absolute notation reads as the same range. Column letters and numbers go both ways: the first
// letters of the text to a number and back, and a number taken from the text's bytes to letters
// and back.

#include "FuzzSupport.h"

#include "grid/data/office/OfficeAddresses.h"

#include <cstdint>
#include <string>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

bool IsPart(std::int64_t Value) { return Value == -1 || (Value >= 0 && Value <= grid::MaxAddressNumber); }

std::string Absolute(std::int64_t Col, std::int64_t Row)
{
    return "$" + grid::ColumnLetters(Col) + "$" + std::to_string(Row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string_view Text = skelda::fuzz::AsText(Data, Size);
    const grid::TUsedRange Range = grid::ParseUsedRange(Text);
    Check(IsPart(Range.FirstCol) && IsPart(Range.FirstRow) && IsPart(Range.LastCol) && IsPart(Range.LastRow),
          "a part outside the numbers of a sheet", std::string(Text));
    if (Range.Complete()) {
        Check(Range.FirstCol <= Range.LastCol && Range.FirstRow <= Range.LastRow, "corners out of order",
              std::string(Text));
        const std::string Again = Range.SingleCell ? Absolute(Range.FirstCol, Range.FirstRow)
                                                   : Absolute(Range.FirstCol, Range.FirstRow) + ":" +
                                                         Absolute(Range.LastCol, Range.LastRow);
        Check(grid::ParseUsedRange(Again) == Range, "the range written back reads differently", Again);
    }

    // Up to eight letters stay below the saturation.
    std::string Letters;
    for (const char C : Text.substr(0, 8)) {
        if (!((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')))
            break;
        Letters += static_cast<char>(C & ~0x20);
    }
    if (!Letters.empty())
        Check(grid::ColumnLetters(grid::ColumnNumber(Letters)) == Letters, "letters changed on the way back", Letters);

    std::int64_t Number = 0;
    for (std::size_t I = 0; I < Size && I < 5; ++I)
        Number = Number << 8 | Data[I];
    if (Number > 0)
        Check(grid::ColumnNumber(grid::ColumnLetters(Number)) == Number, "a number changed on the way back",
              std::to_string(Number));
    return 0;
}
