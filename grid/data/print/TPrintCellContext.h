#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "foundation/text/TextKinds.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

// One base cell being printed: where it lies on the page (tenths of a millimetre, y upward, so
// R.Top > R.Bottom) and what it shows.
struct TPrintCellContext {
    TShownCol Col;
    // Where the cell's content is stored: the block's base for a merged block.
    TRealCol RealCol;
    TShownRow Row;
    // The row's pitch: its height with the pads and the row spacing.
    int Pitch = 0;
    // The cell, or its whole block.
    plat::TRect R;
    // R less the room the cell object takes beside, above or under the text.
    plat::TRect T;
    // The right edge of the column band.
    int BandRight = 0;
    bool Merged = false;
    TCellVisualProperties Visual;
    plat::TColor BrushColor = plat::clWhite;
    std::string Text;
    TTextKind Kind = tkPlain;
    bool Rotated = false;
    int AngleDeg = 0;
};

}  // namespace skelda::grid
