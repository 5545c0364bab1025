/*
 * Pager-side wrappers over the foundation glow drawing routines: a banded gradient trimmed by one
 * pixel, a colour blend, outline paths drawn with the caller's pen, and image painting. The image
 * painters take either an existing GDI+ surface or a canvas, and OnSurface chooses between them: a
 * given surface is used as it is, otherwise an antialiased one is built over the canvas handle for
 * that call only. Graphics that are not plain bitmaps are decoded from their stored bytes into
 * GDI+ bitmaps. Keyed drawing leaves out the colour of one corner pixel.
 */
#include "pager/glow/PagerGlowVariants.h"

#include "foundation/ColorBlend.h"
#include "foundation/GPImageDecoding.h"
#include "foundation/TGDIPPicture.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPGraphicsPath.h"
#include "foundation/TGPImage.h"
#include "foundation/TGPImageAttributes.h"
#include "foundation/TGPPen.h"
#include "pager/glow/GlowColors.h"
#include "pager/glow/GlowGradient.h"
#include "pager/glow/GlowImages.h"
#include "pager/glow/GlowOutlines.h"
#include "platform/core/TStream.h"
#include "platform/gdiplus/GdiplusFlat.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <memory>

namespace skelda::pager {

using namespace skelda::foundation;

namespace {

// Runs Paint on the given surface, or on one made on the canvas for the call.
template <typename Paint>
void OnSurface(TGPGraphics* Graphics, plat::TCanvas* Canvas, Paint&& paint)
{
    // A surface passed in by the caller is used with whatever smoothing mode it already has.
    if (Graphics) {
        paint(*Graphics);
        return;
    }
    // With neither a surface nor a canvas, nothing is painted.
    if (!Canvas)
        return;
    // The temporary surface exists only for this call and is destroyed when paint returns.
    TGPGraphics own(Canvas->Handle());
    own.SetSmoothingMode(SmoothingModeAntiAlias);
    paint(own);
}

}  // namespace

void PagerBandedGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor, int Count,
                         const plat::TRect& Rect, bool Horizontal)
{
    // The far edge along the gradient's direction is pulled in by one pixel. For example, Rect (0,
    // 0, 100, 20) drawn horizontally becomes (0, 0, 99, 20).
    plat::TRect inner = Rect;
    (Horizontal ? inner.Right : inner.Bottom) -= 1;
    PaintBandedGradient(Canvas, FromColor, ToColor, Count, inner, Horizontal);
}

plat::TColor PagerMixColors(plat::TColor Color1, plat::TColor Color2, int Percent)
{
    return foundation::BlendColor(Color1, Color2, Percent);
}

void PagerOutlineRoundRect(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int W, int H, int Radius)
{
    TGPGraphicsPath path;
    // AddRoundRectPath builds the rounded figure, and the caller's pen sets width and colour.
    AddRoundRectPath(path, X, Y, W, H, Radius);
    Graphics.DrawPath(&Pen, &path);
}

void PagerOutlineRect(TGPGraphics& Graphics, const TGPPen& Pen, int X, int Y, int W, int H)
{
    const auto f = [](int v) { return static_cast<REAL>(v); };
    TGPGraphicsPath path;
    // Three lines plus CloseFigure make the four sides; the closing segment runs from the
    // bottom-left corner back to (X, Y). The right and bottom sides lie on X + W and Y + H, so the
    // outline covers columns X through X + W.
    path.AddLine(f(X), f(Y), f(X + W), f(Y));
    path.AddLine(f(X + W), f(Y), f(X + W), f(Y + H));
    path.AddLine(f(X + W), f(Y + H), f(X), f(Y + H));
    path.CloseFigure();
    Graphics.DrawPath(&Pen, &path);
}

void PagerPaintImageListImage(TGPGraphics* Graphics, plat::TCanvas* Canvas, plat::TPoint Pos,
                              const plat::TImageList* Images, bool Enabled, int Index)
{
    OnSurface(Graphics, Canvas, [&](TGPGraphics& g) { PaintImageListImage(&g, Pos, Images, Enabled, Index); });
}

void PagerPaintGraphic(TGPGraphics* Graphics, plat::TCanvas* Canvas, plat::TPoint Pos, const plat::TGraphic& Graphic,
                       bool KeyOut)
{
    // An empty graphic draws nothing, and no surface is made for it.
    if (Graphic.GetEmpty())
        return;
    OnSurface(Graphics, Canvas, [&](TGPGraphics& g) {
        // Plain bitmaps are drawn straight from their handle, or through PaintBitmapKeyed when
        // KeyOut is set, without any decoding.
        if (const auto* bitmap = dynamic_cast<const plat::TBitmap*>(&Graphic)) {
            if (KeyOut) {
                PaintBitmapKeyed(g, Pos, *bitmap, true);
            } else {
                // Wraps the platform bitmap's handle, passing no palette.
                TGPBitmap image(plat::gdiplus::HandleOfBitmap(*bitmap), nullptr);
                g.DrawImage(&image, Pos.X, Pos.Y);
            }
            return;
        }
        std::unique_ptr<TGPBitmap> image;
        if (const auto* picture = dynamic_cast<const TGDIPPicture*>(&Graphic)) {
            // A TGDIPPicture keeps its encoded bytes, and these are decoded again on every paint.
            image = DecodeImageBytes(picture->DataStream().Bytes());
        } else {
            // A graphic of another kind is known only through its stored form.
            try {
                // If saving or decoding throws a std::exception, the paint ends with nothing
                // drawn.
                plat::TMemoryStream stored;
                Graphic.SaveToStream(stored);
                image = DecodeImageBytes(stored.Bytes());
            } catch (const std::exception&) {
                return;
            }
        }
        // When the bytes cannot be decoded into an image, nothing is drawn.
        if (!image)
            return;
        // dest has the image's own pixel size, so keyed drawing does not stretch the image.
        const TGPRectF dest{static_cast<REAL>(Pos.X), static_cast<REAL>(Pos.Y), static_cast<REAL>(image->GetWidth()),
                            static_cast<REAL>(image->GetHeight())};
        // KeyOut is ignored for PNG images, which can carry their own alpha; every other format is
        // keyed on the pixel at (0, 0).
        if (KeyOut && image->GetFormat() != ifPNG)
            DrawImageKeyed(g, *image, dest, 0, 0);
        else
            g.DrawImage(image.get(), Pos.X, Pos.Y);
    });
}

void PagerPaintPictureInRect(TGPGraphics& Graphics, const plat::TRect& Rect, const TGDIPPicture& Picture)
{
    if (Picture.GetEmpty())
        return;
    // Unlike PagerPaintGraphic, every picture here is decoded from its stored bytes, bitmaps
    // included.
    const std::unique_ptr<TGPBitmap> image = DecodeImageBytes(Picture.DataStream().Bytes());
    if (!image)
        return;
    // Only BMP pictures are stretched to fill Rect. Other formats are drawn unscaled at Rect's
    // top-left, so they may overhang Rect or fall short of it.
    if (image->GetFormat() == ifBMP) {
        const TGPRectF dest{static_cast<REAL>(Rect.Left), static_cast<REAL>(Rect.Top), static_cast<REAL>(Rect.Width()),
                            static_cast<REAL>(Rect.Height())};
        // The key pixel is (0, Height - 1), the image's bottom-left corner. For example, a
        // 16-pixel-high image is keyed on row 15.
        DrawImageKeyed(Graphics, *image, dest, 0, static_cast<int>(image->GetHeight()) - 1);
    } else {
        Graphics.DrawImage(image.get(), Rect.Left, Rect.Top);
    }
}

}  // namespace skelda::pager
