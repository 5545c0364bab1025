#pragma once

#include "grid/controls/TArrowWindow.h"
#include "grid/cells/TGridInteractionHost.h"
#include "grid/painting/CellPaintTypes.h"
#include "grid/support/CellObjectTypes.h"
#include "platform/controls/core/ControlTypes.h"

#include <optional>
#include <string>

namespace skelda::grid {

class TDragDropSettings;

// What an OLE drag offers and answers: copy, move, or the drag loop's "no drop".
constexpr int DropEffectCopy = 1;
constexpr int DropEffectMove = 2;
constexpr int DragDropCancelled = 0x40101;

// What lies under a point of a cell's text: whether the text is mini-HTML, and the link there.
struct TLinkHit {
    bool Html = false;
    // The link's target and the hint the text gives it; empty when no link is under the point.
    std::string Anchor;
    std::string Title;
    // The link's number in the cell (from 1), -1 for none.
    int LinkIndex = -1;
};

// What the movement of the mouse asks of its grid besides the shared queries: the hover looks
// it keeps, the drags and moves it feeds back on, and the owner's events it fires. Operations
// answering bool fire an event and tell whether the grid is still alive afterwards.
class TMouseMoveHost : public virtual TGridInteractionHost {
public:
    // ---- Settings -------------------------------------------------------------------------------
    virtual bool HoverRow() const = 0;
    virtual THoverFixedCells HoverFixedCells() const = 0;
    virtual bool ListViewLook() const = 0;
    virtual bool SelectionRectangle() const = 0;
    virtual bool SelectionResizer() const = 0;
    virtual bool EnhRowColMove() const = 0;
    virtual bool URLShow() const = 0;
    virtual bool URLUnderlineOnHover() const = 0;
    virtual bool HintShowSizing() const = 0;
    virtual bool BalloonEnabled() const = 0;
    virtual const TDragDropSettings& DragDropSettings() const = 0;
    // The floating footer shows and takes the last row (fsFixedLastRow).
    virtual bool FooterTakesLastRow() const = 0;

    // ---- Hover ------------------------------------------------------------------------------------
    // The row the hover look lights up.
    virtual std::optional<TShownRow> HoverRowIdx() const = 0;
    virtual void SetHoverRowIdx(std::optional<TShownRow> Value) = 0;
    // The fixed cell the painter lights up.
    virtual void SetFixedCellHover(std::optional<TShownCell> ACell) = 0;
    // The link the painter underlines; the cell's repaints are the grid's.
    virtual std::optional<TShownCell> HoverCell() const = 0;
    virtual int HoverLink() const = 0;
    virtual void SetHoverLink(std::optional<TShownCell> ACell, int ALink) = 0;
    // Empty rectangles when the cell has no button (expand glyph).
    virtual plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) = 0;
    virtual plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) = 0;
    virtual bool IsOnSizingBorder(int X, int Y) const = 0;
    [[nodiscard]] virtual bool IsOnNodeGlyph(TShownCol ACol, TShownRow ARow, int X) = 0;
    // The link under a point of a cell: its text hit-tested as it is painted, scrolled with the
    // cell's own scroll bar.
    virtual TLinkHit LinkAt(TShownCol ACol, TShownRow ARow, int X, int Y) = 0;

    // ---- The shared in-cell scroll bar ----------------------------------------------------------
    [[nodiscard]] virtual bool HasScrollBar(TRealCol ACol, TShownRow ARow) = 0;
    virtual TScrollProp ScrollProp(TRealCol ACol, TShownRow ARow) = 0;
    // The bar's bounds and visibility now.
    virtual plat::TRect CellScrollBarBounds() const = 0;
    virtual bool CellScrollBarVisible() const = 0;
    // Shows the bar over a cell with its range and the cell's position.
    virtual void ShowCellScrollBar(TRealCol ACol, TShownRow ARow, const plat::TRect& Bounds,
                                   const TScrollProp& Prop) = 0;
    virtual void HideCellScrollBar() = 0;

    // ---- Cursor, hints, sizing lines --------------------------------------------------------------
    virtual plat::TCursor Cursor() const = 0;
    virtual void SetCursor(plat::TCursor Value) = 0;
    virtual void SetScreenCursor(plat::TCursor Value) = 0;
    virtual void CancelHint() = 0;
    virtual void PopBalloon() = 0;
    virtual void DrawColSizingLine(int X) = 0;
    virtual void DrawRowSizingLine(int Y) = 0;
    // The sizing hint at the top-left of the client area.
    virtual void ShowSizingHint(const std::string& Text) = 0;
    // Paints what is invalid now.
    virtual void Update() = 0;
    virtual void InvalidateCellRange(const plat::TGridRect& Cells) = 0;
    // Sets LeftCol without painting the columns in between.
    virtual void RestoreLeftCol(TShownCol ACol) = 0;

    // ---- Drags out --------------------------------------------------------------------------------
    virtual bool LeftButtonDown() const = 0;
    // The picture of cells dragged along; shown at a screen point, topmost, not activated.
    virtual bool HasDragImage() const = 0;
    virtual void ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt) = 0;
    // The header caption dragged along, at a screen point.
    virtual void ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption) = 0;
    // The drag loops: each sets the effect or DragDropCancelled, and answers whether the grid
    // outlived the loop. The selection travels as text, and with WithCellStream in the grid's
    // cell format too; RichText is the pressed cell's.
    [[nodiscard]] virtual bool StartColumnDragDrop(TRealCol ACol, int AllowedEffects, int& Effect) = 0;
    [[nodiscard]] virtual bool StartCellDragDrop(const std::string& RichText, bool WithCellStream, int& Effect) = 0;
    // The dragged caption, the dragged cells' picture and the move arrows go.
    virtual void HideMoveImages() = 0;
    // What the last drag of cells, dropped as a move, takes from the grid: its rows (RemoveRows)
    // or its cells, each only as far as it arrived whole where it was dropped; GaveUp tells
    // whether anything went. Answers whether the grid lives after it: the owner hears of the
    // changed cells.
    [[nodiscard]] virtual bool GiveUpMovedCells(bool RemoveRows, bool& GaveUp) = 0;

    // ---- Enhanced moves ----------------------------------------------------------------------------
    // The image of a moved column (row): its visible cells with ShowCells, else the caption.
    virtual void PrepareMoveImage(TShownCol ACol, int WidthPx, int HeightPx, const std::string& Caption) = 0;
    virtual void PrepareMoveImage(TShownRow ARow, int WidthPx, int HeightPx, const std::string& Caption) = 0;
    virtual void PlaceMoveImage(plat::TPoint ScreenPt) = 0;
    virtual bool MoveButtonVisible() const = 0;
    // Shows the caption (unless ShowCells) and gives the parent window the focus.
    virtual void ShowMoveButton() = 0;
    virtual void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) = 0;
    virtual void HideArrow(TArrowDirection Dir) = 0;

    // ---- Events -------------------------------------------------------------------------------------
    [[nodiscard]] virtual bool StartBlockFocus() = 0;
    // The moved and sized lines' events hear the line, -1 for none.
    [[nodiscard]] virtual bool ColumnMove(std::optional<TShownCol> ACol, bool& Allow) = 0;
    [[nodiscard]] virtual bool RowMove(std::optional<TShownRow> ARow, bool& Allow) = 0;
    [[nodiscard]] virtual bool ColumnMoving(std::optional<TShownCol> ACol, bool& Allow) = 0;
    [[nodiscard]] virtual bool RowMoving(std::optional<TShownRow> ARow, bool& Allow) = 0;
    [[nodiscard]] virtual bool ColumnSizing(std::optional<TShownCol> ACol, int SizePx) = 0;
    [[nodiscard]] virtual bool RowSizing(std::optional<TShownRow> ARow, int SizePx) = 0;
    [[nodiscard]] virtual bool AnchorEnter(TShownRow ARow, TShownCol ACol, const std::string& Anchor) = 0;
    [[nodiscard]] virtual bool AnchorExit(TShownRow ARow, TShownCol ACol, const std::string& Anchor) = 0;
    // OnAnchorHint, when assigned, may supply the hint.
    [[nodiscard]] virtual bool AnchorHint(TShownRow ARow, TShownCol ACol, std::string& Hint) = 0;
    // A drag's events hear the column the dragged cell is stored at.
    [[nodiscard]] virtual bool OleDrag(TShownRow ARow, TRealCol ACol, const std::string& Data, bool& Allow) = 0;
    [[nodiscard]] virtual bool OleDragStart(TShownRow ARow, TRealCol ACol) = 0;
    [[nodiscard]] virtual bool OleDragStop(int Effect) = 0;
    [[nodiscard]] virtual bool SelectionChanged(const plat::TGridRect& Cells) = 0;
    // The library grid's own handling: range selection, its sizing and moving, OnMouseMove.
    [[nodiscard]] virtual bool InheritedMouseMove(plat::TShiftState Shift, int X, int Y) = 0;

protected:
    ~TMouseMoveHost() = default;
};

}  // namespace skelda::grid
