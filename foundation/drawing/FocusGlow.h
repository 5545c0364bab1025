#pragma once

#include <vector>

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::foundation {

class TGridAlphaMask;

// The glow outgrows its cell by GlowGrowthPx pixels, GlowOffsetPx of them on the left and top.
inline constexpr int GlowGrowthPx = 9;
inline constexpr int GlowOffsetPx = 4;

// The weights of a Gaussian blur: Weights[Size + j] for the distances j = -Size .. Size, summing
// to 1. The tails whose weight together stays below 1/510 are dropped (they cannot move a byte),
// but at least one distance on each side of the centre is kept. A radius of 0 or less keeps
// the picture as it is (Size 0, one weight).
struct TBlurKernel {
    int Size = 0;
    std::vector<double> Weights;
};
TBlurKernel GaussianKernel(double Radius);

// Blurs a pf24bit bitmap with the Gaussian kernel of Radius, each channel on its own, positions
// past an edge taking the edge pixel. Only the bands within 20 pixels of the edges are
// convolved: rows (columns) further inside take the blurred row (column) 15, which is exact for
// pictures whose middle repeats one profile, as the focus mask does, and makes a wide glow cost
// what a narrow one costs. Raises EInvalidGraphic "Blur only works for 24-bit bitmaps" for any
// other format, changing nothing; a radius of 0 or less leaves the bitmap as it is.
void BlurBitmap(plat::TBitmap& Bitmap, double Radius);

// The grey mask of the glow around an edited cell: a pf24bit Width x Height picture, black, with
// a white rounded rectangle (filled when PenWidth < 1, else outlined with that pen) inset by half
// the pen width + 2, then blurred with BlurRadius. The canvas keeps the pen and brush it had.
void CreateFocusMask(plat::TBitmap& Bitmap, int Width, int Height, double BlurRadius, int CornerSize, int PenWidth);

// The glow the grid shows around a cell of CellWidth x CellHeight pixels: 9 pixels larger than
// the cell, a blurred ring in light blue (0xFDD397), at opacity 230.
void CreateFocusGlow(TGridAlphaMask& Glow, int CellWidth, int CellHeight);

}  // namespace skelda::foundation
