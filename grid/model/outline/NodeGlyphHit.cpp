#include "grid/model/outline/NodeGlyphHit.h"

#include "grid/settings/TCellNode.h"
#include "platform/graphics/TBitmap.h"

namespace skelda::grid {

bool IsOnNodeGlyph(const TCellNode& ANode, const TNodeGlyphClick& AClick)
{
    int HalfWidth = 4;
    int Margin = 4;
    switch (ANode.GetNodeType()) {
    case cn3D:
        HalfWidth = 6;
        Margin = 0;
        break;
    case cnLeaf:
        HalfWidth = 8;
        Margin = 2;
        break;
    case cnGlyph: {
        const bool Empty = ANode.ExpandGlyph().GetEmpty();
        HalfWidth = Empty ? 0 : ANode.ExpandGlyph().GetWidth() / 2;
        Margin = Empty ? 0 : 2;
        break;
    }
    case cnFlat:
    case cnXP:
        break;
    }
    const int Indent = ANode.GetNodeIndent();
    const int L = AClick.Level;
    if (!AClick.RightToLeft)
        return Margin + (L - 1) * Indent < AClick.X && AClick.X < HalfWidth + L * Indent;
    const int X = AClick.X + AClick.ScrollBarWidth;
    const int G = AClick.GridWidth;
    return G - L * Indent - 2 - HalfWidth <= X && X < G - (L - 1) * Indent;
}

}  // namespace skelda::grid
