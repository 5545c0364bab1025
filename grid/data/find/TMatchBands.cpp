/*
 * Matches maps a cell to its band of BandRows rows, fills that band on first use by running the
 * test on each row's slice, and then reads the cell's byte.
 */
#include "grid/data/find/TMatchBands.h"

#include <algorithm>
#include <utility>

namespace skelda::grid {

TMatchBands::TMatchBands(int FirstRow, int LastRow, int ColCount, TTest Test)
    : FFirstRow(FirstRow), FLastRow(LastRow), FColCount(ColCount), FTest(std::move(Test))
{
    // Rows 0 to 1024 give 1024 / 512 + 1 = 3 bands, the last holding one row.
    const auto Bands = static_cast<std::size_t>((LastRow - FirstRow) / BandRows + 1);
    FFilled.assign(Bands, false);
    FBands.resize(Bands);
}

bool TMatchBands::Matches(int Col, int Row)
{
    const auto Band = static_cast<std::size_t>((Row - FFirstRow) / BandRows);
    if (!FFilled[Band])
        Fill(Band);
    const int InBand = (Row - FFirstRow) % BandRows;
    // Row 513, column 2 of 4, from row 0: band 1, byte 1 * 4 + 2 = 6.
    return FBands[Band][static_cast<std::size_t>(InBand * FColCount + Col)] != 0;
}

void TMatchBands::Fill(std::size_t Band)
{
    const int First = FFirstRow + static_cast<int>(Band) * BandRows;
    const int Last = std::min(FLastRow, First + BandRows - 1);
    std::vector<std::uint8_t>& Matched = FBands[Band];
    const auto Cols = static_cast<std::size_t>(FColCount);
    // Zeroed first, so a cell the test leaves alone reads as no match.
    Matched.assign(static_cast<std::size_t>(Last - First + 1) * Cols, 0);
    for (int Row = First; Row <= Last; ++Row)
        FTest(Row, std::span(Matched).subspan(static_cast<std::size_t>(Row - First) * Cols, Cols));
    FFilled[Band] = true;
}

}  // namespace skelda::grid
