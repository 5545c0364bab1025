/*
 * Answers the in-place editor's questions about the grid. Simple flags and texts come from
 * FState.Edit, FState.OldCell or grid getters, and the rest forward to the grid with the typed
 * indexes unwrapped. Calls that can reach grid code or user handlers run through FGrid.FireAlive,
 * and its bool is returned as nodiscard, so the editor is warned if it drops it. Event hooks with
 * no handler assigned return true without calling FireAlive. Shown columns are turned into real
 * ones with ToReal where the grid's test needs them.
 */
#pragma once

// How the grid answers the in-place editor (TInplaceEditHost, grid/editing/inplace/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "foundation/text/LocaleSettings.h"
#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/KeyboardAnswers.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/core/Messages.h"

#include <string>

namespace skelda::grid {

using namespace foundation;

class TInplaceEditHostAdapter final : public TInplaceEditHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool NoEditChange() const override { return FState.Edit.NoEditChange; }
    std::string OldCellText() const override { return FState.OldCell.Text; }
    void SetOldCellText(const std::string& Value) override { FState.OldCell.Text = Value; }
    // Uses the same unsigned-char widening as ThousandSeparator, so the password character stays
    // in 0..255.
    char32_t PasswordChar() const override { return static_cast<unsigned char>(FGrid.GetPasswordChar()); }
    char32_t ThousandSeparator() const override;
    std::string ValidChars() const override { return FGrid.GetValidChars(); }
    std::bitset<256> ValidCharSet() const override { return FGrid.GetValidCharSet(); }
    void AddLookupItem(const std::string& Value) override;
    bool SizeWhileTypingWidth() const override;
    void CellLook(TShownCol ACol, TShownRow ARow, plat::TColor& Color, plat::TFont& Font,
                  plat::TAlignment& Alignment) override;
    [[nodiscard]] bool GetEditorProp(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol.Index(), ARow.Index(), nullptr); });
    }
    [[nodiscard]] bool EditingDone(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.EditingDone(ACol.Index(), ARow.Index()); });
    }
    [[nodiscard]] bool SelectEditedCell(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol.Index(), ARow.Index()); });
    }
    // Key goes by reference, so if the grid's KeyPress changes or clears it, the editor sees the
    // new value.
    [[nodiscard]] bool GridKeyPress(char32_t& Key) override { return FGrid.FireAlive([&] { FGrid.KeyPress(Key); }); }
    void ReselectCurrentRow() override;
    void SizeColumnToContent(TShownCol ACol) override;
    [[nodiscard]] bool FitRowWhileTyping(TShownRow ARow) override;
    [[nodiscard]] bool GrowRowForLines(TShownRow ARow, int Lines) override;
    [[nodiscard]] bool FireClipboardCopy(plat::TObject* Sender, bool& Allow) override;
    [[nodiscard]] bool FireClipboardCut(plat::TObject* Sender, bool& Allow) override;
    [[nodiscard]] bool FireClipboardAfterPasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                     const std::string& Value) override;
    [[nodiscard]] bool EditorMessageKeyHook(plat::TMessage& Message) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorMessageKeyHook(Message); });
    }
    [[nodiscard]] bool EditorKeyDownHook(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorKeyDownHook(Key, Shift); });
    }
    [[nodiscard]] bool EditKeyUpHook(const std::string& Text, plat::TPoint CaretPoint, int CaretIndex) override
    {
        return FGrid.FireAlive([&] { FGrid.EditKeyUpHook(Text, CaretPoint, CaretIndex); });
    }
    [[nodiscard]] bool EditorKeyHook(bool IsFormula) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorKeyHook(IsFormula); });
    }

    // The editor reports its state into FState.Edit. This adapter only writes the Editing,
    // Validating and EditMode flags, and reads back NoEditChange, NewCellText and the editor type.
    TEditorType EditControl() const override { return FState.Edit.EditControl; }
    int EditLimit() override { return FGrid.GetEditLimit(); }
    void SetNoEditChange(bool Value) override { FState.Edit.NoEditChange = Value; }
    void SetEditing(bool Value) override { FState.Edit.Editing = Value; }
    void SetValidating(bool Value) override { FState.Edit.Validating = Value; }
    void SetEditMode(bool Value) override { FState.Edit.EditMode = Value; }
    std::string NewCellText() const override { return FState.Edit.NewCellText; }
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    void ClearStartEditChar() override { FGrid.FKeyboard->StartEditChar = 0; }
    // Whether the edit began with a click is read from the mouse state's left-button flag, which
    // ClearStartedByClick resets.
    bool StartedByClick() const override { return FGrid.FMouse->LButFlg; }
    void ClearStartedByClick() override { FGrid.FMouse->LButFlg = false; }
    std::string CurrentCell() override { return FGrid.GetCurrentCell(); }
    [[nodiscard]] bool SetCurrentCell(const std::string& Value) override;
    [[nodiscard]] bool SetCurrentEditText(const std::string& Value) override;
    bool WordWrap() const override { return FGrid.GetWordWrap(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    bool ExcelStyleDecimalSeparator() const override { return FGrid.GetExcelStyleDecimalSeparator(); }
    // The decimal separator is widened the same way as the thousand separator, staying in 0..255.
    char32_t DecimalSeparator() const override { return static_cast<unsigned char>(UtilDecimalSeparator()); }
    bool Lookup() const override { return FGrid.GetLookup(); }
    bool LookupHistory() const override { return FGrid.GetLookupHistory(); }
    bool LookupCaseSensitive() const override { return FGrid.GetLookupCaseSensitive(); }
    // Returns a vector built by the base answers' LookupList on each call.
    std::vector<std::string> LookupItems() const override { return LookupList(); }
    bool SizeWhileTypingHeight() const override { return FGrid.SizeWhileTyping().GetHeight(); }
    bool DisjunctRowSelect() const override { return FState.MouseActions->GetDisjunctRowSelect(); }
    void SetAdvanceDirection(TAdvanceDirection Value) override { FState.Navigation->SetAdvanceDirection(Value); }
    // Validation is delegated to the shared ValidateEditText. Accepted carries its verdict, and
    // the returned bool is whatever that call reports.
    [[nodiscard]] bool ValidateEdit(const std::string& Value, bool& Accepted) override { return ValidateEditText(Value,
                                    Accepted); }
    bool WantTab() const override { return FGrid.WantTab(); }
    [[nodiscard]] bool TabNavigation(bool Backward) override
    {
        return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); });
    }
    [[nodiscard]] bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                         bool AutoEdit,
                           bool Force) override;
    // The editor names a shown column, while the grid's control-cell test takes a real one, hence
    // ToReal.
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    // The grid:: qualification reaches the free PassKeyToGrid; unqualified, the name would resolve
    // to this member and call itself.
    [[nodiscard]] bool PassKeyToGrid(unsigned Key) override { return grid::PassKeyToGrid(FGrid, Key); }
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    // Gives the editor the grid's identity as an opaque pointer. Casting to TWinControl first
    // yields the address of that base, the value other code gets from a TWinControl pointer to
    // this grid.
    const void* GridWindow() const override { return static_cast<const plat::TWinControl*>(&FGrid); }
    [[nodiscard]] bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        // Without an OnEditChange handler, true is returned at once. Otherwise the grid is the
        // sender and the column goes as its real index.
        return !FGrid.OnEditChange ||
               FGrid.FireAlive([&] { FGrid.OnEditChange(&FGrid, ACol.Index(), ARow.Index(), Value); });
    }
    [[nodiscard]] bool FireDblClickCell(TShownCol ACol, TShownRow ARow) override
    {
        // DblClickCellEvent takes the row first and the column second, the reverse of this
        // method's order.
        return DblClickCellEvent(ARow.Index(), ACol.Index());
    }
    [[nodiscard]] bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) override
    {
        // As with the other clipboard hooks, no handler means true and Allow is left untouched.
        return !FGrid.OnClipboardPaste || FGrid.FireAlive([&] { FGrid.OnClipboardPaste(Sender, Allow); });
    }
    [[nodiscard]] bool FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                                    std::string& Value,
                                      bool& Allow) override;
};

}  // namespace skelda::grid
