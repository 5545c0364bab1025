#pragma once

#include "platform/controls/standard/TButtonGlyph.h"
#include "platform/core/Types.h"

namespace skelda::grid {

// Where a grid button's glyph and caption go inside its content area, relative to the area's
// top-left corner.
struct TButtonContentPlaces {
    plat::TPoint Glyph;
    plat::TPoint Caption;
};

// Lays out a glyph of GlyphSize and a caption of CaptionSize (either 0 x 0 when absent) in an
// area of AreaSize. Across the layout's direction both are centred; along it, a Margin of -1
// centres the pair (with a Spacing of -1 as well, margin and spacing share the free room in
// thirds), and a Spacing of -1 with a set Margin puts the caption half way into the room left.
// Without a glyph or a caption there is no spacing. Reading right to left swaps the glyph's left
// and right layouts.
TButtonContentPlaces LayOutButtonContent(plat::TSize AreaSize, plat::TSize GlyphSize, plat::TSize CaptionSize,
                                         plat::TButtonLayout Layout, int Margin, int Spacing, bool RightToLeft);

}  // namespace skelda::grid
