/*
 * Draws pictures, bitmaps and image-list images onto a GDI+ surface. Pictures are decoded from
 * their stored bytes on each call. BMP data is drawn with one pixel's colour keyed out, while
 * other formats keep their own alpha, and a stretched BMP goes through a canvas bitmap instead. An
 * image-list image is first rendered into a temporary bitmap and then keyed like any other bitmap.
 */
#include "pager/glow/GlowImages.h"

#include "foundation/GPImageDecoding.h"
#include "foundation/TGDIPPicture.h"
#include "foundation/TGPGraphics.h"
#include "foundation/TGPImage.h"
#include "platform/core/TStream.h"
#include "platform/gdiplus/GdiplusFlat.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"

#include <memory>

namespace skelda::pager {

using namespace skelda::foundation;

namespace {

std::unique_ptr<TGPBitmap> DecodePicture(const TGDIPPicture& Picture)
{
    // An empty picture gives null without decoding, and callers return on null.
    return Picture.GetEmpty() ? nullptr : DecodeImageBytes(Picture.DataStream().Bytes());
}

TGPRectF AtOwnSize(plat::TPoint Pos, TGPBitmap& Image)
{
    // The destination keeps the image's own pixel size, so keyed drawing does not scale it.
    return TGPRectF{static_cast<REAL>(Pos.X), static_cast<REAL>(Pos.Y), static_cast<REAL>(Image.GetWidth()),
                    static_cast<REAL>(Image.GetHeight())};
}

}  // namespace

void PaintPictureKeyed(TGPGraphics& Graphics, plat::TPoint Pos, const TGDIPPicture& Picture)
{
    const std::unique_ptr<TGPBitmap> image = DecodePicture(Picture);
    if (!image)
        return;
    if (image->GetFormat() == ifBMP)
        DrawImageKeyed(Graphics, *image, AtOwnSize(Pos, *image), 0, static_cast<int>(image->GetHeight()) - 1);
    else
        Graphics.DrawImage(image.get(), Pos.X, Pos.Y);
}

void PaintPictureStretched(TGPGraphics& Graphics, plat::TCanvas& Canvas, const plat::TRect& Rect,
                           const TGDIPPicture& Picture)
{
    const std::unique_ptr<TGPBitmap> image = DecodePicture(Picture);
    if (!image)
        return;
    if (image->GetFormat() == ifBMP) {
        plat::TBitmap bitmap;
        try {
            // The bytes are read a second time as a widget-library bitmap because the stretch goes
            // through the canvas. A load error just skips the drawing.
            bitmap.LoadFromBytes(Picture.DataStream().Bytes());
        } catch (const std::exception&) {
            return;
        }
        // Auto mode lets the bitmap choose its own transparent colour before StretchDraw.
        bitmap.SetTransparentMode(plat::tmAuto);
        bitmap.SetTransparent(true);
        Canvas.StretchDraw(Rect, &bitmap);
        return;
    }
    // Non-BMP images are scaled into Rect by GDI+ and keep their alpha.
    Graphics.DrawImageRect(image.get(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

void PaintBitmapKeyed(TGPGraphics& Graphics, plat::TPoint Pos, const plat::TBitmap& Bitmap, bool KeyTopLeft)
{
    if (Bitmap.GetEmpty())
        return;
    // Wraps the bitmap's handle in a GDI+ bitmap. A null native image draws nothing.
    TGPBitmap image(plat::gdiplus::HandleOfBitmap(Bitmap), nullptr);
    if (!image.Native())
        return;
    // KeyTopLeft takes the key from row 0 instead of the bottom row. The column is always 0.
    DrawImageKeyed(Graphics, image, AtOwnSize(Pos, image), 0, KeyTopLeft ? 0 : static_cast<int>(image.GetHeight()) - 1);
}

void PaintImageListImage(TGPGraphics* Graphics, plat::TPoint Pos, const plat::TImageList* Images, bool Enabled,
                         int Index)
{
    // Graphics is tested here before it is dereferenced below. An index at or past the count draws
    // nothing.
    if (!Images || Index < 0 || !Graphics || Index >= Images->GetCount())
        return;
    plat::TBitmap bitmap;
    // The temporary bitmap has the list's image size, so the image drawn at 0,0 fills it.
    bitmap.SetSize(Images->GetWidth(), Images->GetHeight());
    Images->Draw(bitmap.Canvas(), 0, 0, Index, Enabled);
    // Keyed on its bottom-left pixel, the default of PaintBitmapKeyed.
    PaintBitmapKeyed(*Graphics, Pos, bitmap);
}

}  // namespace skelda::pager
