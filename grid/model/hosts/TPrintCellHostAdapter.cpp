// The grid's answers to the printed cells (TPrintCellHost) that take more than a line.

#include "grid/model/hosts/TPrintCellHostAdapter.h"


#include <string>

namespace skelda::grid {

std::string TPrintCellHostAdapter::ReadCellText(int ARealCol, int ARow)
{
    std::string Value;
    FGrid.ReadCellText(ARealCol, ARow, Value);
    return Value;
}

void TPrintCellHostAdapter::CustomCellPrintSize(plat::TCanvas& Canvas, int ARealCol, int ARow,
                                                plat::TPoint& ASize)
{
    if (FGrid.OnCustomCellSize)
        FGrid.OnCustomCellSize(&FGrid, Canvas, ARealCol, ARow, ASize, true);
}

void TPrintCellHostAdapter::CustomCellPrintDraw(plat::TCanvas& Canvas, int ARealCol, int ARow,
                                                const plat::TRect& Rect)
{
    if (FGrid.OnCustomCellDraw)
        FGrid.OnCustomCellDraw(&FGrid, Canvas, ARealCol, ARow, {}, Rect, true);
}

}  // namespace skelda::grid
