#pragma once

#include "platform/core/Types.h"

namespace skelda::grid {

class TCellNode;

// Where an outline node's glyph stands in its column-0 cell, for the painter and for the click
// alike, so that a click lands where the glyph shows. A row of level L is indented L x NodeIndent
// pixels from the cell's edge; the glyph's column is the last NodeIndent of that indent, moved
// back by half the indent and 4 pixels, and the glyph sits in it by its kind (the boxes and the
// XP picture 4 pixels in), centred on the cell's height. Right to left, the same picture is
// mirrored: everything counts from the cell's right edge.
struct TNodeGlyphSpot {
    // The column-0 cell without its grid lines, as the caller sees it (painted, or on the screen).
    plat::TRect Cell;
    int Level = 0;
    bool Contracted = false;
    bool RightToLeft = false;
};

// The glyph's column: from its start to the cell's far edge, the cell's height.
plat::TRect NodeGlyphColumn(const TCellNode& Node, const TNodeGlyphSpot& Spot);
// The glyph itself: the box with its frame, the picture, or the settings' glyph drawn for the
// node's state.
plat::TRect NodeGlyphRect(const TCellNode& Node, const TNodeGlyphSpot& Spot);
// The width at the cell's near edge that a row of ALevel gives the outline: its indent and the
// glyph's overhang. The tree lines stay in it, and the text of column 0 starts after it.
int NodeIndentWidth(const TCellNode& Node, int ALevel);

}  // namespace skelda::grid
