/*
 * Paints button faces. DrawButtonFill chooses between a plain outlined rectangle and, when a
 * second colour is given, a 16-band vertical gradient from DrawButtonGradient, which takes each
 * band's colour from ButtonGradientBandColor.
 */
#include "foundation/drawing/ButtonGradient.h"

#include "foundation/drawing/GradientDrawing.h"

#include "platform/graphics/TCanvas.h"

#include <algorithm>
#include <cstdint>

namespace skelda::foundation {

plat::TColor ButtonGradientBandColor(plat::TColor Color, plat::TColor ColorTo, int BandIndex, int Steps)
{
    return GradientColorAt(Color, ColorTo, 0, BandIndex, std::max(1, Steps));
}

void DrawButtonGradient(plat::TCanvas& Canvas, plat::TColor Color, plat::TColor ColorTo, bool Horizontal,
                        const plat::TRect& Rect, int Steps, plat::TColor BorderColor)
{
    // Keeps zero or negative step counts from dividing by zero in edge.
    Steps = std::max(1, Steps);
    const int extentPx = Horizontal ? Rect.Width() : Rect.Height();
    const int startPx = Horizontal ? Rect.Left : Rect.Top;
    const int endPx = Horizontal ? Rect.Right : Rect.Bottom;
    Canvas.Brush().SetStyle(plat::bsSolid);
    for (int band = 0; band < Steps; ++band) {
        const auto edge = [&](int Index) {
            // The 64-bit product keeps Index * extentPx from overflowing int. For example, with
            // Top 0, height 10 and 3 steps, the edges are 0, 3, 6 and 10, so the bands fill 0–4,
            // 3–7 and 6–10.
            return startPx + static_cast<int>(static_cast<std::int64_t>(Index) * extentPx / Steps);
        };
        plat::TRect area = Rect;
        const int from = edge(band);
        // The last band is clamped to the rectangle's end.
        const int to = std::min(endPx, edge(band + 1) + 1);
        if (Horizontal) {
            area.Left = from;
            area.Right = to;
        } else {
            area.Top = from;
            area.Bottom = to;
        }
        Canvas.Brush().SetColor(ButtonGradientBandColor(Color, ColorTo, band, Steps));
        Canvas.FillRect(area);
    }
    if (BorderColor == plat::clNone)
        return;
    Canvas.Brush().SetStyle(plat::bsClear);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(BorderColor);
    Canvas.Rectangle(Rect);
    // Restores a solid brush, the style the band loop set, after the unfilled frame.
    Canvas.Brush().SetStyle(plat::bsSolid);
}

void DrawButtonFill(plat::TCanvas& Canvas, plat::TColor Color, plat::TColor ColorTo, const plat::TRect& Rect,
                    plat::TColor BorderColor)
{
    constexpr int kFaceSteps = 16;
    if (ColorTo != plat::clNone) {
        DrawButtonGradient(Canvas, Color, ColorTo, false, Rect, kFaceSteps, BorderColor);
        return;
    }
    Canvas.Brush().SetStyle(plat::bsSolid);
    Canvas.Brush().SetColor(Color);
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetWidth(1);
    // Without a border colour, the outline uses Color so it blends into the face.
    Canvas.Pen().SetColor(BorderColor == plat::clNone ? Color : BorderColor);
    Canvas.Rectangle(Rect);
}

}  // namespace skelda::foundation
