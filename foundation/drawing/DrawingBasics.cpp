/*
 * Small canvas helpers shared by the drawing code: a solid brush and pen setup, a colour fill that
 * skips clNone, a drop arrow, and a percentage clamp.
 */
#include "foundation/drawing/DrawingBasics.h"

#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cmath>

namespace skelda::foundation {

void SelectSolid(plat::TCanvas& Canvas, plat::TColor Color)
{
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(Color);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(Color);
}

void FillRectColor(plat::TCanvas& Canvas, const plat::TRect& Rect, plat::TColor Color)
{
    // clNone means nothing to fill, so the brush is not changed either.
    if (Color == plat::clNone)
        return;
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(Color);
    Canvas.FillRect(Rect);
}

void DrawDropArrow(plat::TCanvas& Canvas, int X, int Y, plat::TColor Color)
{
    SelectSolid(Canvas, Color);
    Canvas.Polygon({{X - 3, Y}, {X + 3, Y}, {X, Y + 3}});
}

double Limit(double Percent)
{
    // std::clamp alone would hand NaN back unchanged, since every comparison with it is false.
    if (std::isnan(Percent))
        return 0;
    return std::clamp(Percent, 0.0, 100.0);
}

}  // namespace skelda::foundation
