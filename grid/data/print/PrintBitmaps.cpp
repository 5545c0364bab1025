/*
 * Draws a bitmap stretched into a canvas rectangle through CopyRect, using either plain copying or
 * a given raster operation, and afterwards restores the canvas's copy mode.
 */
#include "grid/data/print/PrintBitmaps.h"

#include "grid/support/OnExit.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

namespace skelda::grid {

void StretchBitmapToCanvas(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap)
{
    StretchBitmapToCanvasRop(Canvas, Rect, Bitmap, plat::SRCCOPY);
}

void StretchBitmapToCanvasRop(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap,
                              plat::TRasterOp Rop)
{
    // An empty bitmap draws nothing and leaves the copy mode alone.
    if (Bitmap.GetEmpty())
        return;
    // The copy lends its canvas as the source; the caller's bitmap stays untouched.
    plat::TBitmap Source;
    Source.Assign(Bitmap);
    const plat::TRasterOp Saved = Canvas.GetCopyMode();
    // Set up before the mode changes, so the saved mode is put back when the function leaves.
    const TOnExit Restore([&] { Canvas.SetCopyMode(Saved); });
    Canvas.SetCopyMode(Rop);
    // The whole source bitmap is copied into Rect.
    Canvas.CopyRect(Rect, Source.Canvas(), {0, 0, Source.GetWidth(), Source.GetHeight()});
}

}  // namespace skelda::grid
