/*
 * Drawing helpers for the clock, built on the GDI+ wrapper types with a fallback to the platform
 * canvas. DrawGPText chooses canvas text or GDI+ text by mode and by what it is given, and makes a
 * temporary GDI+ surface on the canvas when none is passed. The rounded-rectangle routines share
 * one path builder. DrawGPGraphic decodes a platform picture again from its saved bytes before
 * drawing it, and PointInEllipse is a pure hit test.
 */
#include "dropdowns/clock/GPDrawRoutines.h"

#include "foundation/GPColors.h"
#include "foundation/GPImageDecoding.h"
#include "foundation/TGPBrush.h"
#include "foundation/TGPFont.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPImage.h"
#include "foundation/TGPPen.h"
#include "foundation/TGPStringFormat.h"
#include "platform/core/TStream.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TGraphic.h"
#include "platform/system/MathRoutines.h"

#include <exception>

namespace skelda::dropdowns {

using namespace skelda::foundation;

namespace {

constexpr plat::TColor kDisabledTextColor = 0x808080;

REAL F(int Value) { return static_cast<REAL>(Value); }

int RoundPx(double Value) { return static_cast<int>(plat::Round(Value)); }

// Maps the shared Alignment code (1 right, 2 centre, anything else left) to GDI+ horizontal
// alignment; CanvasAlignmentOf below must keep the same codes so both text paths agree.
StringAlignment AlignmentOf(int Alignment)
{
    switch (Alignment) {
    case 1:
        return StringAlignmentFar;
    case 2:
        return StringAlignmentCenter;
    default:
        return StringAlignmentNear;
    }
}

unsigned CanvasAlignmentOf(int Alignment)
{
    switch (Alignment) {
    case 1:
        return plat::DT_RIGHT;
    case 2:
        return plat::DT_CENTER;
    default:
        return plat::DT_LEFT;
    }
}

// Each arc sweeps 90 degrees from 180, 270, 0 and 90, so the corners go top-left, top-right,
// bottom-right, bottom-left and the path joins them with straight edges. Example: X 0, Y 0, Width
// 100, Height 40, Radius 8 gives d 16, and the top-right corner box starts at x 84.
void AddRoundRectFigure(TGPGraphicsPath& Path, int X, int Y, int Width, int Height, int Radius)
{
    if (Radius <= 0) {
        // Arcs of no size are refused by the flat API, which would leave the path empty.
        Path.AddRectangle(TGPRectF{F(X), F(Y), F(Width), F(Height)});
        return;
    }
    const int d = 2 * Radius;
    Path.AddArc(F(X), F(Y), F(d), F(d), 180, 90);
    Path.AddArc(F(X + Width - d), F(Y), F(d), F(d), 270, 90);
    Path.AddArc(F(X + Width - d), F(Y + Height - d), F(d), F(d), 0, 90);
    Path.AddArc(F(X), F(Y + Height - d), F(d), F(d), 90, 90);
    Path.CloseFigure();
}

// The canvas's plain text output: measured and drawn on one line, vertically centred.
plat::TRect CanvasText(plat::TCanvas& Canvas, int Alignment, bool Draw, bool Enabled, const plat::TFont& Font,
                       const std::string& Text, const TGPRectF& LayoutRect)
{
    Canvas.Font().Assign(Font);
    if (!Enabled)
        Canvas.Font().SetColor(kDisabledTextColor);
    const int left = RoundPx(LayoutRect.X);
    const int top = RoundPx(LayoutRect.Y);
    // DT_CALCRECT only measures: it widens this 2-pixel box to the single line's extent and keeps
    // Left and Top, and this measured box is what the caller gets whether or not it draws.
    plat::TRect bounds{left, top, left + 2, RoundPx(LayoutRect.Y + LayoutRect.Height)};
    Canvas.DrawText(Text, bounds, plat::DT_CALCRECT | plat::DT_SINGLELINE);
    if (Draw) {
        plat::TRect rect{left, top, RoundPx(LayoutRect.X + LayoutRect.Width),
                         RoundPx(LayoutRect.Y + LayoutRect.Height)};
        // A clear brush keeps the background behind the glyphs.
        Canvas.Brush().SetStyle(plat::bsClear);
        Canvas.DrawText(Text, rect, plat::DT_SINGLELINE | plat::DT_VCENTER | CanvasAlignmentOf(Alignment));
    }
    return bounds;
}

}  // namespace

plat::TRect DrawGPText(plat::TCanvas* Canvas, TGPGraphics* Graphics, int Alignment, TGPTextMode TextMode, bool Draw,
                       bool Enabled, const plat::TFont& Font, const std::string& Text, const TGPRectF& LayoutRect)
{
    // Empty text answers an empty rectangle before any font is chosen or any surface is made.
    if ((!Canvas && !Graphics) || Text.empty())
        return {};
    // The canvas branch needs a canvas; gtmCanvas with only a surface falls through to GDI+.
    if (TextMode == gtmCanvas && Canvas)
        return CanvasText(*Canvas, Alignment, Draw, Enabled, Font, Text, LayoutRect);
    std::unique_ptr<TGPGraphics> own;
    // Canvas is non-null here because the first check ruled out having neither, and the temporary
    // surface lives until the function returns.
    if (!Graphics) {
        own = std::make_unique<TGPGraphics>(Canvas->Handle());
        Graphics = own.get();
    }
    const std::unique_ptr<TGPFont> font = Graphics->MakeFont(Font);
    Graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    TGPStringFormat format;
    format.SetAlignment(AlignmentOf(Alignment));
    format.SetLineAlignment(StringAlignmentNear);
    format.SetHotkeyPrefix(HotkeyPrefixShow);
    format.SetTrimming(StringTrimmingNone);
    // A gtmCanvas call that reaches this point leaves the surface's rendering hint as it was.
    if (TextMode == gtmClearType)
        Graphics->SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
    else if (TextMode == gtmAntiAlias)
        Graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);

    TGPRectF box{};
    Graphics->MeasureString(Text, -1, font.get(), LayoutRect, &format, box);
    if (Draw) {
        const TGPSolidBrush brush(Enabled ? ColorToARGB(Font.GetColor()) : ColorToARGB(kDisabledTextColor));
        Graphics->DrawString(Text, -1, font.get(), LayoutRect, &format, &brush);
    }
    // Each field is rounded separately, so the right edge is round(X) plus round(Width): X 10.4
    // and Width 20.6 give 10 and 31.
    return {RoundPx(box.X), RoundPx(box.Y), RoundPx(box.X) + RoundPx(box.Width), RoundPx(box.Y) + RoundPx(box.Height)};
}

std::unique_ptr<TGPGraphicsPath> CreateGPRoundRectPath(int X, int Y, int Width, int Height, int Radius)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    AddRoundRectFigure(*path, X, Y, Width, Height, Radius);
    return path;
}

std::unique_ptr<TGPGraphicsPath> CreateGPRectPath(int X, int Y, int Width, int Height)
{
    auto path = std::make_unique<TGPGraphicsPath>();
    path->AddRectangle(TGPRectF{F(X), F(Y), F(Width), F(Height)});
    return path;
}

void DrawGPRoundRect(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int Width, int Height, int Radius)
{
    const std::unique_ptr<TGPGraphicsPath> path = CreateGPRoundRectPath(X, Y, Width, Height, Radius);
    Graphics.DrawPath(&Pen, path.get());
}

void FillGPRoundRect(TGPGraphics& Graphics, const TGPBrush& Brush, int X, int Y, int Width, int Height, int Radius)
{
    const std::unique_ptr<TGPGraphicsPath> path = CreateGPRoundRectPath(X, Y, Width, Height, Radius);
    Graphics.FillPath(Brush, *path);
}

bool DrawGPGraphic(TGPGraphics* Graphics, plat::TCanvas* Canvas, const plat::TRect& Rect, bool Transparent,
                   bool Stretch, const plat::TGraphic* Graphic)
{
    if (!Graphics || !Canvas || !Graphic || Graphic->GetEmpty())
        return false;
    // The picture is saved to memory and decoded again, so any format DecodeImageBytes reads can
    // be drawn; a save that throws counts as not drawn.
    plat::TMemoryStream stream;
    try {
        Graphic->SaveToStream(stream);
    } catch (const std::exception&) {
        return false;
    }
    const std::unique_ptr<TGPBitmap> image = DecodeImageBytes(stream.Bytes());
    if (!image)
        return false;
    // Only this keyed branch honours Stretch; the other always draws at the image's own size at
    // Rect's top-left.
    if (Transparent && image->GetFormat() != ifPNG) {
        const TGPRectF dest = Stretch ? TGPRectF{F(Rect.Left), F(Rect.Top), F(Rect.Width()), F(Rect.Height())}
                                      : TGPRectF{F(Rect.Left), F(Rect.Top), static_cast<REAL>(image->GetWidth()),
                                                 static_cast<REAL>(image->GetHeight())};
        DrawImageKeyed(*Graphics, *image, dest, 0, 0);
    } else {
        Graphics->DrawImage(image.get(), Rect.Left, Rect.Top);
    }
    return true;
}

bool PointInEllipse(plat::TPoint P, int Left, int Top, int Right, int Bottom)
{
    if (Right <= Left || Bottom <= Top)
        return false;
    const double rx = (Right - Left) / 2.0;
    const double ry = (Bottom - Top) / 2.0;
    // Pixel centres (offset 0.5) are measured from the ellipse centre in units of the radii.
    // Example: Left 0, Right 10 gives rx 5; pixel 9 gives dx 0.9 and is inside, pixel 10 would
    // give 1.1 and is outside.
    const double dx = (P.X + 0.5 - Left - rx) / rx;
    const double dy = (P.Y + 0.5 - Top - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace skelda::dropdowns
