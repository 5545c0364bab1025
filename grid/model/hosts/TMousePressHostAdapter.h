#pragma once

// How the grid answers the left button's press (TMousePressHost, grid/editing/mouse/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/mouse/TMousePressHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/forms/TPopupMenu.h"

#include <string>

namespace skelda::grid {

class TMousePressHostAdapter final : public TMousePressHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool CellSelectorMode() const override { return FGrid.GetCellSelectorMode(); }
    bool ActiveCellShow() const override { return FGrid.GetActiveCellShow(); }
    bool ValidatesCells() const override { return static_cast<bool>(FGrid.OnCellValidate); }
    bool HasMouseDownHandler() const override { return static_cast<bool>(FGrid.OnMouseDown); }
    bool SelectionHidden() const override { return FGrid.SelectionHidden(); }
    bool IsOnNodeGlyph(int ARow, int X) override { return FGrid.IsOnNodeGlyph(ARow, X); }
    bool HasRating(int ACol, int ARow) override { return FGrid.HasRating(FGrid.RealColIndex(ACol), ARow); }
    bool HasCellScrollBar(int ACol, int ARow) override { return FGrid.HasScrollBar(FGrid.RealColIndex(ACol), ARow); }
    bool IsHoverFixedCell(int ACol, int ARow) override { return FGrid.IsHoverFixedCell(ACol, ARow); }
    bool CanEditCell(int ACol, int ARow, bool Editable) override
    {
        FGrid.CanEditCellCheck(FGrid.RealColIndex(ACol), ARow, Editable);
        return Editable;
    }
    TAnchorHit AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y) override;
    void DrawPushedFixedCell(const plat::TRect& R) override;
    void PushButton(int ACol, int ARow) override { FGrid.PushButton(ACol, ARow, true); }
    void CaptureMouse() override { FGrid.SetMouseCapture(true); }
    void ContractAll() override { FGrid.ContractAll(); }
    void SetNodeContracted(int ARow, bool Contracted) override { FGrid.SetNodeState(ARow, Contracted); }
    void HoldGripBlock() override { FGrid.HoldGripBlock(); }
    void SetCheckBoxState(int ACol, int ARow, bool State) override;
    void SetRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    void ClearSelectedCells() override { FGrid.ClearSelectedCells(); }
    void SetRowSelected(int ARealRow, bool Selected) override;
    void HideSelection() override { FGrid.HideSelection(); }
    void ShowSelection(const plat::TGridRect& Value) override;
    bool MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) override;
    void SetSelectionFromTopLeft(const plat::TGridRect& Value) override
    {
        FGrid.SetCurrentAndAnchor({Value.Left, Value.Top}, {Value.Right, Value.Bottom});
    }
    void RepaintActiveHeaders() override;
    bool PostButtonUp() override;
    void LeftButtonDownHook(int ACol, int ARow) override { FGrid.LeftButtonDownHook(ACol, ARow); }
    void LeftButtonCellHook(const plat::TGridRect& Rect) override { FGrid.LeftButtonCellHook(Rect); }
    bool LibraryPress(int X, int Y, unsigned Keys) override;
    bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    bool MouseMove(plat::TShiftState Shift, int X, int Y) override;
    bool FireMouseDown(plat::TShiftState Shift, int X, int Y) override;
    bool CanClickCell(int ARow, int ACol, bool& Allow) override;
    bool ClickCell(int ARow, int ACol) override;
    bool BeforeExpandNode(int ARow, int ARealRow, bool& Allow) override;
    bool BeforeContractNode(int ARow, int ARealRow, bool& Allow) override;
    bool ExpandClickedNode(int ARow, int ARealRow) override;
    bool ContractClickedNode(int ARow, int ARealRow) override;
    bool ClickRadioItem(int ACol, int ARow, int X, int Y) override;
    bool RatingChange(int ACol, int ARow, double NewRate, bool& Allow) override;
    bool FormControlClick(int ACol, int ARow, const TAnchorHit& Hit) override;
    bool AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle) override;
    void OpenLink(const std::string& Url) override;
    bool DoExit() override;
    bool EditFixedCell(int ACol, int ARow) override;
    bool FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted) override;
    bool HasFixedDropDown() const override
    {
        return FState.FixedDropDownMenu != nullptr || static_cast<bool>(FGrid.OnFixedDropDownClick);
    }
    bool PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint) override;

    bool SelectionResizer() const override { return FGrid.GetSelectionResizer(); }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool FixedAsButtons() const override { return FState.FixedAsButtons; }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    bool OleDropSource() const override { return FState.DragDropSettings->GetOleDropSource(); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool FooterTakesLastRow() const override
    {
        return FState.FloatingFooter->GetVisible() && FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
    }
    plat::TPoint XYOffset() const override { return FGrid.GetXYOffset(); }
    bool HasSpinEdit(int ACol, int ARow) override { return FGrid.HasSpinEdit(ACol, ARow); }
    bool HasComboBox(int ACol, int ARow) override { return FGrid.HasComboBox(ACol, ARow); }
    bool IsNode(int ARow) override { return FGrid.IsNode(ARow); }
    bool NodeContracted(int ARow) override { return FGrid.GetNodeState(ARow); }
    int NumNodes() const override { return FGrid.GetNumNodes(); }
    bool IsRadio(int ACol, int ARow) override { return FGrid.IsRadio(ACol, ARow); }
    bool HasButton(int ACol, int ARow) override { return FGrid.HasButton(FGrid.RealColIndex(ACol), ARow); }
    plat::TRect ButtonRect(int ACol, int ARow) override { return FGrid.GetButtonRect(ACol, ARow); }
    bool HasExpand(int ACol, int ARow) override { return FGrid.HasExpand(FGrid.RealColIndex(ACol), ARow); }
    plat::TRect ExpandRect(int ACol, int ARow) override { return FGrid.GetExpandRect(FGrid.RealColIndex(ACol), ARow); }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(FGrid.RealColIndex(ACol), ARow); }
    bool HasRadioButton(int ACol, int ARow) override { return FGrid.HasRadioButton(FGrid.RealColIndex(ACol), ARow); }
    bool IsInCheckBox(int ACol, int ARow, int X, int Y) override;
    bool IsControlCell(int ACol, int ARow) override { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    bool IsSelected(int ACol, int ARow) override { return FGrid.IsSelected(ACol, ARow); }
    void DrawColSizingLine(int X) override { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) override { FGrid.DrawRowSizingLine(Y); }
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    void ExpandAll() override { FGrid.ExpandAll(); }
    void ClearSearchText() override { FState.SearchInc.clear(); }
    void SetCellFloat(int ACol, int ARow, double Value) override { FGrid.SetCellFloat(ACol, ARow, Value); }
    void SelectRadioButton(int ACol, int ARow) override;
    bool ToggleCheckBox(int ACol, int ARow) override;
    bool CheckBoxState(int ADisplCol, int ADisplRow) override;
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    bool RowSelected(int ARow) const override { return FGrid.FSelection->Rows().IsSelected(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.FSelection->Cols().IsSelected(ACol); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void SetAlwaysEdit(bool Value) override { FState.Navigation->SetAlwaysEdit(Value); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    void SaveOldCellValue(int ACol, int ARow) override { FGrid.SaveOldCellValue(ACol, ARow); }
    void ShowEditor() override { FGrid.ShowEditor(); }
    void SyncGridTo(int ACol, int ARow) override { FGrid.SyncGridTo(TShownCol(ACol), TShownRow(ARow)); }
    bool RadioButtonClick(int ACol, int ARow) override { return RadioButtonClickEvent(ACol, ARow); }
    bool CheckBoxClick(int ACol, int ARow, bool State) override
    {
        return FGrid.FireAlive([&] { FGrid.CheckBoxClick(ACol, ARow, State); });
    }
    bool Click() override
    {
        return FGrid.FireAlive([&] { FGrid.Click(); });
    }
    bool RowColChanging(int NewCol, int NewRow, bool& Allow) override;
};

}  // namespace skelda::grid
