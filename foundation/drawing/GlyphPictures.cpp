/*
 * Makes recoloured copies of glyph bitmaps. Recolored copies the glyph and replaces each pixel
 * through a colour function; this gives a greyed disabled version and a flat grey shade.
 */
#include "foundation/drawing/GlyphPictures.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <functional>

namespace skelda::foundation {

namespace {

constexpr plat::TColor kShadeGrey = 0x808080;

// Result becomes a copy of Glyph with each pixel's colour replaced by Recolor's answer.
void Recolored(const plat::TBitmap& Glyph, plat::TBitmap& Result, const std::function<plat::TColor(plat::TColor)>& Recolor)
{
    // Result is a full copy first, so size, format and transparency settings carry over and only
    // the pixel colours change.
    Result.Assign(Glyph);
    if (Result.GetEmpty())
        return;
    plat::TCanvas& canvas = Result.Canvas();
    for (int y = 0; y < Result.GetHeight(); ++y)
        for (int x = 0; x < Result.GetWidth(); ++x)
            canvas.SetPixels(x, y, Recolor(canvas.GetPixels(x, y)));
}

}  // namespace

plat::TColor DisabledGrey(plat::TColor Color)
{
    const plat::TColor rgb = plat::ColorToRGB(Color);
    // Brightness is halved and lifted by 96: white gives 96 + 255 / 2 = 223 and black gives 96, so
    // disabled glyphs stay mid-grey.
    const int grey = 96 + (plat::GetRValue(rgb) + plat::GetGValue(rgb) + plat::GetBValue(rgb)) / 3 / 2;
    return plat::RGB(grey, grey, grey);
}

void MakeDisabledGlyph(const plat::TBitmap& Glyph, plat::TBitmap& Result)
{
    Recolored(Glyph, Result, &DisabledGrey);
}

void MakeGlyphShade(const plat::TBitmap& Glyph, plat::TBitmap& Result)
{
    // Pixels in the transparent colour are kept, so the shade keeps the glyph's outline; an empty
    // glyph has nothing to compare, so clNone is used.
    const plat::TColor transparent = Glyph.GetEmpty() ? plat::clNone : Glyph.GetTransparentColor();
    Recolored(Glyph, Result,
              [transparent](plat::TColor Pixel) { return Pixel == transparent ? transparent : kShadeGrey; });
}

}  // namespace skelda::foundation
