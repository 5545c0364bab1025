/*
 * Declares the final adapter that answers the mouse-movement code through TMouseMoveHost; the
 * questions every interaction host asks come from TGridInteractionAnswers. Most answers are
 * one-line forwards to the grid or reads of its state, defined inline, and the longer ones are
 * defined out of line. The move form, move button, arrows, cell scroll bar and hint window are all
 * reached through the state, and the move form is deleted only by HideMoveImages. Most
 * [[nodiscard]] methods return FireAlive's result, or true when no event handler is set.
 */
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

#include <optional>
#include <string>

namespace skelda::grid {

class TMouseMoveHostAdapter final : public TMouseMoveHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    bool HoverRow() const override { return FGrid.GetHoverRow(); }
    THoverFixedCells HoverFixedCells() const override { return FGrid.GetHoverFixedCells(); }
    bool URLUnderlineOnHover() const override { return FGrid.GetURLUnderlineOnHover(); }
    bool HintShowSizing() const override { return FState.HintShowSizing; }
    std::optional<TShownRow> HoverRowIdx() const override;
    void SetHoverRowIdx(std::optional<TShownRow> Value) override;
    void SetFixedCellHover(std::optional<TShownCell> ACell) override;
    std::optional<TShownCell> HoverCell() const override;
    int HoverLink() const override { return FGrid.GetHoverLink(); }
    void SetHoverLink(std::optional<TShownCell> ACell, int ALink) override;
    bool IsOnSizingBorder(int X, int Y) const override { return FGrid.IsOnSizingBorder(X, Y); }
    [[nodiscard]] bool IsOnNodeGlyph(TShownCol ACol, TShownRow ARow, int X) override;
    [[nodiscard]] bool HasScrollBar(TRealCol ACol, TShownRow ARow) override { return FGrid.HasScrollBar(ACol.Index(),
                                    ARow.Index()); }
    TScrollProp ScrollProp(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.GetScrollProp(ACol.Index(), ARow.Index());
    }
    void ShowCellScrollBar(TRealCol ACol, TShownRow ARow, const plat::TRect& Bounds, const TScrollProp& Prop) override;
    void HideCellScrollBar() override;
    plat::TCursor Cursor() const override { return FGrid.GetCursor(); }
    // A hover cursor leaves the cursor the grid returns to as it is.
    void SetCursor(plat::TCursor Value) override { FGrid.plat::TControl::SetCursor(Value); }
    void CancelHint() override;
    void PopBalloon() override;
    void ShowSizingHint(const std::string& Text) override;
    void Update() override { FGrid.Update(); }
    void RestoreLeftCol(TShownCol ACol) override;
    bool LeftButtonDown() const override;
    // True exactly while a move form exists: ShowCellsImage and PrepareLineImage set one,
    // HideMoveImages clears it.
    bool HasDragImage() const override { return FState.MoveForm != nullptr; }
    void ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt) override;
    void ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption) override;
    [[nodiscard]] bool StartColumnDragDrop(TRealCol ACol, int AllowedEffects, int& Effect) override;
    [[nodiscard]] bool StartCellDragDrop(const std::string& RichText, bool WithCellStream, int& Effect) override;
    void HideMoveImages() override;
    [[nodiscard]] bool GiveUpMovedCells(bool RemoveRows, bool& GaveUp) override;
    void PrepareMoveImage(TShownCol ACol, int WidthPx, int HeightPx, const std::string& Caption) override;
    void PrepareMoveImage(TShownRow ARow, int WidthPx, int HeightPx, const std::string& Caption) override;
    void PlaceMoveImage(plat::TPoint ScreenPt) override;
    bool MoveButtonVisible() const override;
    void ShowMoveButton() override;
    [[nodiscard]] bool StartBlockFocus() override;
    [[nodiscard]] bool ColumnMove(std::optional<TShownCol> ACol, bool& Allow) override;
    [[nodiscard]] bool RowMove(std::optional<TShownRow> ARow, bool& Allow) override;
    [[nodiscard]] bool ColumnMoving(std::optional<TShownCol> ACol, bool& Allow) override;
    [[nodiscard]] bool RowMoving(std::optional<TShownRow> ARow, bool& Allow) override;
    [[nodiscard]] bool ColumnSizing(std::optional<TShownCol> ACol, int SizePx) override;
    [[nodiscard]] bool RowSizing(std::optional<TShownRow> ARow, int SizePx) override;
    [[nodiscard]] bool AnchorEnter(TShownRow ARow, TShownCol ACol, const std::string& Anchor) override;
    [[nodiscard]] bool AnchorExit(TShownRow ARow, TShownCol ACol, const std::string& Anchor) override;
    [[nodiscard]] bool AnchorHint(TShownRow ARow, TShownCol ACol, std::string& Hint) override;
    [[nodiscard]] bool OleDrag(TShownRow ARow, TRealCol ACol, const std::string& Data, bool& Allow) override;
    [[nodiscard]] bool OleDragStart(TShownRow ARow, TRealCol ACol) override;
    [[nodiscard]] bool OleDragStop(int Effect) override;
    [[nodiscard]] bool SelectionChanged(const plat::TGridRect& Cells) override;
    [[nodiscard]] bool InheritedMouseMove(plat::TShiftState Shift, int X, int Y) override;

private:
    // Shared by both PrepareMoveImage overloads, which differ only in the cell rectangle they
    // pass.
    void PrepareLineImage(const plat::TGridRect& ACells, int WidthPx, int HeightPx, const std::string& Caption);

    // These overrides are private, so callers reach them only through the base interfaces.
    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool SelectionResizer() const override { return FGrid.GetSelectionResizer(); }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    // Balloon, DragDropSettings and FloatingFooter are used without null checks, so the state must
    // hold all three.
    bool BalloonEnabled() const override { return FState.Balloon->GetEnable(); }
    const TDragDropSettings& DragDropSettings() const override { return *FState.DragDropSettings; }
    bool FooterTakesLastRow() const override
    {
        // The footer takes the last row only when it is visible and styled as a fixed last row; a
        // hidden footer never does.
        return FState.FloatingFooter->GetVisible() && FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
    }
    plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) override
    {
        return FGrid.GetButtonRect(ACol.Index(), ARow.Index());
    }
    // ButtonRect takes a shown column and ExpandRect a real one; both pass the index to the grid
    // unchanged.
    plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) override
    {
        return FGrid.GetExpandRect(ACol.Index(), ARow.Index());
    }
    TLinkHit LinkAt(TShownCol ACol, TShownRow ARow, int X, int Y) override { return LinkUnder(ACol, ARow, {X, Y}); }
    plat::TRect CellScrollBarBounds() const override { return FGrid.CellScrollBarBounds(); }
    bool CellScrollBarVisible() const override { return FGrid.CellScrollBarVisible(); }
    // Sets the screen-wide cursor, unlike SetCursor, which sets only the grid's.
    void SetScreenCursor(plat::TCursor Value) override { plat::TheScreen().SetCursor(Value); }
    void DrawColSizingLine(int X) override { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) override { FGrid.DrawRowSizingLine(Y); }
    // The rectangle is in shown cells, as the grid call's name says.
    void InvalidateCellRange(const plat::TGridRect& Cells) override { FGrid.InvalidateShownCells(Cells); }
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override { FGrid.PlaceArrow(Dir, ScreenPt); }
    void HideArrow(TArrowDirection Dir) override { FGrid.HideArrow(Dir); }
};

}  // namespace skelda::grid
