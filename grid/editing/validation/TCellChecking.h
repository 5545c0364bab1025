#pragma once

#include "grid/support/GridLines.h"

namespace skelda::grid {

class TValidationHost;

// The attached cell checker run over cells on request. A cell is corrected (UseCorrect) or
// marked (UseMarkError) from its own text, the marked text winning when both are on, and the
// result written back; it passes when its text stayed the same. Every cell of a range is checked
// even after a failure, between the checker's StartCheck and StopCheck. Without a checker every
// cell passes. Cells are shown cells; the checker hears their real column. With GotoCell a handler
// run by a move may free the grid: the check stops at once and answers false.
class TCellChecking {
public:
    explicit TCellChecking(TValidationHost& AHost) : FHost(AHost) {}

    [[nodiscard]] bool CheckCell(TShownCol ACol, TShownRow ARow);
    [[nodiscard]] bool CheckCells(TShownCol FromCol, TShownRow FromRow, TShownCol ToCol, TShownRow ToRow);
    // DoFixed: the fixed lines too (else only the normal rows, or columns, between them).
    [[nodiscard]] bool CheckCol(bool DoFixed, TShownCol ACol);
    [[nodiscard]] bool CheckRow(bool DoFixed, TShownRow ARow);
    [[nodiscard]] bool CheckGrid(bool DoFixed);

private:
    enum class TOutcome { Passed, Failed, Gone };

    // Gone: a handler run by the move to the cell freed the grid.
    TOutcome Check(TShownCol ACol, TShownRow ARow);
    TShownRow FirstRow(bool DoFixed) const;
    TShownRow LastRow(bool DoFixed) const;
    TShownCol FirstCol(bool DoFixed) const;
    TShownCol LastCol(bool DoFixed) const;

    TValidationHost& FHost;
};

}  // namespace skelda::grid
