/*
 * Adapts the grid to the cell editors' host interface. Editors read the edit state (FState.Edit),
 * the grid's lookup settings and its mouse flags. They call back into the grid to show, hide,
 * validate and commit edits, and to fire owner events. Calls that can run grid or owner code pass
 * through FGrid.FireAlive and return its bool. Where an owner event may be unset, `!Handler ||
 * FireAlive(...)` yields true without calling anything. Owner events take real columns, while cell
 * addressing uses shown ones, converted by ToReal in IsControlCell.
 */
#pragma once

// How the grid answers the special cell editors (TCellEditorHost, grid/editing/celleditors/) beyond
// the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/KeyboardAnswers.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellEditorHostAdapter final : public TCellEditorHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    plat::TDateTime OriginalDateTime() const override;
    int CanvasTextWidth(const std::string& Text) override;
    [[nodiscard]] bool ValueChanged(const std::string& Value) override;
    const plat::TFont& CanvasFont() override;
    [[nodiscard]] bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift) override;
    [[nodiscard]] bool SendKeyToGrid(unsigned Msg, unsigned Key) override;
    void SetDirectComboClose(bool Value) override;
    [[nodiscard]] bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) override;
    [[nodiscard]] bool KeyUpEvent(unsigned& Key, plat::TShiftState Shift) override;
    [[nodiscard]] bool FireSpinClick(TRealCol ACol, TShownRow ARow, int Value, bool Up) override;
    [[nodiscard]] bool FireFloatSpinClick(TRealCol ACol, TShownRow ARow, double Value, bool Up) override;
    [[nodiscard]] bool FireDateSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) override;
    [[nodiscard]] bool FireTimeSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) override;
    [[nodiscard]] bool FireEllipsClick(TRealCol ACol, TShownRow ARow, std::string& Value) override;

    // ValueChanged in the .cpp tests this value to choose between the two editor-row sets.
    TEditorType EditControl() const override { return FState.Edit.EditControl; }
    std::string CurrentCell() override { return FGrid.GetCurrentCell(); }
    [[nodiscard]] bool SetCurrentCell(const std::string& Value) override;
    [[nodiscard]] bool SetCurrentEditText(const std::string& Value) override;
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    std::string NewCellText() const override { return FState.Edit.NewCellText; }
    // Writes the same FState.Edit.EditMode flag as TCellEditorRowsHostAdapter::SetEditMode.
    // Nothing is redrawn here.
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    // Reads LButFlg in the grid's mouse state. ClearStartedByClick sets that same flag to false.
    bool StartedByClick() const override { return FGrid.FMouse->LButFlg; }
    void ClearStartedByClick() override { FGrid.FMouse->LButFlg = false; }
    bool Lookup() const override { return FGrid.GetLookup(); }
    bool LookupHistory() const override { return FGrid.GetLookupHistory(); }
    bool LookupCaseSensitive() const override { return FGrid.GetLookupCaseSensitive(); }
    std::vector<std::string> LookupItems() const override { return LookupList(); }
    // A nonzero WheelMsg counts as having a wheel; 0 counts as none.
    bool HasWheel() const override { return FState.WheelMsg != 0; }
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    // Value and Accepted go to the inherited ValidateEditText, and its bool is returned.
    [[nodiscard]] bool ValidateEdit(const std::string& Value, bool& Accepted) override { return ValidateEditText(Value,
                                    Accepted); }
    bool WantTab() const override { return FGrid.WantTab(); }
    [[nodiscard]] bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    // Only clears the Editing flag. It makes no call into the grid, unlike CloseInplaceEdit above.
    void CancelEdit() override { FState.Edit.Editing = false; }
    [[nodiscard]] bool ReopenEditor() override
    {
        return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
    }
    // Returned as stored in the edit state.
    unsigned RefusedValues() const override { return FState.Edit.RefusedValues; }
    [[nodiscard]] bool CommitCellCache() override
    {
        return FGrid.FireAlive([&] { FGrid.CommitCellCache(); });
    }
    [[nodiscard]] bool TabNavigation(bool Backward) override
    {
        return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); });
    }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;
    [[nodiscard]] bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    // This resolves to the free function from KeyboardAnswers.h. The grid:: qualifier is what
    // stops name lookup from finding this member instead.
    [[nodiscard]] bool PassKeyToGrid(unsigned Key) override { return grid::PassKeyToGrid(FGrid, Key); }
    [[nodiscard]] bool TakeGridFocus() override
    {
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    // Both this and SetAdvanceDirection write through FState.Navigation and return nothing.
    void SetAlwaysEdit(bool Value) override { FState.Navigation->SetAlwaysEdit(Value); }
    void SetAdvanceDirection(TAdvanceDirection Value) override { FState.Navigation->SetAdvanceDirection(Value); }
    [[nodiscard]] bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        // With no OnEditChange handler, true is returned and nothing is fired.
        return !FGrid.OnEditChange ||
               FGrid.FireAlive([&] { FGrid.OnEditChange(&FGrid, ACol.Index(), ARow.Index(), Value); });
    }
    [[nodiscard]] bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override { return OwnerKeyDown(Key,
                                    Shift); }
    [[nodiscard]] bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                         plat::TObject* Object) override
    {
        // Uses the inherited ComboChangeEvents, the same one
        // TCellEditorRowsHostAdapter::FireComboChange calls.
        return ComboChangeEvents(ACol.Index(), ARow.Index(), ItemIndex, Value, Object);
    }
    [[nodiscard]] bool FireDblClickCell(TShownRow ARow, TShownCol ACol) override
    {
        // The row comes before the column here, in both this method's parameters and
        // DblClickCellEvent's.
        return DblClickCellEvent(ARow.Index(), ACol.Index());
    }
    [[nodiscard]] bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) override
    {
        // With no OnClipboardPaste handler, Allow keeps the caller's value and true comes back.
        return !FGrid.OnClipboardPaste || FGrid.FireAlive([&] { FGrid.OnClipboardPaste(Sender, Allow); });
    }
    [[nodiscard]] bool FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                                    std::string& Value,
                                      bool& Allow) override;
};

}  // namespace skelda::grid
