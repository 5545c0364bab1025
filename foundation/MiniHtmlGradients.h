#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}

namespace skelda::foundation {

// The mini-HTML body and paragraph gradient: Steps bands, band i in From + i x (To - From) /
// Steps per channel (so the last band stops short of To), system colours resolved first.
// Horizontal: the colour changes from left to right. Pen and brush end in the last band's
// colour; callers restore what they need.
void DrawGradientBands(plat::TCanvas& Canvas, plat::TColor From, plat::TColor To, int Steps, bool Horizontal,
                       plat::TRect R);

// The hint window's background: Steps bands from FromColor to ToColor, the last band in ToColor
// itself; Horizontal false lays the bands top to bottom (the colour changes downwards), true left
// to right. Fewer than 2 steps fill the rectangle in FromColor; an empty rectangle draws nothing.
// Leaves the canvas's pen and brush in the last band's colour, as the hint window expects.
void DrawHintGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor, int Steps,
                      plat::TRect R, bool Horizontal);

}  // namespace skelda::foundation
