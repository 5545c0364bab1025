/*
 * Answers the editor engine's questions for the grid: simple flags are read and written straight
 * in FState.Edit, blocking flags and window checks go to FGrid, and steps that run grid code, such
 * as hiding or reopening the editor, taking focus or moving to the next cell, run inside
 * FGrid.FireAlive with its bool handed back for the caller to check. It shares FState.Edit with
 * the editor link's adapter, so a flag set here, such as EditActive or LastValidation, is the one
 * the link reads.
 */
#pragma once

// How the grid answers the editor engine (TEditorEngineHost, grid/editing/engine/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/engine/TEditorEngineHost.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TEditorEngineHostAdapter final : public TEditorEngineHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    void SetEditControl(TEditorType Value) override { FState.Edit.EditControl = Value; }
    void SetSpecialEditor(bool Value) override { FState.Edit.SpecialEditor = Value; }
    bool EditActive() const override { return FState.Edit.EditActive; }
    void SetShowEditProcess(bool Value) override { FState.Edit.ShowEditProcess = Value; }
    void SetEntered(bool Value) override { FState.Edit.Entered = Value; }
    // Clears the control the editor link stored through SetEditCtrl.
    void ClearEditCtrl() override { FState.Edit.EditCtrl = nullptr; }
    // Kill and focus blocking live on the grid, not in FState.Edit.
    bool KillBlocked() const override { return FGrid.GetBlockKill(); }
    void SetBlockKill(bool Value) override { FGrid.SetBlockKill(Value); }
    void SetBlockFocus(bool Value) override { FGrid.SetBlockFocus(Value); }
    void SetOriginalCellValue(const std::string& Value) override;
    TEditorType DefaultEditor() const override { return FState.DefaultEditor; }
    [[nodiscard]] bool EditorTypeQuery(TRealCol ACol, TShownRow ARow, TEditorType& Kind) override
    {
        // Kind is in and out: the grid writes the chosen editor type into it during the call.
        return FGrid.FireAlive([&] { FGrid.GetCellEditor(ACol.Index(), ARow.Index(), Kind); });
    }
    bool FocusHelperEnabled() const override;
    // The focus window is placed over the rectangle of the grid's current column and row, whatever
    // cell the engine is working on.
    void ShowFocusWindow() override { FGrid.ShowFocusWindow(FGrid.CellRect(FGrid.GetCol(), FGrid.GetRow())); }
    [[nodiscard]] bool CloseTextEditor() override { return FGrid.FireAlive([this] { FGrid.HideEditor(); }); }
    [[nodiscard]] bool AppendRow() override;
    [[nodiscard]] bool FireEditingDone() override;
    void PostEditDone(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FireEditCellDone(TRealCol ACol, TShownRow ARow) override;
    bool WindowExists() const override { return FGrid.HandleAllocated(); }
    plat::TControl* CellControl(TRealCol ACol, TShownRow ARow) override;
    void SetCellScrollBarBounds(const plat::TRect& Bounds) override;

    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    TEditorType EditControl() const override { return FState.Edit.EditControl; }
    void SetEditing(bool Value) override { FState.Edit.Editing = Value; }
    void SetEditActive(bool Value) override { FState.Edit.EditActive = Value; }
    bool Validating() const override { return FState.Edit.Validating; }
    void SetNoEditChange(bool Value) override { FState.Edit.NoEditChange = Value; }
    void SetLastValidation(bool Value) override { FState.Edit.LastValidation = Value; }
    unsigned RefusedValues() const override { return FState.Edit.RefusedValues; }
    // Zero clears the start character the editor link stores through SetStartEditChar.
    void ClearStartEditChar() override { FGrid.FKeyboard->StartEditChar = 0; }
    std::string CurrentCell() override { return FGrid.GetCurrentCell(); }
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        // Here the shown column is converted to a real one with ToReal before indexing; SelectCell
        // and AdvanceToNextCell pass the shown index as it is.
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    bool Destroying() const override { return FGrid.IsDestroying(); }
    [[nodiscard]] bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override;
    [[nodiscard]] bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    bool IsLastNormalRow() const override { return FGrid.IsLastNormalRow(); }
    [[nodiscard]] bool TakeGridFocus() override
    {
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    [[nodiscard]] bool ReopenEditor() override
    {
        return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
    }
    // AlwaysEdit is kept by the navigation settings, not in FState.Edit.
    void SetAlwaysEdit(bool Value) override { FState.Navigation->SetAlwaysEdit(Value); }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;
    void SetEditingOption(bool On) override;
    // Returns the grid's own list by reference, so changes made through it reach the grid.
    TControlList& CellControls() override { return FGrid.ControlList(); }
    bool CellScrollBarVisible() const override { return FGrid.CellScrollBarVisible(); }
    plat::TRect CellScrollBarBounds() const override { return FGrid.CellScrollBarBounds(); }
};

}  // namespace skelda::grid
