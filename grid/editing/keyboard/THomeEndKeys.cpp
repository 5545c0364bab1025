/*
 * Home and End are carried out according to the HomeEndKey setting. The answer is an outcome: Done
 * when handled here, Library when the library's own handling should take the key, and Dead when an
 * owner's event freed the grid. ToRow makes the row moves, with an optional Shift range of whole
 * rows, and can hold an update lock so the left column comes back without a repaint in between.
 * ScrollOnlyKey serves the scroll-only mode, where the keys move TopRow but never the current
 * cell.
 */
#include "grid/editing/keyboard/THomeEndKeys.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/VirtualKeys.h"

#include <algorithm>

namespace skelda::grid {

THomeEndKeys::TOutcome THomeEndKeys::Handle(unsigned Key, plat::TShiftState Shift, const TPress& Press)
{
    const bool Home = Key == plat::VK_HOME;
    const bool WithShift = Shift.Contains(plat::ssShift);
    const THomeEndAction Action = FHost.Navigation().GetHomeEndKey();
    // A grid whose only row is a fixed row kept visible has no data row to move to, so the row and
    // column modes leave such keys to the library.
    const bool HeaderOnly = FHost.FixedRowAlways() && FHost.RowCount() == 1;
    switch (Action) {
    case heFirstLastCell:
        // Home goes to the first cell past the fixed rows and columns. End goes to the very last
        // cell, including right fixed columns and footers, and MoveToBaseCell then settles the
        // cursor.
        if (!(Home ? FHost.FocusCell(TShownCol(FHost.FixedCols()), TShownRow(FHost.FixedRows()))
                   : FHost.FocusCell(TShownCol(FHost.ColCount() - 1), TShownRow(FHost.RowCount() - 1))))
            return TOutcome::Dead;
        if (!FHost.MoveToBaseCell())
            return TOutcome::Dead;
        break;
    case heFirstLastRow: {
        if (HeaderOnly)
            return TOutcome::Library;
        const TShownRow FirstRow(FHost.FixedRows());
        TShownRow NewRow = FirstRow;
        // With a floating footer visible and more than 2 rows, End goes to the second-last row;
        // otherwise it goes to the last row above the fixed footers. For example, RowCount 20 with
        // 2 fixed footers gives row 17.
        if (!Home)
            NewRow = TShownRow(FHost.FloatingFooterVisible() && FHost.RowCount() > 2
                                   ? FHost.RowCount() - 2
                                   : FHost.RowCount() - FHost.FixedFooters() - 1);
        // Below the fixed rows only footers: no row to go to.
        if (NewRow < FirstRow)
            break;
        const TOutcome Moved = ToRow(NewRow, WithShift, Press, !Home);
        if (Moved != TOutcome::Done)
            return Moved;
        break;
    }
    case heFirstLastColumn: {
        // Rows selected whole have no current column to move.
        if (FHost.Options().Contains(plat::goRowSelect) || HeaderOnly)
            return TOutcome::Library;
        const TShownRow Row = FHost.CurrentRow();
        // Shift selects within the current row: Home selects from the first normal column to the
        // current one, End from the current column to the last column before the right fixed ones.
        // For example, with FixedCols 1, ColCount 10, FixedRightCols 1 and current column 4, End
        // selects columns 4 to 8.
        if (WithShift) {
            const int LastNormal = FHost.ColCount() - FHost.FixedRightCols() - 1;
            // Fixed columns only (the right ones may take every column): nothing to select.
            if (LastNormal < FHost.FixedCols())
                break;
            const int Col = FHost.CurrentCol().Index();
            FHost.SetSelection(Home ? plat::TGridRect{FHost.FixedCols(), Row.Index(), Col, Row.Index()}
                                    : plat::TGridRect{Col, Row.Index(), LastNormal, Row.Index()});
            FHost.InvalidateRow(Row);
            break;
        }
        // Without Shift, End also sets the left column so the last page of columns shows. For
        // example, ColCount 10 with 4 visible columns and FixedCols 1 gives left column 6.
        const TShownCol NewCol(Home ? FHost.NumLeadingFixedCols() : FHost.ColCount() - 1);
        if (!FHost.SetCol(NewCol) || !FHost.MoveToBaseCell() ||
            !FHost.SetLeftCol(Home ? NewCol
                                   : TShownCol(std::max(FHost.FixedCols(), FHost.ColCount() - FHost.VisibleColCount()))))
            return TOutcome::Dead;
        break;
    }
    }
    return TOutcome::Done;
}

THomeEndKeys::TOutcome THomeEndKeys::ToRow(TShownRow NewRow, bool Shift, const TPress& Press, bool End)
{
    // The left column comes back without a repaint of the scrolled-away view in between.
    if (Press.KeepLeftCol)
        FHost.BeginUpdate();
    // The lock ends on every return except a Dead one, which dismisses it.
    TOnExit Unlock([&] {
        if (Press.KeepLeftCol)
            FHost.EndUpdate();
    });
    // A grid freed by an owner's handler on the way keeps no lock to end.
    const auto Dead = [&] {
        Unlock.Dismiss();
        return TOutcome::Dead;
    };
    if (!FHost.SetRow(NewRow))
        return Dead();
    const int Visible = FHost.VisibleRowCount();
    // LastTop is the top row of the last page. For example, RowCount 50 with 10 visible rows and 1
    // fixed row gives 40, and a grid shorter than one page gives FixedRows.
    const TShownRow LastTop(std::max(FHost.FixedRows(), FHost.RowCount() - Visible));
    // Without a floating footer, End scrolls to the last page before MoveToBaseCell runs. With a
    // floating footer the scroll waits until after the selection below.
    if (End && FHost.FixedFooters() > 0 && !FHost.FloatingFooterVisible() && !FHost.SetTopRow(LastTop))
        return Dead();
    if (!FHost.MoveToBaseCell())
        return Dead();
    const bool Disjunct = FHost.MouseActions().GetDisjunctRowSelect();
    if (Shift) {
        const TShownRow Top = std::min(Press.Row, NewRow);
        const TShownRow Bottom = std::max(Press.Row, NewRow);
        // Shift selects whole rows across every column from FixedCols on, between the row at the
        // press and the new row, in either order.
        FHost.SetSelection({FHost.FixedCols(), Top.Index(), FHost.ColCount() - 1, Bottom.Index()});
    }
    if (Disjunct)
        FHost.SelectionToRowSelect(true);
    if (End && FHost.FloatingFooterVisible() && !FHost.SetTopRow(LastTop))
        return Dead();
    if (Press.KeepLeftCol && !FHost.SetLeftCol(Press.LeftCol))
        return Dead();
    return TOutcome::Done;
}

bool ScrollOnlyKey(TKeyNavigationHost& Host, unsigned Key)
{
    // Each of the six keys answers true even when the view is already at its limit, so in this
    // mode those keys never reach the current cell. The SetTopRow answers are not looked at.
    const int Top = Host.TopRow().Index();
    const int Visible = Host.VisibleRowCount();
    const int Fixed = Host.FixedRows();
    // The last page starts here; the view never scrolls past it.
    const int LastTop = std::max(Fixed, Host.RowCount() - Visible);
    switch (Key) {
    case plat::VK_PRIOR:
        (void)Host.SetTopRow(TShownRow(Visible + Fixed < Top ? Top - Visible : Fixed));
        return true;
    case plat::VK_NEXT:
        if (Top + Visible < Host.RowCount())
            (void)Host.SetTopRow(TShownRow(std::min(Top + Visible, LastTop)));
        return true;
    case plat::VK_END:
        (void)Host.SetTopRow(TShownRow(LastTop));
        return true;
    case plat::VK_HOME:
        (void)Host.SetTopRow(TShownRow(Fixed));
        return true;
    case plat::VK_UP:
        if (Top > Fixed)
            (void)Host.SetTopRow(TShownRow(Top - 1));
        return true;
    case plat::VK_DOWN:
        if (Top + Visible < Host.RowCount())
            (void)Host.SetTopRow(TShownRow(Top + 1));
        return true;
    default:
        return false;
    }
}

}  // namespace skelda::grid
