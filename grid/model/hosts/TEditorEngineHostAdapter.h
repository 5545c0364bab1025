#pragma once

// How the grid answers the editor engine (TEditorEngineHost, grid/editing/engine/) beyond the
// answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/engine/TEditorEngineHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TEditorEngineHostAdapter final : public TInteractionAnswers<TEditorEngineHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    void SetEditControl(TEditorType Value) override { FState.Edit.EditControl = Value; }
    void SetSpecialEditor(bool Value) override { FState.Edit.SpecialEditor = Value; }
    bool EditActive() const override { return FState.Edit.EditActive; }
    void SetShowEditProcess(bool Value) override { FState.Edit.ShowEditProcess = Value; }
    void SetEntered(bool Value) override { FState.Edit.Entered = Value; }
    void ClearEditCtrl() override { FState.Edit.EditCtrl = nullptr; }
    bool KillBlocked() const override { return FGrid.GetBlockKill(); }
    void SetBlockKill(bool Value) override { FGrid.SetBlockKill(Value); }
    void SetBlockFocus(bool Value) override { FGrid.SetBlockFocus(Value); }
    void SetOriginalCellValue(const std::string& Value) override;
    TEditorType DefaultEditor() const override { return FState.DefaultEditor; }
    bool EditorTypeQuery(int ARealCol, int ARow, TEditorType& Kind) override
    {
        return FGrid.FireAlive([&] { FGrid.GetCellEditor(ARealCol, ARow, Kind); });
    }
    bool FocusHelperEnabled() const override;
    void ShowFocusWindow() override { FGrid.ShowFocusWindow(FGrid.CellRect(FGrid.GetCol(), FGrid.GetRow())); }
    bool CloseTextEditor() override { return FGrid.FireAlive([this] { FGrid.HideEditor(); }); }
    bool AppendRow() override;
    bool FireEditingDone() override;
    void PostEditDone(int ARealCol, int ARow) override;
    bool FireEditCellDone(int ARealCol, int ARow) override;
    bool WindowExists() const override { return FGrid.HandleAllocated(); }
    plat::TControl* CellControl(int ARealCol, int ARow) override;
    int DisplRow(int ARealRow) const override { return FGrid.DisplRowIndex(ARealRow); }
    void SetCellScrollBarBounds(const plat::TRect& Bounds) override;
};

}  // namespace skelda::grid
