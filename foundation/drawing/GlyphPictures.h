#pragma once

#include "platform/graphics/Colors.h"

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::foundation {

// The grey a pixel of Color takes in a disabled glyph: 96 + ((red + green + blue) div 3) div 2,
// so 96 to 223, lighter than any enabled dark line and never white.
plat::TColor DisabledGrey(plat::TColor Color);

// Result becomes a copy of Glyph with every pixel in its DisabledGrey. An empty glyph gives an
// empty picture.
void MakeDisabledGlyph(const plat::TBitmap& Glyph, plat::TBitmap& Result);

// Result becomes the glyph's shadow: its size, grey (0x808080) where the glyph has content and
// the glyph's transparent colour (its bottom-left pixel) elsewhere. An empty glyph gives an
// empty picture.
void MakeGlyphShade(const plat::TBitmap& Glyph, plat::TBitmap& Result);

}  // namespace skelda::foundation
