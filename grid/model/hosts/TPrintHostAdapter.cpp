/*
 * Answers the printing code by forwarding to the grid, its selection and mouse settings, its print
 * events, and the printer object that plat::Printer() returns. Column widths and row heights come
 * from the grid, while page size and resolution come from the printer. Shown column and row
 * objects become plain indices through Index() before each grid call. Each event method checks its
 * handler first; with none assigned it does nothing and leaves every by-reference argument as the
 * caller set it. The printer methods hold no state of their own, so the order of BeginDoc, NewPage
 * and EndDoc is left to the caller.
 */
#include "grid/model/hosts/TPrintHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TMouseActions.h"
#include "platform/graphics/TCanvasBackend.h"
#include "platform/graphics/TPrinter.h"

#include <string>

namespace skelda::grid {

const TPrintSettings& TPrintHostAdapter::PrintSettings() const { return FGrid.PrintSettings(); }
int TPrintHostAdapter::ColWidthPx(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
int TPrintHostAdapter::RowHeightPx(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }

// Comes from the grid's canvas backend, so it is the screen's resolution, apart from PrinterXDpi
// and PrinterYDpi below.
int TPrintHostAdapter::ScreenPixelsPerInch() const
{
    return FGrid.Canvas().Backend().PixelsPerInch();
}

bool TPrintHostAdapter::DisjunctRowSelect() const { return FState.MouseActions->GetDisjunctRowSelect(); }
bool TPrintHostAdapter::DisjunctColSelect() const { return FState.MouseActions->GetDisjunctColSelect(); }

// Row picks are read from the grid's selection object while column picks come from GetColSelect,
// so the two answer from different stores.
bool TPrintHostAdapter::RowSelected(TShownRow ARow) const { return FGrid.FSelection->ShownRowPicked(ARow); }

bool TPrintHostAdapter::ColSelected(TShownCol ACol) const { return FGrid.GetColSelect(ACol.Index()); }

// Hands AState and ARow to the grid unchanged; ARow is a plain int here, not a shown row.
void TPrintHostAdapter::ExportNotification(TGridExportState AState, int ARow)
{
    FGrid.ExportNotification(AState, ARow);
}

bool TPrintHostAdapter::HasPrintStart() const { return static_cast<bool>(FGrid.OnPrintStart); }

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

void TPrintHostAdapter::PrintNewPage(TShownRow ARow, bool& NewPage)
{
    if (FGrid.OnPrintNewPage)
        FGrid.OnPrintNewPage(&FGrid, ARow.Index(), NewPage);
}

void TPrintHostAdapter::PrintPageDone(plat::TCanvas& Canvas, TShownRow ALastRow, int LastRowOffset, int LastPage,
                                      int PageXSize, int PageYSize)
{
    if (FGrid.OnPrintPageDone)
        FGrid.OnPrintPageDone(&FGrid, Canvas, ALastRow.Index(), LastRowOffset, LastPage, PageXSize, PageYSize);
}

void TPrintHostAdapter::PrintCancel(int PageNr, bool& Cancel)
{
    if (FGrid.OnPrintCancel)
        FGrid.OnPrintCancel(&FGrid, PageNr, Cancel);
}

void TPrintHostAdapter::PrintSetColumnWidth(TShownCol ACol, int& Width)
{
    if (FGrid.OnPrintSetColumnWidth)
        FGrid.OnPrintSetColumnWidth(&FGrid, ACol.Index(), Width);
}

void TPrintHostAdapter::PrintSetRowHeight(TShownRow ARow, int& Height)
{
    if (FGrid.OnPrintSetRowHeight)
        FGrid.OnPrintSetRowHeight(&FGrid, ARow.Index(), Height);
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

// Only plat::poLandscape maps to poLandscape; every other platform value comes back as poPortrait.
TPrinterOrientation TPrintHostAdapter::PrinterOrientation() const
{
    return plat::Printer().Orientation() == plat::poLandscape ? poLandscape : poPortrait;
}

// Likewise only poLandscape selects landscape on the printer; any other value sets portrait.
void TPrintHostAdapter::SetPrinterOrientation(TPrinterOrientation Value)
{
    plat::Printer().SetOrientation(Value == poLandscape ? plat::poLandscape : plat::poPortrait);
}

// Width and height are read from plat::Printer() afresh at each call rather than kept by the
// adapter.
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
