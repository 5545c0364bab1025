#pragma once

// How the grid answers the questions about its lines that every part's host asks (TGridLines),
// once for all the host adapters in this folder, each of which derives from this class beside
// its part's host. Only the grid's own files include this.

#include "grid/support/TGridLines.h"

namespace skelda::grid {

class TVezEzuzorEvad;
struct TVezEzuzorEvadState;

class TGridLinesAnswers : public virtual TGridLines {
public:
    TGridLinesAnswers(TVezEzuzorEvad& AGrid, TVezEzuzorEvadState& AState) : FGrid(AGrid), FState(AState) {}

    int ColCount() const override;
    int RowCount() const override;
    int TotalColCount() const override;
    int TotalRowCount() const override;
    int NumHiddenColumns() const override;
    int NumHiddenRows() const override;
    int FixedCols() const override;
    int FixedRightCols() const override;
    int FixedRows() const override;
    int FixedFooters() const override;

    TRealCol ToReal(TShownCol ACol) const override;
    TShownCol ToShown(TRealCol ACol) const override;
    TRealRow ToReal(TShownRow ARow) const override;
    TShownRow ToShown(TRealRow ARow) const override;
    bool IsHidden(TRealCol ACol) const override;
    bool IsHidden(TRealRow ARow) const override;

    TShownCol CurrentCol() const override;
    TShownRow CurrentRow() const override;
    plat::TGridRect Selection() const override;
    TShownCol LeftCol() const override;
    TShownRow TopRow() const override;
    int VisibleColCount() const override;
    int VisibleRowCount() const override;

    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override;
    bool IsMergedCell(TRealCol ACol, TShownRow ARow) const override;
    bool IsMergedCell(TShownCol ACol, TShownRow ARow) const override;
    plat::TPoint CellSpan(TRealCol ACol, TShownRow ARow) const override;
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override;

    [[nodiscard]] bool IsEditable(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsFixed(TShownCol ACol, TShownRow ARow) override;

protected:
    ~TGridLinesAnswers() = default;

    TVezEzuzorEvad& FGrid;
    TVezEzuzorEvadState& FState;
};

}  // namespace skelda::grid
