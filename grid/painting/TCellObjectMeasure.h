#pragma once

#include "grid/painting/TCellPaintSettings.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

namespace skelda::grid {

class TCellGraphic;
class TCellPainterHost;

// How much room a cell's object asks for: on screen, for sizing lines to their content (beside a
// text the object takes room only where it stands before, after, above or under it; full
// objects take the cell's side), and on paper, for printing at a zoom in cells of a given size
// (pictures shrink by the zoom, bars fill the cell). Kinds drawn from the image list take its
// image size, or nothing without a list. 0 x 0 without an object.
class TCellObjectMeasure {
public:
    TCellObjectMeasure(TCellPainterHost& AHost, const TCellPaintSettings& ASettings)
        : FHost(AHost)
        , FSettings(ASettings)
    {
    }

    plat::TSize GetCellGraphicSize(TRealCol ACol, TShownRow ARow);
    plat::TSize GetCellGraphicSizeEx(TRealCol ACol, TShownRow ARow, double Zoom, int RowHeightPx, int ColWidthPx);

private:
    // What both measures share; Print switches to the printing rules.
    plat::TSize Measure(const TCellGraphic& Object, TRealCol ACol, TShownRow ARow, bool Print, double Zoom,
                        int RowHeightPx, int ColWidthPx);
    plat::TSize RadioSize(const TCellGraphic& Object);

    TCellPainterHost& FHost;
    TCellPaintSettings FSettings;
};

}  // namespace skelda::grid
