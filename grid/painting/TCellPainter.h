#pragma once

#include "grid/painting/CellPaintTypes.h"
#include "grid/painting/TCellObjectMeasure.h"
#include "grid/painting/TCellObjectPainter.h"
#include "grid/painting/TCellPaintSettings.h"
#include "grid/painting/TCellTextPainter.h"
#include "grid/support/GridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class TGridLookSettings;
class TCellLook;
class TCellPainterHost;
struct TCellPaintContext;

// The content of one cell inside its grid lines, painted in a fixed order: the fixed-cell
// gradient or the hovered header, the row indicator, the modified marker, the owner's
// background, the always-visible editor buttons, the text (TCellTextPainter), the borders, the
// fixed edges, the cell object, the owner's drawing and the focus rectangle. The owner's events
// fire in that order too; the base grid has drawn the background and the lines before.
//
// Also keeps what the mouse handling tells the painter: the hovered fixed cell and the fixed
// row that shows the filter glyphs.
class TCellPainter {
public:
    TCellPainter(TCellPainterHost& AHost, const TCellPaintSettings& ASettings, TCellLook& ALook);

    void DrawCellContent(plat::TCanvas& Canvas, TShownCol ACol, TShownRow ARow, const plat::TRect& ARect,
                         plat::TGridDrawState AState);

    // The fixed row whose cells show the filter glyph; only rows above FixedRows are taken.
    TShownRow GetFilterDropDownRow() const
    {
        return FFilterDropDownRow;
    }
    void SetFilterDropDownRow(TShownRow Value);
    // Repaints the cells whose look the change touches. The hover names shown lines.
    const TFixedCellHover& GetFixedCellHover() const
    {
        return FFixedCellHover;
    }
    void SetFixedCellHover(const TFixedCellHover& Value);
    // Whether HoverFixedCells lets the cell light up: a cell of the fixed columns with hfAll or
    // hfFixedColumns, of the fixed rows with hfAll or hfFixedRows.
    bool IsHoverFixedCell(TShownCol ACol, TShownRow ARow) const;

    TCellTextPainter& TextPainter()
    {
        return FText;
    }
    TCellObjectMeasure& ObjectMeasure()
    {
        return FMeasure;
    }

private:
    const TGridLookSettings& Look() const
    {
        return FSettings.Look;
    }
    bool IsActiveHeaderCell(TShownCol ACol, TShownRow ARow) const;
    // The fixed cell the mouse lights up shows at P, or its column is the one being moved.
    bool IsHoveredFixedCell(const TCellPaintContext& P) const;
    bool IsRightFixedCol(TRealCol ACol) const;
    bool IsGradientLook() const;
    void PaintInCellScrollBar(TCellPaintContext& P);
    void PaintFixedGradient(TCellPaintContext& P);
    void PaintHoveredFixedCell(TCellPaintContext& P);
    void PaintRowIndicator(TCellPaintContext& P);
    void PaintListViewHeader(TCellPaintContext& P);
    void PaintModifiedMarker(TCellPaintContext& P);
    void PaintEditorButtons(TCellPaintContext& P);
    void PaintFixedEdges(TCellPaintContext& P);
    void PaintFocusRect(TCellPaintContext& P);
    void DrawCellBorders(TCellPaintContext& P);

    TCellPainterHost& FHost;
    TCellPaintSettings FSettings;
    TCellLook& FCellLook;
    TCellTextPainter FText;
    TCellObjectPainter FObjects;
    TCellObjectMeasure FMeasure;
    TShownRow FFilterDropDownRow{0};
    TFixedCellHover FFixedCellHover;
};

}  // namespace skelda::grid
