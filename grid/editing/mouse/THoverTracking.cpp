/*
 * Keeps the pointer-following looks in step with the cell under the pointer. Follow runs each
 * tracker in turn. Each tracker compares the cell it last recorded, in the mouse state or the
 * host's hover row, with the new one and repaints only what changed. Leave clears the looks when
 * the pointer goes. While NoMouseLeave is set, the hovered and hot fixed cells are left as they
 * are.
 */
#include "grid/editing/mouse/THoverTracking.h"

#include <utility>

namespace skelda::grid {

namespace {
// The in-cell scroll bar's width, laid inside the cell's right edge.
constexpr int CellScrollBarWidthPx = 17;
}

void THoverTracking::Follow(const std::optional<TShownCell>& Cell, int X, int Y)
{
    // Hover row and cell scroll bar are skipped at design time and outside the cells. The
    // fixed-cell and hot-cell looks still run there, so leaving the cells clears them.
    if (Cell && !FHost.Designing()) {
        FollowRow(Cell->Row);
        FollowScrollBar(*Cell);
    }
    FollowFixedCell(Cell);
    FollowHotCell(Cell);
    if (Cell)
        FollowButton(*Cell, {X, Y});
}

void THoverTracking::FollowRow(TShownRow ARow)
{
    const std::optional<TShownRow> Old = FHost.HoverRowIdx();
    // Nothing changes when the hover row option is off or the row is the same.
    if (!FHost.HoverRow() || ARow == Old)
        return;
    FHost.SetHoverRowIdx(ARow);
    FHost.InvalidateRow(ARow);
    // The old row is repainted only while its index is still below RowCount.
    if (Old && Old->Index() < FHost.RowCount())
        FHost.InvalidateRow(*Old);
}

void THoverTracking::FollowScrollBar(TShownCell Cell)
{
    const TRealCol Col = FHost.ToReal(Cell.Col);
    // A cell without a scroll bar hides any bar shown for another cell.
    if (!FHost.HasScrollBar(Col, Cell.Row)) {
        if (FHost.CellScrollBarVisible())
            FHost.HideCellScrollBar();
        return;
    }
    // ScrollCell is recorded before the range check, so it names this cell even when its bar stays
    // hidden.
    FState.ScrollCell = Cell;
    const TScrollProp Prop = FHost.ScrollProp(Col, Cell.Row);
    if (Prop.PageSize >= Prop.Range) {
        // Left over another cell, the bar would scroll this one.
        if (FHost.CellScrollBarVisible())
            FHost.HideCellScrollBar();
        return;
    }
    const plat::TRect R = FHost.CellRect(Cell.Col, Cell.Row);
    const int LinePx = FHost.GridLineWidth();
    // The bar fills the cell's right CellScrollBarWidthPx pixels inside the grid lines. For
    // example, a cell ending at x 100 with 1 px lines gives Left 82 and Right 99.
    const plat::TRect Bounds{R.Right - CellScrollBarWidthPx - LinePx, R.Top + LinePx, R.Right - LinePx,
                             R.Bottom - LinePx};
    // A bar already shown at these bounds is not shown again.
    if (FHost.CellScrollBarVisible() && FHost.CellScrollBarBounds() == Bounds)
        return;
    FHost.ShowCellScrollBar(Col, Cell.Row, Bounds, Prop);
}

bool THoverTracking::InFixedLines(const std::optional<TShownCell>& Cell) const
{
    return Cell && (Cell->Col.Index() < FHost.FixedCols() || Cell->Row.Index() < FHost.FixedRows());
}

bool THoverTracking::NearFixedLines(const std::optional<TShownCell>& Cell) const
{
    return Cell && (Cell->Row.Index() <= FHost.FixedRows() || Cell->Col.Index() <= FHost.FixedCols());
}

void THoverTracking::Invalidate(const std::optional<TShownCell>& Cell)
{
    if (Cell)
        FHost.InvalidateCell(Cell->Col, Cell->Row);
}

void THoverTracking::SetFixedCell(const std::optional<TShownCell>& Cell)
{
    FState.HoverFixedCell = Cell;
    FHost.SetFixedCellHover(Cell);
}

void THoverTracking::FollowFixedCell(const std::optional<TShownCell>& Cell)
{
    // No tracking when fixed-cell hover is off or while NoMouseLeave keeps the lit cell.
    if (FHost.HoverFixedCells() == hfNone || FState.NoMouseLeave)
        return;
    const std::optional<TShownCell> Old = FState.HoverFixedCell;
    if (Old == Cell)
        return;
    SetFixedCell(Cell);
    // The old and the new cell are each repainted only if they lie in or next to the fixed lines.
    for (const std::optional<TShownCell>& Changed : {Old, Cell})
        if (NearFixedLines(Changed))
            Invalidate(Changed);
}

void THoverTracking::FollowHotCell(const std::optional<TShownCell>& Cell)
{
    if (!FHost.ListViewLook())
        return;
    // HotFixedCell records any cell, fixed or not, but only cells in fixed lines are repainted.
    const std::optional<TShownCell> Old = FState.HotFixedCell;
    if (Old == Cell)
        return;
    if (InFixedLines(Old))
        Invalidate(Old);
    FState.HotFixedCell = Cell;
    if (InFixedLines(Cell))
        Invalidate(Cell);
}

void THoverTracking::FollowButton(TShownCell Cell, plat::TPoint P)
{
    const std::optional<TShownCell> Old = FState.HoverButton;
    // The look applies over the cell's button or over its expand glyph; any other point in the
    // cell clears it.
    const bool OverButton = FHost.ButtonRect(Cell.Col, Cell.Row).Contains(P) ||
                            FHost.ExpandRect(FHost.ToReal(Cell.Col), Cell.Row).Contains(P);
    const std::optional<TShownCell> New = OverButton ? std::optional(Cell) : std::nullopt;
    if (New == Old)
        return;
    // Invalidate ignores an empty cell, so the first and last hover need no checks.
    Invalidate(Old);
    FState.HoverButton = New;
    Invalidate(New);
}

void THoverTracking::Leave()
{
    if (!FState.NoMouseLeave) {
        if (FHost.HoverFixedCells() != hfNone && FState.HoverFixedCell)
            ForgetFixedCell();
        // The hot cell is cleared even with the list-view look off; it is repainted only with that
        // look on and in fixed lines.
        const std::optional<TShownCell> Hot = std::exchange(FState.HotFixedCell, std::nullopt);
        if (FHost.ListViewLook() && InFixedLines(Hot))
            Invalidate(Hot);
    }
    // The hover row is cleared whatever NoMouseLeave says.
    const std::optional<TShownRow> OldRow = FHost.HoverRowIdx();
    if (FHost.HoverRow() && OldRow) {
        FHost.SetHoverRowIdx(std::nullopt);
        if (OldRow->Index() >= 0 && OldRow->Index() < FHost.RowCount())
            FHost.InvalidateRow(*OldRow);
    }
}

void THoverTracking::ForgetFixedCell()
{
    const std::optional<TShownCell> Old = FState.HoverFixedCell;
    // The state and the host are cleared before the repaint, so the old cell repaints without the
    // look.
    SetFixedCell(std::nullopt);
    Invalidate(Old);
}

}  // namespace skelda::grid
