/*
 * Answers the in-place editor link's questions for the grid, forwarding each to FGrid or to the
 * shared FState it gets through TGridInteractionAnswers' constructor. Flag accessors read and
 * write FState.Edit, the same fields the editor engine's adapter uses, so both hosts see one
 * editing state. Some actions, such as closing the editor, run inside FGrid.FireAlive and hand
 * back its bool, which callers must check. Typed rows and columns reach the grid as plain Index()
 * values.
 */
#pragma once

// How the grid answers the editor link (TEditLinkHost, grid/editing/link/) beyond the questions
// every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/keyboard/TKeyboardState.h"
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

    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return EditorBounds(ACol, ARow); }
    plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) override
    {
        // Font is filled by the grid alongside the returned color.
        return EditorColors(ACol.Index(), ARow.Index(), Font);
    }
    std::string EditText(TShownCol ACol, TShownRow ARow) override { return FGrid.GetEditText(ACol.Index(), ARow.Index()); }
    [[nodiscard]] bool GetEditorProp(TRealCol ACol, TShownRow ARow, TEditLink* Link) override;
    // The start character lives in the grid's keyboard state; the editor engine's
    // ClearStartEditChar sets it back to 0 there.
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    void SetStartEditChar(char32_t Value) override;
    plat::TWinControl* EditorParent() override { return &FGrid; }
    // EditMode, EditActive and EditCtrl are FState.Edit fields the editor engine's adapter also
    // writes, and its ClearEditCtrl sets EditCtrl to nullptr.
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    void SetEditActive(bool Value) override { FState.Edit.EditActive = Value; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }

    void RouteEditControl(plat::TWinControl& Control) override;
    void RestoreEditControl() override;

    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    [[nodiscard]] bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    [[nodiscard]] bool CommitSpecialEditor(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool ReopenSpecialEditor(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    // Only the Editing flag is cleared; EditMode, EditActive and the stored editor control stay as
    // they were.
    void CancelEdit() override { FState.Edit.Editing = false; }
    [[nodiscard]] bool CheckSelectCell(TShownCol ACol, TShownRow ARow) override;
    bool LastValidation() const override { return FState.Edit.LastValidation; }
    void SetLastValidation(bool Value) override { FState.Edit.LastValidation = Value; }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;
    [[nodiscard]] bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void PostGridKey(unsigned Key) override;
    // Reads the grid's in-place editor, not FState.Edit.EditCtrl.
    bool EditorExists() const override { return FGrid.InplaceEditor() != nullptr; }
    void SetEditorText(const std::string& Value) override;
    void IgnoreNextFocusArrival() override;

private:
    void ControlExit();
};

}  // namespace skelda::grid
