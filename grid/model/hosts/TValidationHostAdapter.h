/*
 * Answers the validation host's questions by reading and writing the edit flags in the shared grid
 * state (FState.Edit) and by forwarding to the grid, both reached through TGridInteractionAnswers,
 * whose constructor it reuses. Calls that run grid code which may fire user events go through
 * FGrid.FireAlive and are nodiscard. Their bool tells whether the grid is still alive, and after a
 * false one nothing more may touch it. The flags the validator sets here, such as Editing,
 * Validating and the refusal count, are read back by other hosts through the same state.
 */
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

    // Plain getters and setters over FState.Edit; each writer changes only the flag it names and
    // calls no grid code.
    bool IsEditing() const override { return FState.Edit.Editing; }
    bool SpecialEditorOpen() const override { return FState.Edit.SpecialEditor; }
    void SetNewCellText(const std::string& Value) override { FState.Edit.NewCellText = Value; }
    bool AlwaysValidate() const override { return FState.Edit.AlwaysValidate; }
    TVezEzuzorEvadCheck* CellChecker() const override { return FState.Edit.CellChecker; }
    // This setting lives in the navigation settings object, not in the edit state, so changing it
    // changes the grid's navigation behaviour itself.
    void SetAdvanceOnEnter(bool Value) override { FState.Navigation->SetAdvanceOnEnter(Value); }
    TValidatedCell OldCell() const override;
    // Returns a copy of the saved wide text; SetOldCellTextWide replaces it.
    std::u16string OldCellTextWide() const override { return FState.Edit.OldCellTextWide; }
    void SetOldCellTextWide(const std::u16string& Value) override { FState.Edit.OldCellTextWide = Value; }
    [[nodiscard]] bool CellValidate(TRealCol ACol, TShownRow ARow, std::string& Value, bool& Valid) override;
    [[nodiscard]] bool CellValidateWide(TRealCol ACol, TShownRow ARow, std::u16string& Value, bool& Valid) override;
    [[nodiscard]] bool CellsChanged(TStoredCell ACell) override;
    // Writes the text straight into the cell; no undo step is recorded here, and a caller that
    // wants one calls RegisterUndo with the old and new values.
    void WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        FGrid.SetCellText(ACol.Index(), ARow.Index(), Value);
    }
    std::u16string WideCellText(TRealCol ACol, TShownRow ARow) const override;
    void WriteWideCell(TRealCol ACol, TShownRow ARow, const std::u16string& Value) override;
    void SetModified(bool Value) override { FGrid.SetModified(Value); }
    void UpdateFooterCalc(TRealCol ACol) override { FGrid.UpdateFooterCalc(ACol.Index()); }
    void RegisterUndo(TRealCol ACol, TShownRow ARow, const std::string& OldValue, const std::string& NewValue) override;
    // Only hides the library editor; DropEditor also clears EditMode and, for a special editor,
    // hides that editor too.
    void HideLibraryEditor() override { FGrid.HideEditor(); }
    [[nodiscard]] bool DropEditor() override;
    void InvalidateLibraryEditor() override { FGrid.InvalidateEditor(); }
    TEntryBalloon InvalidEntry() const override;
    void ShowEntryBalloon(const TEntryBalloon& Balloon) override;
    void HideFocusWindow() override { FGrid.HideFocusWindow(); }

    void SetEditing(bool Value) override { FState.Edit.Editing = Value; }
    bool Validating() const override { return FState.Edit.Validating; }
    void SetValidating(bool Value) override { FState.Edit.Validating = Value; }
    void SetLastValidation(bool Value) override { FState.Edit.LastValidation = Value; }
    // Counts each refused value; the wheel host reads the same counter through its RefusedValues.
    void CountRefusal() override { ++FState.Edit.RefusedValues; }
    [[nodiscard]] bool TakeBackCommit() override;
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override { FGrid.SaveOldCellValue(ACol.Index(), ARow.Index()); }
    // Always marks the row as modified; nothing here clears the mark.
    void MarkRowModified(TShownRow ARow) override { FGrid.SetRowModified(ARow.Index(), true); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    [[nodiscard]] bool ReopenEditor() override
    {
        // Showing the in-place editor may fire user events, hence the FireAlive result.
        return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
    }
    [[nodiscard]] bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FocusGridFromItsEditor() override;
};

}  // namespace skelda::grid
