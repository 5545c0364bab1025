/*
 * Builds the glyph rectangle the painter uses and tests X against it, counting the left edge in
 * and the right edge out.
 */
#include "grid/model/outline/NodeGlyphHit.h"

#include "grid/painting/NodeGlyphPlacement.h"

namespace skelda::grid {

bool IsOnNodeGlyph(const TCellNode& ANode, const TNodeGlyphClick& AClick)
{
    const plat::TRect Glyph =
        NodeGlyphRect(ANode, {AClick.Cell, AClick.Level, AClick.Contracted, AClick.RightToLeft});
    return Glyph.Left <= AClick.X && AClick.X < Glyph.Right;
}

}  // namespace skelda::grid
