#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::dropdowns {

struct TGlossyKeyColors {
    plat::TColor Color;
    plat::TColor ColorTo;
    plat::TColor BorderColor;
    // clNone: no halo.
    plat::TColor HaloColor;
    plat::TColor ShineColor;
    plat::TColor InnerLineColor;
};

// How far the halo reaches beyond a key's rectangle, in pixels.
inline constexpr int KeyHaloPx = 8;

// A glossy key, anti-aliased through GDI+: the body's lower half a vertical gradient, the upper
// half the body colour under a fading gloss, a white top line, an inner frame, the outer frame
// and, with a halo colour, the frame again in the halo colour with a halo fading outwards up to
// KeyHaloPx around the key. A clNone body or frame colour leaves that part out.
void DrawGlowButton(plat::TCanvas& Canvas, const plat::TRect& Rect, const TGlossyKeyColors& Colors);

}  // namespace skelda::dropdowns
