#pragma once

// How the grid answers the rich-text cells (TRichEditHost, grid/editing/richtext/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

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
    const plat::TWinControl* InplaceRichEdit() const override;
    bool FireEndRowSize(int ARow) override;
    bool InvokedFocusChange() const override;
    bool WriteCellText(int ACol, int ARow, const std::string& Value) override;

    plat::TWinControl* EditorParent() override { return &FGrid; }
    plat::TRect EditorRect(int ACol, int ARow) override { return EditorBounds(TShownCol(ACol), TShownRow(ARow)); }
    plat::TColor EditorLook(int ACol, int ARow, plat::TFont& Font) override { return EditorColors(ACol, ARow, Font); }
    bool FireEditorProp(int ARealCol, int ARow) override;
    char32_t StartEditChar() const override { return FGrid.FKeyboard->StartEditChar; }
    void SetEditCtrl(plat::TWinControl* Value) override { FState.Edit.EditCtrl = Value; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    bool SizeWhileTypingHeight() const override { return FGrid.SizeWhileTyping().GetHeight(); }
    bool WordWrap() const override { return FGrid.GetWordWrap(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    void SetRowHeight(int ARow, int AHeight) override { FGrid.SetRowHeights(ARow, AHeight); }
    const void* GridWindow() const override { return static_cast<const plat::TWinControl*>(&FGrid); }
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    int DisplCol(int ARealCol) const override { return FGrid.DisplColIndex(ARealCol); }
    bool Destroying() const override { return FGrid.IsDestroying(); }
};

}  // namespace skelda::grid
