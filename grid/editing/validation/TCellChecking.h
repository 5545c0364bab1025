#pragma once

namespace skelda::grid {

class TValidationHost;

// The attached cell checker run over cells on request. A cell is corrected (UseCorrect) or
// marked (UseMarkError) from its own text, the marked text winning when both are on, and the
// result written back; it passes when its text stayed the same. Every cell of a range is checked
// even after a failure, between the checker's StartCheck and StopCheck. Without a checker every
// cell passes. Columns are display columns; the checker hears real ones. With GotoCell a handler
// run by a move may free the grid: the check stops at once and answers false.
class TCellChecking {
public:
    explicit TCellChecking(TValidationHost& AHost) : FHost(AHost) {}

    bool CheckCell(int ACol, int ARow);
    bool CheckCells(int FromCol, int FromRow, int ToCol, int ToRow);
    // DoFixed: the fixed lines too (else only the normal rows, or columns, between them).
    bool CheckCol(bool DoFixed, int ACol);
    bool CheckRow(bool DoFixed, int ARow);
    bool CheckGrid(bool DoFixed);

private:
    enum class TOutcome { Passed, Failed, Gone };

    // Gone: a handler run by the move to the cell freed the grid.
    TOutcome Check(int ACol, int ARow);
    int FirstRow(bool DoFixed) const;
    int LastRow(bool DoFixed) const;
    int FirstCol(bool DoFixed) const;
    int LastCol(bool DoFixed) const;

    TValidationHost& FHost;
};

}  // namespace skelda::grid
