#pragma once

namespace skelda::grid {

class TCellNode;

// Whether a click lands on the glyph of a node of level ALevel. Left to right, AX counts from
// the cell's left edge; right to left, AX is in client pixels of a grid AGridWidth wide, of
// which a shown vertical scroll bar takes AScrollBarWidth.
struct TNodeGlyphClick {
    int Level = 0;
    int X = 0;
    bool RightToLeft = false;
    int GridWidth = 0;
    int ScrollBarWidth = 0;
};
bool IsOnNodeGlyph(const TCellNode& ANode, const TNodeGlyphClick& AClick);

}  // namespace skelda::grid
