#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/support/GridLines.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/grids/GridTypes.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

using namespace foundation;

// What the steps of the string grid's content painter share while one cell is painted. R is
// the working rectangle, which the steps narrow and widen as they go; the text stage writes
// the text's width and the line height for the cell-object painter that follows it.
struct TCellPaintContext {
    explicit TCellPaintContext(plat::TCanvas& ACanvas)
        : Canvas(ACanvas)
    {
    }

    plat::TCanvas& Canvas;
    // The cell as shown, and the real column its records lie at.
    TShownCol DisplCol;
    TRealCol RealCol;
    TShownRow Row;
    plat::TGridDrawState State;
    plat::TRect R;
    bool Fixed = false;
    bool FilterGlyph = false;
    TCellVisualProperties Visual;
    TCellGraphicLayout Layout;
    // The colours GetVisualProperties gave, put back after the text.
    plat::TColor SavedBrushColor = plat::clNone;
    plat::TColor SavedFontColor = plat::clNone;
    // The font's size before the zoom step, which a font the owner sets again starts from.
    int FontSizeBeforeZoomPt = 0;
    TTextKind TextKind = tkPlain;
    // The position of the cell's scroll bar: the text moves up by it, clipped to the cell.
    int ScrollOffsetPx = 0;
    // Width of the drawn text plus 2, and the height of a line ("hg").
    int TextWidthPx = 0;
    int TextHeightPx = 0;
};

}  // namespace skelda::grid
