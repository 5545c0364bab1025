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
    [[nodiscard]] virtual bool IsNode(TShownRow ARow) = 0;
    virtual bool RowEnabled(TShownRow ARow) const = 0;
    // The cell's text is mini-HTML holding a form control; such cells take keys in their controls.
    [[nodiscard]] virtual bool HasFormControls(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's text holds a form control tag, whose controls Enter and F2 step through.
    [[nodiscard]] virtual bool HasControlTag(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasCheckBox(TShownCol ACol, TShownRow ARow) = 0;
    // A radio group, kept at its real column.
    [[nodiscard]] virtual bool IsRadio(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasRadioButton(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasButton(TShownCol ACol, TShownRow ARow) = 0;

    // ---- The current cell and the view -----------------------------------------------------------
    // Moves the current cell through the selection check, which fires the owner's events.
    [[nodiscard]] virtual bool MoveToBaseCell() = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // Each scrolls or moves the focus, which the owner hears of.
    [[nodiscard]] virtual bool ScrollAboveSearchFooter() = 0;
    [[nodiscard]] virtual bool FocusSearchEdit() = 0;
    // Shown cells.
    virtual void InvalidateCellRange(const plat::TGridRect& R) = 0;
    // The synchronised grid follows; its owner's handlers may free this grid.
    [[nodiscard]] virtual bool SyncGridTo(TShownCol ACol, TShownRow ARow) = 0;

    // ---- The library and the owner's events ------------------------------------------------------
    // The library's WM_KEYDOWN handling (its navigation, which reaches the KeyDown override).
    [[nodiscard]] virtual bool LibraryKeyDown(unsigned Key) = 0;
    // The base grid's KeyDown (fires OnKeyDown, moves the cell) and the control's KeyUp (OnKeyUp).
    [[nodiscard]] virtual bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) = 0;
    [[nodiscard]] virtual bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) = 0;
    // OnKeyDown with a copy of the key: the handler's change is not used.
    [[nodiscard]] virtual bool FireKeyDown(unsigned Key, plat::TShiftState Shift) = 0;
    [[nodiscard]] virtual bool TabNavigation(bool Backward) = 0;
    [[nodiscard]] virtual bool SelectionChangedNotify(const plat::TGridRect& R) = 0;
    [[nodiscard]] virtual bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) = 0;

    // ---- What Space and Enter reach ----------------------------------------------------------------
    // Toggled: a box was toggled, which the owner hears of (OnCheckBoxChange); whether the grid lives.
    [[nodiscard]] virtual bool ToggleCheckBox(TShownCol ACol, TShownRow ARow, bool& Toggled) = 0;
    [[nodiscard]] virtual bool CheckBoxState(TShownCol ACol, TShownRow ARow) = 0;
    virtual void SetRowModified(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State) = 0;
    // Selects the radio group's next item and fires OnRadioClick.
    [[nodiscard]] virtual bool NextRadio(TShownCol ACol, TShownRow ARow) = 0;
    virtual void SelectRadioButton(TShownCol ACol, TShownRow ARow) = 0;
    // OnRadioButtonClick, told the real column.
    [[nodiscard]] virtual bool RadioButtonClick(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool ButtonClick(TShownCol ACol, TShownRow ARow) = 0;
    // The rows below a node come and go, which may scroll the view.
    [[nodiscard]] virtual bool ExpandNode(TRealRow ARow) = 0;
    [[nodiscard]] virtual bool ContractNode(TRealRow ARow) = 0;
    virtual void SaveOldCellValue(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool FocusNextCellControl() = 0;
    [[nodiscard]] virtual bool F2KeyHook() = 0;

    // ---- Clipboard -------------------------------------------------------------------------------
    enum TClipboardAction { caCut, caCopy, caPaste };
    // The owner's event for the action, then, when allowed, the action itself.
    [[nodiscard]] virtual bool Clipboard(TClipboardAction Action) = 0;

    // ---- Disjunct selections ------------------------------------------------------------------------
    virtual void ClearRowSelect() = 0;
    virtual bool RowSelected(TShownRow ARow) const = 0;
    // A row's pick asks and tells the owner (OnRowDisjunctSelect, OnRowDisjunctSelected).
    [[nodiscard]] virtual bool SetRowSelect(TShownRow ARow, bool Select) = 0;
    virtual void ClearColSelect() = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    virtual void SetColSelect(TShownCol ACol, bool Select) = 0;
    // Each normal row (column) flagged whether it lies inside the selection; All walks every
    // normal line, otherwise only those inside the selection.
    virtual void SelectionToRowSelect(bool All) = 0;
    virtual void SelectionToColSelect(bool All) = 0;
    virtual bool CellListed(TShownCol ACol, TShownRow ARow) const = 0;
    virtual void SetCellListed(TShownCol ACol, TShownRow ARow, bool Listed) = 0;
    virtual void RepaintListedCells() = 0;
    virtual void ClearListedCells() = 0;

    // ---- Rows from the keyboard --------------------------------------------------------------------
    [[nodiscard]] virtual bool CanAddRow(bool& CanAdd) = 0;
    [[nodiscard]] virtual bool CanInsertRow(TShownRow ARow, bool& CanInsert) = 0;
    [[nodiscard]] virtual bool CanDeleteRow(TRealRow ARow, bool& CanDelete) = 0;
    [[nodiscard]] virtual bool AutoAddRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool AutoInsertRow(TRealRow ARow) = 0;
    // Rows opened and closed may scroll the view, and a row taken out tells the owner
    // (OnAutoDeleteRow): each answers whether the grid lives afterwards.
    [[nodiscard]] virtual bool IncRowCount() = 0;
    // A row opened where the real row is, or the one given taken out.
    [[nodiscard]] virtual bool InsertRowAt(TRealRow ARow) = 0;
    [[nodiscard]] virtual bool RemoveRowAt(TRealRow ARow) = 0;
    // Raw texts of every column of a row, hidden columns included.
    virtual std::vector<std::string> RowTexts(TShownRow ARow) = 0;
    virtual void SetRowTexts(TShownRow ARow, const std::vector<std::string>& Texts) = 0;
    // Clears the raw text and object of every column of the row, hidden columns included.
    virtual void ClearRow(TShownRow ARow) = 0;
    virtual bool FilterActive() const = 0;
    // The filter's rows come and go, which may scroll the view.
    [[nodiscard]] virtual bool SetFilterActive(bool Value) = 0;
    virtual void SetGridModified() = 0;
    // The footer's calculations ask the owner.
    [[nodiscard]] virtual bool CalcFooters() = 0;
    // Told of the rectangle (shown cells) Ctrl+A is about to select.
    virtual void KeyDownHook(const plat::TGridRect& R) = 0;

    // ---- The search text -----------------------------------------------------------------------------
    virtual void ClearSearchText() = 0;

protected:
    ~TKeyNavigationHost() = default;
};

}  // namespace skelda::grid
