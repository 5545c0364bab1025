#pragma once

#include "grid/cells/TGridInteractionHost.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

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
    virtual bool HasSpinEdit(int ACol, int ARow) = 0;
    virtual bool HasComboBox(int ACol, int ARow) = 0;
    virtual bool IsNode(int ARow) = 0;
    // Whether the node is contracted.
    virtual bool NodeContracted(int ARow) = 0;
    virtual bool IsOnNodeGlyph(int ARow, int X) = 0;
    virtual int NumNodes() const = 0;
    virtual bool IsRadio(int ACol, int ARow) = 0;
    virtual bool HasRating(int ACol, int ARow) = 0;
    virtual bool HasButton(int ACol, int ARow) = 0;
    virtual plat::TRect ButtonRect(int ACol, int ARow) = 0;
    virtual bool HasExpand(int ACol, int ARow) = 0;
    virtual plat::TRect ExpandRect(int ACol, int ARow) = 0;
    virtual bool HasCheckBox(int ACol, int ARow) = 0;
    virtual bool HasRadioButton(int ACol, int ARow) = 0;
    virtual bool IsInCheckBox(int ACol, int ARow, int X, int Y) = 0;
    virtual bool IsControlCell(int ACol, int ARow) = 0;
    virtual bool HasCellScrollBar(int ACol, int ARow) = 0;
    virtual bool IsSelected(int ACol, int ARow) = 0;
    virtual bool IsHoverFixedCell(int ACol, int ARow) = 0;
    virtual bool CanEditCell(int ACol, int ARow, bool Editable) = 0;
    // The mini-HTML hit test over Rect at a point: the anchor (empty for none) and, for a form
    // control, its id, type and value.
    struct TAnchorHit {
        std::string Anchor;
        std::string ControlId;
        std::string ControlType;
        std::string ControlValue;
    };
    virtual TAnchorHit AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y) = 0;

    // ---- What the press changes ----------------------------------------------------------------
    virtual void DrawColSizingLine(int X) = 0;
    virtual void DrawRowSizingLine(int Y) = 0;
    virtual void DrawPushedFixedCell(const plat::TRect& R) = 0;
    virtual void PushButton(int ACol, int ARow) = 0;
    virtual void CaptureMouse() = 0;
    virtual void FocusGrid() = 0;
    virtual void ExpandAll() = 0;
    virtual void ContractAll() = 0;
    virtual void SetNodeContracted(int ARow, bool Contracted) = 0;
    virtual void ClearSearchText() = 0;
    virtual void HoldGripBlock() = 0;
    virtual void SetCellFloat(int ACol, int ARow, double Value) = 0;
    virtual void SelectRadioButton(int ACol, int ARow) = 0;
    virtual bool ToggleCheckBox(int ACol, int ARow) = 0;
    virtual bool CheckBoxState(int ACol, int ARow) = 0;
    virtual void SetCheckBoxState(int ACol, int ARow, bool State) = 0;
    virtual void SetRowModified(int ARow) = 0;
    virtual void ClearSelectedCells() = 0;
    virtual void ClearRowSelect() = 0;
    virtual void ClearColSelect() = 0;
    virtual bool RowSelected(int ARealRow) const = 0;
    virtual void SetRowSelected(int ARealRow, bool Selected) = 0;
    virtual bool ColSelected(int ACol) const = 0;
    virtual void HideSelection() = 0;
    // Sets the selection and forgets that it was hidden.
    virtual void ShowSelection(const plat::TGridRect& Value) = 0;
    // Moves the current cell (after SelectCell, which fires OnSelectCell).
    virtual bool MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) = 0;
    // The selection again, with the current cell at its top-left: the drag that follows moves
    // the other corner.
    virtual void SetSelectionFromTopLeft(const plat::TGridRect& Value) = 0;
    virtual void RepaintActiveHeaders() = 0;
    virtual void BeginUpdate() = 0;
    virtual void SetAlwaysEdit(bool Value) = 0;
    virtual void EndUpdate() = 0;
    virtual void SaveOldCellValue(int ACol, int ARow) = 0;
    virtual void ShowEditor() = 0;
    virtual void SyncGridTo(int ACol, int ARow) = 0;
    // Ends the library's range selection as a release at (0, 0) would.
    virtual bool PostButtonUp() = 0;
    virtual void LeftButtonDownHook(int ACol, int ARow) = 0;
    virtual void LeftButtonCellHook(const plat::TGridRect& Rect) = 0;

    // ---- Steps that may fire events -----------------------------------------------------------
    // The library's press handling of the message (X, Y, Keys as in WM_LBUTTONDOWN).
    virtual bool LibraryPress(int X, int Y, unsigned Keys) = 0;
    // The library's MouseDown, which fires OnMouseDown.
    virtual bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) = 0;
    virtual bool MouseMove(plat::TShiftState Shift, int X, int Y) = 0;
    virtual bool FireMouseDown(plat::TShiftState Shift, int X, int Y) = 0;
    virtual bool CanClickCell(int ARow, int ACol, bool& Allow) = 0;
    virtual bool ClickCell(int ARow, int ACol) = 0;
    virtual bool BeforeExpandNode(int ARow, int ARealRow, bool& Allow) = 0;
    virtual bool BeforeContractNode(int ARow, int ARealRow, bool& Allow) = 0;
    // Expands (contracts) the node and fires OnExpandNode (OnContractNode).
    virtual bool ExpandClickedNode(int ARow, int ARealRow) = 0;
    virtual bool ContractClickedNode(int ARow, int ARealRow) = 0;
    virtual bool ClickRadioItem(int ACol, int ARow, int X, int Y) = 0;
    virtual bool RadioButtonClick(int ACol, int ARow) = 0;
    virtual bool RatingChange(int ACol, int ARow, double NewRate, bool& Allow) = 0;
    virtual bool CheckBoxClick(int ACol, int ARow, bool State) = 0;
    virtual bool Click() = 0;
    // A form control in an editable cell was hit: toggle, OnControlClick, editor.
    virtual bool FormControlClick(int ACol, int ARow, const TAnchorHit& Hit) = 0;
    virtual bool AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle) = 0;
    // Hands a link to the desktop.
    virtual void OpenLink(const std::string& Url) = 0;
    virtual bool RowColChanging(int NewCol, int NewRow, bool& Allow) = 0;
    virtual bool DoExit() = 0;
    virtual bool EditFixedCell(int ACol, int ARow) = 0;
    // OnFixedDropDownClick with the menu and the keep flag; the menu's Tag is the column.
    virtual bool FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted) = 0;
    virtual bool HasFixedDropDown() const = 0;
    virtual bool PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint) = 0;

protected:
    ~TMousePressHost() = default;
};

}  // namespace skelda::grid
