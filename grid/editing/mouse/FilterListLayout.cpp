/*
 * Pixel geometry of a header's filter list: where its glyph is hit, how large the list sizes
 * itself, and where it drops down.
 */
#include "grid/editing/mouse/FilterListLayout.h"

#include <algorithm>

namespace skelda::grid {

bool OnFilterGlyph(const plat::TRect& CellR, int X, int Y)
{
    // For example, R.Right = 200 and R.Top = 0 hit for X from 185 to 196 and Y below 19.
    return X > CellR.Right - 16 && Y < CellR.Top + 19 && X < CellR.Right - 3;
}

plat::TPoint FilterListAutoSize(const std::vector<int>& CaptionWidthsPx, int ItemHeightPx, int EdgeXPx, int EdgeYPx)
{
    int Widest = 0;
    for (int W : CaptionWidthsPx)
        Widest = std::max(Widest, W + 8);
    // An empty list is just 2 × EdgeXPx wide and 2 × EdgeYPx high.
    return {Widest + 2 * EdgeXPx, static_cast<int>(CaptionWidthsPx.size()) * ItemHeightPx + 2 * EdgeYPx};
}

plat::TRect PlaceFilterList(const plat::TRect& CellR, plat::TPoint SizePx, bool ColumnWidth, int GridWidthPx)
{
    int Left = CellR.Right - 16;
    int Width = SizePx.X;
    if (ColumnWidth) {
        Left = CellR.Left;
        Width = CellR.Right - CellR.Left;
    }
    // For example, Width 120, CellR.Right 290 and grid width 300 give Left 274, which reaches 394;
    // it then becomes 290 − 120 = 170.
    if (Left + Width > GridWidthPx)
        Left = std::max(0, CellR.Right - Width);
    const int Top = CellR.Top + 16;
    return {Left, Top, Left + Width, Top + SizePx.Y};
}

}  // namespace skelda::grid
