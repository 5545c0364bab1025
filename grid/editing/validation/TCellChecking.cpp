#include "grid/editing/validation/TCellChecking.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"
#include "grid/support/OnExit.h"

namespace skelda::grid {

bool TCellChecking::CheckCell(int ACol, int ARow)
{
    return Check(ACol, ARow) == TOutcome::Passed;
}

TCellChecking::TOutcome TCellChecking::Check(int ACol, int ARow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return TOutcome::Passed;
    const std::string T = FHost.CellText(TShownCol(ACol), TShownRow(ARow));
    if (Checker->GetGotoCell() && !FHost.FocusCell(TShownCol(ACol), TShownRow(ARow)))
        return TOutcome::Gone;
    const int C = FHost.ToReal(TShownCol(ACol)).Index();
    std::string V = T;
    if (Checker->GetUseCorrect())
        V = Checker->Correct(C, ARow, T);
    if (Checker->GetUseMarkError())
        V = Checker->MarkError(C, ARow, T);
    FHost.WriteCell(C, ARow, V);
    return V == T ? TOutcome::Passed : TOutcome::Failed;
}

bool TCellChecking::CheckCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return true;
    const int OldCol = FHost.CurrentCol().Index();
    const int OldRow = FHost.CurrentRow().Index();
    Checker->StartCheck();
    // Also when Correct or MarkError raises: the checker's run ends and the current cell comes back.
    TOnExit Finish([this, Checker, OldCol, OldRow] {
        Checker->StopCheck();
        if (Checker->GetGotoCell())
            FHost.FocusCell(TShownCol(OldCol), TShownRow(OldRow));
    });
    bool Passed = true;
    for (int R = FromRow; R <= ToRow; ++R)
        for (int C = FromCol; C <= ToCol; ++C) {
            const TOutcome Outcome = Check(C, R);
            if (Outcome == TOutcome::Gone) {
                Finish.Dismiss();
                return false;
            }
            Passed = Outcome == TOutcome::Passed && Passed;
        }
    return Passed;
}

bool TCellChecking::CheckCol(bool DoFixed, int ACol)
{
    return CheckCells(ACol, FirstRow(DoFixed), ACol, LastRow(DoFixed));
}

bool TCellChecking::CheckRow(bool DoFixed, int ARow)
{
    return CheckCells(FirstCol(DoFixed), ARow, LastCol(DoFixed), ARow);
}

bool TCellChecking::CheckGrid(bool DoFixed)
{
    return CheckCells(FirstCol(DoFixed), FirstRow(DoFixed), LastCol(DoFixed), LastRow(DoFixed));
}

int TCellChecking::FirstRow(bool DoFixed) const
{
    return DoFixed ? 0 : FHost.FixedRows();
}

int TCellChecking::LastRow(bool DoFixed) const
{
    return FHost.RowCount() - 1 - (DoFixed ? 0 : FHost.FixedFooters());
}

int TCellChecking::FirstCol(bool DoFixed) const
{
    return DoFixed ? 0 : FHost.FixedCols();
}

int TCellChecking::LastCol(bool DoFixed) const
{
    return FHost.ColCount() - 1 - (DoFixed ? 0 : FHost.FixedRightCols());
}

}  // namespace skelda::grid
