#pragma once

// How the grid answers column stretch, the size notices and zoom (TStretchHost,
// grid/model/stretch/) beyond the answers several parts share (TGridAnswers.h).

#include "grid/cells/TBaseGrid.h"
#include "grid/controls/TFooterPanel.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "platform/controls/forms/IFormRunner.h"
#include "platform/grids/TInplaceEdit.h"

namespace skelda::grid {

class TStretchHostAdapter final : public TGridAnswers<TStretchHost> {
public:
    using TGridAnswers::TGridAnswers;

    int DefaultColWidth() const override { return FGrid.GetDefaultColWidth(); }
    void AddToColWidths(int AStepPx) override { FGrid.AddToColWidths(AStepPx); }
    void AddToRowHeights(int AStepPx) override
    {
        FGrid.AddToRowHeights(AStepPx);
        FGrid.FHidden->AddToHiddenRowHeights(AStepPx);
    }
    plat::TGridCoord CellAt(int X, int Y) const override { return FGrid.MouseCoord(X, Y); }
    bool ApplicationTerminating() const override
    {
        const plat::IFormRunner* Runner = plat::GetFormRunner();
        return Runner && Runner->Terminated();
    }
    plat::TObject* Sender() override { return &FGrid; }
    const TColumnSize& ColumnSize() const override { return *FState.ColumnSize; }
    bool ScrollProportional() const override { return FGrid.GetScrollProportional(); }
    int ZoomFactor() const override { return FGrid.GetZoomFactor(); }
    void SetZoomFactor(int Value) override { FGrid.SetZoomFactor(Value); }
    void LibraryColWidthsChanged() override { FGrid.TBaseGrid::ColWidthsChanged(); }
    void LibraryRowHeightsChanged() override { FGrid.TBaseGrid::RowHeightsChanged(); }
    void SetScrollLock(bool Value) override { FGrid.SetScrollLock(Value); }
    void UpdateVScrollBar() override { FGrid.UpdateVScrollBar(); }
    void UpdateHScrollBar() override { FGrid.UpdateHScrollBar(); }
    void ShowFlatScrollBar(int ABar, bool AShow) override { FGrid.ShowFlatScrollBar(ABar, AShow); }
    void SyncFlatVScrollBar() override { FGrid.SyncFlatVScrollBar(); }
    void SyncFlatHScrollBar() override { FGrid.SyncFlatHScrollBar(); }
    void HideScrollHint() override { FGrid.HideScrollHint(); }
    void AlignFooterPanel() override
    {
        if (FState.FloatingFooter->GetVisible() && FState.FooterPanel)
            FState.FooterPanel->SetAlign(plat::alBottom);
    }
    void PlaceEditor() override
    {
        plat::TInplaceEdit* Editor = FGrid.InplaceEditor();
        if (Editor && Editor->GetVisible())
            Editor->Move(FGrid.CellRect(FGrid.GetCol(), FGrid.GetRow()));
    }
    void HideEditorOnCheckBox() override
    {
        const int Col = FGrid.GetCol();
        const int Row = FGrid.GetRow();
        if (Col >= 0 && Col < FGrid.GetColCount() && Row >= 0 && Row < FGrid.GetRowCount() &&
            FGrid.HasCheckBox(FGrid.RealCol(), Row))
            FGrid.HideEditor();
    }
    void PlaceCellControls() override { FGrid.CellControlsUpdate(); }
    void ColumnSizedByUser(int ACol, int& AWidth) override { FGrid.UpdateColumnSize(ACol, AWidth); }
    bool AllowColumnSize(int ACol) override
    {
        bool Allow = true;
        if (FGrid.OnColumnSize)
            FGrid.OnColumnSize(&FGrid, ACol, Allow);
        return Allow;
    }
    bool AllowRowSize(int ARow) override
    {
        bool Allow = true;
        if (FGrid.OnRowSize)
            FGrid.OnRowSize(&FGrid, ARow, Allow);
        return Allow;
    }
};

}  // namespace skelda::grid
