#pragma once

#include "grid/cells/TGridInteractionHost.h"

#include <string>

namespace skelda::grid {

class TVezEzuzorEvadCheck;

// The cell whose edit is validated, as the grid remembered it when the edit began: the shown
// cell, its stored text and the grid's Modified flag then.
struct TValidatedCell {
    TShownCol Col;
    TShownRow Row;
    std::string Text;
    bool Modified = false;
};

// The error balloon a refused value shows on its editor; Icon: 0 none, 1 info, 2 warning,
// 3 error.
struct TEntryBalloon {
    std::string Title;
    std::string Text;
    int Icon = 0;
};

// What validation and the cell checker ask of their grid: the edit under way, the owner's events
// and the cells they write, at the edited cell's real column.
class TValidationHost : public virtual TGridInteractionHost {
public:
    // ---- The edit under way -------------------------------------------------------------------
    // An edit whose value has not been validated yet.
    virtual bool IsEditing() const = 0;
    virtual void SetEditing(bool Value) = 0;
    // A special editor (not the in-place text editor) is open over the edited cell.
    virtual bool SpecialEditorOpen() const = 0;
    virtual bool Validating() const = 0;
    virtual void SetValidating(bool Value) = 0;
    // The value the last validation settled on; the editors show it after a refusal.
    virtual void SetNewCellText(const std::string& Value) = 0;
    virtual void SetLastValidation(bool Value) = 0;
    // Counts a refused value, so that the step that closed the editor learns of it.
    virtual void CountRefusal() = 0;
    // What the closed editor's commit wrote besides the text (the colour picker's colour) goes
    // back with the refused text; answers whether the grid is still alive.
    [[nodiscard]] virtual bool TakeBackCommit() = 0;
    virtual bool AlwaysValidate() const = 0;
    // The attached cell checker, or nullptr.
    virtual TVezEzuzorEvadCheck* CellChecker() const = 0;
    virtual void SetAdvanceOnEnter(bool Value) = 0;
    virtual TValidatedCell OldCell() const = 0;
    // Remembers the cell as the one the next validation compares against.
    virtual void SaveOldCellValue(TShownCol ACol, TShownRow ARow) = 0;
    virtual std::u16string OldCellTextWide() const = 0;
    virtual void SetOldCellTextWide(const std::u16string& Value) = 0;

    // ---- The owner's events (each answers whether the grid is still alive) ---------------------
    // OnCellValidate; Valid starts true.
    [[nodiscard]] virtual bool CellValidate(TRealCol ACol, TShownRow ARow, std::string& Value, bool& Valid) = 0;
    [[nodiscard]] virtual bool CellValidateWide(TRealCol ACol, TShownRow ARow, std::u16string& Value, bool& Valid) = 0;
    // OnCellsChanged, the notifiers and every footer, for a stored cell.
    [[nodiscard]] virtual bool CellsChanged(TStoredCell ACell) = 0;

    // ---- Cells and the grid's records -------------------------------------------------------------
    virtual void WriteCell(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual std::u16string WideCellText(TRealCol ACol, TShownRow ARow) const = 0;
    virtual void WriteWideCell(TRealCol ACol, TShownRow ARow, const std::u16string& Value) = 0;
    virtual void SetModified(bool Value) = 0;
    // The row's modified mark, which travels with the shown row.
    virtual void MarkRowModified(TShownRow ARow) = 0;
    virtual bool ShowModifiedEnabled() const = 0;
    virtual void UpdateFooterCalc(TRealCol ACol) = 0;
    // Registers the change with the grid's undo component; nothing without one.
    virtual void RegisterUndo(TRealCol ACol, TShownRow ARow, const std::string& OldValue,
                              const std::string& NewValue) = 0;

    // ---- The editors ----------------------------------------------------------------------------------
    // The in-place editor shown again after a refusal; its OnGetEditorType may free the grid:
    // answers whether the grid is still alive.
    [[nodiscard]] virtual bool ReopenEditor() = 0;
    // The focus stayed on one of the grid's own editors, closed now: the grid takes it back,
    // opening no editor as it arrives, so that the edit's editor can open again. Answers whether
    // the grid is still alive.
    [[nodiscard]] virtual bool FocusGridFromItsEditor() = 0;
    // Hides the library's editor without writing its text.
    virtual void HideLibraryEditor() = 0;
    // Closes the open editor, the in-place one or a special one, without writing its value;
    // answers whether the grid is still alive.
    [[nodiscard]] virtual bool DropEditor() = 0;
    virtual void InvalidateLibraryEditor() = 0;
    // The library moves the current cell with anchor and scroll.
    [[nodiscard]] virtual bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual TEntryBalloon InvalidEntry() const = 0;
    // On the editor now open: the in-place editor, a special editor's control or a combo's edit.
    virtual void ShowEntryBalloon(const TEntryBalloon& Balloon) = 0;
    virtual void HideFocusWindow() = 0;

protected:
    ~TValidationHost() = default;
};

}  // namespace skelda::grid
