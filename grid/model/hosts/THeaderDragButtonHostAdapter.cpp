/*
 * Lets the header drag button borrow the grid's painting: its background is painted as fixed cell
 * 0,0 into the button's rectangle, and its HTML text uses the grid's print roles.
 */
#include "grid/model/hosts/THeaderDragButtonHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void THeaderDragButtonHostAdapter::PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect)
{
    FGrid.PaintCellExt(Canvas, 0, 0, Rect, plat::TGridDrawState{plat::gdFixed});
}

void THeaderDragButtonHostAdapter::DrawHtml(plat::TCanvas& Canvas, const std::string& Text, const plat::TRect& Rect)
{
    DrawGridHtml(Canvas, Text, Rect, FGrid.PrintHtmlRoles());
}

}  // namespace skelda::grid
