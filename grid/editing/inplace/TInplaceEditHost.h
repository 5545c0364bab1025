#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/cells/TGridInteractionHost.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/graphics/Colors.h"

#include <bitset>
#include <string>
#include <vector>

namespace plat {
class TFont;
class TObject;
}

namespace skelda::grid {

// What the grid's in-place text editor asks of its grid beyond the queries the keyboard and
// mouse share: the edit under way, the input settings, validation and the walk to other cells,
// sizing while typing, and the owner's events and hooks.
//
// Every operation answering bool that fires an event (or runs code that may) answers whether the
// grid is still alive afterwards; the editor returns at once on false.
class TInplaceEditHost : public virtual TGridInteractionHost {
public:
    // ---- The edit under way --------------------------------------------------------------------
    virtual TEditorType EditControl() const = 0;
    // The grid's edit limit (MaxEditLength); 0 or less: none.
    virtual int EditLimit() = 0;
    virtual bool NoEditChange() const = 0;
    virtual void SetNoEditChange(bool Value) = 0;
    virtual void SetEditing(bool Value) = 0;
    virtual void SetValidating(bool Value) = 0;
    virtual void SetEditMode(bool Value) = 0;
    // The text before validation, the one validation settled on, the one cached when editing began.
    virtual std::string OldCellText() const = 0;
    virtual void SetOldCellText(const std::string& Value) = 0;
    virtual std::string NewCellText() const = 0;
    virtual std::string OriginalCellValue() const = 0;
    virtual void ClearStartEditChar() = 0;
    // Editing was started by a click in the cell; cleared once the caret went under the mouse.
    virtual bool StartedByClick() const = 0;
    virtual void ClearStartedByClick() = 0;
    // The raw text of the current base cell; writing goes through the cell store.
    virtual std::string CurrentCell() = 0;
    [[nodiscard]] virtual bool SetCurrentCell(const std::string& Value) = 0;
    [[nodiscard]] virtual bool SetCurrentEditText(const std::string& Value) = 0;

    // ---- Input settings ------------------------------------------------------------------------
    virtual char32_t PasswordChar() const = 0;
    virtual bool WordWrap() const = 0;
    virtual bool Multilinecells() const = 0;
    virtual bool ExcelStyleDecimalSeparator() const = 0;
    virtual char32_t DecimalSeparator() const = 0;
    virtual char32_t ThousandSeparator() const = 0;
    virtual std::string ValidChars() const = 0;
    virtual std::bitset<256> ValidCharSet() const = 0;
    virtual bool Lookup() const = 0;
    virtual bool LookupHistory() const = 0;
    virtual bool LookupCaseSensitive() const = 0;
    virtual std::vector<std::string> LookupItems() const = 0;
    virtual void AddLookupItem(const std::string& Value) = 0;
    virtual bool SizeWhileTypingWidth() const = 0;
    virtual bool SizeWhileTypingHeight() const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    virtual void SetAdvanceDirection(TAdvanceDirection Value) = 0;

    // ---- The cell's look -----------------------------------------------------------------------
    virtual void CellLook(TShownCol ACol, TShownRow ARow, plat::TColor& Color, plat::TFont& Font,
                          plat::TAlignment& Alignment) = 0;
    // OnGetEditorProp for the stored cell.
    [[nodiscard]] virtual bool GetEditorProp(TRealCol ACol, TShownRow ARow) = 0;

    // ---- Validation and moves ------------------------------------------------------------------
    // Accepted leaves the accepted or corrected value in NewCellText.
    [[nodiscard]] virtual bool ValidateEdit(const std::string& Value, bool& Accepted) = 0;
    virtual bool WantTab() const = 0;
    [[nodiscard]] virtual bool EditingDone(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool TabNavigation(bool Backward) = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                   bool AutoEdit, bool Force) = 0;
    [[nodiscard]] virtual bool SelectEditedCell(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    // The grid's own key-press handling.
    [[nodiscard]] virtual bool GridKeyPress(char32_t& Key) = 0;
    // The grid takes Key as typed on it, now, as the message loop delivers a posted key: its own
    // handling, then the form's dialog keys (a Tab it does not take moves the focus on), then the
    // key's character. Not posted: keys typed fast after this one may already wait in the event
    // queue, and must reach the control this key leads to. False when the grid went.
    [[nodiscard]] virtual bool PassKeyToGrid(unsigned Key) = 0;
    virtual void FocusGrid() = 0;
    // The grid's window, to tell a focus move to the grid from one elsewhere.
    virtual const void* GridWindow() const = 0;
    // After a commit by Up or Down with DisjunctRowSelect: only the new current row selected.
    virtual void ReselectCurrentRow() = 0;

    // ---- Sizing while typing -------------------------------------------------------------------
    virtual void SizeColumnToContent(TShownCol ACol) = 0;
    // The row fitted to its content, or grown to Lines lines when they exceed what it shows,
    // without the column sizes following; then OnEndRowSize.
    [[nodiscard]] virtual bool FitRowWhileTyping(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool GrowRowForLines(TShownRow ARow, int Lines) = 0;

    // ---- The owner's events and hooks ----------------------------------------------------------
    // The events that name a cell by its text name the stored cell; OnDblClickCell the shown one.
    [[nodiscard]] virtual bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    [[nodiscard]] virtual bool FireDblClickCell(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool FireClipboardCopy(plat::TObject* Sender, bool& Allow) = 0;
    [[nodiscard]] virtual bool FireClipboardCut(plat::TObject* Sender, bool& Allow) = 0;
    [[nodiscard]] virtual bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) = 0;
    [[nodiscard]] virtual bool FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                              std::string& Value, bool& Allow) = 0;
    [[nodiscard]] virtual bool FireClipboardAfterPasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                             const std::string& Value) = 0;
    [[nodiscard]] virtual bool EditorMessageKeyHook(plat::TMessage& Message) = 0;
    [[nodiscard]] virtual bool EditorKeyDownHook(unsigned& Key, plat::TShiftState Shift) = 0;
    [[nodiscard]] virtual bool EditKeyUpHook(const std::string& Text, plat::TPoint CaretPoint, int CaretIndex) = 0;
    [[nodiscard]] virtual bool EditorKeyHook(bool IsFormula) = 0;

protected:
    ~TInplaceEditHost() = default;
};

}  // namespace skelda::grid
