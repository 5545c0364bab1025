#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "grid/settings/TMouseActions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

class TCellSelection;
class TSortIndexList;
class TSortSettings;

// What the release of the left button, the right button and the double click ask of their grid
// beyond the queries of TGridInteractionHost. Every operation that answers bool fires an owner's
// event and answers whether the grid is still alive afterwards.
class TMouseReleaseHost : public virtual TGridInteractionHost {
public:
    // ---- Lines and sizes --------------------------------------------------------------------------
    virtual void SetColWidth(TShownCol ACol, int AWidth) = 0;
    virtual void SetRowHeight(TShownRow ARow, int AHeight) = 0;
    [[nodiscard]] virtual bool EndColumnSizing(TShownCol ACol) = 0;
    // OnUpdateColumnSize may change the width the column keeps.
    [[nodiscard]] virtual bool UpdateSizedColumn(TShownCol ACol, int& AWidth) = 0;
    [[nodiscard]] virtual bool EndRowSizing(TShownRow ARow) = 0;
    // OnColumnSize may refuse sizing the column.
    [[nodiscard]] virtual bool AskColumnSize(TShownCol ACol, bool& Allow) = 0;
    // The column sized to its texts (OnUpdateColumnSize may change the width); whether the grid
    // lives afterwards.
    [[nodiscard]] virtual bool AutoSizeCol(TShownCol ACol) = 0;

    // ---- Look and screen ------------------------------------------------------------------------------
    virtual bool ListViewLook() const = 0;
    virtual bool HasRowIndicator() const = 0;
    virtual plat::TCursor ScreenCursor() const = 0;
    virtual void SetScreenCursor(plat::TCursor Value) = 0;
    virtual bool Dragging() const = 0;
    virtual void HideMoveArrows() = 0;
    virtual void HideSizingHint() = 0;
    // Draws the pushed fixed cell raised again.
    virtual void DrawFixedCellRaised(const plat::TRect& R) = 0;
    virtual void ReleaseMouseCapture() = 0;
    // A click on the design-time panel.
    virtual void DesignHelperClick(int X, int Y) = 0;

    // ---- Cell objects ---------------------------------------------------------------------------------
    [[nodiscard]] virtual bool HasButton(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasExpand(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) = 0;
    virtual void PushButton(TShownCol ACol, TShownRow ARow, bool Push) = 0;
    virtual bool FixedAsButtons() const = 0;
    [[nodiscard]] virtual bool IsNode(TShownRow ARow) = 0;
    // False: the node is expanded.
    [[nodiscard]] virtual bool GetNodeState(TShownRow ARow) = 0;
    virtual int NodeSpan(TShownRow ARow) = 0;
    virtual int NumNodes() const = 0;
    [[nodiscard]] virtual bool IsControlCell(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsSelected(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasCheckBox(TRealCol ACol, TShownRow ARow) = 0;
    // A hidden row's box is reached in its parked row.
    virtual bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) = 0;
    [[nodiscard]] virtual bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y) = 0;
    [[nodiscard]] virtual bool HasRadioGroup(TRealCol ACol, TShownRow ARow) = 0;
    virtual int GetRadioIdx(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsURLCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual bool URLShow() const = 0;
    virtual bool URLEdit() const = 0;
    virtual bool FixedRowAlways() const = 0;

    // ---- Disjunct selections -----------------------------------------------------------------------------
    virtual void SelectionToRowSelect() = 0;
    virtual void SelectionToColSelect() = 0;
    virtual void ClearRowSelect() = 0;
    // The disjunct row selection of a shown row: kept by shown row, or by real row while
    // MouseActions.RowSelectPersistent is set.
    [[nodiscard]] virtual bool RowSelect(TShownRow ARow) = 0;
    // A row's pick asks and tells the owner (OnRowDisjunctSelect, OnRowDisjunctSelected).
    [[nodiscard]] virtual bool SetRowSelect(TShownRow ARow, bool Value) = 0;
    virtual void SetColSelect(TShownCol ACol, bool Value) = 0;
    virtual int RowSelectCount() = 0;
    virtual bool OleDropSource() const = 0;
    virtual bool AutoSelectGroup() const = 0;
    // The disjunct cell selection.
    virtual TCellSelection& SelectedCells() = 0;

    // ---- Moves ------------------------------------------------------------------------------------------
    virtual bool EnhRowColMove() const = 0;
    // Disables and hides the dragged caption and frees its form.
    virtual void EndMoveButton() = 0;
    [[nodiscard]] virtual bool EndBlockFocus() = 0;
    // The moved events tell the owner; whether the grid lives after them.
    [[nodiscard]] virtual bool MoveColumn(TShownCol FromCol, TShownCol ToCol) = 0;
    [[nodiscard]] virtual bool MoveRow(TShownRow FromRow, TShownRow ToRow) = 0;
    virtual void KillMoveTimer() = 0;
    // The current cell moves (the library's MoveColRow with anchor and show), LeftCol kept under
    // KeepHorizScroll; whether the grid lives after the selection check's events.
    [[nodiscard]] virtual bool MoveColRow(TShownCol ACol, TShownRow ARow) = 0;
    virtual bool HasPopupMenu() const = 0;

    // ---- The grip's block ---------------------------------------------------------------------------------
    // Pastes the block held since the grip's press over the current selection, editing refused
    // for its duration; whether the grid lives after the owner heard of the cells.
    [[nodiscard]] virtual bool PasteGripBlock() = 0;
    [[nodiscard]] virtual bool SelectionResize(const plat::TGridRect& Orig, const plat::TGridRect& New) = 0;
    [[nodiscard]] virtual bool SelectionResized(const plat::TGridRect& Orig, const plat::TGridRect& New) = 0;

    // ---- Header sort ------------------------------------------------------------------------------------
    virtual TSortSettings& SortSettings() = 0;
    virtual TSortIndexList& SortIndexes() = 0;
    // A column that sorts ignore.
    virtual bool IsIgnoredColumn(TRealCol ACol) const = 0;
    [[nodiscard]] virtual bool CanSort(TRealCol ACol, bool& DoSort) = 0;
    // OnClickSort with the column the grid is sorted by now, none after a sort undone.
    [[nodiscard]] virtual bool ClickSort(std::optional<TRealCol> ACol) = 0;
    virtual int SortXRefCount() = 0;
    virtual void InitSortXRef() = 0;
    virtual void SplitAllColumnCells() = 0;
    virtual void ReapplyMergedColumns() = 0;
    // The sorts tell the owner of the current row and ask it to compare cells: each answers
    // whether the grid lives afterwards.
    [[nodiscard]] virtual bool QSort() = 0;
    [[nodiscard]] virtual bool QUnSort() = 0;
    [[nodiscard]] virtual bool QSortGroup() = 0;
    [[nodiscard]] virtual bool QSortIndexed() = 0;
    [[nodiscard]] virtual bool QSortGroupIndexed() = 0;
    virtual void CellControlsUpdate() = 0;
    virtual void SetSortTime(unsigned TimeMs) = 0;
    virtual unsigned TickCount() const = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    [[nodiscard]] virtual bool CanShowFixedDropDown(TShownCol ACol) = 0;
    [[nodiscard]] virtual bool GetFilterItems(TRealCol ACol) = 0;
    // Whether the column has a value list, without preparing it.
    [[nodiscard]] virtual bool HasFilterItems(TRealCol ACol) = 0;

    // ---- Header filter list -------------------------------------------------------------------------------
    virtual TShownRow FilterRow() const = 0;
    // Fills, sizes, places (client pixels, against the cell's rectangle), shows and focuses the
    // list for a column; hides it.
    virtual void ShowFilterList(TRealCol ACol, const plat::TRect& CellR) = 0;
    virtual bool FilterListVisible() const = 0;
    virtual void HideFilterList() = 0;

    // ---- Fixed-cell editors --------------------------------------------------------------------------
    // Stops a visible fixed-cell editor, writing its value; false when the value is refused.
    [[nodiscard]] virtual bool StopFixedCellEditors() = 0;
    // OnCanEditCell for a fixed cell as it shows.
    [[nodiscard]] virtual bool CanEditCell(TShownRow ARow, TShownCol ACol, bool& CanEdit) = 0;
    // OnFixedEdit may change the editor and the combo's items.
    [[nodiscard]] virtual bool FixedEdit(TShownCol ACol, TShownRow ARow, TGridFixedCellEditor& AEditor,
                           std::vector<std::string>& Values) = 0;
    // Shows the editor over the bounds (client pixels) with the cell's text and gives it the focus.
    virtual void OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, TStoredCell ACell,
                                     const std::vector<std::string>& Values) = 0;

    // ---- The owner's events ---------------------------------------------------------------------------------
    virtual bool HasOnClick() const = 0;
    [[nodiscard]] virtual bool FireOnClick() = 0;
    // The grid's own click handling.
    [[nodiscard]] virtual bool Click() = 0;
    [[nodiscard]] virtual bool FireMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    [[nodiscard]] virtual bool ButtonClick(TRealCol ACol, TShownRow ARow) = 0;
    // Flips the expand state and fires OnExpandClick with the new state.
    [[nodiscard]] virtual bool ToggleExpandClick(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool FixedCellClick(TShownCol ACol, TShownRow ARow) = 0;
    // The check box and radio group events hear the column as the sort settings pick it: the real
    // column of a normal one (or of any with SortSettings.FixedCols), else the shown one.
    [[nodiscard]] virtual bool CheckBoxMouseUp(int ACol, TShownRow ARow, bool State) = 0;
    [[nodiscard]] virtual bool RadioMouseUp(int ACol, TShownRow ARow, int AIdx) = 0;
    [[nodiscard]] virtual bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) = 0;
    // Repaints the selection where the look asks for it and fires OnSelectionChanged with Rect.
    [[nodiscard]] virtual bool SelectionChangedNotify(const plat::TGridRect& Rect) = 0;
    // OnRightClickCell and OnDblClickCell hear the cell under the point, (-1, -1) outside the cells.
    [[nodiscard]] virtual bool RightClickCell(std::optional<TShownCell> ACell) = 0;
    [[nodiscard]] virtual bool DblClickCell(std::optional<TShownCell> ACell) = 0;

    // ---- The library and the other mouse handlers -------------------------------------------------------------
    // The library's own MouseUp (it ends its sizing and moving and fires OnMouseUp).
    [[nodiscard]] virtual bool LibraryMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    // The editor asks the owner for its kind and text.
    [[nodiscard]] virtual bool ShowEditor() = 0;
    virtual void SetOldCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual bool KeyDown(int VKey) const = 0;

protected:
    ~TMouseReleaseHost() = default;
};

}  // namespace skelda::grid
