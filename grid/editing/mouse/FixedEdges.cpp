#include "grid/editing/mouse/FixedEdges.h"

#include <algorithm>
#include <cstdlib>

namespace skelda::grid {

namespace {
constexpr int NearPx = 3;

int LineNear(std::span<const int> SizesPx, int FixedCount, int Px)
{
    const int Count = std::min(FixedCount, static_cast<int>(SizesPx.size()));
    int Found = -1;
    long long EdgePx = 0;
    for (int I = 0; I < Count; ++I) {
        EdgePx += SizesPx[I];
        if (std::llabs(EdgePx + I - Px) < NearPx)
            Found = I;
    }
    return Found;
}
}  // namespace

int FixedColumnNear(std::span<const int> WidthsPx, int FixedCount, int X)
{
    return LineNear(WidthsPx, FixedCount, X);
}

int FixedRowNear(std::span<const int> HeightsPx, int FixedCount, int Y)
{
    return LineNear(HeightsPx, FixedCount, Y);
}

}  // namespace skelda::grid
