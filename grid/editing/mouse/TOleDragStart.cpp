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

bool TOleDragStart::Follow(plat::TGridCoord Cell, int X, int Y, bool GripHover)
{
    if (!FState.SelectionClick || Cell.X < 0 || Cell.Y < 0 || !FHost.LeftButtonDown())
        return true;
    if (std::abs(X - FState.ClickPosX) <= DragThresholdPx && std::abs(Y - FState.ClickPosY) <= DragThresholdPx)
        return true;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (!Settings.GetOleDropSource() || FHost.GridState() == plat::gsColSizing || GripHover)
        return true;

    FState.SelectionClick = false;
    bool Allow = true;
    const int RealCol = FHost.ToReal(TShownCol(Cell.X)).Index();
    if (Settings.GetOleColumnsOnly() && Cell.Y >= FHost.FixedRows())
        Allow = false;
    if (!FHost.OleDrag(Cell.Y, RealCol, FHost.CellText(TShownCol(Cell.X), TShownRow(Cell.Y)), Allow))
        return false;
    if (Allow)
        return Drag(Cell, RealCol, X, Y);
    if (FHost.GridState() == plat::gsNormal)
        FHost.SetGridState(plat::gsSelecting);
    return true;
}

plat::TGridRect TOleDragStart::ImageCells(plat::TGridCoord Cell, bool Column) const
{
    if (Column)
        return {Cell.X, 0, Cell.X, std::min(FHost.VisibleRowCount(), FHost.RowCount() - 1)};
    const plat::TGridRect Sel = FHost.Selection();
    const int LastCol = FHost.LeftCol().Index() + FHost.VisibleColCount() - 1;
    const int LastRow = FHost.TopRow().Index() + FHost.VisibleRowCount() - 1;
    return {std::max(Sel.Left, FHost.LeftCol().Index()), std::max(Sel.Top, FHost.TopRow().Index()),
            std::min(Sel.Right, LastCol), std::min(Sel.Bottom, LastRow)};
}

bool TOleDragStart::Drag(plat::TGridCoord Cell, int RealCol, int X, int Y)
{
    if (!FHost.OleDragStart(Cell.Y, RealCol))
        return false;
    const plat::TPoint ScreenPt = FHost.ClientToScreen({X, Y});
    if (!FHost.StartBlockFocus())
        return false;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    const bool Column = Cell.Y < FHost.FixedRows() && Settings.GetOleColumnDragDrop();
    if (Settings.GetShowCells() && !FHost.HasDragImage())
        FHost.ShowCellsImage(ImageCells(Cell, Column), ScreenPt);
    if (Column)
        return DragColumn(Cell, RealCol, ScreenPt);
    return DragCells(Cell);
}

bool TOleDragStart::DragColumn(plat::TGridCoord Cell, int RealCol, plat::TPoint ScreenPt)
{
    if (!FHost.DragDropSettings().GetShowCells())
        FHost.ShowHeaderImage(ScreenPt, FHost.ColWidth(TShownCol(Cell.X)), FHost.RowHeight(TShownRow(0)),
                              FHost.CellText(TShownCol(Cell.X), TShownRow(0)));
    int Effect = DragDropCancelled;
    if (!FHost.StartColumnDragDrop(RealCol, DropEffectCopy | DropEffectMove, Effect))
        return false;
    if (Effect != DragDropCancelled && !FHost.OleDragStop(Effect))
        return false;
    FHost.HideMoveImages();
    return true;
}

bool TOleDragStart::DragCells(plat::TGridCoord Cell)
{
    FState.DropSelection = FHost.Selection();
    int Effect = DragDropCancelled;
    if (!FHost.StartCellDragDrop(FHost.SelectedText(), FHost.CellText(TShownCol(Cell.X), TShownRow(Cell.Y)),
                                 FHost.Navigation().GetAllowFmtClipboard(), Effect))
        return false;
    // The picture of the dragged cells would otherwise stay on the screen after the drop.
    FHost.HideMoveImages();
    if (Effect == DragDropCancelled)
        return true;
    const TDragDropSettings& Settings = FHost.DragDropSettings();
    if (!Settings.GetOleCopyAlways() && Effect == DropEffectMove) {
        if (Settings.GetOleRemoveRows() && FHost.Options().Contains(plat::goRowSelect))
            FHost.RemoveDraggedRows(FState.DropSelection, FHost.MouseActions().GetDisjunctRowSelect());
        else
            FHost.ClearDraggedCells(FState.DropSelection, FHost.DisjunctCellsSelected());
    }
    return FHost.OleDragStop(Effect);
}

}  // namespace skelda::grid
