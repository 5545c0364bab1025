#include "grid/data/find/TMatchBands.h"

#include <algorithm>
#include <utility>

namespace skelda::grid {

TMatchBands::TMatchBands(int FirstRow, int LastRow, int ColCount, TTest Test)
    : FFirstRow(FirstRow), FLastRow(LastRow), FColCount(ColCount), FTest(std::move(Test))
{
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
    return FBands[Band][static_cast<std::size_t>(InBand * FColCount + Col)];
}

void TMatchBands::Fill(std::size_t Band)
{
    const int First = FFirstRow + static_cast<int>(Band) * BandRows;
    const int Last = std::min(FLastRow, First + BandRows - 1);
    std::vector<bool>& Bits = FBands[Band];
    Bits.assign(static_cast<std::size_t>(Last - First + 1) * static_cast<std::size_t>(FColCount), false);
    std::size_t At = 0;
    for (int Row = First; Row <= Last; ++Row)
        for (int Col = 0; Col < FColCount; ++Col)
            Bits[At++] = FTest(Col, Row);
    FFilled[Band] = true;
}

}  // namespace skelda::grid
