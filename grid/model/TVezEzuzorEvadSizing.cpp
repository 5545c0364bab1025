// Automatic sizing: the measuring of cells and the sizing of lines and of the control forward to
// TGridSizing (grid/model/sizing).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/sizing/TGridSizing.h"

namespace skelda::grid {

// The column is taken as a real index and the row as a shown index; VS and SB pass through
// unchanged to the measuring part.
plat::TSize TVezEzuzorEvad::GetCellTextSize(int ARealCol, int ADisplRow, bool VS, bool SB)
{
    return FSizing->Measure.GetCellTextSize(TRealCol(ARealCol), TShownRow(ADisplRow), VS, SB);
}
void TVezEzuzorEvad::AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY)
{
    FSizing->Lines.AutoSizeCells(DoFixedCells, PaddingX, PaddingY);
}
// The line-sizing part returns a value, and this method discards it. A caller that needs that
// result must call FSizing->Lines directly.
void TVezEzuzorEvad::AutoSizeColumns(bool DoFixedCols, int Padding)
{
    (void)FSizing->Lines.AutoSizeColumns(DoFixedCols, Padding);
}
// Unlike GetCellTextSize, the column here is a shown index, so hidden or moved columns change
// which column is sized.
void TVezEzuzorEvad::AutoSizeCol(int ADisplCol, int Padding)
{
    (void)FSizing->Lines.AutoSizeCol(TShownCol(ADisplCol), Padding);
}
void TVezEzuzorEvad::AutoSizeRows(bool DoFixedRows, int Padding) { FSizing->Lines.AutoSizeRows(DoFixedRows, Padding); }
void TVezEzuzorEvad::AutoSizeRow(int ADisplRow, int Padding)
{
    FSizing->Lines.AutoSizeRow(TShownRow(ADisplRow), Padding);
}
void TVezEzuzorEvad::AutoFitColumns(bool DoFixedCells) { FSizing->Fitting.AutoFitColumns(DoFixedCells); }
// The three SizeTo methods size the control itself through the Control part, not single lines.
void TVezEzuzorEvad::SizeToCols() { FSizing->Control.SizeToCols(); }
void TVezEzuzorEvad::SizeToRows() { FSizing->Control.SizeToRows(); }
void TVezEzuzorEvad::SizeToCells() { FSizing->Control.SizeToCells(); }

}  // namespace skelda::grid
