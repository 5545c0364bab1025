#include "grid/editing/validation/TCellChecking.h"

#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/validation/TVezEzuzorEvadCheck.h"

namespace skelda::grid {

bool TCellChecking::CheckCell(int ACol, int ARow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return true;
    const std::string T = FHost.CellText(ACol, ARow);
    if (Checker->GetGotoCell())
        FHost.FocusCell(ACol, ARow);
    const int C = FHost.RealCol(ACol);
    std::string V = T;
    if (Checker->GetUseCorrect())
        V = Checker->Correct(C, ARow, T);
    if (Checker->GetUseMarkError())
        V = Checker->MarkError(C, ARow, T);
    FHost.WriteCell(C, ARow, V);
    return V == T;
}

bool TCellChecking::CheckCells(int FromCol, int FromRow, int ToCol, int ToRow)
{
    TVezEzuzorEvadCheck* Checker = FHost.CellChecker();
    if (!Checker)
        return true;
    Checker->StartCheck();
    const int OldCol = FHost.Col();
    const int OldRow = FHost.Row();
    bool Passed = true;
    for (int R = FromRow; R <= ToRow; ++R)
        for (int C = FromCol; C <= ToCol; ++C)
            Passed = CheckCell(C, R) && Passed;
    Checker->StopCheck();
    if (Checker->GetGotoCell())
        FHost.FocusCell(OldCol, OldRow);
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
