#pragma once

// How the grid answers the in-place editor (TInplaceEditHost, grid/editing/inplace/) beyond the
// answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/core/Messages.h"

#include <string>

namespace skelda::grid {

class TInplaceEditHostAdapter final : public TInteractionAnswers<TInplaceEditHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

    bool NoEditChange() const override { return FState.Edit.NoEditChange; }
    std::string OldCellText() const override { return FState.OldCell.Text; }
    void SetOldCellText(const std::string& Value) override { FState.OldCell.Text = Value; }
    char32_t PasswordChar() const override { return static_cast<unsigned char>(FGrid.GetPasswordChar()); }
    char32_t ThousandSeparator() const override;
    std::string ValidChars() const override { return FGrid.GetValidChars(); }
    std::bitset<256> ValidCharSet() const override { return FGrid.GetValidCharSet(); }
    void AddLookupItem(const std::string& Value) override;
    bool SizeWhileTypingWidth() const override;
    void CellLook(int ACol, int ARow, plat::TColor& Color, plat::TFont& Font, plat::TAlignment& Alignment) override;
    bool GetEditorProp(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol, ARow, nullptr); });
    }
    bool EditingDone(int ARealCol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.EditingDone(ARealCol, ARow); });
    }
    bool SelectEditedCell(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); });
    }
    bool GridKeyPress(char32_t& Key) override { return FGrid.FireAlive([&] { FGrid.KeyPress(Key); }); }
    void ReselectCurrentRow() override;
    void SizeColumnToContent(int ACol) override;
    bool FitRowWhileTyping(int ARow) override;
    bool GrowRowForLines(int ARow, int Lines) override;
    bool FireClipboardCopy(plat::TObject* Sender, bool& Allow) override;
    bool FireClipboardCut(plat::TObject* Sender, bool& Allow) override;
    bool FireClipboardAfterPasteCell(plat::TObject* Sender, int ACol, int ARow, const std::string& Value) override;
    bool EditorMessageKeyHook(plat::TMessage& Message) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorMessageKeyHook(Message); });
    }
    bool EditorKeyDownHook(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorKeyDownHook(Key, Shift); });
    }
    bool EditKeyUpHook(const std::string& Text, plat::TPoint CaretPoint, int CaretIndex) override
    {
        return FGrid.FireAlive([&] { FGrid.EditKeyUpHook(Text, CaretPoint, CaretIndex); });
    }
    bool EditorKeyHook(bool IsFormula) override { return FGrid.FireAlive([&] { FGrid.EditorKeyHook(IsFormula); }); }
};

}  // namespace skelda::grid
