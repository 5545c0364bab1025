/*
 * Supplies the rich-text editing code with the grid's editor, its parent and bounds, row sizing
 * and cell text, and lets it switch the grid's edit state. The setters write straight into
 * FState.Edit, whose EditMode and Editing flags the selection adapter also reads and clears, so
 * rich-text editing and cell selection share one edit state. Writing text, key handling, editor
 * properties, row-size end and closing the editor go through grid calls that return a bool, which
 * the [[nodiscard]] marks make callers keep.
 */
#pragma once

// How the grid answers the rich-text cells (TRichEditHost, grid/editing/richtext/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TRichEditHostAdapter final : public TRichEditHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    ZIzoZudiZiru& InplaceRichEditor() override;
    plat::TWinControl* EditorParent() override { return &FGrid; }
    plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) override { return EditorBounds(ACol, ARow); }
    plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) override
    {
        return EditorColors(ACol.Index(), ARow.Index(), Font);
    }
    [[nodiscard]] bool FireEditorProp(TRealCol ACol, TShownRow ARow) override;
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }

    const plat::TWinControl* InplaceRichEdit() const override;
    // Reduces the grid's size-while-typing setting to its height switch; width is not offered
    // here.
    bool SizeWhileTypingHeight() const override { return FGrid.SizeWhileTyping().GetHeight(); }
    bool WordWrap() const override { return FGrid.GetWordWrap(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    void SetRowHeight(TShownRow ARow, int HeightPx) override { FGrid.SetRowHeights(ARow.Index(), HeightPx); }
    [[nodiscard]] bool FireEndRowSize(TShownRow ARow) override;

    bool InvokedFocusChange() const override;
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    [[nodiscard]] bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    // Clears only the Editing flag; EditMode and the editor control are left as they are.
    void CancelEdit() override { FState.Edit.Editing = false; }
    [[nodiscard]] bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;

    // Reading goes to the grid directly, while WriteCellText runs through FireAlive.
    std::string ReadCellText(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.GetCellText(ACol.Index(), ARow.Index());
    }
    [[nodiscard]] bool WriteCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    bool Destroying() const override { return FGrid.IsDestroying(); }
};

}  // namespace skelda::grid
