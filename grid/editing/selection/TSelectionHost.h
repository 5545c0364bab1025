#pragma once

#include "grid/cells/TEditorType.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

// The settings the cell-selection check, the focus handlers and the selection queries read,
// taken from the grid once per operation.
struct TSelectingSettings {
    // Options.
    bool Editing = false;
    bool RangeSelect = false;
    bool RowSelect = false;
    // MouseActions.
    bool DirectEdit = false;
    bool EditOnDblClickOnly = false;
    bool RangeSelectAndEdit = false;
    bool DisjunctCellSelect = false;
    bool DisjunctRowSelect = false;
    bool DisjunctColSelect = false;
    bool RowSelectPersistent = false;
    // Navigation.
    bool AlwaysEdit = false;
    bool SkipDisabledRows = true;
    bool UseEnabledRows = false;
    bool DropDownAlwaysVisible = false;
    bool FixedRowAlways = false;
    // Repaints after a move.
    bool ActiveCellShow = false;
    bool ActiveRowShow = false;
    bool SelectionRectangle = false;
    // The floating footer shows; with fsFixedLastRow (FooterLastRow) the last row is its row.
    bool FooterVisible = false;
    bool FooterLastRow = false;
    int FooterHeight = 0;
    // The search panel's height while the search footer shows, else 0.
    int SearchPanelHeight = 0;
    // SelectedText.
    bool OleEntireRows = false;
    bool ExcelClipboardFormat = false;
    bool Multilinecells = false;
    bool Loading = false;
    // The Enter advance moves the current cell after firing the changing events itself.
    bool ChangeEventsHeld = false;
};

// What the cell-selection check, the focus and cursor handlers, the selection queries and the
// owner form's resizing ask of their grid besides its lines: they look at shown cells, the
// adapter finds where the grid keeps them. Coordinates are client pixels.
//
// An operation that fires an owner's event answers whether the grid is still alive afterwards:
// an event may free the grid or its form, and the caller then returns at once.
class TSelectionHost : public virtual TGridLines {
public:
    // ---- Lines and cells ------------------------------------------------------------------------
    // Scrolls, which tells the owner (OnTopLeftChanged).
    [[nodiscard]] virtual bool SetTopRow(TShownRow Value) = 0;
    virtual int ClientHeight() const = 0;
    virtual plat::TRect CellRect(TShownCol ACol, TShownRow ARow) const = 0;
    // The text the grid shows in the cell.
    virtual std::string CellText(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasNodes() = 0;
    virtual bool RowEnabled(TShownRow ARow) const = 0;
    // A cell object the mouse clicks (check box, radio, button, ...).
    [[nodiscard]] virtual bool IsControlCell(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasCheckBox(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasComboBox(TShownCol ACol, TShownRow ARow) = 0;
    // DefaultEditor, then OnGetEditorType.
    virtual TEditorType EditorKind(TShownCol ACol, TShownRow ARow) = 0;
    // The cell holds text in the packed wide form.
    [[nodiscard]] virtual bool IsPackedWide(TShownCol ACol, TShownRow ARow) = 0;

    // ---- Current cell, selection, options ---------------------------------------------------------
    virtual plat::TGridState GridState() const = 0;
    virtual TSelectingSettings Settings() const = 0;
    // Options goEditing and goRowSelect switched by the selection check; the library grid shows or
    // hides its editor for them, and selecting rows whole moves the current cell.
    [[nodiscard]] virtual bool SetEditingOption(bool On) = 0;
    [[nodiscard]] virtual bool SetRowSelectOption(bool On) = 0;
    virtual bool HasParent() const = 0;
    // The disjunct picks of a row, a column, a cell.
    virtual bool RowSelected(TShownRow ARow) const = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    virtual bool CellListed(TShownCol ACol, TShownRow ARow) const = 0;

    // ---- Editing --------------------------------------------------------------------------------
    virtual bool EditMode() const = 0;
    // A validation is running: a refused value moves the current cell back to the edited cell.
    virtual bool Validating() const = 0;
    // The library grid's own editor mode: it stays on after a special editor committed its value
    // and cleared EditMode, until the check of the cell has validated that value.
    virtual bool LibraryEditorMode() const = 0;
    // An edit whose value has not been validated yet, also after its editor closed.
    virtual bool UnvalidatedEdit() const = 0;
    virtual bool EditorExists() const = 0;
    virtual bool EditorFocused() const = 0;
    [[nodiscard]] virtual bool ShowInplaceEdit() = 0;
    // Ends the editing under way (HideInplaceEdit). That checks the current cell again, which may
    // fire the owner's events: whether the grid is still alive.
    [[nodiscard]] virtual bool CloseInplaceEdit() = 0;
    // A visible in-place rich edit.
    virtual bool RichEditShowing() const = 0;
    // The owner's answer whether the cell may be edited (asked by its real column), starting from
    // CanEdit.
    [[nodiscard]] virtual bool CanEditCellCheck(TShownCol ACol, TShownRow ARow, bool& CanEdit) = 0;
    // The cell that a later validation compares against.
    virtual void SaveOldCellValue(TShownCol ACol, TShownRow ARow) = 0;
    virtual std::string CurrentCell() = 0;
    virtual std::u16string EditWideText() = 0;
    // OnCellValidate over an edited value; Valid starts true.
    [[nodiscard]] virtual bool ValidateCell(const std::string& Value, bool& Valid) = 0;
    [[nodiscard]] virtual bool ValidateCellWide(const std::u16string& Value, bool& Valid) = 0;

    // ---- Moves and the owner's events -------------------------------------------------------------
    // The library moves the current cell with anchor and scroll.
    [[nodiscard]] virtual bool MoveCurrentCell(TShownCol ACol, TShownRow ARow) = 0;
    // OnRowChanging, OnColChanging, OnCellChanging.
    [[nodiscard]] virtual bool RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow) = 0;
    // The base grid's own check: it repaints and fires OnSelectCell.
    [[nodiscard]] virtual bool BaseSelectCell(TShownCol ACol, TShownRow ARow, bool& Allowed) = 0;
    // The grid's own (overridable) selection check of the current cell.
    [[nodiscard]] virtual bool SelectCurrentCell() = 0;
    // The listener the owner registered hears of the row about to be selected.
    [[nodiscard]] virtual bool NotifySelListener(TShownCol ACol, TShownRow ARow) = 0;
    virtual bool HasRowChangedHandler() const = 0;
    [[nodiscard]] virtual bool RowChanged(TShownRow OldRow, TShownRow NewRow) = 0;
    // The row OnRowChanged last reported; none before the first report.
    virtual std::optional<TShownRow> ReportedRow() const = 0;
    virtual void SetReportedRow(TShownRow ARow) = 0;
    // The library's enter and exit handling (OnEnter, OnExit).
    [[nodiscard]] virtual bool BaseEnter() = 0;
    [[nodiscard]] virtual bool BaseExit() = 0;

    // ---- Repaints -------------------------------------------------------------------------------
    // A cell, a merged one with its whole block.
    virtual void RepaintCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void RepaintRow(TShownRow ARow) = 0;
    // Repaints the shown cells of R that are in view.
    virtual void RepaintCells(const plat::TGridRect& R) = 0;
    // The row indicator's cell of a row, when the grid shows one.
    virtual void RepaintRowIndicator(TShownRow ARow) = 0;
    // The fixed cells that light up for the current cell's column and row.
    virtual void RepaintActiveHeaders(TShownCol ACol, TShownRow ARow) = 0;
    virtual void RepaintFooter() = 0;
    [[nodiscard]] virtual bool HasCustomBorders() = 0;
    // An in-cell button form control held down is let go and its cell repainted.
    virtual void ReleaseCellControl() = 0;

protected:
    ~TSelectionHost() = default;
};

}  // namespace skelda::grid
