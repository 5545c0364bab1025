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
    int NewRow;
    if (Floating) {
        // The footer shows the last row: its texts move down with it, the freed row is blank.
        const std::vector<std::string> FooterTexts = FHost.RowTexts(FHost.RowCount() - 1);
        FHost.IncRowCount();
        NewRow = FHost.RowCount() - 2;
        FHost.ClearRow(NewRow);
        FHost.SetRowTexts(FHost.RowCount() - 1, FooterTexts);
    } else {
        FHost.IncRowCount();
        NewRow = FHost.RowCount() - 1;
        FHost.ClearRow(NewRow);
    }
    if ((Floating || FHost.FixedFooters() > 0) && !FHost.SetRow(TShownRow(FHost.CurrentRow().Index() + 1)))
        return false;
    if (Floating)
        FHost.CalcFooters();
    return FHost.AutoAddRow(NewRow);
}

bool TKeyboardRows::InsertRow()
{
    bool CanInsert = true;
    if (!FHost.CanInsertRow(FHost.CurrentRow().Index(), CanInsert))
        return false;
    if (!CanInsert)
        return true;
    const int OldRow = FHost.CurrentRow().Index();
    const int OldRealRow = FHost.ToReal(TShownRow(OldRow)).Index();
    // Read while the filter still holds: switching it off brings its rows back, and the display
    // row below the current one would then be another row.
    const int NextRealRow =
        OldRow + 1 < FHost.RowCount() ? FHost.ToReal(TShownRow(OldRow + 1)).Index() : OldRealRow + 1;
    const bool WasFiltered = FHost.FilterActive();
    FHost.SetFilterActive(false);
    TOnExit Restore([&] { FHost.SetFilterActive(WasFiltered); });

    int NewRow = OldRow;
    int InsertedAt = OldRealRow;
    if (FHost.Navigation().GetInsertPosition() == pInsertAfter) {
        if (FHost.FixedRowAlways() && FHost.RowCount() == FHost.FixedRows()) {
            // Only the header is there: the new row goes below it, never above it.
            InsertedAt = FHost.FixedRows();
            NewRow = FHost.FixedRows();
        } else {
            InsertedAt = NextRealRow;
            NewRow = OldRow + 1;
        }
    }
    FHost.InsertRowAt(InsertedAt);
    if (!FHost.AutoInsertRow(InsertedAt)) {
        Restore.Dismiss();
        return false;
    }
    FHost.SetGridModified();
    Restore.Dismiss();
    FHost.SetFilterActive(WasFiltered);
    if (NewRow < FHost.RowCount() && !FHost.SetRow(TShownRow(NewRow)))
        return false;
    FHost.CalcFooters();
    return true;
}

bool TKeyboardRows::DeleteRow()
{
    const int RealR = FHost.ToReal(FHost.CurrentRow()).Index();
    const bool WasFiltered = FHost.FilterActive();
    FHost.SetFilterActive(false);
    TOnExit Restore([&] { FHost.SetFilterActive(WasFiltered); });
    bool CanDelete = true;
    if (!FHost.CanDeleteRow(RealR, CanDelete)) {
        Restore.Dismiss();
        return false;
    }
    if (!CanDelete)
        return true;
    FHost.RemoveRowAt(RealR);
    Restore.Dismiss();
    FHost.SetFilterActive(WasFiltered);
    if (FHost.FloatingFooterVisible() && FHost.CurrentRow().Index() == FHost.RowCount() - 1 &&
        !FHost.SetRow(TShownRow(FHost.RowCount() - 2)))
        return false;
    FHost.SaveOldCellValue(FHost.CurrentCol().Index(), FHost.CurrentRow().Index());
    FHost.SetGridModified();
    FHost.CalcFooters();
    return true;
}

bool TKeyboardRows::SelectAll()
{
    const plat::TGridRect R{FHost.NumLeadingFixedCols(), FHost.FixedRows(),
                            FHost.ColCount() - FHost.FixedRightCols() - 1, FHost.RowCount() - FHost.FixedFooters() - 1};
    // Fixed lines and footers only: there is nothing to select.
    if (R.Right < R.Left || R.Bottom < R.Top)
        return true;
    if (FHost.MouseActions().GetDisjunctRowSelect())
        for (int Row = R.Top; Row <= R.Bottom; ++Row)
            FHost.SetRowSelect(FHost.MouseActions().GetRowSelectPersistent() ? FHost.ToReal(TShownRow(Row)).Index() : Row,
                               true);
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
