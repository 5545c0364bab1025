/*
 * Turns a press on a selected cell into a drag out of the grid once the pointer has moved far
 * enough. Follow checks the shared mouse state and the drag settings, asks the owner through
 * OleDrag, and then either starts the drag or falls back to a range selection. Drag shows a drag
 * image and picks one of two drags: a column drag for a press in a fixed row when column drag-drop
 * is set, otherwise a drag of the cells. Every step that fires an owner's event returns false at
 * once when the grid is gone.
 */
#include "grid/editing/mouse/TOleDragStart.h"

#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"

#include <algorithm>
#include <cstdlib>

namespace skelda::grid {

namespace {
// How far the pointer moves from the press point before a drag starts.
constexpr int DragThresholdPx = 3;
}  // namespace

bool TOleDragStart::Follow(const std::optional<TShownCell>& Cell, int X, int Y, bool GripHover)
{
    if (!FState.SelectionClick || !Cell || !FHost.LeftButtonDown())
        return true;
    // The pointer must pass 3 pixels on either axis. A press at (10,10) does nothing at (13,12)
    // and goes on at (14,10).
    if (std::abs(X - FState.ClickPosX) <= DragThresholdPx && std::abs(Y - FState.ClickPosY) <= DragThresholdPx)
        return true;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (!Settings.GetOleDropSource() || FHost.GridState() == plat::gsColSizing || GripHover)
        return true;

    // Cleared before the owner is asked, so later movement of the same press returns at the first
    // check and never asks again.
    FState.SelectionClick = false;
    bool Allow = true;
    // With OleColumnsOnly set, only a press in a fixed row starts with Allow true; OleDrag hears
    // Allow, and the value checked afterwards decides.
    if (Settings.GetOleColumnsOnly() && Cell->Row.Index() >= FHost.FixedRows())
        Allow = false;
    if (!FHost.OleDrag(Cell->Row, FHost.ToReal(Cell->Col), FHost.CellText(Cell->Col, Cell->Row), Allow))
        return false;
    if (Allow)
        return Drag(*Cell, X, Y);
    // The selection starts only from the normal state, so no other grid operation in progress is
    // overridden.
    if (FHost.GridState() == plat::gsNormal)
        FHost.SetGridState(plat::gsSelecting);
    return true;
}

plat::TGridRect TOleDragStart::ImageCells(TShownCell Cell, bool Column) const
{
    // The row span is capped at the last row: 20 visible rows in a 10-row grid give rows 0 to 9.
    if (Column)
        return {Cell.Col.Index(), 0, Cell.Col.Index(), std::min(FHost.VisibleRowCount(), FHost.RowCount() - 1)};
    const plat::TGridRect Sel = FHost.Selection();
    const int LeftCol = FHost.LeftCol().Index();
    const int TopRow = FHost.TopRow().Index();
    const int LastCol = LeftCol + FHost.VisibleColCount() - 1;
    const int LastRow = TopRow + FHost.VisibleRowCount() - 1;
    // The selection is clipped to the visible window. For example, rows 2 to 50 with TopRow 5 and
    // 10 visible rows give rows 5 to 14.
    return {std::max(Sel.Left, LeftCol), std::max(Sel.Top, TopRow), std::min(Sel.Right, LastCol),
            std::min(Sel.Bottom, LastRow)};
}

bool TOleDragStart::Drag(TShownCell Cell, int X, int Y)
{
    if (!FHost.OleDragStart(Cell.Row, FHost.ToReal(Cell.Col)))
        return false;
    const plat::TPoint ScreenPt = FHost.ClientToScreen({X, Y});
    if (!FHost.StartBlockFocus())
        return false;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    const bool Column = Cell.Row.Index() < FHost.FixedRows() && Settings.GetOleColumnDragDrop();
    if (Settings.GetShowCells() && !FHost.HasDragImage())
        FHost.ShowCellsImage(ImageCells(Cell, Column), ScreenPt);
    if (Column)
        return DragColumn(Cell, ScreenPt);
    return DragCells(Cell);
}

bool TOleDragStart::DragColumn(TShownCell Cell, plat::TPoint ScreenPt)
{
    const TShownRow HeaderRow(0);
    // With ShowCells set, the cells image was already shown in Drag; otherwise a picture of the
    // header cell is shown at the header's size.
    if (!FHost.DragDropSettings().GetShowCells())
        FHost.ShowHeaderImage(ScreenPt, FHost.ColWidth(Cell.Col), FHost.RowHeight(HeaderRow),
                              FHost.CellText(Cell.Col, HeaderRow));
    int Effect = DragDropCancelled;
    if (!FHost.StartColumnDragDrop(FHost.ToReal(Cell.Col), DropEffectCopy | DropEffectMove, Effect))
        return false;
    // A cancelled drag skips OleDragStop, and the move images are hidden in both cases.
    if (Effect != DragDropCancelled && !FHost.OleDragStop(Effect))
        return false;
    FHost.HideMoveImages();
    return true;
}

bool TOleDragStart::DragCells(TShownCell Cell)
{
    FState.DropSelection = FHost.Selection();
    int Effect = DragDropCancelled;
    if (!FHost.StartCellDragDrop(FHost.CellText(Cell.Col, Cell.Row), FHost.Navigation().GetAllowFmtClipboard(),
                                 Effect))
        return false;
    // The picture of the dragged cells would otherwise stay on the screen after the drop.
    FHost.HideMoveImages();
    if (Effect == DragDropCancelled)
        return true;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (!Settings.GetOleCopyAlways() && Effect == DropEffectMove) {
        bool GaveUp = false;
        // Whole rows are given up only when OleRemoveRows is set and the grid uses row selection.
        if (!FHost.GiveUpMovedCells(Settings.GetOleRemoveRows() && FHost.Options().Contains(plat::goRowSelect),
                                    GaveUp))
            return false;
        // A move that could take nothing away, since nothing arrived whole, left the cells where
        // they were: the owner hears of a copy.
        if (!GaveUp)
            Effect = DropEffectCopy;
    }
    return FHost.OleDragStop(Effect);
}

}  // namespace skelda::grid
