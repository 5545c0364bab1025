#pragma once

// How the grid answers the floating footer's panel (TFooterPanelHost, grid/controls/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/controls/TFooterPanelHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

class TFooterPanelHostAdapter final : public TGridAnswers<TFooterPanelHost> {
public:
    using TGridAnswers::TGridAnswers;

    const TFloatingFooter& FloatingFooter() const override { return *FState.FloatingFooter; }
    int FooterCellSpan(int ACol) const override
    {
        // Blocks lie at real columns.
        const int Row = FGrid.GetRowCount() - 1;
        const int RealCol = FGrid.RealColIndex(ACol);
        if (!FGrid.IsBaseCell(RealCol, Row))
            return 0;
        return std::max(FGrid.CellSpan(RealCol, Row).X + 1, 1);
    }
    TFooterLines FooterLines() const override
    {
        const plat::TGridOptions Options = FGrid.GetOptions();
        const TGridLook Look = FGrid.GetLook();
        TFooterLines Lines;
        Lines.GridLineColor = FGrid.GetGridLineColor();
        Lines.FixedVertLine = Options.Contains(plat::goFixedVertLine);
        Lines.FixedHorzLine = Options.Contains(plat::goFixedHorzLine);
        Lines.ScrolledEdgesInLineColor = Look == glVista;
        Lines.CellsShiftRight = Lines.FixedHorzLine && !FGrid.GetFlat() &&
                                (Look == glSoft || Look == glZOR || Look == glXP || Look == glVista);
        return Lines;
    }
    plat::TColor FooterCellColor(int ACol) override
    {
        const int Row = FGrid.GetRowCount() - 1;
        const int RealCol = FGrid.RealColIndex(ACol);
        const plat::TColor Own = FGrid.GetCellColor(RealCol, Row);
        if (Own != plat::clNone)
            return Own;
        if (!FGrid.OnGetCellColor)
            return plat::clNone;
        plat::TBrush Brush;
        plat::TFont Font;
        Brush.SetColor(plat::clNone);
        FGrid.OnGetCellColor(&FGrid, Row, RealCol, plat::TGridDrawState{plat::gdFixed}, Brush, Font);
        return Brush.GetColor();
    }
    bool FooterPaint(plat::TObject* Panel, int ACol, plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        if (!FGrid.OnFooterPaint)
            return false;
        FGrid.OnFooterPaint(Panel, ACol, Canvas, Rect);
        return true;
    }
    void DrawCellContent(plat::TCanvas& Canvas, int ACol, int ARow, const plat::TRect& Rect,
                         plat::TGridDrawState State) override
    {
        // The panel lays the cells out mirrored already; their content reads left to right.
        FState.FooterLeftToRight = true;
        try {
            FGrid.DrawCellContent(Canvas, ACol, ARow, Rect, State);
        } catch (...) {
            FState.FooterLeftToRight = false;
            throw;
        }
        FState.FooterLeftToRight = false;
    }
    std::string ColumnText(int ARealCol, int ARow) override
    {
        if (ARealCol < 0 || ARealCol >= FGrid.TotalColCount() || ARow < 0 || ARow >= FGrid.GetRowCount())
            return {};
        return FGrid.GetCellText(ARealCol, ARow);
    }
    void FooterHint(int ACol, std::string& Hint) override
    {
        if (FGrid.OnGridHint)
            FGrid.OnGridHint(&FGrid, FGrid.GetRowCount() - 1, ACol, Hint);
    }
    void FooterClick(int ACol) override
    {
        if (FGrid.OnClick)
            FGrid.OnClick(&FGrid);
        if (ACol >= 0 && FGrid.OnClickCell)
            FGrid.OnClickCell(&FGrid, FGrid.GetRowCount() - 1, ACol);
    }
    void FooterWindowCreated() override { FGrid.FooterWindowCreated(); }
};

}  // namespace skelda::grid
