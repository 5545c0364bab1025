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

// What the grid's rich-text editors and the conversions between cells and rich edits ask of the
// grid beyond the shared queries (the current cell, row heights, cell rectangles, the client
// height, designing). The editor shows over a shown cell; a cell's text is read and written at
// its real column.
//
// An operation that fires an owner's event or closes an editor answers whether the grid is still
// alive afterwards; the caller returns at once when it is not.
class ZIzoZudiZiru;

class TRichEditHost : public virtual TGridInteractionHost {
public:
    // ---- Opening the editor over a cell ---------------------------------------------------------
    // The in-place rich-text editor, made on first use.
    virtual ZIzoZudiZiru& InplaceRichEditor() = 0;
    // The window the editor sits on.
    virtual plat::TWinControl* EditorParent() = 0;
    // The rectangle an editor covers (the whole block of a merged cell), and the cell's background
    // colour and font as painting gives them.
    virtual plat::TRect EditorRect(TShownCol ACol, TShownRow ARow) = 0;
    virtual plat::TColor EditorLook(TShownCol ACol, TShownRow ARow, plat::TFont& Font) = 0;
    // OnGetEditorProp, then OnGetEditorPropInt.
    [[nodiscard]] virtual bool FireEditorProp(TRealCol ACol, TShownRow ARow) = 0;
    // The character typed on the cell that opened the editor (0: none).
    virtual char32_t StartEditChar() const = 0;
    virtual void SetEditCtrl(plat::TWinControl* Value) = 0;
    virtual void SetEditMode(bool Value) = 0;

    // ---- The in-place editor ------------------------------------------------------------------
    // The grid's in-place rich-text editor (InplaceRichEdit); nullptr until the grid made it.
    virtual const plat::TWinControl* InplaceRichEdit() const = 0;
    virtual bool SizeWhileTypingHeight() const = 0;
    virtual bool WordWrap() const = 0;
    virtual bool Multilinecells() const = 0;
    virtual void SetRowHeight(TShownRow ARow, int HeightPx) = 0;
    // OnEndRowSize.
    [[nodiscard]] virtual bool FireEndRowSize(TShownRow ARow) = 0;

    // ---- Focus and keys -----------------------------------------------------------------------
    // Set while an editor link's popup hands the focus back (InvokedFocusChange).
    virtual bool InvokedFocusChange() const = 0;
    virtual void FocusGrid() = 0;
    // HideInplaceEdit: commits the open editor and hides it.
    [[nodiscard]] virtual bool CloseInplaceEdit() = 0;
    // Escape took the value back: the edit ends with nothing left to validate.
    virtual void CancelEdit() = 0;
    // The grid's own key-down handling of a key.
    [[nodiscard]] virtual bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;

    // ---- Cell texts ---------------------------------------------------------------------------
    // The cell's text (the owner's display-text events applied), and SetCellText, through the
    // cell store.
    virtual std::string ReadCellText(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool WriteCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // The grid is being destroyed.
    virtual bool Destroying() const = 0;

protected:
    ~TRichEditHost() = default;
};

}  // namespace skelda::grid
