#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// Fills Rect with Bands bands from FromColor to ToColor, left to right when Horizontal, else top
// to bottom (a count below 1 counts as 1, so fewer than 2 fill the rectangle in FromColor).
// Over the rectangle's extent less its far pixel, each channel and each band's start move by a
// real step; band i shows FromColor + round(i * channel step) from round(i * band size) on and
// is round(band size) + 1 pixels long, so neighbours overlap by a pixel instead of leaving gaps.
// The bands stay inside Rect and the last one reaches its far edge; more bands than the extent
// has pixels would only paint over each other and are cut to one band per pixel. A colour of
// clNone gives way to the other one (both clNone draw nothing); system colours are mixed as RGB.
// An empty rectangle draws nothing. Cost: one rectangle per band.
void DrawDropDownGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor, bool Horizontal,
                          const plat::TRect& Rect, int Bands);

}  // namespace skelda::foundation
