// The grid's printing: the print commands forward to the print part, which the grid answers in
// hosts/ (TPrintHostAdapter, TPrintCellHostAdapter, TPrintPageHostAdapter); bitmaps stretched
// onto a page and the printer's orientation.
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/print/PrintBitmaps.h"
#include "grid/data/print/TGridPrint.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"

namespace skelda::grid {

namespace {

// The grid rectangles of the print commands are shown columns and rows, as the printout shows
// the grid.
plat::TGridRect GridRectOf(const plat::TRect& AShownRect)
{
    // Left, Top, Right and Bottom go straight into the grid rectangle with no mapping between
    // shown and real lines; for example {1, 2, 4, 10} gives left column 1, top row 2, right column
    // 4 and bottom row 10.
    return {AShownRect.Left, AShownRect.Top, AShownRect.Right, AShownRect.Bottom};
}

}  // namespace

// The whole-grid and selection commands pass nothing, leaving what to print to the print part.
void TVezEzuzorEvad::Print() { FPrint->Print(); }
void TVezEzuzorEvad::PrintSelection() { FPrint->PrintSelection(); }
// Only the rectangle variants convert their argument, through GridRectOf.
void TVezEzuzorEvad::PrintRect(const plat::TRect& AShownRect) { FPrint->PrintRect(GridRectOf(AShownRect)); }
void TVezEzuzorEvad::PrintSelectedRows() { FPrint->PrintSelectedRows(); }
void TVezEzuzorEvad::PrintSelectedCols() { FPrint->PrintSelectedCols(); }

// Previews draw on the canvas given, inside Displayrect; the rectangle variant adds the shown
// cells to preview.
void TVezEzuzorEvad::PrintPreview(plat::TCanvas& Canvas, const plat::TRect& Displayrect)
{
    FPrint->PrintPreview(Canvas, Displayrect);
}

void TVezEzuzorEvad::PrintPreviewRect(plat::TCanvas& Canvas, const plat::TRect& Displayrect,
                                      const plat::TRect& AShownRect)
{
    FPrint->PrintPreviewRect(Canvas, Displayrect, GridRectOf(AShownRect));
}

void TVezEzuzorEvad::PrintPreviewSelection(plat::TCanvas& Canvas, const plat::TRect& Displayrect)
{
    FPrint->PrintPreviewSelection(Canvas, Displayrect);
}

void TVezEzuzorEvad::PrintPreviewSelectedRows(plat::TCanvas& Canvas, const plat::TRect& Displayrect)
{
    FPrint->PrintPreviewSelectedRows(Canvas, Displayrect);
}

void TVezEzuzorEvad::PrintPreviewSelectedCols(plat::TCanvas& Canvas, const plat::TRect& Displayrect)
{
    FPrint->PrintPreviewSelectedCols(Canvas, Displayrect);
}

// PrintDraw draws into DrawRect on whatever canvas the caller passes.
void TVezEzuzorEvad::PrintDraw(plat::TCanvas& Canvas, const plat::TRect& DrawRect)
{
    FPrint->PrintDraw(Canvas, DrawRect);
}

void TVezEzuzorEvad::PrintDrawRect(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TRect& AShownRect)
{
    FPrint->PrintDrawRect(Canvas, DrawRect, GridRectOf(AShownRect));
}

// The height mapping goes through the grid's print part, while the size mapping is a static of
// TGridPrint called on the class.
int TVezEzuzorEvad::MapFontHeight(int PointSize) const { return FPrint->MapFontHeight(PointSize); }
int TVezEzuzorEvad::MapFontSize(int Height) const { return TGridPrint::MapFontSize(Height); }
// These settings and page values are read from and written to the print part on each call.
bool TVezEzuzorEvad::GetFastPrint() const { return FPrint->GetFastPrint(); }
void TVezEzuzorEvad::SetFastPrint(bool Value) { FPrint->SetFastPrint(Value); }
bool TVezEzuzorEvad::GetPrinterDriverFix() const { return FPrint->GetPrinterDriverFix(); }
void TVezEzuzorEvad::SetPrinterDriverFix(bool Value) { FPrint->SetPrinterDriverFix(Value); }
int TVezEzuzorEvad::GetPreviewPage() const { return FPrint->GetPreviewPage(); }
void TVezEzuzorEvad::SetPreviewPage(int Value) { FPrint->SetPreviewPage(Value); }
// Page count, page rectangle and column range are read-only here.
int TVezEzuzorEvad::GetPrintPageTo() const { return FPrint->GetPrintPageTo(); }
int TVezEzuzorEvad::GetPrintNrOfPages() const { return FPrint->GetPrintNrOfPages(); }
plat::TRect TVezEzuzorEvad::GetPrintPageRect() const { return FPrint->GetPrintPageRect(); }
int TVezEzuzorEvad::GetPrintPageWidth() const { return FPrint->GetPrintPageWidth(); }
int TVezEzuzorEvad::GetPrintColStart() const { return FPrint->GetPrintColStart(); }
int TVezEzuzorEvad::GetPrintColEnd() const { return FPrint->GetPrintColEnd(); }
bool TVezEzuzorEvad::GetIsPrintPreview() const { return FPrint->GetIsPrintPreview(); }

// ---- Bitmaps onto a page, the printer's orientation ---------------------------------------------

void TVezEzuzorEvad::StretchBitmapToCanvas(plat::TCanvas& Canvas, const plat::TRect& Rect, const plat::TBitmap& Bitmap)
{
    // The qualified name reaches the free function; an unqualified call inside this member would
    // find the member itself and recurse.
    grid::StretchBitmapToCanvas(Canvas, Rect, Bitmap);
}

void TVezEzuzorEvad::StretchBitmapToCanvasRop(plat::TCanvas& Canvas, const plat::TRect& Rect,
                                              const plat::TBitmap& Bitmap, plat::TRasterOp Rop)
{
    // The same forwarding, with a raster operation added.
    grid::StretchBitmapToCanvasRop(Canvas, Rect, Bitmap, Rop);
}

int TVezEzuzorEvad::GetPrinterOrientationAngle() const
{
    // The angle comes from the global Printer object, not from the print part.
    return plat::Printer().OrientationAngle();
}

}  // namespace skelda::grid
