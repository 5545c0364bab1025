#pragma once

#include "grid/editing/controls/SpinControlTypes.h"
#include "platform/core/Types.h"

namespace plat {
class TBitmap;
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// What an arrow button's face depends on.
struct TArrowFaceState {
    TButtonDirection Direction = bdUp;
    bool Pressed = false;
    bool Hot = false;
    bool Flat = false;
    // Drawn with the desktop's visual style when it has a "spin" class.
    bool Themed = false;
    bool HighContrast = false;
};

// Paints the face of an arrow button over Client: black and white in high contrast, the owner's
// face colours when Colors.Color is set, else the themed spin part or the classic scroll arrow.
// False, having drawn nothing, for a classic up or down arrow: the speed button's own glyph
// painting draws those.
bool PaintArrowFace(plat::TCanvas& Canvas, const plat::TRect& Client, const TArrowFaceState& State,
                    const TButtonColors& Colors);

// The built-in one-picture glyphs "VeeSpinUp" (Up) and "VeeSpinDown", a small black arrow on a
// background the glyph painting takes as transparent.
void DrawSpinGlyph(plat::TBitmap& Glyph, bool Up);

}  // namespace skelda::grid
