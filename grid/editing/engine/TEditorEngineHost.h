#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"

#include <string>

namespace plat {
class TControl;
}  // namespace plat

namespace skelda::grid {

class TControlList;

// What the editor engine asks of its grid besides the shared queries: the edit under way (the
// grid's TEditSession and the guard flags the selection keeps), the owner's editing events, the
// library grid's own editor, and the controls placed in cells.
// Operations answering bool fire an owner's event or move the focus or the current cell, and
// answer whether the grid is still alive.
class TEditorEngineHost : public virtual TGridInteractionHost {
public:
    // ---- The edit under way ---------------------------------------------------------------------
    virtual void SetEditMode(bool Value) = 0;
    virtual TEditorType EditControl() const = 0;
    virtual void SetEditControl(TEditorType Value) = 0;
    // Editing is under way and its value not validated yet.
    virtual void SetEditing(bool Value) = 0;
    virtual void SetSpecialEditor(bool Value) = 0;
    virtual bool EditActive() const = 0;
    virtual void SetEditActive(bool Value) = 0;
    virtual bool Validating() const = 0;
    virtual void SetNoEditChange(bool Value) = 0;
    virtual void SetShowEditProcess(bool Value) = 0;
    virtual void SetEntered(bool Value) = 0;
    virtual void SetLastValidation(bool Value) = 0;
    // How many edited values validation has refused so far.
    virtual unsigned RefusedValues() const = 0;
    // The special editor control shown: none until a row sets it.
    virtual void ClearEditCtrl() = 0;
    // While a special editor commits the grid ignores losing the focus; while the engine moves
    // the focus back the grid's enter handling does nothing.
    virtual bool KillBlocked() const = 0;
    virtual void SetBlockKill(bool Value) = 0;
    virtual void SetBlockFocus(bool Value) = 0;
    virtual void ClearStartEditChar() = 0;
    // The current cell's raw text, and the text Escape restores.
    virtual std::string CurrentCell() = 0;
    virtual void SetOriginalCellValue(const std::string& Value) = 0;

    // ---- The cell's editor ----------------------------------------------------------------------
    // A cell holding a clickable cell object (check box, radio button, button, ...).
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual TEditorType DefaultEditor() const = 0;
    // OnGetEditorType for the stored cell, starting from Kind.
    [[nodiscard]] virtual bool EditorTypeQuery(TRealCol ACol, TShownRow ARow, TEditorType& Kind) = 0;
    virtual bool FocusHelperEnabled() const = 0;
    virtual void ShowFocusWindow() = 0;
    virtual bool Destroying() const = 0;

    // ---- Ending an edit ---------------------------------------------------------------------------
    // The library's own editor closes, writing its text into the cell.
    [[nodiscard]] virtual bool CloseTextEditor() = 0;
    [[nodiscard]] virtual bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) = 0;
    // The grid's own key-down handling for a key a special editor handed back.
    [[nodiscard]] virtual bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;
    virtual bool IsLastNormalRow() const = 0;
    [[nodiscard]] virtual bool AppendRow() = 0;
    [[nodiscard]] virtual bool TakeGridFocus() = 0;
    // ShowInplaceEdit on the current cell.
    [[nodiscard]] virtual bool ReopenEditor() = 0;
    virtual void SetAlwaysEdit(bool Value) = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                   bool AutoEdit, bool Force) = 0;
    [[nodiscard]] virtual bool FireEditingDone() = 0;
    // "GridEditDone" posted to the grid's own window; it arrives after the current message.
    virtual void PostEditDone(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool FireEditCellDone(TRealCol ACol, TShownRow ARow) = 0;
    virtual void SetEditingOption(bool On) = 0;

    // ---- Controls in cells ------------------------------------------------------------------------
    virtual bool WindowExists() const = 0;
    virtual TControlList& CellControls() = 0;
    // The control stored in a cell's properties; nullptr without one.
    virtual plat::TControl* CellControl(TRealCol ACol, TShownRow ARow) = 0;
    // The in-cell scroll bar serving the current cell.
    virtual bool CellScrollBarVisible() const = 0;
    virtual plat::TRect CellScrollBarBounds() const = 0;
    virtual void SetCellScrollBarBounds(const plat::TRect& Bounds) = 0;

protected:
    ~TEditorEngineHost() = default;
};

}  // namespace skelda::grid
