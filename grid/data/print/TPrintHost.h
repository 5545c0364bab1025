#pragma once

#include "grid/settings/TPrintSettings.h"
#include "grid/support/GridLines.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// What the grid's printing asks of its grid beyond its lines and its cells: the lines' sizes on
// screen, the disjunct selection, the print settings and events, the printer and the notices.
// The printout shows the grid as it shows: its columns and rows are shown ones.
class TPrintHost : public virtual TGridLines {
public:
    virtual const TPrintSettings& PrintSettings() const = 0;

    // ---- The lines' sizes on screen -------------------------------------------------------------
    virtual int ColWidthPx(TShownCol ACol) const = 0;
    virtual int RowHeightPx(TShownRow ARow) const = 0;
    // Of the grid's own canvas; 0 when it cannot be read.
    virtual int ScreenPixelsPerInch() const = 0;

    // ---- Selection ------------------------------------------------------------------------------
    virtual bool DisjunctRowSelect() const = 0;
    virtual bool DisjunctColSelect() const = 0;
    // The disjunct selection's flag of a row or column; a row's flag kept by its real row where
    // the selection persists through hidden rows (RowSelectPersistent).
    virtual bool RowSelected(TShownRow ARow) const = 0;
    virtual bool ColSelected(TShownCol ACol) const = 0;

    // ---- Notices and the owner's print events ---------------------------------------------------
    // The grid's notice hook takes the row as its owner reads it: the shown row printed, or -1
    // where the notice names none.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    // Whether the owner chooses the pages (OnPrintStart is assigned).
    virtual bool HasPrintStart() const = 0;
    virtual void PrintStart(int NrOfPages, int& FromPage, int& ToPage) = 0;
    virtual void PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize) = 0;
    // True NewPage breaks the page before ARow.
    virtual void PrintNewPage(TShownRow ARow, bool& NewPage) = 0;
    // ALastRow: the row after the page's last one.
    virtual void PrintPageDone(plat::TCanvas& Canvas, TShownRow ALastRow, int LastRowOffset, int LastPage,
                               int PageXSize, int PageYSize) = 0;
    virtual void PrintCancel(int PageNr, bool& Cancel) = 0;
    virtual void PrintSetColumnWidth(TShownCol ACol, int& Width) = 0;
    virtual void PrintSetRowHeight(TShownRow ARow, int& Height) = 0;
    // With fpCustom; clearing Allow keeps the scale at 1.
    virtual void FitToPage(double& ScaleFactor, bool& Allow) = 0;

    // ---- The printer ----------------------------------------------------------------------------
    // A job opens with its first page; NewPage ends a page and opens the next.
    virtual void PrinterBeginDoc() = 0;
    virtual void PrinterEndDoc() = 0;
    virtual void PrinterAbort() = 0;
    virtual void PrinterNewPage() = 0;
    virtual void SetPrinterTitle(const std::string& Title) = 0;
    virtual TPrinterOrientation PrinterOrientation() const = 0;
    virtual void SetPrinterOrientation(TPrinterOrientation Value) = 0;
    // The printable area in device pixels as the printer's orientation turns it; 0 when there is
    // no printer to ask.
    virtual int PrinterPageWidthPx() const = 0;
    virtual int PrinterPageHeightPx() const = 0;
    virtual int PrinterXDpi() const = 0;
    virtual int PrinterYDpi() const = 0;
    // Valid while a job runs.
    virtual plat::TCanvas& PrinterCanvas() = 0;

protected:
    ~TPrintHost() = default;
};

}  // namespace skelda::grid
