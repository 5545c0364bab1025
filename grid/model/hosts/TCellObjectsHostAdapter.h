#pragma once

// How the grid answers the cell objects (TCellObjectsHost, grid/model/cellobjects/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/model/cellobjects/TCellObjectsHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGrouping.h"
#include "platform/core/TStrings.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

class TCellObjectsHostAdapter final : public TGridAnswers<TCellObjectsHost> {
public:
    using TGridAnswers::TGridAnswers;

    std::string SlotText(const TCellSlot& ASlot) override
    {
        if (ASlot.Parked)
            return FGrid.GetAllCellText(ASlot.Col, ASlot.Row);
        const bool Inside = ASlot.Col >= 0 && ASlot.Row >= 0 && ASlot.Col < FGrid.TotalColCount() &&
                            ASlot.Row < FGrid.GetRowCount();
        return Inside ? FGrid.GetCellText(ASlot.Col, ASlot.Row) : std::string();
    }
    void SetSlotText(const TCellSlot& ASlot, const std::string& Value) override
    {
        if (!ASlot.Parked) {
            FGrid.SetCellText(ASlot.Col, ASlot.Row, Value);
            return;
        }
        plat::TStrings* Parked = FGrid.GetHiddenRowStrings(ASlot.Row);
        if (Parked && ASlot.Col >= 0 && ASlot.Col < Parked->Count())
            Parked->SetStrings(ASlot.Col, Value);
    }
    TCellGraphic* ShownCellGraphic(int ACol, int ARow) override { return FGrid.GetCellGraphic(ACol, ARow); }
    bool CellEditable(int ACol, int ARow) override
    {
        bool CanEdit = true;
        FGrid.CanEditCell(ACol, ARow, CanEdit);
        return CanEdit;
    }
    plat::TImageList* CellImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    void CellTextChanged(int ACol, int ARow) override { FGrid.CellTextChanged(ACol, ARow); }
    int ParentRow(int ARow) override { return FGrid.GetParentRow(ARow); }
    bool AutoCheckGroup() const override { return FState.Grouping->GetAutoCheckGroup(); }
    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    int CellTextWidth(int ACol, int ARow, const std::string& AText) override
    {
        plat::TBrush Brush;
        plat::TCanvas& Canvas = FGrid.Canvas();
        FGrid.GetFontProperties(FGrid.DisplColIndex(ACol), ACol, ARow, Brush, Canvas.Font(), {});
        return Canvas.TextWidth(AText);
    }
    bool GetRowSelect(int ARow) const override { return FGrid.GetRowSelect(ARow); }
    int SelectedRowCount() const override { return FGrid.RowSelectCount(); }
    TVAlignment VAlignment() const override { return FGrid.GetVAlignment(); }
    bool HotmailRowSelect() const override { return FState.MouseActions->GetHotmailRowSelect(); }
    bool CheckAllCheck() const override { return FState.MouseActions->GetCheckAllCheck(); }
    bool PreciseCheckBoxCheck() const override { return FState.MouseActions->GetPreciseCheckBoxCheck(); }
    bool CheckAlwaysActive() const override { return FState.ControlLook->GetCheckAlwaysActive(); }
    bool RadioAlwaysActive() const override { return FState.ControlLook->GetRadioAlwaysActive(); }
    int CheckSize() const override { return FState.ControlLook->GetCheckSize(); }
    bool FlatControls() const override { return FState.ControlLook->GetControlStyle() == csFlat; }
    plat::TColor CommentColor() const override { return FState.ControlLook->GetCommentColor(); }
    void CheckBoxChange(int ACol, int ARow, bool State) override { FGrid.CheckBoxChange(ACol, ARow, State); }
    void RecordStateChange(int ACol, int ARow, TCheckBoxState OldState, TCheckBoxState NewState) override
    {
        if (TVezGridUndoRedo* Undo = FGrid.GetUndoRedo())
            Undo->RegisterStateChange(ACol, ARow, OldState, NewState);
    }
};

}  // namespace skelda::grid
