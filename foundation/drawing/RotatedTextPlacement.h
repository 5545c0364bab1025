#pragma once

#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/core/Types.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// Where a text turned by AngleDeg (counter-clockwise, as a font's escapement turns it) starts so
// that its turned box of TextWidthPx by TextHeightPx sits in R by the alignments: the point a
// caller hands to TextOut with the turned font. Angles outside 0 .. 360 count round the circle.
// The box may stick out of a small R; the caller clips.
plat::TPoint PlaceRotatedText(const plat::TRect& R, int AngleDeg, plat::TTextLayout VAlign, plat::TAlignment HAlign,
                              int TextWidthPx, int TextHeightPx);

// The same for Text as the canvas's font measures it (unturned), in R shrunk by 2 on every side.
plat::TPoint PlaceRotatedTextInCell(plat::TCanvas& Canvas, const plat::TRect& R, int AngleDeg,
                                    plat::TTextLayout VAlign, plat::TAlignment HAlign, const std::string& Text);

}  // namespace skelda::foundation
