#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

class TCellNode;

// Whether a click at client pixel X lands on the glyph of a node of level Level, which stands
// where the painter draws it (NodeGlyphPlacement). Cell is the node's column-0 cell as the
// screen shows it: mirrored in a right-to-left grid, whose glyph counts from the cell's right.
struct TNodeGlyphClick {
    plat::TRect Cell;
    int Level = 0;
    bool Contracted = false;
    bool RightToLeft = false;
    int X = 0;
};
[[nodiscard]] bool IsOnNodeGlyph(const TCellNode& ANode, const TNodeGlyphClick& AClick);

}  // namespace skelda::grid
