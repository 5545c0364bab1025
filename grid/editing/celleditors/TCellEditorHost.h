#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/cells/TGridInteractionHost.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/system/DateTime.h"

#include <string>
#include <vector>

namespace plat {
class TFont;
class TObject;
}

namespace skelda::grid {

// What the grid's special cell editors (combo, spin, edit with button, unit edit, date pickers,
// check box, push button) ask of the grid that made them, beyond the queries the keyboard and
// mouse share: the edit under way, validation, the ways back into the grid's navigation, the
// settings they switch for a moment and the owner's events they fire.
//
// The editors stand over shown cells; the owner's editing events name the cell's real column.
// Every operation answering bool fires an
// owner's event or runs code that may (a hide writes the cell, a focus move runs the enter and
// exit handlers) and answers whether the grid is still alive afterwards: a handler may free the
// grid, and the editors with it, and the editor then returns at once.
class TCellEditorHost : public virtual TGridInteractionHost {
public:
    // ---- The edit under way ----------------------------------------------------------------------
    // The kind of the open editor (the numeric and float variants filter by it).
    virtual TEditorType EditControl() const = 0;
    // The raw text of the current base cell; writing goes through the cell store.
    virtual std::string CurrentCell() = 0;
    [[nodiscard]] virtual bool SetCurrentCell(const std::string& Value) = 0;
    // The current cell's edit text store, as a typed change writes it.
    [[nodiscard]] virtual bool SetCurrentEditText(const std::string& Value) = 0;
    // The cell's text when editing began (Escape restores it), and the date and time the
    // date-and-time editor was opened on.
    virtual std::string OriginalCellValue() const = 0;
    virtual plat::TDateTime OriginalDateTime() const = 0;
    // The value the last validation settled on.
    virtual std::string NewCellText() const = 0;
    virtual void SetEditMode(bool Value) = 0;
    // Editing was started by a left click in the cell; cleared once the caret went under the mouse.
    virtual bool StartedByClick() const = 0;
    virtual void ClearStartedByClick() = 0;

    // ---- Settings ----------------------------------------------------------------------------------
    virtual bool Lookup() const = 0;
    virtual bool LookupHistory() const = 0;
    virtual bool LookupCaseSensitive() const = 0;
    virtual std::vector<std::string> LookupItems() const = 0;
    // The grid turns wheel messages into steps (WM_MOUSEWHEEL carries them).
    virtual bool HasWheel() const = 0;
    // Width in pixels of Text in the grid canvas's font.
    virtual int CanvasTextWidth(const std::string& Text) = 0;
    virtual const plat::TFont& CanvasFont() = 0;
    // The shown cell holds a clickable cell object (check box, radio button, button, ...).
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;

    // ---- Validation and the ways back into the grid ----------------------------------------------
    // Value differs both from what the open editor showed as it opened and from the cell's text
    // when editing began: only such a value is the user's and goes into the cell.
    [[nodiscard]] virtual bool ValueChanged(const std::string& Value) = 0;
    // OnCellValidate on Value; the accepted or corrected value is left in NewCellText.
    [[nodiscard]] virtual bool ValidateEdit(const std::string& Value, bool& Accepted) = 0;
    // The editors claim Tab only when the grid wants it (goTabs, or validation events assigned).
    virtual bool WantTab() const = 0;
    // HideInplaceEdit: the editor's value is written and the editor hidden.
    [[nodiscard]] virtual bool CloseInplaceEdit() = 0;
    // Escape took the value back: the edit ends with nothing left to validate.
    virtual void CancelEdit() = 0;
    // ShowInplaceEdit on the current cell.
    [[nodiscard]] virtual bool ReopenEditor() = 0;
    // How many edited values validation has refused so far.
    virtual unsigned RefusedValues() const = 0;
    // A key ended the edit: commit, focus back to the grid and the key's own move.
    [[nodiscard]] virtual bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift) = 0;
    // The cell's text from when editing began is written back.
    [[nodiscard]] virtual bool CommitCellCache() = 0;
    [[nodiscard]] virtual bool TabNavigation(bool Backward) = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                                 bool AutoEdit,
                                   bool Force) = 0;
    // The grid's own key-down handling of a key.
    [[nodiscard]] virtual bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;
    // The grid takes Key as typed on it, now, as the message loop delivers a posted key: its own
    // handling, then the form's dialog keys (a Tab it does not take moves the focus on), then the
    // key's character. Not posted: keys typed fast after this one may already wait in the event
    // queue, and must reach the control this key leads to. False when the grid went.
    [[nodiscard]] virtual bool PassKeyToGrid(unsigned Key) = 0;
    // A key message (WM_KEYDOWN or WM_KEYUP) sent to the grid at once.
    [[nodiscard]] virtual bool SendKeyToGrid(unsigned Msg, unsigned Key) = 0;
    [[nodiscard]] virtual bool TakeGridFocus() = 0;

    // ---- Settings an editor switches for a moment --------------------------------------------------
    // The editor reads the present value from Navigation() or MouseActions() and puts it back.
    virtual void SetAlwaysEdit(bool Value) = 0;
    virtual void SetDirectComboClose(bool Value) = 0;
    virtual void SetAdvanceDirection(TAdvanceDirection Value) = 0;

    // ---- The owner's events ----------------------------------------------------------------------
    // The cells of the editing events are at their real columns, as the in-place editor's are.
    [[nodiscard]] virtual bool FireEditChange(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The grid's OnKeyPress with the Sender given; OnKeyDown and OnKeyUp with the grid as Sender.
    [[nodiscard]] virtual bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) = 0;
    [[nodiscard]] virtual bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) = 0;
    [[nodiscard]] virtual bool KeyUpEvent(unsigned& Key, plat::TShiftState Shift) = 0;
    // OnComboChange, then OnComboObjectChange when the grid is still alive.
    [[nodiscard]] virtual bool FireComboChange(TRealCol ACol, TShownRow ARow, int ItemIndex, const std::string& Value,
                                 plat::TObject* Object) = 0;
    // OnSpinClick, OnFloatSpinClick, OnDateSpinClick and OnTimeSpinClick.
    [[nodiscard]] virtual bool FireSpinClick(TRealCol ACol, TShownRow ARow, int Value, bool Up) = 0;
    [[nodiscard]] virtual bool FireFloatSpinClick(TRealCol ACol, TShownRow ARow, double Value, bool Up) = 0;
    [[nodiscard]] virtual bool FireDateSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) = 0;
    [[nodiscard]] virtual bool FireTimeSpinClick(TRealCol ACol, TShownRow ARow, plat::TDateTime Value, bool Up) = 0;
    // OnEllipsClick, which may change Value.
    [[nodiscard]] virtual bool FireEllipsClick(TRealCol ACol, TShownRow ARow, std::string& Value) = 0;
    // OnDblClickCell on a shown cell.
    [[nodiscard]] virtual bool FireDblClickCell(TShownRow ARow, TShownCol ACol) = 0;
    [[nodiscard]] virtual bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) = 0;
    [[nodiscard]] virtual bool FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                              std::string& Value, bool& Allow) = 0;

protected:
    ~TCellEditorHost() = default;
};

}  // namespace skelda::grid
