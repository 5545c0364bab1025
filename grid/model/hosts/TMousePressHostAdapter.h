#pragma once

// How the grid answers the left button's press (TMousePressHost, grid/editing/mouse/) beyond the
// answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/mouse/TMousePressHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/forms/TPopupMenu.h"

#include <string>

namespace skelda::grid {

class TMousePressHostAdapter final : public TInteractionAnswers<TMousePressHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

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
};

}  // namespace skelda::grid
