// What printing asks of the grid's cells: the exchange host's answers for the cell painter.
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/print/PrintBitmaps.h"
#include "grid/model/TVezEzuzorEvadExchangeHost.h"
#include "grid/model/TVezEzuzorEvadHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/graphics/TPrinter.h"

namespace skelda::grid {

// Hands the stretch to the grid namespace's free function of the same name, so callers that only
// hold the grid can reach it.
void TVezEzuzorEvad::StretchBitmapToCanvas(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap)
{
    grid::StretchBitmapToCanvas(Canvas, Rect, Bitmap);
}

void TVezEzuzorEvad::StretchBitmapToCanvasRop(plat::TCanvas& Canvas, const plat::TRect& Rect,
                                              const plat::TBitmap& Bitmap, plat::TRasterOp Rop)
{
    grid::StretchBitmapToCanvasRop(Canvas, Rect, Bitmap, Rop);
}

// Reads the platform's global printer on each call, so the angle follows whichever printer is
// current at that moment.
int TVezEzuzorEvad::GetPrinterOrientationAngle() const
{
    return plat::Printer().OrientationAngle();
}

// The grid's member fills an out parameter, so the text is collected into a local string and
// returned by value.
std::string TVezEzuzorEvad::TExchangeHost::ReadCellText(int ARealCol, int ARow)
{
    std::string Value;
    FGrid.ReadCellText(ARealCol, ARow, Value);
    return Value;
}

int TVezEzuzorEvad::TExchangeHost::CellIntValue(int ARealCol, int ARow)
{
    return FGrid.FHost->CellIntValue(ARealCol, ARow);
}

double TVezEzuzorEvad::TExchangeHost::CellFloatValue(int ARealCol, int ARow)
{
    return FGrid.FHost->CellFloatValue(ARealCol, ARow);
}

// Without a size handler ASize keeps what the caller passed in; the trailing true is the flag this
// print path gives the handler.
void TVezEzuzorEvad::TExchangeHost::CustomCellPrintSize(plat::TCanvas& Canvas, int ARealCol, int ARow,
                                                        plat::TPoint& ASize)
{
    if (FGrid.OnCustomCellSize)
        FGrid.OnCustomCellSize(&FGrid, Canvas, ARealCol, ARow, ASize, true);
}

// Passes an empty draw state and the same trailing true as CustomCellPrintSize, so a handler can
// tell print calls apart.
void TVezEzuzorEvad::TExchangeHost::CustomCellPrintDraw(plat::TCanvas& Canvas, int ARealCol, int ARow,
                                                        const plat::TRect& Rect)
{
    if (FGrid.OnCustomCellDraw)
        FGrid.OnCustomCellDraw(&FGrid, Canvas, ARealCol, ARow, {}, Rect, true);
}

}  // namespace skelda::grid
