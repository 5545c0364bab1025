#pragma once

// How the grid answers the editor link (TEditLinkHost, grid/editing/link/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/link/TEditLink.h"
#include "grid/editing/link/TEditLinkHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TEditLinkHostAdapter final : public TEditLinkHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool GetEditorProp(int ARealCol, int ARow, TEditLink* Link) override;
    void SetStartEditChar(char32_t Value) override;
    void RouteEditControl(plat::TWinControl& Control) override;
    void RestoreEditControl() override;
    bool CommitSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.HideSpecialEditor(ACol, ARow); });
    }
    bool ReopenSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ShowSpecialEditor(ACol, ARow); });
    }
    bool LastValidation() const override { return FState.Edit.LastValidation; }
    void PostGridKey(unsigned Key) override;
    void SetEditorText(const std::string& Value) override;
    void IgnoreNextFocusArrival() override;

    plat::TRect EditorRect(int ACol, int ARow) override { return EditorBounds(TShownCol(ACol), TShownRow(ARow)); }
    plat::TColor EditorLook(int ACol, int ARow, plat::TFont& Font) override { return EditorColors(ACol, ARow, Font); }
    std::string EditText(int ACol, int ARow) override { return FGrid.GetEditText(ACol, ARow); }
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    plat::TWinControl* EditorParent() override { return &FGrid; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    void SetEditActive(bool Value) override { FState.Edit.EditActive = Value; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    bool WriteEditText(int ARealCol, int ARow, const std::string& Value) override;
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    bool CheckSelectCell(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); });
    }
    void SetLastValidation(bool Value) override { FState.Edit.LastValidation = Value; }
    bool AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override;
    bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    bool EditorExists() const override { return FGrid.InplaceEditor() != nullptr; }
};

}  // namespace skelda::grid
