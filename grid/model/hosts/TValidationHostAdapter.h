#pragma once

// How the grid answers validation and the cell checker (TValidationHost, grid/editing/validation/)
// beyond the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TValidationHostAdapter final : public TValidationHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool IsEditing() const override { return FState.Edit.Editing; }
    void SetNewCellText(const std::string& Value) override { FState.Edit.NewCellText = Value; }
    bool AlwaysValidate() const override { return FState.Edit.AlwaysValidate; }
    TVezEzuzorEvadCheck* CellChecker() const override { return FState.Edit.CellChecker; }
    void SetAdvanceOnEnter(bool Value) override { FState.Navigation->SetAdvanceOnEnter(Value); }
    TValidatedCell OldCell() const override;
    std::u16string OldCellTextWide() const override { return FState.Edit.OldCellTextWide; }
    void SetOldCellTextWide(const std::u16string& Value) override { FState.Edit.OldCellTextWide = Value; }
    bool CellValidate(int ARealCol, int ARow, std::string& Value, bool& Valid) override;
    bool CellValidateWide(int ARealCol, int ARow, std::u16string& Value, bool& Valid) override;
    bool CellsChanged(const plat::TRect& R) override { return FGrid.FireAlive([&] { FGrid.CellsChanged(R); }); }
    void WriteCell(int ARealCol, int ARow, const std::string& Value) override { FGrid.SetCellText(ARealCol, ARow, Value); }
    std::u16string WideCellText(int ARealCol, int ARow) const override;
    void WriteWideCell(int ARealCol, int ARow, const std::u16string& Value) override;
    void SetModified(bool Value) override { FGrid.SetModified(Value); }
    void UpdateFooterCalc(int ARealCol) override { FGrid.UpdateFooterCalc(ARealCol); }
    void RegisterUndo(int ARealCol, int ARow, const std::string& OldValue, const std::string& NewValue) override;
    void HideLibraryEditor() override { FGrid.HideEditor(); }
    void InvalidateLibraryEditor() override { FGrid.InvalidateEditor(); }
    TEntryBalloon InvalidEntry() const override;
    void ShowEntryBalloon(const TEntryBalloon& Balloon) override;
    void HideFocusWindow() override { FGrid.HideFocusWindow(); }

    void SetEditing(bool Value) override { FState.Edit.Editing = Value; }
    bool Validating() const override { return FState.Edit.Validating; }
    void SetValidating(bool Value) override { FState.Edit.Validating = Value; }
    void SetLastValidation(bool Value) override { FState.Edit.LastValidation = Value; }
    void SaveOldCellValue(int ACol, int ARow) override { FGrid.SaveOldCellValue(ACol, ARow); }
    void MarkRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    bool ReopenEditor() override
    {
        return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
    }
    bool MoveCurrentCell(int ACol, int ARow) override;
};

}  // namespace skelda::grid
