#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TCellNode;

// The expand/contract glyph of an outline node in R (its left edge where the glyph's column
// starts), by the node settings' type: the flat box with its sign, the 3-D box on a filled
// field, the leaf arrow and the XP box (bitmap resources "VEELEAFCLOSE"/"VEELEAFOPEN",
// "XPNODEC"/"XPNODEO"), or the settings' own glyphs, which need both an expand and a contract
// glyph (else the 3-D box). The pictures' background turns into Background. Leaves the brush in
// the node colour and draws within R's height (plus the 8-pixel box's width to the right).
void DrawNodeGlyph(plat::TCanvas& Canvas, plat::TRect R, const TCellNode& Node, bool Contracted,
                   plat::TColor Background);

}  // namespace skelda::grid
