/*
 * Two scope guards over a canvas. TPrintToolsGuard copies the font, brush and pen on entry and
 * assigns them back on exit. TPixelDrawing switches to MM_TEXT, turning the metric rectangle and
 * the font height into device pixels, and puts the mode and font back on exit.
 */
#include "grid/data/print/PrintCanvasState.h"

#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"

#include <cstdlib>

namespace skelda::grid {

TPrintToolsGuard::TPrintToolsGuard(plat::TCanvas& Canvas)
    : FCanvas(Canvas)
{
    // A copy at another resolution would round the height through the point size.
    FFont.SetPixelsPerInch(Canvas.Font().GetPixelsPerInch());
    FFont.Assign(Canvas.Font());
    FBrush.Assign(Canvas.Brush());
    FPen.Assign(Canvas.Pen());
}

TPrintToolsGuard::~TPrintToolsGuard()
{
    FCanvas.Font().Assign(FFont);
    FCanvas.Brush().Assign(FBrush);
    FCanvas.Pen().Assign(FPen);
}

TPixelDrawing::TPixelDrawing(plat::TCanvas& Canvas, const plat::TRect& MetricRect)
    : FCanvas(Canvas)
    , FSavedMode(Canvas.GetMapMode())
{
    FFont.SetPixelsPerInch(Canvas.Font().GetPixelsPerInch());
    FFont.Assign(Canvas.Font());
    // Converted while the metric mode is still in force, since LPtoDP goes through the current
    // mapping.
    const plat::TRect Device = Canvas.LPtoDP(MetricRect);
    const int Height = Canvas.Font().GetHeight();
    const int HeightPx = std::abs(Canvas.LPtoDP(plat::TPoint{0, Height}).Y - Canvas.LPtoDP(plat::TPoint{0, 0}).Y);
    Canvas.SetMapMode(plat::MM_TEXT);
    FRect = Canvas.DPtoLP(Device);
    Canvas.Font().SetHeight(Height < 0 ? -HeightPx : HeightPx);
}

TPixelDrawing::~TPixelDrawing()
{
    FCanvas.SetMapMode(FSavedMode);
    FCanvas.Font().Assign(FFont);
}

}  // namespace skelda::grid
