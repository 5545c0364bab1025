#pragma once

#include "grid/support/GridLines.h"
#include "platform/grids/TInplaceEdit.h"

#include <string>

namespace skelda::grid {

class TInplaceEditHost;

// The string grid's editor over a plain cell (the text kinds: edNormal, the number and case
// kinds, edPassword, edValidChars). Over the library's in-place edit it filters typed and pasted
// characters by the cell's kind and holds the length limit, completes from the lookup list,
// walks out into the neighbouring cells with the arrows, validates before the editor is left,
// grows the row or column while typing, sits over merged and right-to-left cells, and commits
// when the focus leaves it. It reaches the grid only through its host.
class TVezInplaceEdit : public plat::TInplaceEdit {
public:
    TVezInplaceEdit(plat::TComponent* AOwner, TInplaceEditHost& Host);

    std::string ClassName() const override { return "TVezInplaceEdit"; }

    // 0 or less: no limit. Any 32-bit length limits.
    void SetLengthLimit(int Value);

    // Completes the text before the caret from the grid's lookup list; false when the editor is gone.
    [[nodiscard]] bool DoChange();

    // The cell's edit text, mask and limit with no OnEditChange, then its colour, font and
    // alignment, and the cell recorded as the one being edited.
    void UpdateContents() override;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void CreateWnd() override;
    void InternalMove(const plat::TRect& Loc) override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void DblClick() override;
    void Change() override;

private:
    enum class TVerdict { Gone, Accepted, Refused };

    // ---- Keys (TVezInplaceEditKeys.cpp) ----------------------------------------------------
    // The steps before the control's own key processing; a key they end is swallowed.
    void WMKeyDown(plat::TMessage& Message);
    // Tab that the editor claims, with the editor's text and the cell's old text.
    void TabStep(plat::TMessage& Message, const std::string& Text, const std::string& SavedOld, bool Shift);
    TVerdict Validate(const std::string& Text);
    // The text written into the cell, then validated (Up, Down and the Shift+arrow walks).
    TVerdict WriteAndValidate(const std::string& Text);
    // Every text load fires OnChange and through it the owner's OnEditChange, which may free the
    // grid and this editor with it: false when the editor is gone.
    [[nodiscard]] bool LoadText(const std::string& Text);
    // A refused value stays in the editor and the grid's old text comes back; false when gone.
    [[nodiscard]] bool RestoreAfterRefusal(const std::string& SavedOldText);
    // A validation that freed the grid, and this editor with it, ends the key: it is swallowed,
    // and nothing of the editor is touched, no member called.
    [[nodiscard]] static bool GoneWithTheGrid(TVerdict Verdict, plat::TMessage& Message);
    // A refusal ends the key; an accepted value is loaded back from the grid. True once it is,
    // false when the key ended. For an editor still there.
    [[nodiscard]] bool CommitVerdict(TVerdict Verdict, plat::TMessage& Message, const std::string& SavedOldText);
    // The walk out of the editor with Left (Forward false) or Right; false when the grid is gone.
    [[nodiscard]] bool WalkOut(unsigned& Key, bool Forward);
    void AfterKeyUp(unsigned Key);
    int CaretIndex() const { return GetSelStart(); }
    int TextLength() const;

    // ---- Characters and the clipboard (TVezInplaceEditInput.cpp) ---------------------------
    // The character filtered by the editor kind and the limit, typed, then the auto-advance.
    void WMChar(plat::TMessage& Message);
    void Paste();
    // Runs the copy or cut when the owner allows it.
    void ClipboardCommand(plat::TMessage& Message, bool Cut);

    // ---- Focus -----------------------------------------------------------------------------
    void FocusGained();
    void FocusLost(plat::TMessage& Message);

    TInplaceEditHost& FHost;
    // The caret when the key went down, for the walks out on its release.
    int FSelKeyDown = 0;
    int FLengthLimit = 0;
    bool FGotFocus = false;
    bool FWorkmode = true;
    TShownCol FColE;
    TShownRow FRowE;
    bool FAltBack = false;
    // Up or Down committed the row in the WM_KEYDOWN steps; the key goes to the grid.
    bool FRowCommitted = false;
};

}  // namespace skelda::grid
