#pragma once

// How the grid answers the printed cells (TPrintCellHost, grid/data/print/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/data/print/TPrintCellHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"

#include <string>

namespace skelda::grid {

class TPrintCellHostAdapter final : public TGridAnswers<TPrintCellHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string ReadCellText(int ARealCol, int ARow) override;
    bool EnhTextSize() const override { return FGrid.GetEnhTextSize(); }
    bool RightToLeftReading() const override { return FGrid.UseRightToLeftAlignment(); }
    bool IsRotated(int ARealCol, int ARow, int& AngleDeg) const override
    {
        return FGrid.IsRotated(ARealCol, ARow, AngleDeg);
    }
    bool PrinterDriverFix() const override { return FGrid.GetPrinterDriverFix(); }
    int PrinterOrientationAngle() override { return FGrid.GetPrinterOrientationAngle(); }
    void CellPrintBorder(int ARealCol, int ARow, plat::TPen& APen, TCellBorders& Borders) override
    {
        FGrid.GetCellPrintBorder(ARealCol, ARow, APen, Borders);
    }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return FGrid.GetCellGraphic(ACol, ARow); }
    plat::TSize CellGraphicPrintSize(int ARealCol, int ARow, double Zoom, int RowHeightPx, int ColWidthPx) override
    {
        return FGrid.GetCellGraphicSizeEx(ARealCol, ARow, Zoom, RowHeightPx, ColWidthPx);
    }
    plat::TImageList* GridImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    const TControlLook& ControlLook() const override { return FGrid.ControlLook(); }
    void CustomCellPrintSize(plat::TCanvas& Canvas, int ARealCol, int ARow, plat::TPoint& ASize) override;
    bool HasCustomCellSize() const override { return static_cast<bool>(FGrid.OnCustomCellSize); }
    bool HasCustomCellDraw() const override { return static_cast<bool>(FGrid.OnCustomCellDraw); }
    void CustomCellPrintDraw(plat::TCanvas& Canvas, int ARealCol, int ARow, const plat::TRect& Rect) override;
};

}  // namespace skelda::grid
