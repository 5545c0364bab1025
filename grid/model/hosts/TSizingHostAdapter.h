#pragma once

// How the grid answers automatic sizing (TSizingHost, grid/model/sizing/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/sizing/TSizingHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "platform/core/Utf8.h"
#include "platform/grids/TInplaceEdit.h"
#include "platform/system/SystemMetrics.h"

#include <string>

namespace skelda::grid {

class TSizingHostAdapter final : public TGridAnswers<TSizingHost> {
public:
    using TGridAnswers::TGridAnswers;

    int DefaultRowHeight() const override { return FGrid.GetDefaultRowHeight(); }
    TSizingSettings SizingSettings() const override
    {
        TSizingSettings S;
        S.XYOffset = FGrid.GetXYOffset();
        S.XYOffsetTopLeftOnly = FGrid.GetXYOffsetTopLeftOnly();
        S.SizeGrowOnly = FGrid.GetSizeGrowOnly();
        S.MinColWidth = FGrid.GetMinColWidth();
        S.MaxColWidth = FGrid.GetMaxColWidth();
        S.MinRowHeight = FGrid.GetMinRowHeight();
        S.MaxRowHeight = FGrid.GetMaxRowHeight();
        S.ColumnSizeRows = FState.ColumnSize->GetRows();
        S.ZoomFactor = FGrid.GetZoomFactor();
        S.WordWrap = FGrid.GetWordWrap();
        S.Multilinecells = FGrid.GetMultilinecells();
        S.EnableHTML = FGrid.GetEnableHTML();
        S.URLShow = FGrid.GetURLShow();
        S.URLFull = FGrid.GetURLFull();
        S.EnhTextSize = FGrid.GetEnhTextSize();
        S.URLColor = FGrid.GetURLColor();
        S.DropDownAlwaysVisible = FState.ControlLook->GetDropDownAlwaysVisible();
        S.FilterDropDownAuto = FState.FilterDropDownAuto;
        S.FilterDropDownRow = FGrid.GetFilterDropDownRow();
        S.SortColumn = FState.SortSettings->GetColumn();
        S.VertLines = FGrid.GetOptions().Contains(plat::goVertLine);
        S.FixedVertLines = FGrid.GetOptions().Contains(plat::goFixedVertLine);
        S.VertScrollBars = FGrid.GetScrollBars() == plat::ssVertical || FGrid.GetScrollBars() == plat::ssBoth;
        // saBoth shows the vertical bar as well.
        S.VertScrollBarAlways = FGrid.GetScrollBarAlways() == saVert || FGrid.GetScrollBarAlways() == saBoth;
        S.SingleBorder = FGrid.GetBorderStyle() == plat::bsSingle;
        S.Ctl3D = !FGrid.GetFlat();
        S.SizeWhileTypingHeight = FState.SizeWhileTyping->GetHeight();
        S.Designing = IsDesigning();
        return S;
    }
    plat::TSize CellExtent(int ADisplCol, int ARow) const override
    {
        const plat::TPoint Size = FGrid.CellSize(ADisplCol, ARow);
        return {Size.X, Size.Y};
    }
    std::string SaveCellText(int ACol, int ARow) override { return FGrid.SaveCellText(ACol, ARow); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override
    {
        return dynamic_cast<const TCellGraphic*>(FGrid.GetGraphicObject(ACol, ARow));
    }
    bool IsRotated(int ACol, int ARow, int& AAngle) override { return FGrid.IsRotated(ACol, ARow, AAngle); }
    int MaxRowLines(int ARow) override { return FGrid.GetMaxRowLines(ARow); }
    bool EditingCell(int ACol, int ARow) const override
    {
        return FGrid.GetEditorMode() && FGrid.RealCol() == ACol && FGrid.GetRow() == ARow;
    }
    bool IsSortIndicatorCell(int ACol, int ARow) override { return FGrid.IsSortIndicatorCell(ACol, ARow); }
    void UpdateColumnSize(int ADisplCol, int& AWidth) override { FGrid.UpdateAutoColumnSize(ADisplCol, AWidth); }
    void SetClientWidth(int AWidth) override { FGrid.SetClientWidth(AWidth); }
    void SetClientHeight(int AHeight) override { FGrid.SetClientHeight(AHeight); }
    int VerticalScrollBarWidth() const override { return plat::GetSystemMetrics(plat::SM_CXVSCROLL); }
    plat::TScrollStyle ScrollBars() const override { return FGrid.GetScrollBars(); }
    void SetScrollBars(plat::TScrollStyle Value) override { FGrid.SetScrollBars(Value); }
    void UpdateScrollBarsAlways() override { FGrid.UpdateScrollBarsAlways(false); }
    void ShowEditorAtEnd() override
    {
        FGrid.HideEditor();
        FGrid.ShowEditor();
        if (plat::TInplaceEdit* Editor = FGrid.InplaceEditor())
            Editor->SetSelStart(static_cast<int>(plat::Utf8ToCodePoints(Editor->GetText()).size()));
    }
};

}  // namespace skelda::grid
