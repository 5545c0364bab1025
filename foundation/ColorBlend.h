#pragma once

#include "platform/graphics/Colors.h"

namespace skelda::foundation {

// Mixes two colours channel by channel (system colours as their RGB values): Percent 100 or more
// gives Color1, 0 or less Color2, otherwise round(p * Color1 + (1 - p) * Color2) with
// p = Percent / 100, halves to even.
plat::TColor BlendColor(plat::TColor Color1, plat::TColor Color2, int Percent);

}  // namespace skelda::foundation
