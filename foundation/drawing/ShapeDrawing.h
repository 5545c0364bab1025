#pragma once

#include "foundation/drawing/CellShape.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// One shape in the box of WidthPx by HeightPx at (X, Y), outlined in BorderColor and filled in
// FillColor. Circles and squares take the smaller side. Figures reach the box's right and bottom
// edges with their outline, so a caller that wants them inside hands over one pixel less.
// Rating cells draw csStar and csHalfStar 16 by 16.
void DrawShape(plat::TCanvas& Canvas, int X, int Y, plat::TColor BorderColor, plat::TColor FillColor,
               TCellShape Shape, int HeightPx, int WidthPx);

}  // namespace skelda::foundation
