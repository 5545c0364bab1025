// The grid's printing: the print commands forward to the print part; the exchange host answers
// what the part asks of the grid.
#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/print/TGridPrint.h"
#include "grid/model/TVezEzuzorEvadExchangeHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"

namespace skelda::grid {

namespace {

plat::TGridRect GridRectOf(const plat::TRect& R)
{
    return {R.Left, R.Top, R.Right, R.Bottom};
}

}  // namespace

void TVezEzuzorEvad::Print() { FPrint->Print(); }
void TVezEzuzorEvad::PrintSelection() { FPrint->PrintSelection(); }
void TVezEzuzorEvad::PrintRect(const plat::TRect& Gridrect) { FPrint->PrintRect(GridRectOf(Gridrect)); }
void TVezEzuzorEvad::PrintSelectedRows() { FPrint->PrintSelectedRows(); }
void TVezEzuzorEvad::PrintSelectedCols() { FPrint->PrintSelectedCols(); }

void TVezEzuzorEvad::PrintPreview(plat::TCanvas& Canvas, const plat::TRect& Displayrect)
{
    FPrint->PrintPreview(Canvas, Displayrect);
}

void TVezEzuzorEvad::PrintPreviewRect(plat::TCanvas& Canvas, const plat::TRect& Displayrect,
                                      const plat::TRect& Gridrect)
{
    FPrint->PrintPreviewRect(Canvas, Displayrect, GridRectOf(Gridrect));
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

void TVezEzuzorEvad::PrintDraw(plat::TCanvas& Canvas, const plat::TRect& DrawRect)
{
    FPrint->PrintDraw(Canvas, DrawRect);
}

void TVezEzuzorEvad::PrintDrawRect(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TRect& Gridrect)
{
    FPrint->PrintDrawRect(Canvas, DrawRect, GridRectOf(Gridrect));
}

int TVezEzuzorEvad::MapFontHeight(int PointSize) const { return FPrint->MapFontHeight(PointSize); }
int TVezEzuzorEvad::MapFontSize(int Height) const { return TGridPrint::MapFontSize(Height); }
bool TVezEzuzorEvad::GetFastPrint() const { return FPrint->GetFastPrint(); }
void TVezEzuzorEvad::SetFastPrint(bool Value) { FPrint->SetFastPrint(Value); }
bool TVezEzuzorEvad::GetPrinterDriverFix() const { return FPrint->GetPrinterDriverFix(); }
void TVezEzuzorEvad::SetPrinterDriverFix(bool Value) { FPrint->SetPrinterDriverFix(Value); }
int TVezEzuzorEvad::GetPreviewPage() const { return FPrint->GetPreviewPage(); }
void TVezEzuzorEvad::SetPreviewPage(int Value) { FPrint->SetPreviewPage(Value); }
int TVezEzuzorEvad::GetPrintPageTo() const { return FPrint->GetPrintPageTo(); }
int TVezEzuzorEvad::GetPrintNrOfPages() const { return FPrint->GetPrintNrOfPages(); }
plat::TRect TVezEzuzorEvad::GetPrintPageRect() const { return FPrint->GetPrintPageRect(); }
int TVezEzuzorEvad::GetPrintPageWidth() const { return FPrint->GetPrintPageWidth(); }
int TVezEzuzorEvad::GetPrintColStart() const { return FPrint->GetPrintColStart(); }
int TVezEzuzorEvad::GetPrintColEnd() const { return FPrint->GetPrintColEnd(); }
bool TVezEzuzorEvad::GetIsPrintPreview() const { return FPrint->GetIsPrintPreview(); }

const TPrintSettings& TVezEzuzorEvad::TExchangeHost::PrintSettings() const
{
    return FGrid.PrintSettings();
}

int TVezEzuzorEvad::TExchangeHost::ScreenPixelsPerInch() const
{
    return FGrid.Canvas().Backend().PixelsPerInch();
}

bool TVezEzuzorEvad::TExchangeHost::DisjunctColSelect() const
{
    return FGrid.MouseActions().GetDisjunctColSelect();
}

bool TVezEzuzorEvad::TExchangeHost::RowSelectPersistent() const
{
    return FGrid.MouseActions().GetRowSelectPersistent();
}

void TVezEzuzorEvad::TExchangeHost::PrintStart(int NrOfPages, int& FromPage, int& ToPage)
{
    if (FGrid.OnPrintStart)
        FGrid.OnPrintStart(&FGrid, NrOfPages, FromPage, ToPage);
}

void TVezEzuzorEvad::TExchangeHost::PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize)
{
    if (FGrid.OnPrintPage)
        FGrid.OnPrintPage(&FGrid, Canvas, PageNr, PageXSize, PageYSize);
}

void TVezEzuzorEvad::TExchangeHost::PrintNewPage(int ARow, bool& NewPage)
{
    if (FGrid.OnPrintNewPage)
        FGrid.OnPrintNewPage(&FGrid, ARow, NewPage);
}

void TVezEzuzorEvad::TExchangeHost::PrintPageDone(plat::TCanvas& Canvas, int LastRow, int LastRowOffset,
                                                   int LastPage, int PageXSize, int PageYSize)
{
    if (FGrid.OnPrintPageDone)
        FGrid.OnPrintPageDone(&FGrid, Canvas, LastRow, LastRowOffset, LastPage, PageXSize, PageYSize);
}

void TVezEzuzorEvad::TExchangeHost::PrintCancel(int PageNr, bool& Cancel)
{
    if (FGrid.OnPrintCancel)
        FGrid.OnPrintCancel(&FGrid, PageNr, Cancel);
}

void TVezEzuzorEvad::TExchangeHost::PrintSetColumnWidth(int ACol, int& Width)
{
    if (FGrid.OnPrintSetColumnWidth)
        FGrid.OnPrintSetColumnWidth(&FGrid, ACol, Width);
}

void TVezEzuzorEvad::TExchangeHost::PrintSetRowHeight(int ARow, int& Height)
{
    if (FGrid.OnPrintSetRowHeight)
        FGrid.OnPrintSetRowHeight(&FGrid, ARow, Height);
}

void TVezEzuzorEvad::TExchangeHost::FitToPage(double& ScaleFactor, bool& Allow)
{
    if (FGrid.OnFitToPage)
        FGrid.OnFitToPage(&FGrid, ScaleFactor, Allow);
}

void TVezEzuzorEvad::TExchangeHost::PrinterBeginDoc()
{
    plat::Printer().BeginDoc();
}

void TVezEzuzorEvad::TExchangeHost::PrinterEndDoc()
{
    plat::Printer().EndDoc();
}

void TVezEzuzorEvad::TExchangeHost::PrinterAbort()
{
    plat::Printer().Abort();
}

void TVezEzuzorEvad::TExchangeHost::PrinterNewPage()
{
    plat::Printer().NewPage();
}

void TVezEzuzorEvad::TExchangeHost::SetPrinterTitle(const std::string& Title)
{
    plat::Printer().SetTitle(Title);
}

TPrinterOrientation TVezEzuzorEvad::TExchangeHost::PrinterOrientation() const
{
    return plat::Printer().Orientation() == plat::poLandscape ? poLandscape : poPortrait;
}

void TVezEzuzorEvad::TExchangeHost::SetPrinterOrientation(TPrinterOrientation Value)
{
    plat::Printer().SetOrientation(Value == poLandscape ? plat::poLandscape : plat::poPortrait);
}

int TVezEzuzorEvad::TExchangeHost::PrinterPageWidthPx() const
{
    return plat::Printer().PageWidth();
}

int TVezEzuzorEvad::TExchangeHost::PrinterPageHeightPx() const
{
    return plat::Printer().PageHeight();
}

int TVezEzuzorEvad::TExchangeHost::PrinterXDpi() const
{
    return plat::Printer().XDpi();
}

int TVezEzuzorEvad::TExchangeHost::PrinterYDpi() const
{
    return plat::Printer().YDpi();
}

plat::TCanvas& TVezEzuzorEvad::TExchangeHost::PrinterCanvas()
{
    return plat::Printer().Canvas();
}

}  // namespace skelda::grid
