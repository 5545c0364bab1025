// The grid's answers to printing (TPrintHost) that take more than a line.

#include "grid/model/hosts/TPrintHostAdapter.h"

#include "platform/graphics/TCanvasBackend.h"

#include <string>

namespace skelda::grid {

int TPrintHostAdapter::ScreenPixelsPerInch() const
{
    return FGrid.Canvas().Backend().PixelsPerInch();
}

void TPrintHostAdapter::PrintStart(int NrOfPages, int& FromPage, int& ToPage)
{
    if (FGrid.OnPrintStart)
        FGrid.OnPrintStart(&FGrid, NrOfPages, FromPage, ToPage);
}

void TPrintHostAdapter::PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize)
{
    if (FGrid.OnPrintPage)
        FGrid.OnPrintPage(&FGrid, Canvas, PageNr, PageXSize, PageYSize);
}

void TPrintHostAdapter::PrintNewPage(int ARow, bool& NewPage)
{
    if (FGrid.OnPrintNewPage)
        FGrid.OnPrintNewPage(&FGrid, ARow, NewPage);
}

void TPrintHostAdapter::PrintPageDone(plat::TCanvas& Canvas, int LastRow, int LastRowOffset,
                                      int LastPage, int PageXSize, int PageYSize)
{
    if (FGrid.OnPrintPageDone)
        FGrid.OnPrintPageDone(&FGrid, Canvas, LastRow, LastRowOffset, LastPage, PageXSize, PageYSize);
}

void TPrintHostAdapter::PrintCancel(int PageNr, bool& Cancel)
{
    if (FGrid.OnPrintCancel)
        FGrid.OnPrintCancel(&FGrid, PageNr, Cancel);
}

void TPrintHostAdapter::PrintSetColumnWidth(int ACol, int& Width)
{
    if (FGrid.OnPrintSetColumnWidth)
        FGrid.OnPrintSetColumnWidth(&FGrid, ACol, Width);
}

void TPrintHostAdapter::PrintSetRowHeight(int ARow, int& Height)
{
    if (FGrid.OnPrintSetRowHeight)
        FGrid.OnPrintSetRowHeight(&FGrid, ARow, Height);
}

void TPrintHostAdapter::FitToPage(double& ScaleFactor, bool& Allow)
{
    if (FGrid.OnFitToPage)
        FGrid.OnFitToPage(&FGrid, ScaleFactor, Allow);
}

void TPrintHostAdapter::PrinterBeginDoc()
{
    plat::Printer().BeginDoc();
}

void TPrintHostAdapter::PrinterEndDoc()
{
    plat::Printer().EndDoc();
}

void TPrintHostAdapter::PrinterAbort()
{
    plat::Printer().Abort();
}

void TPrintHostAdapter::PrinterNewPage()
{
    plat::Printer().NewPage();
}

void TPrintHostAdapter::SetPrinterTitle(const std::string& Title)
{
    plat::Printer().SetTitle(Title);
}

TPrinterOrientation TPrintHostAdapter::PrinterOrientation() const
{
    return plat::Printer().Orientation() == plat::poLandscape ? poLandscape : poPortrait;
}

void TPrintHostAdapter::SetPrinterOrientation(TPrinterOrientation Value)
{
    plat::Printer().SetOrientation(Value == poLandscape ? plat::poLandscape : plat::poPortrait);
}

int TPrintHostAdapter::PrinterPageWidthPx() const
{
    return plat::Printer().PageWidth();
}

int TPrintHostAdapter::PrinterPageHeightPx() const
{
    return plat::Printer().PageHeight();
}

int TPrintHostAdapter::PrinterXDpi() const
{
    return plat::Printer().XDpi();
}

int TPrintHostAdapter::PrinterYDpi() const
{
    return plat::Printer().YDpi();
}

plat::TCanvas& TPrintHostAdapter::PrinterCanvas()
{
    return plat::Printer().Canvas();
}

}  // namespace skelda::grid
