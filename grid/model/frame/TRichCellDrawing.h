#pragma once

#include "grid/model/frame/TFrameHost.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// Rich-text cells, read by the grid's rich-text reader and written into the cell inset by
// XYOffset. A selected cell shows its text in SelectionTextColor unless SelectionRTFKeep keeps
// the text's own colours.
class TRichCellDrawing {
public:
    explicit TRichCellDrawing(TFrameHost& AHost) : FHost(AHost) {}

    // Nothing at design time.
    void DrawRichCell(TShownCol ACol, TShownRow ARow, const plat::TRect& Rect, plat::TCanvas& Canvas);
    // Inside the selection rectangle (the focused grid's current cell only with
    // goDrawFocusSelected) without disjunct row selection, in a selected row under disjunct row
    // selection, or in a selected column under disjunct column selection.
    bool IsSelectedCell(TShownCol ACol, TShownRow ARow) const;

private:
    bool RowPicked(TShownRow ARow) const;

    TFrameHost& FHost;
};

}  // namespace skelda::grid
