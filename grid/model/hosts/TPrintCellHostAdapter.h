/*
 * Gives the print code one object through which to ask the grid about each cell it prints: sizes,
 * three readings of the cell's text, its look, rotation, borders, graphics, checkbox and numeric
 * values, and owner-drawn cells. It implements TPrintCellHost and takes its constructors from
 * TGridLinesAnswers. It adds no fields of its own, so every answer comes from the grid when asked
 * rather than being held here.
 */
#pragma once

// How the grid answers the printed cells (TPrintCellHost, grid/data/print/).

#include "grid/data/print/TPrintCellHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TPrintCellHostAdapter final : public TPrintCellHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    const TPrintSettings& PrintSettings() const override;
    int ColWidthPx(TShownCol ACol) const override;
    int RowHeightPx(TShownRow ARow) const override;
    // Per-cell questions name a real column with a shown row; the width and height questions above
    // take shown indices, and GetCheckBoxState alone takes a real row.
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override;
    std::string ReadCellText(TRealCol ACol, TShownRow ARow) override;
    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override;
    bool EnableHTML() const override;
    bool WordWrap() const override;
    bool Multilinecells() const override;
    bool URLShow() const override;
    bool URLFull() const override;
    bool EnhTextSize() const override;
    plat::TPoint XYOffset() const override;
    bool RightToLeftReading() const override;
    TGridHtmlRoles PrintHtmlRoles() override;
    // Visual, AFont, ABrush and AState are taken by non-const reference, as outputs the call may
    // fill.
    void VisualProperties(TRealCol ACol, TShownRow ARow, TCellVisualProperties& Visual, plat::TFont& AFont,
                          plat::TBrush& ABrush, bool WithSelection, bool Print, plat::TGridDrawState& AState) override;
    // Reports rotation through the bool and passes the angle, in degrees, back in AngleDeg.
    bool IsRotated(TRealCol ACol, TShownRow ARow, int& AngleDeg) const override;
    bool PrinterDriverFix() const override;
    int PrinterOrientationAngle() override;
    void CellPrintBorder(TRealCol ACol, TShownRow ARow, plat::TPen& APen, TCellBorders& Borders) override;
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override;
    plat::TSize CellGraphicSize(TRealCol ACol, TShownRow ARow) override;
    plat::TSize CellGraphicPrintSize(TRealCol ACol, TShownRow ARow, double Zoom, int RowHeightPx,
                                     int ColWidthPx) override;
    plat::TImageList* GridImages(TRealCol ACol, TShownRow ARow) override;
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override;
    int CellIntValue(TRealCol ACol, TShownRow ARow) override;
    double CellFloatValue(TRealCol ACol, TShownRow ARow) override;
    const TControlLook& ControlLook() const override;
    const TCellNode& CellNode() const override;
    plat::TObject* GridObject() override;
    void CustomCellPrintSize(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, plat::TPoint& ASize) override;
    bool HasCustomCellSize() const override;
    bool HasCustomCellDraw() const override;
    void CustomCellPrintDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow, const plat::TRect& Rect) override;
};

}  // namespace skelda::grid
