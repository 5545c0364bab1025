#include "grid/model/frame/TFrameBorder.h"

#include "platform/graphics/TCanvas.h"

namespace skelda::grid {

namespace {

// An outline through the outermost pixels of a Width x Height window.
void OutlineOuterPixels(plat::TCanvas& Canvas, int Width, int Height)
{
    Canvas.Polyline({{0, Height - 1}, {0, 0}, {Width - 1, 0}, {Width - 1, Height - 1}, {0, Height - 1}});
}

}  // namespace

bool TFrameBorder::Shows(const TFrameBorderLook& Look)
{
    const bool ModernLook = Look.Look == glSoft || (Look.Look >= glZOR && Look.Look <= glOffice2007);
    return ModernLook && Look.HasBorderStyle && Look.BorderColor != plat::clNone &&
           !Look.Flat;
}

void TFrameBorder::DrawNCBorder(plat::TCanvas& Canvas)
{
    const TFrameBorderLook Look = FHost.BorderLook();
    if (!Shows(Look))
        return;
    const int Width = FHost.ControlWidth();
    const int Height = FHost.ControlHeight();
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetMode(plat::pmCopy);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(Look.BorderColor);
    if (Look.FitCellsInGrid) {
        Canvas.Polyline({{1, Height}, {1, 1}, {Width - 2, 1}, {Width - 2, Height - 2}, {1, Height - 2}});
        // The window's own frame pixel takes the parent's colour, so the border seems to stand
        // one pixel inside the cells' edge.
        plat::TColor ParentColor = plat::clNone;
        if (FHost.ParentBrushColor(ParentColor)) {
            Canvas.Pen().SetColor(ParentColor);
            OutlineOuterPixels(Canvas, Width, Height);
        }
    } else if (Look.ComCtl6) {
        OutlineOuterPixels(Canvas, Width, Height);
    }
}

}  // namespace skelda::grid
