/*
 * Paints the analogue clock from a TWatchFaceInput on two surfaces. The face, border, tick marks
 * and hands go through TGPGraphics, while the hour numbers and the AM/PM box go through the
 * platform canvas. Ticks and hands arrive as figure lists built elsewhere and are rendered one by
 * one by DrawFigure in list order, so list order is paint order. Shape chooses among an ellipse in
 * the dial square and a rectangle or rounded rectangle over the whole client area. The canvas
 * routines set the canvas font, brush and pen and leave them that way.
 */
#include "dropdowns/clock/WatchFace.h"

#include "dropdowns/clock/GPDrawRoutines.h"
#include "dropdowns/clock/TWatchAppearance.h"
#include "dropdowns/clock/WatchFaceFigures.h"
#include "foundation/GPColors.h"
#include "foundation/TGPBrush.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPPen.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPicture.h"
#include "platform/graphics/TGraphic.h"
#include "platform/system/MathRoutines.h"

#include <cmath>
#include <numbers>
#include <string>

namespace skelda::dropdowns {

using namespace skelda::foundation;

namespace {

// The rounded face always uses this corner radius, whatever the appearance's rounding says.
constexpr int kFaceCornerRadius = 8;
// Passed to RoundRect as both the horizontal and the vertical corner size.
constexpr int kAMPMCornerPx = 5;

// Narrows to the graphics library's REAL coordinate type.
REAL F(double Value) { return static_cast<REAL>(Value); }

// Rounds with plat::Round, then truncates to int.
int RoundFacePx(double Value) { return static_cast<int>(plat::Round(Value)); }

// The square that circumscribes the dial circle: Center (50,40) and Radius 30 give (20,10,60,60).
TGPRectF DialSquare(const TWatchFaceInput& Face)
{
    const double r = Face.Radius;
    return {F(Face.Center.X - r), F(Face.Center.Y - r), F(2 * r), F(2 * r)};
}

// wgRadial never reaches here from FillFace, which handles it first; any value not listed falls
// back to vertical.
LinearGradientMode GradientModeOf(TWatchGradient Gradient)
{
    switch (Gradient) {
    case wgDiagonalForward:
        return LinearGradientModeForwardDiagonal;
    case wgDiagonalBackward:
        return LinearGradientModeBackwardDiagonal;
    default:
        return LinearGradientModeVertical;
    }
}

// The outline the radial brush is built from and fills; the caller owns the path.
std::unique_ptr<TGPGraphicsPath> FacePath(const TWatchFaceInput& Face)
{
    const plat::TRect& c = Face.ClientRect;
    switch (Face.Appearance->GetShape()) {
    case wsRect:
        return CreateGPRectPath(c.Left, c.Top, c.Width(), c.Height());
    case wsRoundRect:
        return CreateGPRoundRectPath(c.Left, c.Top, c.Width(), c.Height(), kFaceCornerRadius);
    default: {
        auto path = std::make_unique<TGPGraphicsPath>();
        path->AddEllipse(DialSquare(Face));
        return path;
    }
    }
}

void FillFace(TGPGraphics& Graphics, const TWatchFaceInput& Face)
{
    const TWatchAppearance& a = *Face.Appearance;
    // A clNone background skips the fill entirely, and BackgroundColorTo is then ignored.
    if (a.GetBackgroundColor() == plat::clNone)
        return;
    const ARGB c1 = ColorToARGB(a.GetBackgroundColor());
    // When BackgroundColorTo is clNone both ends are c1, so the gradient brush paints a solid
    // colour.
    const ARGB c2 = a.GetBackgroundColorTo() == plat::clNone ? c1 : ColorToARGB(a.GetBackgroundColorTo());
    const plat::TRect& c = Face.ClientRect;
    if (a.GetBackgroundGradient() == wgRadial) {
        const std::unique_ptr<TGPGraphicsPath> path = FacePath(Face);
        // The brush is built from the same path it fills, and its centre is the dial centre, so
        // even a rectangular face radiates from the dial centre.
        TGPPathGradientBrush brush(*path);
        brush.SetCenterColor(c1);
        brush.SetCenterPoint(TGPPointF{F(Face.Center.X), F(Face.Center.Y)});
        // One surround colour, c2, for the edge of the path.
        int count = 1;
        brush.SetSurroundColors(&c2, count);
        Graphics.FillPath(brush, *path);
        return;
    }
    // The linear brush spans the whole client rectangle even for a circular face, so the colour
    // runs across the client area rather than the dial square.
    const TGPLinearGradientBrush brush(TGPRectF{F(c.Left), F(c.Top), F(c.Width()), F(c.Height())}, c1, c2,
                                       GradientModeOf(a.GetBackgroundGradient()));
    switch (a.GetShape()) {
    case wsRect:
        Graphics.FillRectangle(&brush, F(c.Left), F(c.Top), F(c.Width()), F(c.Height()));
        break;
    case wsRoundRect:
        FillGPRoundRect(Graphics, brush, c.Left, c.Top, c.Width(), c.Height(), kFaceCornerRadius);
        break;
    default:
        Graphics.FillEllipse(&brush, DialSquare(Face));
        break;
    }
}

void DrawBorder(TGPGraphics& Graphics, const TWatchFaceInput& Face)
{
    const TWatchAppearance& a = *Face.Appearance;
    if (a.GetBorderStyle() == wbNone || a.GetBorderWidth() < 1 || a.GetBorderColor() == plat::clNone)
        return;
    const TGPPen pen(ColorToARGB(a.GetBorderColor()), F(a.GetBorderWidth()));
    const plat::TRect& c = Face.ClientRect;
    switch (a.GetShape()) {
    case wsRect:
        // Width - 1 and Height - 1 keep the right and bottom edges inside the client area: a
        // 100x80 client area gives edges at x 99 and y 79. The ellipse is drawn on the dial square
        // unchanged.
        Graphics.DrawRectangle(&pen, F(c.Left), F(c.Top), F(c.Width() - 1), F(c.Height() - 1));
        break;
    case wsRoundRect:
        DrawGPRoundRect(Graphics, pen, c.Left, c.Top, c.Width() - 1, c.Height() - 1, kFaceCornerRadius);
        break;
    default:
        Graphics.DrawEllipse(&pen, DialSquare(Face));
        break;
    }
}

// Figure colours already carry their alpha as ARGB; a line uses its first two points, and a
// polygon uses them all.
void DrawFigure(TGPGraphics& Graphics, const TWatchFigure& Figure)
{
    switch (Figure.Kind) {
    case TWatchFigure::wfLine: {
        const TGPPen pen(Figure.Color, Figure.Width);
        Graphics.DrawLine(&pen, Figure.Points[0].X, Figure.Points[0].Y, Figure.Points[1].X, Figure.Points[1].Y);
        break;
    }
    case TWatchFigure::wfPolygon: {
        const TGPSolidBrush brush(Figure.Color);
        Graphics.FillPolygon(&brush, Figure.Points.data(), static_cast<int>(Figure.Points.size()));
        break;
    }
    case TWatchFigure::wfFillEllipse: {
        const TGPSolidBrush brush(Figure.Color);
        Graphics.FillEllipse(&brush, Figure.Bounds);
        break;
    }
    case TWatchFigure::wfEllipse: {
        const TGPPen pen(Figure.Color, Figure.Width);
        Graphics.DrawEllipse(&pen, Figure.Bounds);
        break;
    }
    }
}

bool NumberShown(TTickMarks Marks, int Number)
{
    // tmQuartHours shows 3, 6, 9 and 12; tmHours and every other value show no numbers.
    return Marks == tmAll || (Marks == tmQuartHours && Number % 3 == 0);
}

// The box in the canvas's current pen and brush.
void DrawAMPMBox(plat::TCanvas& Canvas, const TWatchFaceInput& Face)
{
    const plat::TRect& box = Face.AMPMRect;
    if (Face.Appearance->GetAMPMFrame() == apRoundRect)
        Canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, kAMPMCornerPx, kAMPMCornerPx);
    else
        Canvas.Rectangle(box);
}

void SetAMPMPen(plat::TCanvas& Canvas, plat::TColor BorderColor)
{
    // The box frame is always one pixel wide; with clNone the pen is cleared, so Rectangle and
    // RoundRect paint only the fill.
    Canvas.Pen().SetWidth(1);
    if (BorderColor == plat::clNone) {
        Canvas.Pen().SetStyle(plat::psClear);
        return;
    }
    Canvas.Pen().SetStyle(plat::psSolid);
    Canvas.Pen().SetColor(BorderColor);
}

}  // namespace

void DrawWatchBackground(TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face)
{
    if (!Graphics)
        return;
    const plat::TGraphic* picture = Face.Appearance->Picture().GetGraphic();
    // A picture that does not decode leaves the plain face rather than nothing.
    if (!picture || picture->GetEmpty() || !DrawGPGraphic(Graphics, Canvas, Face.ClientRect, true, true, picture))
        FillFace(*Graphics, Face);
    // The border goes on after the picture or the fill, so it always lies on top of them.
    DrawBorder(*Graphics, Face);
}

void DrawWatchTicks(TGPGraphics* Graphics, const TWatchFaceInput& Face)
{
    if (!Graphics)
        return;
    for (const TWatchFigure& figure : WatchTickFigures(Face))
        DrawFigure(*Graphics, figure);
}

void DrawWatchNumbers(plat::TCanvas* Canvas, const TWatchFaceInput& Face)
{
    const TWatchAppearance& a = *Face.Appearance;
    if (!Canvas || !Face.ShowNumbers || a.GetTickMarks() == tmNone)
        return;
    Canvas->Font().Assign(a.HourFont());
    // A clear brush gives the numbers no background box over the ticks.
    Canvas->Brush().SetStyle(plat::bsClear);
    const double outer = WatchMarkRadii(a, Face.Radius).Outer;
    // Without an explicit mark length, the default comes from the outer radius: outer 50 gives
    // Round(5) + 2 = 7.
    const int length = a.GetHourMarkLength() > 0 ? a.GetHourMarkLength() : RoundFacePx(outer - 0.9 * outer) + 2;
    // The numbers sit inside the marks: with outer 50 and length 7, ring is 50 - 14 - 2 = 34.
    const double ring = outer - 2 * length - 2;
    for (int n = 1; n <= 12; ++n) {
        if (!NumberShown(a.GetTickMarks(), n))
            continue;
        const std::string text = std::to_string(n);
        const plat::TSize size = Canvas->TextExtent(text);
        // 10 and 11 are wide and stand where the dial curves most across them: pulled inwards.
        const int inset = n == 10 ? RoundFacePx(size.cy * 0.2) : n == 11 ? RoundFacePx(size.cy * 0.15) : 0;
        // length / 2 is integer division: length 7 adds 3, so rho is 37 for every number except 10
        // and 11.
        const double rho = ring - inset + length / 2;
        // Theta is measured clockwise from 12 o'clock, so x uses sin and y subtracts cos because
        // screen y grows downward; n = 3 gives theta 90°, which puts the number to the right of
        // the centre at the same height.
        const double theta = 30.0 * n * std::numbers::pi / 180;
        const int x = Face.Center.X + 1 + RoundFacePx(std::sin(theta) * rho);
        const int y = Face.Center.Y + 1 - RoundFacePx(std::cos(theta) * rho);
        // The -1 here cancels the +1 above, so the text's centre lands on the rounded ring point.
        Canvas->TextOut(x - size.cx / 2 - 1, y - size.cy / 2 - 1, text);
    }
}

void DrawWatchMarks(TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face)
{
    DrawWatchTicks(Graphics, Face);
    // Ticks go first so the numbers are painted over any mark they overlap.
    DrawWatchNumbers(Canvas, Face);
}

void DrawWatchAMPM(TGPGraphics* Graphics, plat::TCanvas* Canvas, const TWatchFaceInput& Face)
{
    if (!Canvas || !Face.ShowAMPM)
        return;
    const TWatchAppearance& a = *Face.Appearance;
    if (a.GetAMPMColor() == plat::clNone) {
        Canvas->Brush().SetStyle(plat::bsClear);
    } else {
        Canvas->Brush().SetStyle(plat::bsSolid);
        Canvas->Brush().SetColor(a.GetAMPMColor());
    }
    SetAMPMPen(*Canvas, a.GetAMPMBorderColor());
    // With both fill and border clNone, no box is drawn and only the text appears.
    if (a.GetAMPMColor() != plat::clNone || a.GetAMPMBorderColor() != plat::clNone)
        DrawAMPMBox(*Canvas, Face);
    // The brush is left clear after the box is drawn.
    Canvas->Brush().SetStyle(plat::bsClear);
    const plat::TRect& box = Face.AMPMRect;
    DrawGPText(Canvas, Graphics, 2, gtmAntiAlias, true, true, a.AMPMFont(), Face.AM ? "AM" : "PM",
               TGPRectF{F(box.Left), F(box.Top), F(box.Width()), F(box.Height())});
}

void DrawWatchAMPMFrame(plat::TCanvas& Canvas, const TWatchFaceInput& Face)
{
    const plat::TColor border = Face.Appearance->GetAMPMBorderColor();
    // Returns before touching the canvas, so a clNone border leaves the pen and brush as they
    // were.
    if (border == plat::clNone)
        return;
    Canvas.Brush().SetStyle(plat::bsClear);
    SetAMPMPen(Canvas, border);
    // A clear brush leaves whatever is beneath the frame visible inside it.
    DrawAMPMBox(Canvas, Face);
}

void DrawWatchPointers(TGPGraphics* Graphics, const TWatchFaceInput& Face)
{
    if (!Graphics)
        return;
    for (const TWatchFigure& figure : WatchPointerFigures(Face))
        DrawFigure(*Graphics, figure);
}

}  // namespace skelda::dropdowns
