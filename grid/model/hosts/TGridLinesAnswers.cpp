/*
 * Answers each question about the grid's lines by forwarding it to the grid, wrapping the grid's
 * plain int indices into the typed real and shown column and row indices on the way out and
 * unwrapping them on the way in. Columns and rows move between real and shown numbering through
 * the grid's RealColIndex/DisplColIndex and RealRowIndex/DisplRowIndex, and cells in merged blocks
 * are addressed by real column and shown row.
 */
#include "grid/model/hosts/TGridLinesAnswers.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

int TGridLinesAnswers::ColCount() const { return FGrid.GetColCount(); }
int TGridLinesAnswers::RowCount() const { return FGrid.GetRowCount(); }
int TGridLinesAnswers::TotalColCount() const { return FGrid.TotalColCount(); }
int TGridLinesAnswers::TotalRowCount() const { return FGrid.TotalRowCount(); }
int TGridLinesAnswers::NumHiddenColumns() const { return FGrid.NumHiddenColumns(); }
int TGridLinesAnswers::NumHiddenRows() const { return FGrid.NumHiddenRows(); }
int TGridLinesAnswers::FixedCols() const { return FGrid.GetFixedCols(); }
int TGridLinesAnswers::FixedRightCols() const { return FGrid.GetFixedRightCols(); }
int TGridLinesAnswers::FixedRows() const { return FGrid.GetFixedRows(); }
int TGridLinesAnswers::FixedFooters() const { return FGrid.GetFixedFooters(); }

// Each conversion hands back the grid's own index map, so a real column maps to the shown position
// it has now and moves when columns are hidden or shown.
TRealCol TGridLinesAnswers::ToReal(TShownCol ACol) const { return TRealCol(FGrid.RealColIndex(ACol.Index())); }
TShownCol TGridLinesAnswers::ToShown(TRealCol ACol) const { return TShownCol(FGrid.DisplColIndex(ACol.Index())); }
TRealRow TGridLinesAnswers::ToReal(TShownRow ARow) const { return TRealRow(FGrid.RealRowIndex(ARow.Index())); }
TShownRow TGridLinesAnswers::ToShown(TRealRow ARow) const { return TShownRow(FGrid.DisplRowIndex(ARow.Index())); }
bool TGridLinesAnswers::IsHidden(TRealCol ACol) const { return FGrid.IsHiddenColumn(ACol.Index()); }
bool TGridLinesAnswers::IsHidden(TRealRow ARow) const { return FGrid.IsHiddenRow(ARow.Index()); }

TShownCol TGridLinesAnswers::CurrentCol() const { return TShownCol(FGrid.GetCol()); }
TShownRow TGridLinesAnswers::CurrentRow() const { return TShownRow(FGrid.GetRow()); }
plat::TGridRect TGridLinesAnswers::Selection() const { return FGrid.GetSelection(); }
TShownCol TGridLinesAnswers::LeftCol() const { return TShownCol(FGrid.GetLeftCol()); }
TShownRow TGridLinesAnswers::TopRow() const { return TShownRow(FGrid.GetTopRow()); }
int TGridLinesAnswers::VisibleColCount() const { return FGrid.GetVisibleColCount(); }
int TGridLinesAnswers::VisibleRowCount() const { return FGrid.GetVisibleRowCount(); }

// The grid answers a point whose X is a real column and whose Y is a shown row, matching the
// arguments it was given.
TStoredCell TGridLinesAnswers::BaseCell(TRealCol ACol, TShownRow ARow) const
{
    const plat::TPoint Base = FGrid.BaseCell(ACol.Index(), ARow.Index());
    return {TRealCol(Base.X), TShownRow(Base.Y)};
}
bool TGridLinesAnswers::IsMergedCell(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.IsMergedCell(ACol.Index(), ARow.Index());
}
// Turns the shown column into a real one first, so that both overloads end in the same grid call.
bool TGridLinesAnswers::IsMergedCell(TShownCol ACol, TShownRow ARow) const
{
    return IsMergedCell(ToReal(ACol), ARow);
}
plat::TPoint TGridLinesAnswers::CellSpan(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.CellSpan(ACol.Index(), ARow.Index());
}
// Unlike the merged-cell calls above, the block is asked for with shown indices on both axes.
plat::TGridRect TGridLinesAnswers::ShownBlock(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.DisplFullCell(ACol.Index(), ARow.Index());
}

bool TGridLinesAnswers::IsEditable(TShownCol ACol, TShownRow ARow) { return FGrid.IsEditable(ACol.Index(), ARow.Index()); }
// IsFixed hands the grid a real column and a shown row, while IsEditable just above passes both
// shown indices as they stand.
bool TGridLinesAnswers::IsFixed(TShownCol ACol, TShownRow ARow) { return FGrid.IsFixed(FGrid.RealColIndex(ACol.Index()), ARow.Index()); }

}  // namespace skelda::grid
