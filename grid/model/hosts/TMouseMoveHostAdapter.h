#pragma once

// How the grid answers the mouse's movement (TMouseMoveHost, grid/editing/mouse/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/forms/TScreen.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "grid/support/CellObjectTypes.h"

#include <string>

namespace skelda::grid {

class TMouseMoveHostAdapter final : public TMouseMoveHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool HoverRow() const override { return FGrid.GetHoverRow(); }
    THoverFixedCells HoverFixedCells() const override { return FGrid.GetHoverFixedCells(); }
    bool URLUnderlineOnHover() const override { return FGrid.GetURLUnderlineOnHover(); }
    bool HintShowSizing() const override { return FState.HintShowSizing; }
    int HoverRowIdx() const override { return FGrid.GetHoverRowIdx(); }
    void SetHoverRowIdx(int Value) override { FGrid.SetHoverRowIdx(Value); }
    void SetFixedCellHover(int ACol, int ARow) override;
    plat::TPoint HoverCell() const override { return FGrid.GetHoverCell(); }
    int HoverLink() const override { return FGrid.GetHoverLink(); }
    void SetHoverLink(plat::TPoint ACell, int ALink) override { FGrid.SetHoverLink(ACell, ALink); }
    bool IsOnSizingBorder(int X, int Y) const override { return FGrid.IsOnSizingBorder(X, Y); }
    bool IsOnNodeGlyph(int ACol, int ARow, int X) override
    {
        return ACol == 0 && FGrid.IsNode(ARow) && FGrid.IsOnNodeGlyph(ARow, X);
    }
    bool HasScrollBar(int ACol, int ARow) override { return FGrid.HasScrollBar(FGrid.RealColIndex(ACol), ARow); }
    TScrollProp ScrollProp(int ACol, int ARow) override { return FGrid.GetScrollProp(FGrid.RealColIndex(ACol), ARow); }
    void ShowCellScrollBar(int ACol, int ARow, const plat::TRect& Bounds, const TScrollProp& Prop) override;
    void HideCellScrollBar() override;
    plat::TCursor Cursor() const override { return FGrid.GetCursor(); }
    // A hover cursor leaves the cursor the grid returns to as it is.
    void SetCursor(plat::TCursor Value) override { FGrid.plat::TControl::SetCursor(Value); }
    void CancelHint() override;
    void PopBalloon() override;
    void ShowSizingHint(const std::string& Text) override;
    void Update() override { FGrid.Update(); }
    void RestoreLeftCol(int ACol) override;
    bool LeftButtonDown() const override;
    std::string SelectedText() override { return FGrid.SelectedText(); }
    bool HasDragImage() const override { return FState.MoveForm != nullptr; }
    void ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt) override;
    void ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption) override;
    bool StartColumnDragDrop(int ACol, int AllowedEffects, int& Effect) override;
    bool StartCellDragDrop(const std::string& Text, const std::string& RichText, bool WithCellStream,
                           int& Effect) override;
    void HideMoveImages() override;
    void RemoveDraggedRows(const plat::TGridRect& Cells, bool Disjunct) override;
    void ClearDraggedCells(const plat::TGridRect& Cells, bool Disjunct) override;
    bool DisjunctCellsSelected() const override { return FGrid.FSelection->SelectedCellsCount() > 0; }
    void PrepareMoveImage(bool AColumn, int AIndex, int WidthPx, int HeightPx, const std::string& Caption) override;
    void PlaceMoveImage(plat::TPoint ScreenPt) override;
    bool MoveButtonVisible() const override;
    void ShowMoveButton() override;
    bool StartBlockFocus() override;
    bool ColumnMove(int ACol, bool& Allow) override;
    bool RowMove(int ARow, bool& Allow) override;
    bool ColumnMoving(int ACol, bool& Allow) override;
    bool RowMoving(int ARow, bool& Allow) override;
    bool ColumnSizing(int ACol, int SizePx) override;
    bool RowSizing(int ARow, int SizePx) override;
    bool AnchorEnter(int ARow, int ACol, const std::string& Anchor) override;
    bool AnchorExit(int ARow, int ACol, const std::string& Anchor) override;
    bool AnchorHint(int ARow, int ACol, std::string& Hint) override;
    bool OleDrag(int ARow, int ACol, const std::string& Data, bool& Allow) override;
    bool OleDragStart(int ARow, int ACol) override;
    bool OleDragStop(int Effect) override;
    bool SelectionChanged(const plat::TGridRect& Cells) override;
    bool InheritedMouseMove(plat::TShiftState Shift, int X, int Y) override;

    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool SelectionResizer() const override { return FGrid.GetSelectionResizer(); }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool BalloonEnabled() const override { return FState.Balloon->GetEnable(); }
    const TDragDropSettings& DragDropSettings() const override { return *FState.DragDropSettings; }
    bool FooterTakesLastRow() const override
    {
        return FState.FloatingFooter->GetVisible() && FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
    }
    plat::TRect ButtonRect(int ACol, int ARow) override { return FGrid.GetButtonRect(ACol, ARow); }
    plat::TRect ExpandRect(int ACol, int ARow) override { return FGrid.GetExpandRect(FGrid.RealColIndex(ACol), ARow); }
    TLinkHit LinkAt(int ACol, int ARow, int X, int Y) override
    {
        return LinkUnder(TShownCol(ACol), TShownRow(ARow), {X, Y});
    }
    plat::TRect CellScrollBarBounds() const override { return FGrid.CellScrollBarBounds(); }
    bool CellScrollBarVisible() const override { return FGrid.CellScrollBarVisible(); }
    void SetScreenCursor(plat::TCursor Value) override { plat::TheScreen().SetCursor(Value); }
    void DrawColSizingLine(int X) override { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) override { FGrid.DrawRowSizingLine(Y); }
    void InvalidateCellRange(const plat::TGridRect& Cells) override { FGrid.InvalidateShownCells(Cells); }
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override { FGrid.PlaceArrow(Dir, ScreenPt); }
    void HideArrow(TArrowDirection Dir) override { FGrid.HideArrow(Dir); }
};

}  // namespace skelda::grid
