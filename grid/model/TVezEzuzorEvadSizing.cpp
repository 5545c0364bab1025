// Automatic sizing: the measuring of cells and the sizing of lines and of the control forward to
// TGridSizing (grid/model/sizing).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/sizing/TGridSizing.h"

namespace skelda::grid {

plat::TSize TVezEzuzorEvad::GetCellTextSize(int ACol, int ARow, bool VS, bool SB)
{
    return FSizing->Measure.GetCellTextSize(ACol, ARow, VS, SB);
}
void TVezEzuzorEvad::AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY)
{
    FSizing->Lines.AutoSizeCells(DoFixedCells, PaddingX, PaddingY);
}
void TVezEzuzorEvad::AutoSizeColumns(bool DoFixedCols, int Padding)
{
    FSizing->Lines.AutoSizeColumns(DoFixedCols, Padding);
}
void TVezEzuzorEvad::AutoSizeCol(int ACol, int Padding) { FSizing->Lines.AutoSizeCol(ACol, Padding); }
void TVezEzuzorEvad::AutoSizeRows(bool DoFixedRows, int Padding) { FSizing->Lines.AutoSizeRows(DoFixedRows, Padding); }
void TVezEzuzorEvad::AutoSizeRow(int ARow, int Padding) { FSizing->Lines.AutoSizeRow(ARow, Padding); }
void TVezEzuzorEvad::AutoFitColumns(bool DoFixedCells) { FSizing->Fitting.AutoFitColumns(DoFixedCells); }
void TVezEzuzorEvad::SizeToCols() { FSizing->Control.SizeToCols(); }
void TVezEzuzorEvad::SizeToRows() { FSizing->Control.SizeToRows(); }
void TVezEzuzorEvad::SizeToCells() { FSizing->Control.SizeToCells(); }

}  // namespace skelda::grid
