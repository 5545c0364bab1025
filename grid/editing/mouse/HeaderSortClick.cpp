#include "grid/editing/mouse/HeaderSortClick.h"
#include "grid/editing/mouse/PointedCell.h"

#include "grid/support/OnExit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/VirtualKeys.h"

#include <cstdlib>

namespace skelda::grid {

bool THeaderSortClick::Run(int X, int Y, plat::TGridCoord Cell, bool Dragged)
{
    if (FState.DblClk) {
        FState.DblClk = false;
        return true;
    }
    const plat::TRect R = FHost.CellRect(TShownCol(Cell.X), TShownRow(Cell.Y));
    // A release on a header edge ends a sizing drag, not a click.
    if (Cell.Y == 0 && FHost.Options().Contains(plat::goColSizing) &&
        (std::abs(X - R.Left) < 4 || std::abs(X - R.Right) < 4))
        return true;
    const plat::TGridCoord Press = PointedCell(FHost, FState.ClickPosX, FState.ClickPosY);
    if (Press.X < 0 || Press.Y < 0)
        return true;
    if (X > R.Right - 16) {
        if (FHost.ControlLook().GetFixedDropDownButton() && FHost.CanShowFixedDropDown(Press.X))
            return true;
        if (FHost.HasFilterItems(Press.X))
            return true;
    }
    TSortSettings& Settings = FHost.SortSettings();
    const bool SortCondition = Cell.Y == Settings.GetRow() && Press.Y == Settings.GetRow() && FHost.FixedRows() > 0 &&
                               !FHost.IsInCheckBox(Press.X, Press.Y, X, Y) && Settings.GetShow() &&
                               FHost.RowCount() > 2 && !Dragged;
    bool DoSort = true;
    if (SortCondition) {
        const int RealCol = FHost.ToReal(TShownCol(Press.X)).Index();
        if (FHost.IsIgnoredColumn(RealCol))
            DoSort = false;
        if (!FHost.CanSort(RealCol, DoSort))
            return false;
        if (DoSort)
            return Sort(RealCol);
    }
    if (!DoSort)
        FHost.InvalidateCell(TShownCol(Cell.X), TShownRow(Settings.GetRow()));
    return true;
}

bool THeaderSortClick::Sort(int ARealCol)
{
    TSortSettings& Settings = FHost.SortSettings();
    FHost.HideInplaceEdit();
    if (FHost.RowCount() != FHost.SortXRefCount())
        FHost.InitSortXRef();
    if (Settings.GetAutoColumnMerge())
        FHost.SplitAllColumnCells();
    if (Settings.GetIndexShow())
        IndexSort(ARealCol);
    else
        PlainSort(ARealCol);
    if (Settings.GetAutoColumnMerge())
        FHost.ReapplyMergedColumns();
    FHost.CellControlsUpdate();
    return FHost.ClickSort(Settings.GetColumn());
}

void THeaderSortClick::IndexSort(int ARealCol)
{
    TSortSettings& Settings = FHost.SortSettings();
    TSortIndexList& List = FHost.SortIndexes();
    const bool Ascending = Settings.GetInitSortDirection() == sdAscending;
    const bool KeyDown = FHost.KeyDown(Settings.GetIndexSortKey() == ikShift ? plat::VK_SHIFT : plat::VK_CONTROL);
    if (KeyDown) {
        if (List.FindIndex(ARealCol) < 0)
            List.AddIndex(ARealCol, Ascending);
        else
            List.ToggleIndex(ARealCol);
    } else if (List.Count() == 1 && List.FindIndex(ARealCol) == 0) {
        List.ToggleIndex(ARealCol);
    } else {
        List.Clear();
        List.AddIndex(ARealCol, Ascending);
    }
    Locked([&] {
        const unsigned StartMs = FHost.TickCount();
        if (FHost.NumNodes() > 0)
            FHost.QSortGroupIndexed();
        else
            FHost.QSortIndexed();
        Settings.SetColumn(List.Count() > 0 ? List.GetSortColumn(0) : -1);
        FHost.SetSortTime(FHost.TickCount() - StartMs);
    });
}

void THeaderSortClick::PlainSort(int ARealCol)
{
    TSortSettings& Settings = FHost.SortSettings();
    bool Restore = false;
    if (ARealCol == Settings.GetColumn()) {
        const TSortDirection Before = Settings.GetDirection();
        Settings.SetDirection(Before == sdAscending ? sdDescending : sdAscending);
        Restore = Before != Settings.GetInitSortDirection() && Settings.GetUndoSort();
    } else {
        Settings.SetDirection(Settings.GetInitSortDirection());
        Settings.SetColumn(ARealCol);
    }
    Locked([&] {
        const unsigned StartMs = FHost.TickCount();
        if (FHost.NumNodes() > 0) {
            FHost.QSortGroup();
        } else if (Restore) {
            FHost.QUnSort();
            Settings.SetColumn(-1);
        } else {
            FHost.QSort();
        }
        FHost.SetSortTime(FHost.TickCount() - StartMs);
    });
}

template <typename F>
void THeaderSortClick::Locked(F Sort)
{
    const bool Lock = FHost.Navigation().GetKeepHorizScroll() && FHost.Options().Contains(plat::goRowSelect);
    if (!Lock) {
        Sort();
        return;
    }
    const int LeftCol = FHost.LeftCol().Index();
    FHost.BeginUpdate();
    const TOnExit Unlock([&] {
        FHost.SetLeftCol(TShownCol(LeftCol));
        FHost.EndUpdate();
    });
    Sort();
}

}  // namespace skelda::grid
