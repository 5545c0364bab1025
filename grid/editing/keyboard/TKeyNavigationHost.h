#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>
#include <vector>

namespace skelda::grid {

// What the keys ask of their grid beyond the queries the mouse asks too: the settings the key
// table reads, the cell objects Space and Enter reach, the owner's events, the library's own key
// handling and the rows the keyboard inserts, deletes and appends.
//
// Every operation answering bool that fires an event (or runs code that may fire one) answers
// whether the grid is still alive afterwards; the key handling returns at once on false.
class TKeyNavigationHost : public virtual TGridInteractionHost {
public:
    // ---- Settings ------------------------------------------------------------------------------
    virtual bool SearchFooterVisible() const = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual bool FixedRowAlways() const = 0;
    virtual bool SelectionRectangle() const = 0;
    virtual bool UseEnabledRows() const = 0;
    virtual bool ShowModifiedEnabled() const = 0;
    // The parent form sees keys before its controls.
    virtual bool FormKeyPreview() const = 0;
    virtual int SearchPanelHeightPx() const = 0;

    // ---- Cells and their objects ---------------------------------------------------------------
    // The first column the keys may enter, and the last normal row.
    virtual int NumLeadingFixedCols() = 0;
    virtual bool IsLastNormalRow() const = 0;
    virtual bool IsNode(int ARow) = 0;
    virtual bool RowEnabled(int ARow) const = 0;
    // The cell's text is mini-HTML holding a form control; such cells take keys in their controls.
    virtual bool HasFormControls(int ACol, int ARow) = 0;
    // The cell's text holds a form control tag, whose controls Enter and F2 step through.
    virtual bool HasControlTag(int ACol, int ARow) = 0;
    virtual bool IsControlCell(int ACol, int ARow) = 0;
    virtual bool HasCheckBox(int ACol, int ARow) = 0;
    // A radio group at a real column.
    virtual bool IsRadio(int ARealCol, int ARow) = 0;
    virtual bool HasRadioButton(int ACol, int ARow) = 0;
    virtual bool HasButton(int ACol, int ARow) = 0;

    // ---- The current cell and the view -----------------------------------------------------------
    // Moves the current cell through the selection check, which fires the owner's events.
    virtual bool MoveToBaseCell() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void ScrollAboveSearchFooter() = 0;
    virtual void FocusSearchEdit() = 0;
    virtual void InvalidateCellRange(const plat::TGridRect& R) = 0;
    virtual void SyncGridTo(int ACol, int ARow) = 0;

    // ---- The library and the owner's events ------------------------------------------------------
    // The library's WM_KEYDOWN handling (its navigation, which reaches the KeyDown override).
    virtual bool LibraryKeyDown(unsigned Key) = 0;
    // The base grid's KeyDown (fires OnKeyDown, moves the cell) and the control's KeyUp (OnKeyUp).
    virtual bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;
    virtual bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) = 0;
    // OnKeyDown with a copy of the key: the handler's change is not used.
    virtual bool FireKeyDown(unsigned Key, plat::TShiftState Shift) = 0;
    virtual bool TabNavigation(bool Backward) = 0;
    virtual bool SelectionChangedNotify(const plat::TGridRect& R) = 0;
    virtual bool SelectCell(int ACol, int ARow, bool& CanSelect) = 0;

    // ---- What Space and Enter reach ----------------------------------------------------------------
    virtual bool ToggleCheckBox(int ACol, int ARow) = 0;
    virtual bool CheckBoxState(int ACol, int ARow) = 0;
    virtual void SetRowModified(int ARow) = 0;
    virtual bool CheckBoxClick(int ACol, int ARow, bool State) = 0;
    // Selects the radio group's next item and fires OnRadioClick.
    virtual bool NextRadio(int ACol, int ARow) = 0;
    virtual void SelectRadioButton(int ACol, int ARow) = 0;
    // OnRadioButtonClick, at a real column.
    virtual bool RadioButtonClick(int ARealCol, int ARow) = 0;
    virtual bool ButtonClick(int ACol, int ARow) = 0;
    virtual void ExpandNode(int ARealRow) = 0;
    virtual void ContractNode(int ARealRow) = 0;
    virtual void SaveOldCellValue(int ACol, int ARow) = 0;
    virtual bool FocusNextCellControl() = 0;
    virtual bool F2KeyHook() = 0;

    // ---- Clipboard -------------------------------------------------------------------------------
    enum TClipboardAction { caCut, caCopy, caPaste };
    // The owner's event for the action, then, when allowed, the action itself.
    virtual bool Clipboard(TClipboardAction Action) = 0;

    // ---- Disjunct selections ------------------------------------------------------------------------
    virtual void ClearRowSelect() = 0;
    virtual bool RowSelected(int ARealRow) const = 0;
    virtual void SetRowSelect(int ARealRow, bool Select) = 0;
    virtual void ClearColSelect() = 0;
    virtual bool ColSelected(int ACol) const = 0;
    virtual void SetColSelect(int ACol, bool Select) = 0;
    // Each normal row (column) flagged whether it lies inside the selection; All walks every
    // normal line, otherwise only those inside the selection.
    virtual void SelectionToRowSelect(bool All) = 0;
    virtual void SelectionToColSelect(bool All) = 0;
    virtual bool CellListed(int ACol, int ARow) const = 0;
    virtual void SetCellListed(int ACol, int ARow, bool Listed) = 0;
    virtual void RepaintListedCells() = 0;
    virtual void ClearListedCells() = 0;

    // ---- Rows from the keyboard --------------------------------------------------------------------
    virtual bool CanAddRow(bool& CanAdd) = 0;
    virtual bool CanInsertRow(int ARow, bool& CanInsert) = 0;
    virtual bool CanDeleteRow(int ARealRow, bool& CanDelete) = 0;
    virtual bool AutoAddRow(int ARow) = 0;
    virtual bool AutoInsertRow(int ARealRow) = 0;
    virtual void IncRowCount() = 0;
    virtual void InsertRowAt(int ARealRow) = 0;
    virtual void RemoveRowAt(int ARealRow) = 0;
    // Raw texts of every column of a row, hidden columns included.
    virtual std::vector<std::string> RowTexts(int ARow) = 0;
    virtual void SetRowTexts(int ARow, const std::vector<std::string>& Texts) = 0;
    // Clears the raw text and object of every column of the row, hidden columns included.
    virtual void ClearRow(int ARow) = 0;
    virtual bool FilterActive() const = 0;
    virtual void SetFilterActive(bool Value) = 0;
    virtual void SetGridModified() = 0;
    virtual void CalcFooters() = 0;
    // Told of the rectangle Ctrl+A is about to select.
    virtual void KeyDownHook(const plat::TGridRect& R) = 0;

    // ---- The search text -----------------------------------------------------------------------------
    virtual void ClearSearchText() = 0;

protected:
    ~TKeyNavigationHost() = default;
};

}  // namespace skelda::grid
