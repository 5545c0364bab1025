/*
 * Paints a two-colour gradient as a row or column of solid rectangles. Each band's colour comes
 * from Channel, which steps every RGB channel separately.
 */
#include "foundation/drawing/DropDownGradient.h"

#include "foundation/drawing/DrawingBasics.h"

#include "platform/graphics/TCanvas.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>

namespace skelda::foundation {

namespace {

// Example: From 0, To 255, Bands 4 gives a step of 63.75, so band 1 gets round(63.75) = 64; band 0
// is always From itself.
int Channel(int From, int To, int Band, int Bands)
{
    const double step = static_cast<double>(To - From) / Bands;
    return std::clamp(From + static_cast<int>(plat::Round(Band * step)), 0, 255);
}

}  // namespace

void DrawDropDownGradient(plat::TCanvas& Canvas, plat::TColor FromColor, plat::TColor ToColor, bool Horizontal,
                          const plat::TRect& Rect, int Bands)
{
    // Each clNone colour takes the other's value; the check below then only has to catch the case
    // where both were clNone.
    if (FromColor == plat::clNone)
        FromColor = ToColor;
    if (ToColor == plat::clNone)
        ToColor = FromColor;
    if (FromColor == plat::clNone || Rect.Width() <= 0 || Rect.Height() <= 0)
        return;
    const plat::TColor from = plat::ColorToRGB(FromColor);
    const plat::TColor to = plat::ColorToRGB(ToColor);
    const int extentPx = Horizontal ? Rect.Width() : Rect.Height();
    // The far edge less one is the span the bands divide.
    const int spanPx = extentPx - 1;
    // Example: width 11 with Bands 5 gives span 10, a band size of 2.0 and a length of 3. Bands 0
    // to 3 cover 0..3, 2..5, 4..7 and 6..9, and the last covers 8..11.
    const int bands = std::clamp(Bands, 1, std::max(1, spanPx));
    const double bandPx = static_cast<double>(spanPx) / bands;
    const int bandLengthPx = static_cast<int>(plat::Round(bandPx)) + 1;
    for (int band = 0; band < bands; ++band) {
        const int startPx = static_cast<int>(plat::Round(band * bandPx));
        // The last band always runs to the full extent, so rounding never leaves the far edge
        // unpainted.
        const int endPx = band == bands - 1 ? extentPx : std::min(extentPx, startPx + bandLengthPx);
        plat::TRect area = Rect;
        if (Horizontal) {
            area.Left = Rect.Left + startPx;
            area.Right = Rect.Left + endPx;
        } else {
            area.Top = Rect.Top + startPx;
            area.Bottom = Rect.Top + endPx;
        }
        SelectSolid(Canvas, plat::RGB(Channel(plat::GetRValue(from), plat::GetRValue(to), band, bands),
                                      Channel(plat::GetGValue(from), plat::GetGValue(to), band, bands),
                                      Channel(plat::GetBValue(from), plat::GetBValue(to), band, bands)));
        Canvas.Rectangle(area);
    }
}

}  // namespace skelda::foundation
