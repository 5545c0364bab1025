#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TFont;
class TWinControl;
}  // namespace plat

namespace skelda::grid {

class TEditLink;

// What an editor link and the grid's showing and committing of it ask of the grid. The link shows
// over a shown cell and writes its value at the cell's real column.
//
// An operation that fires an owner's event answers whether the grid is still alive afterwards;
// the link returns at once when it is not.
class TEditLinkHost : public virtual TGridInteractionHost {
public:
    // ---- Showing ----------------------------------------------------------------------------------
    // The rectangle an editor covers: the whole block of a merged cell.
    virtual plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's background colour and font as painting gives them.
    virtual plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) = 0;
    // The text an editor starts with.
    virtual std::string EditText(TShownCol ACol, TShownRow ARow) = 0;
    // OnGetEditorProp and OnGetEditorPropInt.
    [[nodiscard]] virtual bool GetEditorProp(TRealCol ACol, TShownRow ARow, TEditLink* Link) = 0;
    // The character that opened the editor (0: none).
    virtual char32_t StartEditChar() const = 0;
    virtual void SetStartEditChar(char32_t Value) = 0;
    // The window a link's in-place control sits on.
    virtual plat::TWinControl* EditorParent() = 0;
    virtual void SetEditMode(bool Value) = 0;
    virtual void SetEditActive(bool Value) = 0;
    virtual void SetEditCtrl(plat::TWinControl* Value) = 0;

    // ---- The control's window procedure -------------------------------------------------------
    // Routes the control's messages through the grid's hook until RestoreEditControl.
    virtual void RouteEditControl(plat::TWinControl& Control) = 0;
    virtual void RestoreEditControl() = 0;

    // ---- Ending an edit -------------------------------------------------------------------------
    virtual std::string OriginalCellValue() const = 0;
    // Writes an editor's value into the cell (SetDisplEditText).
    [[nodiscard]] virtual bool WriteEditText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual void FocusGrid() = 0;
    // The grid's commit and reopening of the special editor (HideSpecialEditor, ShowSpecialEditor).
    [[nodiscard]] virtual bool CommitSpecialEditor(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool ReopenSpecialEditor(TShownCol ACol, TShownRow ARow) = 0;
    // HideInplaceEdit.
    [[nodiscard]] virtual bool CloseInplaceEdit() = 0;
    // Escape took the value back: the edit ends with nothing left to validate.
    virtual void CancelEdit() = 0;
    // The selection check on a cell, which validates an unvalidated edit.
    [[nodiscard]] virtual bool CheckSelectCell(TShownCol ACol, TShownRow ARow) = 0;
    // False after a validation refused a value.
    virtual bool LastValidation() const = 0;
    virtual void SetLastValidation(bool Value) = 0;
    [[nodiscard]] virtual bool AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again, bool Forward,
                                                 bool AutoEdit,
                                   bool Force) = 0;
    // The grid's own key-down handling of a key.
    [[nodiscard]] virtual bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;
    // Posts a key-down of Key to the grid.
    virtual void PostGridKey(unsigned Key) = 0;
    // The in-place text editor.
    virtual bool EditorExists() const = 0;
    virtual void SetEditorText(const std::string& Value) = 0;
    // The grid ignores the one focus arrival that follows a popup form's deactivation.
    virtual void IgnoreNextFocusArrival() = 0;

protected:
    ~TEditLinkHost() = default;
};

}  // namespace skelda::grid
