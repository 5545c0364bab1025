/*
 * Runs a mouse release on a header cell. It first screens out the release that ends a double
 * click, the end of a column-sizing drag and a click on the drop-down or filter glyph, and then
 * decides whether the click sorts. A sort closes the editor, splits merged column cells around the
 * reorder, and then runs either an indexed sort over several columns or a plain sort that flips
 * the direction. Every step answers whether the grid is still alive, and a false answer stops the
 * chain. Locked keeps the horizontal scroll position across the sort when the settings ask for it.
 */
#include "grid/editing/mouse/HeaderSortClick.h"

#include "grid/support/OnExit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TSortIndexList.h"
#include "platform/controls/core/VirtualKeys.h"

#include <cstdlib>

namespace skelda::grid {

bool THeaderSortClick::Run(int X, int Y, TShownCell Cell, bool Dragged)
{
    // The flag is consumed here, so only the release that follows a double click is ignored.
    if (FState.DblClk) {
        FState.DblClk = false;
        return true;
    }
    const plat::TRect R = FHost.CellRect(Cell.Col, Cell.Row);
    // A release on a header edge ends a sizing drag, not a click.
    if (Cell.Row == TShownRow(0) && FHost.Options().Contains(plat::goColSizing) &&
        (std::abs(X - R.Left) < 4 || std::abs(X - R.Right) < 4))
        return true;
    // The cell is found from the press position, not the release position; the sort condition
    // requires both of them on the sort row.
    const std::optional<TShownCell> Press = FHost.MouseToCell(FState.ClickPosX, FState.ClickPosY);
    if (!Press)
        return true;
    const TRealCol PressCol = FHost.ToReal(Press->Col);
    // The right 16 pixels belong to the drop-down or filter glyph, which takes the click.
    if (X > R.Right - 16) {
        if (FHost.ControlLook().GetFixedDropDownButton() && FHost.CanShowFixedDropDown(Press->Col))
            return true;
        if (FHost.HasFilterItems(PressCol))
            return true;
    }
    TSortSettings& Settings = FHost.SortSettings();
    const TShownRow SortRow(Settings.GetRow());
    const bool SortCondition = Cell.Row == SortRow && Press->Row == SortRow && FHost.FixedRows() > 0 &&
                               !FHost.IsInCheckBox(PressCol, Press->Row, X, Y) && Settings.GetShow() &&
                               FHost.RowCount() > 2 && !Dragged;
    bool DoSort = true;
    if (SortCondition) {
        if (FHost.IsIgnoredColumn(PressCol))
            DoSort = false;
        // A false answer here ends Run as a grid that is gone, as the host's event answers do.
        if (!FHost.CanSort(PressCol, DoSort))
            return false;
        if (DoSort)
            return Sort(PressCol);
    }
    // When no sort runs, the sort-row cell of the column is repainted.
    if (!DoSort)
        FHost.InvalidateCell(Cell.Col, SortRow);
    return true;
}

bool THeaderSortClick::Sort(TRealCol ACol)
{
    TSortSettings& Settings = FHost.SortSettings();
    if (!FHost.HideInplaceEdit())
        return false;
    // The cross-reference is rebuilt whenever its count differs from RowCount.
    if (FHost.RowCount() != FHost.SortXRefCount())
        FHost.InitSortXRef();
    // Merged column cells are split before the rows are reordered and merged again afterwards.
    if (Settings.GetAutoColumnMerge())
        FHost.SplitAllColumnCells();
    if (!(Settings.GetIndexShow() ? IndexSort(ACol) : PlainSort(ACol)))
        return false;
    if (Settings.GetAutoColumnMerge())
        FHost.ReapplyMergedColumns();
    FHost.CellControlsUpdate();
    const int SortedCol = Settings.GetColumn();
    // A sort column of -1 is passed on as no column.
    return FHost.ClickSort(SortedCol >= 0 ? std::optional(TRealCol(SortedCol)) : std::nullopt);
}

bool THeaderSortClick::IndexSort(TRealCol ACol)
{
    const int RealCol = ACol.Index();
    TSortSettings& Settings = FHost.SortSettings();
    TSortIndexList& List = FHost.SortIndexes();
    const bool Ascending = Settings.GetInitSortDirection() == sdAscending;
    const bool KeyDown = FHost.KeyDown(Settings.GetIndexSortKey() == ikShift ? plat::VK_SHIFT : plat::VK_CONTROL);
    // With the modifier held, a new column is added with the initial direction and a listed column
    // is toggled. Without it, a sole index on this column is toggled, and anything else is
    // replaced by this column alone.
    if (KeyDown) {
        if (List.FindIndex(RealCol) < 0)
            List.AddIndex(RealCol, Ascending);
        else
            List.ToggleIndex(RealCol);
    } else if (List.Count() == 1 && List.FindIndex(RealCol) == 0) {
        List.ToggleIndex(RealCol);
    } else {
        List.Clear();
        List.AddIndex(RealCol, Ascending);
    }
    return Locked([&] {
        const unsigned StartMs = FHost.TickCount();
        if (!(FHost.NumNodes() > 0 ? FHost.QSortGroupIndexed() : FHost.QSortIndexed()))
            return false;
        // The first index's column becomes the sort column, or -1 when the list is empty.
        Settings.SetColumn(List.Count() > 0 ? List.GetSortColumn(0) : -1);
        FHost.SetSortTime(FHost.TickCount() - StartMs);
        return true;
    });
}

bool THeaderSortClick::PlainSort(TRealCol ACol)
{
    TSortSettings& Settings = FHost.SortSettings();
    bool Restore = false;
    // With ascending as the initial direction and UndoSort set: the first click on a column sorts
    // ascending, the second sorts descending, and the third finds Before = descending, which is
    // not the initial direction. So Restore runs QUnSort and sets the column to -1.
    if (ACol.Index() == Settings.GetColumn()) {
        const TSortDirection Before = Settings.GetDirection();
        Settings.SetDirection(Before == sdAscending ? sdDescending : sdAscending);
        Restore = Before != Settings.GetInitSortDirection() && Settings.GetUndoSort();
    } else {
        Settings.SetDirection(Settings.GetInitSortDirection());
        Settings.SetColumn(ACol.Index());
    }
    return Locked([&] {
        const unsigned StartMs = FHost.TickCount();
        // A grouped grid always sorts its groups, even when Restore is set.
        if (FHost.NumNodes() > 0) {
            if (!FHost.QSortGroup())
                return false;
        } else if (Restore) {
            if (!FHost.QUnSort())
                return false;
            Settings.SetColumn(-1);
        } else if (!FHost.QSort()) {
            return false;
        }
        FHost.SetSortTime(FHost.TickCount() - StartMs);
        return true;
    });
}

template <typename F>
bool THeaderSortClick::Locked(F Sort)
{
    // The scroll position is kept only when KeepHorizScroll and goRowSelect are both on.
    const bool Lock = FHost.Navigation().GetKeepHorizScroll() && FHost.Options().Contains(plat::goRowSelect);
    if (!Lock)
        return Sort();
    const TShownCol LeftCol = FHost.LeftCol();
    FHost.BeginUpdate();
    // Put back also when the sort raises; a grid freed on the way has nothing left to put back.
    TOnExit Unlock([&] {
        // When SetLeftCol reports that the grid is gone, EndUpdate is skipped.
        if (FHost.SetLeftCol(LeftCol))
            FHost.EndUpdate();
    });
    const bool Alive = Sort();
    // The guard is dismissed on a normal return; the same two steps then run here so that their
    // result can be reported.
    Unlock.Dismiss();
    if (!Alive || !FHost.SetLeftCol(LeftCol))
        return false;
    FHost.EndUpdate();
    return true;
}

}  // namespace skelda::grid
