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
    bool ValueChanged(const std::string& Value) override;
    const plat::TFont& CanvasFont() override;
    bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift) override;
    bool SendKeyToGrid(unsigned Msg, unsigned Key) override;
    void SetDirectComboClose(bool Value) override;
    bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) override;
    bool KeyUpEvent(unsigned& Key, plat::TShiftState Shift) override;
    bool FireSpinClick(TRealCol ACol, TShownRow ARow, int Value, bool Up) override;
    bool FireFloatSpinClick(TRealCol ACol, TShownRow ARow, double Value, bool Up) override;
    bool FireDateSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) override;
    bool FireTimeSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) override;
    bool FireEllipsClick(TRealCol ACol, TShownRow ARow, std::string& Value) override;

    TEditorType EditControl() const override { return FState.Edit.EditControl; }
    std::string CurrentCell() override { return FGrid.GetCurrentCell(); }
    bool SetCurrentCell(const std::string& Value) override;
    bool SetCurrentEditText(const std::string& Value) override;
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    std::string NewCellText() const override { return FState.Edit.NewCellText; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    bool StartedByClick() const override { return FGrid.FMouse->LButFlg; }
    void ClearStartedByClick() override { FGrid.FMouse->LButFlg = false; }
    bool Lookup() const override { return FGrid.GetLookup(); }
    bool LookupHistory() const override { return FGrid.GetLookupHistory(); }
    bool LookupCaseSensitive() const override { return FGrid.GetLookupCaseSensitive(); }
    std::vector<std::string> LookupItems() const override { return LookupList(); }
    bool HasWheel() const override { return FState.WheelMsg != 0; }
    bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    bool ValidateEdit(const std::string& Value, bool& Accepted) override { return ValidateEditText(Value, Accepted); }
    bool WantTab() const override { return FGrid.WantTab(); }
    bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    void CancelEdit() override { FState.Edit.Editing = false; }
    bool ReopenEditor() override
    {
        return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
    }
    unsigned RefusedValues() const override { return FState.Edit.RefusedValues; }
    bool CommitCellCache() override
    {
        return FGrid.FireAlive([&] { FGrid.CommitCellCache(); });
    }
    bool TabNavigation(bool Backward) override
    {
        return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); });
    }
    bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override;
    bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    bool PassKeyToGrid(unsigned Key) override { return grid::PassKeyToGrid(FGrid, Key); }
    bool TakeGridFocus() override
    {
        return FGrid.FireAlive([this] { FGrid.SetFocus(); });
    }
    void SetAlwaysEdit(bool Value) override { FState.Navigation->SetAlwaysEdit(Value); }
    void SetAdvanceDirection(TAdvanceDirection Value) override { FState.Navigation->SetAdvanceDirection(Value); }
    bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        return !FGrid.OnEditChange ||
               FGrid.FireAlive([&] { FGrid.OnEditChange(&FGrid, ACol.Index(), ARow.Index(), Value); });
    }
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override { return OwnerKeyDown(Key, Shift); }
    bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                         plat::TObject* Object) override
    {
        return ComboChangeEvents(ACol.Index(), ARow.Index(), ItemIndex, Value, Object);
    }
    bool FireDblClickCell(TShownRow ARow, TShownCol ACol) override
    {
        return DblClickCellEvent(ARow.Index(), ACol.Index());
    }
    bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) override
    {
        return !FGrid.OnClipboardPaste || FGrid.FireAlive([&] { FGrid.OnClipboardPaste(Sender, Allow); });
    }
    bool FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow, std::string& Value,
                                      bool& Allow) override;
};

}  // namespace skelda::grid
