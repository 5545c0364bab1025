#include "grid/editing/keyboard/TKeyboardRows.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"

namespace skelda::grid {

bool TKeyboardRows::AppendRow()
{
    bool CanAdd = true;
    if (!FHost.CanAddRow(CanAdd))
        return false;
    if (!CanAdd)
        return true;
    const bool Floating = FHost.FloatingFooterVisible();
    TShownRow NewRow;
    if (Floating) {
        // The footer shows the last row: its texts move down with it, the freed row is blank.
        const std::vector<std::string> FooterTexts = FHost.RowTexts(TShownRow(FHost.RowCount() - 1));
        if (!FHost.IncRowCount())
            return false;
        NewRow = TShownRow(FHost.RowCount() - 2);
        FHost.ClearRow(NewRow);
        FHost.SetRowTexts(NewRow + 1, FooterTexts);
    } else {
        if (!FHost.IncRowCount())
            return false;
        NewRow = TShownRow(FHost.RowCount() - 1);
        FHost.ClearRow(NewRow);
    }
    if ((Floating || FHost.FixedFooters() > 0) && !FHost.SetRow(FHost.CurrentRow() + 1))
        return false;
    if (Floating && !FHost.CalcFooters())
        return false;
    return FHost.AutoAddRow(NewRow);
}

bool TKeyboardRows::InsertRow()
{
    bool CanInsert = true;
    if (!FHost.CanInsertRow(FHost.CurrentRow(), CanInsert))
        return false;
    if (!CanInsert)
        return true;
    const TShownRow OldRow = FHost.CurrentRow();
    const TRealRow OldRealRow = FHost.ToReal(OldRow);
    // Read while the filter still holds: switching it off brings its rows back, and the shown
    // row below the current one would then be another row.
    const TRealRow NextRealRow = (OldRow + 1).Index() < FHost.RowCount() ? FHost.ToReal(OldRow + 1) : OldRealRow + 1;
    const bool WasFiltered = FHost.FilterActive();
    if (!FHost.SetFilterActive(false))
        return false;
    // A step that raises leaves the filter as it was; nothing follows it here.
    TOnExit Restore([&] { (void)FHost.SetFilterActive(WasFiltered); });

    TShownRow NewRow = OldRow;
    TRealRow InsertedAt = OldRealRow;
    if (FHost.Navigation().GetInsertPosition() == pInsertAfter) {
        if (FHost.FixedRowAlways() && FHost.RowCount() == FHost.FixedRows()) {
            // Only the header is there: the new row goes below it, never above it. The header's
            // rows are never hidden, so the row below them is real row FixedRows.
            InsertedAt = TRealRow(FHost.FixedRows());
            NewRow = TShownRow(FHost.FixedRows());
        } else {
            InsertedAt = NextRealRow;
            NewRow = OldRow + 1;
        }
    }
    if (!FHost.InsertRowAt(InsertedAt) || !FHost.AutoInsertRow(InsertedAt)) {
        Restore.Dismiss();
        return false;
    }
    FHost.SetGridModified();
    Restore.Dismiss();
    if (!FHost.SetFilterActive(WasFiltered))
        return false;
    if (NewRow.Index() < FHost.RowCount() && !FHost.SetRow(NewRow))
        return false;
    return FHost.CalcFooters();
}

bool TKeyboardRows::DeleteRow()
{
    const TRealRow RealR = FHost.ToReal(FHost.CurrentRow());
    const bool WasFiltered = FHost.FilterActive();
    if (!FHost.SetFilterActive(false))
        return false;
    // A step that raises leaves the filter as it was; nothing follows it here.
    TOnExit Restore([&] { (void)FHost.SetFilterActive(WasFiltered); });
    bool CanDelete = true;
    if (!FHost.CanDeleteRow(RealR, CanDelete)) {
        Restore.Dismiss();
        return false;
    }
    // A handler that shrank or refilled the grid took the row away: no other row goes in its place.
    if (!CanDelete || FHost.ToReal(FHost.CurrentRow()) != RealR) {
        Restore.Dismiss();
        return FHost.SetFilterActive(WasFiltered);
    }
    if (!FHost.RemoveRowAt(RealR)) {
        Restore.Dismiss();
        return false;
    }
    Restore.Dismiss();
    if (!FHost.SetFilterActive(WasFiltered))
        return false;
    if (FHost.FloatingFooterVisible() && FHost.CurrentRow().Index() == FHost.RowCount() - 1 &&
        !FHost.SetRow(TShownRow(FHost.RowCount() - 2)))
        return false;
    FHost.SaveOldCellValue(FHost.CurrentCol(), FHost.CurrentRow());
    FHost.SetGridModified();
    return FHost.CalcFooters();
}

bool TKeyboardRows::SelectAll()
{
    const plat::TGridRect R{FHost.NumLeadingFixedCols(), FHost.FixedRows(),
                            FHost.ColCount() - FHost.FixedRightCols() - 1, FHost.RowCount() - FHost.FixedFooters() - 1};
    // Fixed lines and footers only: there is nothing to select.
    if (R.Right < R.Left || R.Bottom < R.Top)
        return true;
    if (FHost.MouseActions().GetDisjunctRowSelect())
        for (TShownRow Row(R.Top); Row.Index() <= R.Bottom; ++Row)
            if (!FHost.SetRowSelect(Row, true))
                return false;
    FHost.KeyDownHook(R);
    FHost.SetSelection(R);
    if (!FHost.FocusCell(TShownCol(R.Right), TShownRow(R.Bottom)))
        return false;
    // The click at the corner leaves the grid as a mouse selection would: anchor, editor, notices.
    const plat::TRect Corner = FHost.CellRect(TShownCol(R.Right), TShownRow(R.Bottom));
    if (!FHost.MouseDown(plat::mbLeft, {}, Corner.Left + 2, Corner.Top + 2) ||
        !FHost.MouseUp(plat::mbLeft, {}, Corner.Left + 2, Corner.Top + 2))
        return false;
    if (!FHost.FocusCell(TShownCol(R.Right), TShownRow(R.Bottom)))
        return false;
    FHost.SetSelection(R);
    return true;
}

}  // namespace skelda::grid
