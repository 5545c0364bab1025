#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <optional>
#include <string>

namespace plat {
class TPopupMenu;
}  // namespace plat

namespace skelda::grid {

// What a left-button press asks of its grid beyond the queries all mouse handlers share: the
// cell objects it may hit, the owner's events it fires and the library's own press handling.
//
// Every operation answering bool that fires an event (or runs code that may fire one) answers
// whether the grid is still alive afterwards; the press returns at once on false.
class TMousePressHost : public virtual TGridInteractionHost {
public:
    // ---- Settings ------------------------------------------------------------------------------
    virtual bool SelectionResizer() const = 0;
    virtual bool SelectionRectangle() const = 0;
    virtual bool CellSelectorMode() const = 0;
    virtual bool FixedAsButtons() const = 0;
    virtual bool FixedRowAlways() const = 0;
    virtual bool URLShow() const = 0;
    virtual bool EnableHTML() const = 0;
    virtual bool ActiveCellShow() const = 0;
    virtual bool HasRowIndicator() const = 0;
    virtual bool EnhRowColMove() const = 0;
    virtual bool OleDropSource() const = 0;
    virtual bool ShowModifiedEnabled() const = 0;
    virtual bool ListViewLook() const = 0;
    // The floating footer shows the last row as a fixed row.
    virtual bool FooterTakesLastRow() const = 0;
    virtual bool ValidatesCells() const = 0;
    virtual bool HasMouseDownHandler() const = 0;
    virtual plat::TPoint XYOffset() const = 0;
    // The selection is hidden: the library's press handling is skipped.
    virtual bool SelectionHidden() const = 0;

    // ---- Cell objects --------------------------------------------------------------------------
    [[nodiscard]] virtual bool HasSpinEdit(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasComboBox(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsNode(TShownRow ARow) = 0;
    // Whether the node is contracted.
    [[nodiscard]] virtual bool NodeContracted(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsOnNodeGlyph(TShownRow ARow, int X) = 0;
    virtual int NumNodes() const = 0;
    [[nodiscard]] virtual bool IsRadio(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasRating(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasButton(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasExpand(TRealCol ACol, TShownRow ARow) = 0;
    virtual plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasCheckBox(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasRadioButton(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y) = 0;
    [[nodiscard]] virtual bool IsControlCell(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool HasCellScrollBar(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsSelected(TShownCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsHoverFixedCell(TShownCol ACol, TShownRow ARow) = 0;
    // The cell's own answer whether it may be edited (OnCanEditCell), starting from Editable.
    [[nodiscard]] virtual bool CanEditCell(TRealCol ACol, TShownRow ARow, bool Editable) = 0;
    // The mini-HTML hit test over Rect at a point: the anchor (empty for none) and, for a form
    // control, its id, type and value.
    struct TAnchorHit {
        std::string Anchor;
        std::string ControlId;
        std::string ControlType;
        std::string ControlValue;
    };
    virtual TAnchorHit AnchorAt(TShownCol ACol, TShownRow ARow, const plat::TRect& Rect, int X, int Y) = 0;

    // ---- What the press changes ----------------------------------------------------------------
    virtual void DrawColSizingLine(int X) = 0;
    virtual void DrawRowSizingLine(int Y) = 0;
    virtual void DrawPushedFixedCell(const plat::TRect& R) = 0;
    virtual void PushButton(TShownCol ACol, TShownRow ARow) = 0;
    virtual void CaptureMouse() = 0;
    // Each answers whether the grid lives after the owner heard of it (the focus arriving, the
    // rows and the view changing).
    [[nodiscard]] virtual bool FocusGrid() = 0;
    [[nodiscard]] virtual bool ExpandAll() = 0;
    [[nodiscard]] virtual bool ContractAll() = 0;
    virtual void SetNodeContracted(TShownRow ARow, bool Contracted) = 0;
    virtual void ClearSearchText() = 0;
    virtual void HoldGripBlock() = 0;
    virtual void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value) = 0;
    virtual void SelectRadioButton(TRealCol ACol, TShownRow ARow) = 0;
    // The box toggles and the owner hears of it (OnCheckBoxChange); whether the grid lives.
    [[nodiscard]] virtual bool ToggleCheckBox(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool CheckBoxState(TShownCol ACol, TShownRow ARow) = 0;
    // A hidden row's box is reached in its parked row.
    virtual void SetCheckBoxState(TRealCol ACol, TRealRow ARow, bool State) = 0;
    virtual void SetRowModified(TShownRow ARow) = 0;
    virtual void ClearSelectedCells() = 0;
    virtual void ClearRowSelect() = 0;
    virtual void ClearColSelect() = 0;
    // The disjunct row selection of a shown row: kept by shown row, or by real row while
    // MouseActions.RowSelectPersistent is set.
    virtual bool RowSelected(TShownRow ARow) const = 0;
    // A row's pick asks and tells the owner (OnRowDisjunctSelect, OnRowDisjunctSelected).
    [[nodiscard]] virtual bool SetRowSelected(TShownRow ARow, bool Selected) = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;
    virtual void HideSelection() = 0;
    // Sets the selection and forgets that it was hidden.
    virtual void ShowSelection(const plat::TGridRect& Value) = 0;
    // Moves the current cell (after SelectCell, which fires OnSelectCell).
    [[nodiscard]] virtual bool MoveColRow(TShownCol ACol, TShownRow ARow, bool MoveAnchor, bool Show) = 0;
    // The selection again, with the current cell at its top-left: the drag that follows moves
    // the other corner.
    virtual void SetSelectionFromTopLeft(const plat::TGridRect& Value) = 0;
    virtual void RepaintActiveHeaders() = 0;
    virtual void BeginUpdate() = 0;
    virtual void SetAlwaysEdit(bool Value) = 0;
    virtual void EndUpdate() = 0;
    virtual void SaveOldCellValue(TShownCol ACol, TShownRow ARow) = 0;
    // The editor asks the owner for its kind and text.
    [[nodiscard]] virtual bool ShowEditor() = 0;
    virtual void SyncGridTo(TShownCol ACol, TShownRow ARow) = 0;
    // Ends the library's range selection as a release at (0, 0) would.
    [[nodiscard]] virtual bool PostButtonUp() = 0;
    // The grid's hooks for descendants: the pressed cell as it shows ((-1, -1) outside the
    // cells), and the block a select-all takes.
    virtual void LeftButtonDownHook(std::optional<TShownCell> ACell) = 0;
    virtual void LeftButtonCellHook(const plat::TGridRect& Rect) = 0;

    // ---- Steps that may fire events -----------------------------------------------------------
    // The library's press handling of the message (X, Y, Keys as in WM_LBUTTONDOWN).
    [[nodiscard]] virtual bool LibraryPress(int X, int Y, unsigned Keys) = 0;
    // The library's MouseDown, which fires OnMouseDown.
    [[nodiscard]] virtual bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    [[nodiscard]] virtual bool MouseMove(plat::TShiftState Shift, int X, int Y) = 0;
    [[nodiscard]] virtual bool FireMouseDown(plat::TShiftState Shift, int X, int Y) = 0;
    // OnCanClickCell with the pressed cell as it shows, (-1, -1) outside the cells.
    [[nodiscard]] virtual bool CanClickCell(std::optional<TShownCell> ACell, bool& Allow) = 0;
    [[nodiscard]] virtual bool ClickCell(TShownRow ARow, TShownCol ACol) = 0;
    [[nodiscard]] virtual bool BeforeExpandNode(TShownRow ARow, TRealRow ARealRow, bool& Allow) = 0;
    [[nodiscard]] virtual bool BeforeContractNode(TShownRow ARow, TRealRow ARealRow, bool& Allow) = 0;
    // Expands (contracts) the node and fires OnExpandNode (OnContractNode).
    [[nodiscard]] virtual bool ExpandClickedNode(TShownRow ARow, TRealRow ARealRow) = 0;
    [[nodiscard]] virtual bool ContractClickedNode(TShownRow ARow, TRealRow ARealRow) = 0;
    // Picks the radio-group item under a point relative to the cell's top-left corner.
    [[nodiscard]] virtual bool ClickRadioItem(TRealCol ACol, TShownRow ARow, int X, int Y) = 0;
    [[nodiscard]] virtual bool RadioButtonClick(TRealCol ACol, TShownRow ARow) = 0;
    [[nodiscard]] virtual bool RatingChange(TRealCol ACol, TShownRow ARow, double NewRate, bool& Allow) = 0;
    [[nodiscard]] virtual bool CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State) = 0;
    [[nodiscard]] virtual bool Click() = 0;
    // A form control in an editable cell was hit: toggle, OnControlClick, editor.
    [[nodiscard]] virtual bool FormControlClick(TShownCol ACol, TShownRow ARow, const TAnchorHit& Hit) = 0;
    [[nodiscard]] virtual bool AnchorClick(TShownRow ARow, TShownCol ACol, const std::string& Anchor,
                                           bool& AutoHandle) = 0;
    // Hands a link to the desktop.
    virtual void OpenLink(const std::string& Url) = 0;
    [[nodiscard]] virtual bool RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow) = 0;
    [[nodiscard]] virtual bool DoExit() = 0;
    [[nodiscard]] virtual bool EditFixedCell(TShownCol ACol, TShownRow ARow) = 0;
    // OnFixedDropDownClick with the menu and the keep flag; the menu's Tag is the column.
    [[nodiscard]] virtual bool FixedDropDownClick(TShownCol ACol, TShownRow ARow, plat::TPopupMenu*& Menu,
                                                  bool& KeepHighlighted) = 0;
    virtual bool HasFixedDropDown() const = 0;
    [[nodiscard]] virtual bool PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint) = 0;

protected:
    ~TMousePressHost() = default;
};

}  // namespace skelda::grid
