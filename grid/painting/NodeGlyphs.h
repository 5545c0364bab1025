#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TCellNode;
struct TNodeGlyphSpot;

// The expand/contract glyph of an outline node where NodeGlyphPlacement puts it, by the node
// settings' type: the flat box with its sign, the 3-D box on a filled field (the glyph's column),
// the leaf arrow and the XP box (bitmap resources "VEELEAFCLOSE"/"VEELEAFOPEN",
// "XPNODEC"/"XPNODEO"), or the settings' own glyphs, which need both an expand and a contract
// glyph (else the 3-D box). The pictures' background turns into Background. Leaves the brush in
// the node colour.
void DrawNodeGlyph(plat::TCanvas& Canvas, const TNodeGlyphSpot& Spot, const TCellNode& Node,
                   plat::TColor Background);

}  // namespace skelda::grid
