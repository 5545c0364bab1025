#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/CanvasFlags.h"

namespace plat {
class TBitmap;
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// The whole bitmap stretched over Rect (in the canvas's units, either way up) with the copy
// operation: a printer gets the bitmap's pixels, not a handle it may not be able to read. An
// empty bitmap draws nothing.
void StretchBitmapToCanvas(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap);
// The same with the raster operation Rop.
void StretchBitmapToCanvasRop(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap,
                              plat::TRasterOp Rop);

}  // namespace skelda::grid
