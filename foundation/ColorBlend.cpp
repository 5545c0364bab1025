/*
 * Mixes two colours by a percentage, clamping the ends and blending the three channels of their
 * RGB values.
 */
#include "foundation/ColorBlend.h"

#include "platform/system/MathRoutines.h"

namespace skelda::foundation {

plat::TColor BlendColor(plat::TColor Color1, plat::TColor Color2, int Percent)
{
    if (Percent >= 100)
        return Color1;
    if (Percent <= 0)
        return Color2;
    const plat::TColor c1 = plat::ColorToRGB(Color1);
    const plat::TColor c2 = plat::ColorToRGB(Color2);
    const double share = Percent / 100.0;
    // Percent 25 mixing channels 200 and 0 gives 0.25 * 200 + 0.75 * 0 = 50.
    const auto mix = [share](int A, int B) { return static_cast<int>(plat::Round(share * A + (1 - share) * B)); };
    return plat::RGB(mix(plat::GetRValue(c1), plat::GetRValue(c2)), mix(plat::GetGValue(c1), plat::GetGValue(c2)),
                     mix(plat::GetBValue(c1), plat::GetBValue(c2)));
}

}  // namespace skelda::foundation
