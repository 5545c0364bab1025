#pragma once

#include "grid/cells/TCellVisualProperties.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/support/GridLines.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace plat {
class TBrush;
class TCanvas;
class TFont;
class TImageList;
class TObject;
class TPen;
}  // namespace plat

namespace skelda::grid {

class TCellGraphic;
class TCellNode;
class TControlLook;
class TPrintSettings;

// What measuring and drawing printed cells asks of the grid besides its lines: cell texts and
// kinds, looks with the print flag, cell objects, rich text and the cell events. The cells are
// placed by shown column and row and read where the store keeps them: by real column and shown
// row. Screen sizes are in pixels.
class TPrintCellHost : public virtual TGridLines {
public:
    virtual const TPrintSettings& PrintSettings() const = 0;

    // ---- Lines -------------------------------------------------------------------------------
    virtual int ColWidthPx(TShownCol ACol) const = 0;
    virtual int RowHeightPx(TShownRow ARow) const = 0;

    // ---- Texts -------------------------------------------------------------------------------
    virtual std::string FormattedCellText(TRealCol ACol, TShownRow ARow) = 0;
    // The text a formula cell prints.
    virtual std::string ReadCellText(TRealCol ACol, TShownRow ARow) = 0;
    // The grid's display text of the cell (a radio group's checked caption).
    virtual std::string CellDisplayText(TRealCol ACol, TShownRow ARow) = 0;
    virtual bool EnableHTML() const = 0;
    virtual bool WordWrap() const = 0;
    virtual bool Multilinecells() const = 0;
    virtual bool URLShow() const = 0;
    virtual bool URLFull() const = 0;
    virtual bool EnhTextSize() const = 0;
    virtual plat::TPoint XYOffset() const = 0;
    // Text reads right to left (the grid's reading-order flags).
    virtual bool RightToLeftReading() const = 0;
    // What a mini-HTML text is printed with: HTML settings, link colour, images and pictures.
    virtual TGridHtmlRoles PrintHtmlRoles() = 0;

    // ---- Looks -------------------------------------------------------------------------------
    virtual void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                                  plat::TBrush& ABrush, bool WithSelection, bool Print,
                                  plat::TGridDrawState& AState) = 0;
    // The turn of a rotated cell's text in degrees; false for an unrotated cell.
    virtual bool IsRotated(TRealCol ACol, TShownRow ARow, int& AngleDeg) const = 0;
    virtual bool PrinterDriverFix() const = 0;
    // The printer's turn of landscape pages in degrees: 90, 270 or 0.
    virtual int PrinterOrientationAngle() = 0;
    // The grid's rule for the cell's printed borders, then OnGetCellPrintBorder.
    virtual void CellPrintBorder(TRealCol ACol, TShownRow ARow, plat::TPen& APen, TCellBorders& Borders) = 0;

    // ---- Cell objects ------------------------------------------------------------------------
    virtual const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const = 0;
    // The room the cell's object asks for on screen, in pixels.
    virtual plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) = 0;
    // The room it takes on paper in a cell of ColWidthPx x RowHeightPx screen pixels at Zoom.
    virtual plat::TSize CellGraphicPrintSize(TRealCol ACol, TShownRow ARow, double Zoom, int RowHeightPx,
                                             int ColWidthPx) = 0;
    virtual plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) = 0;
    // The state of the cell's check box, kept by its real row.
    virtual bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) = 0;
    // The cell text as a number; 0 when it is none.
    virtual int CellIntValue(TRealCol ACol, TShownRow ARow) = 0;
    virtual double CellFloatValue(TRealCol ACol, TShownRow ARow) = 0;
    virtual const TControlLook& ControlLook() const = 0;
    virtual const TCellNode& CellNode() const = 0;
    // The grid as an interfaced cell's drawing receives it.
    virtual plat::TObject* GridObject() = 0;

    // ---- Events ------------------------------------------------------------------------------
    // OnCustomCellSize with Printing set; ASize is in the canvas's units.
    virtual void CustomCellPrintSize(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, plat::TPoint& ASize) = 0;
    // Whether the owner sees printed cell sizes (OnCustomCellSize is assigned): then every size
    // it is handed is measured exactly.
    virtual bool HasCustomCellSize() const = 0;
    virtual bool HasCustomCellDraw() const = 0;
    // OnCustomCellDraw with Printing set and an empty draw state; Rect in the canvas's pixels.
    virtual void CustomCellPrintDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, const plat::TRect& Rect) = 0;

protected:
    ~TPrintCellHost() = default;
};

}  // namespace skelda::grid
