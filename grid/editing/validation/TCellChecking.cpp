/*
 * Runs the attached checker over one cell or a rectangle of shown cells. It writes the corrected
 * or marked text back and counts a cell as passed when that text is unchanged. Check does the work
 * for each cell and reports Gone when focusing the cell freed the grid. CheckCells wraps Check
 * between StartCheck and StopCheck and puts the current cell back. The column, row and grid
 * variants only choose the bounds.
 */
#include "grid/editing/validation/TCellChecking.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/support/OnExit.h"

namespace skelda::grid {

bool TCellChecking::CheckCell(TShownCol ACol, TShownRow ARow)
{
    return Check(ACol, ARow) == TOutcome::Passed;
}

TCellChecking::TOutcome TCellChecking::Check(TShownCol ACol, TShownRow ARow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return TOutcome::Passed;
    const std::string T = FHost.CellText(ACol, ARow);
    // With GotoCell the cell is focused first, which may run handlers that free the grid.
    if (Checker->GetGotoCell() && !FHost.FocusCell(ACol, ARow))
        return TOutcome::Gone;
    const TRealCol C = FHost.ToReal(ACol);
    std::string V = T;
    if (Checker->GetUseCorrect())
        V = Checker->Correct(C.Index(), ARow.Index(), T);
    // MarkError also starts from the original text, so with both options on, its result replaces
    // the correction.
    if (Checker->GetUseMarkError())
        V = Checker->MarkError(C.Index(), ARow.Index(), T);
    FHost.WriteCell(C, ARow, V);
    return V == T ? TOutcome::Passed : TOutcome::Failed;
}

bool TCellChecking::CheckCells(TShownCol FromCol, TShownRow FromRow, TShownCol ToCol, TShownRow ToRow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return true;
    const TShownCol OldCol = FHost.CurrentCol();
    const TShownRow OldRow = FHost.CurrentRow();
    Checker->StartCheck();
    // Also when Correct or MarkError raises: the checker's run ends and the current cell comes back.
    TOnExit Finish([this, Checker, OldCol, OldRow] {
        Checker->StopCheck();
        if (Checker->GetGotoCell())
            (void)FHost.FocusCell(OldCol, OldRow);
    });
    bool Passed = true;
    for (TShownRow R = FromRow; R <= ToRow; ++R)
        for (TShownCol C = FromCol; C <= ToCol; ++C) {
            const TOutcome Outcome = Check(C, R);
            // Dismissing the guard keeps the restore from touching a freed grid.
            if (Outcome == TOutcome::Gone) {
                Finish.Dismiss();
                return false;
            }
            // A failure is recorded, but the loop goes on, so every cell is still corrected or
            // marked.
            Passed = Outcome == TOutcome::Passed && Passed;
        }
    return Passed;
}

bool TCellChecking::CheckCol(bool DoFixed, TShownCol ACol)
{
    return CheckCells(ACol, FirstRow(DoFixed), ACol, LastRow(DoFixed));
}

bool TCellChecking::CheckRow(bool DoFixed, TShownRow ARow)
{
    return CheckCells(FirstCol(DoFixed), ARow, LastCol(DoFixed), ARow);
}

bool TCellChecking::CheckGrid(bool DoFixed)
{
    return CheckCells(FirstCol(DoFixed), FirstRow(DoFixed), LastCol(DoFixed), LastRow(DoFixed));
}

TShownRow TCellChecking::FirstRow(bool DoFixed) const
{
    return TShownRow(DoFixed ? 0 : FHost.FixedRows());
}

TShownRow TCellChecking::LastRow(bool DoFixed) const
{
    // Example: 10 rows with 2 fixed footers end at row 7 unless DoFixed is set.
    return TShownRow(FHost.RowCount() - 1 - (DoFixed ? 0 : FHost.FixedFooters()));
}

TShownCol TCellChecking::FirstCol(bool DoFixed) const
{
    return TShownCol(DoFixed ? 0 : FHost.FixedCols());
}

TShownCol TCellChecking::LastCol(bool DoFixed) const
{
    return TShownCol(FHost.ColCount() - 1 - (DoFixed ? 0 : FHost.FixedRightCols()));
}

}  // namespace skelda::grid
