#pragma once

// How the grid answers the cell painters (TCellPainterHost, grid/painting/) beyond the answers
// several parts share (TGridAnswers.h).

#include "foundation/ColorTones.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/painting/TCellPainterHost.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "platform/core/Format.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"

#include <string>

namespace skelda::grid {

class TCellPainterHostAdapter final : public TGridAnswers<TCellPainterHost> {
public:
    using TGridAnswers::TGridAnswers;

    void RepaintRowIndicator() override { FGrid.RepaintCell(0, FGrid.GetRow()); }
    bool IsUpdating() const override { return FGrid.Updating(); }
    bool IsEnabled() const override { return FGrid.GetEnabled(); }
    const plat::TFont& GridFont() const override { return FGrid.Font(); }
    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    const TCellProperties* CellRecord(int ACol, int ARow) const override { return ShownRecord(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        return dynamic_cast<const TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow));
    }
    plat::TGridRect FullCell(int ACol, int ARow) const override { return FGrid.MergedCells().FullCell(ACol, ARow); }
    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    bool IsFixedCell(int ACol, int ARow) override { return FGrid.IsFixed(ACol, ARow); }
    bool RowModified(int ARow) const override { return FGrid.GetRowModified(ARow); }
    bool RowDisabled(int ARow) const override { return FGrid.GetUseEnabledRows() && !FGrid.GetRowEnabled(ARow); }
    int RealColWidth(int ACol) const override { return FGrid.GetColWidths(FGrid.DisplColIndex(ACol)); }
    plat::TImageList* GridImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    void StoreButtonOffset(int ACol, int ARow, double Offset) override
    {
        if (auto* Object = dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow)))
            Object->SetCellValue(Offset);
    }
    // The mouse handling keeps one hovered cell; a button there shows hot.
    plat::TPoint HoverButtonCell() const override { return FGrid.GetHoverCell(); }
    int NodeIndent(int ARow) override { return FGrid.GetNodeIndent(ARow); }
    int NodeSpanType(int ARow) override { return FGrid.GetNodeSpanType(ARow); }
    const TGridProgressAppearance& ProgressAppearance() const override { return FGrid.ProgressAppearance(); }
    // Unset until SetColorTones gives some.
    const foundation::TColorTones& ColorTones() const override { return FGrid.GetColorTones(); }
    bool UseRightToLeftAlignment() const override
    {
        return FGrid.UseRightToLeftAlignment() && !FState.FooterLeftToRight;
    }
    void QueryCellColor(int ACol, int ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override
    {
        FGrid.QueryCellColor(ACol, ARow, AFont, ABrush, AState);
    }
    void CellPrintColor(int ACol, int ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                        plat::TGridDrawState AState) override
    {
        FGrid.GetCellPrintColor(ACol, ARow, AFont, ABrush, AState);
    }
    void QueryCellAlignment(int ACol, int ARow, plat::TAlignment& HAlign, TVAlignment& VAlign) override
    {
        FGrid.QueryCellAlignment(ACol, ARow, HAlign, VAlign);
    }
    void CellWordWrap(int ACol, int ARow, bool& WordWrap) override { FGrid.GetCellWordWrap(ACol, ARow, WordWrap); }
    void CellBorder(int ACol, int ARow, TCellBorders& Borders, plat::TPen& APen) override
    {
        FGrid.GetCellBorder(ACol, ARow, Borders, APen);
    }
    void QueryPasswordCell(int ACol, int ARow, bool& IsPassword) override
    {
        FGrid.QueryPasswordCell(ACol, ARow, IsPassword);
    }
    bool CellGradient(int ACol, int ARow, plat::TColor& Color, plat::TColor& ColorTo, plat::TColor& MirrorColor,
                      plat::TColor& MirrorColorTo, TCellGradientDirection& Direction) override
    {
        if (!FGrid.OnGetCellGradient)
            return false;
        FGrid.OnGetCellGradient(&FGrid, ARow, ACol, Color, ColorTo, MirrorColor, MirrorColorTo, Direction);
        return true;
    }
    bool FloatFormat(int ACol, int ARow, bool& IsFloat, std::string& Format) override
    {
        if (!FGrid.OnGetFloatFormat)
            return false;
        FGrid.OnGetFloatFormat(&FGrid, ACol, ARow, IsFloat, Format);
        return true;
    }
    void CellBorderPens(int ACol, int ARow, plat::TPen& Left, plat::TPen& Top, plat::TPen& Right,
                        plat::TPen& Bottom) override
    {
        if (FGrid.OnGetCellBorderProp)
            FGrid.OnGetCellBorderProp(&FGrid, ARow, ACol, Left, Top, Right, Bottom);
    }
    void CustomCellBackground(plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState,
                              const plat::TRect& Rect) override
    {
        if (FGrid.OnCustomCellBkgDraw)
            FGrid.OnCustomCellBkgDraw(&FGrid, Canvas, ACol, ARow, AState, Rect, false);
    }
    void CustomCellDraw(plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState,
                        const plat::TRect& Rect) override
    {
        if (FGrid.OnCustomCellDraw)
            FGrid.OnCustomCellDraw(&FGrid, Canvas, ACol, ARow, AState, Rect, false);
    }
    void OwnerDrawCell(int ACol, int ARow, const plat::TRect& Rect, plat::TGridDrawState AState) override
    {
        if (FGrid.OnDrawCell)
            FGrid.OnDrawCell(&FGrid, ACol, ARow, Rect, AState);
    }
    bool HasCellDrawEvents() const override { return FGrid.OnDrawCell || FGrid.OnCustomCellDraw; }
};

}  // namespace skelda::grid
