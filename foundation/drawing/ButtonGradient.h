#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// The band BandIndex of a gradient cut into Steps bands: the channels run from Color (band 0)
// towards ColorTo, each start + round(BandIndex * (end - start) / Steps), halves to even.
plat::TColor ButtonGradientBandColor(plat::TColor Color, plat::TColor ColorTo, int BandIndex, int Steps);

// The face of the grid's flat buttons: Rect cut into Steps bands of equal size (across its
// height, or its width when Horizontal), each filled in its band colour and reaching one pixel
// into the next band, so that rounding leaves no gap. A Steps of 0 counts as 1. Then, unless
// BorderColor is clNone, an unfilled frame in BorderColor around the whole of Rect.
void DrawButtonGradient(plat::TCanvas& Canvas, plat::TColor Color, plat::TColor ColorTo, bool Horizontal,
                        const plat::TRect& Rect, int Steps, plat::TColor BorderColor);

// One face of a grid button: without ColorTo (clNone) a plain rectangle in Color, outlined in
// BorderColor or, when that is clNone too, in Color; else the button's 16-band top-to-bottom
// gradient from Color to ColorTo with that border.
void DrawButtonFill(plat::TCanvas& Canvas, plat::TColor Color, plat::TColor ColorTo, const plat::TRect& Rect,
                    plat::TColor BorderColor);

}  // namespace skelda::foundation
