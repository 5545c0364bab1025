#pragma once

#include "grid/settings/TPrintSettings.h"
#include "grid/support/TGridExportState.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

// What the grid's printing asks of its grid beyond its cells: lines and their screen sizes, the
// selection, the print settings and events, the printer and the notices. Columns are display
// columns unless a name says real; rows are display rows.
class TPrintHost {
public:
    virtual const TPrintSettings& PrintSettings() const = 0;

    // ---- Lines and their sizes on screen -------------------------------------------------------
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int RealColIndex(int ADisplCol) const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    virtual int ColWidthPx(int ACol) const = 0;
    virtual int RowHeightPx(int ARow) const = 0;
    // Block width - 1 and height - 1 of the merged block holding the cell; (0, 0) unmerged.
    virtual plat::TPoint CellSpan(int ACol, int ARow) const = 0;
    // Of the grid's own canvas; 0 when it cannot be read.
    virtual int ScreenPixelsPerInch() const = 0;

    // ---- Selection ------------------------------------------------------------------------------
    virtual plat::TGridRect Selection() const = 0;
    virtual bool DisjunctRowSelect() const = 0;
    virtual bool DisjunctColSelect() const = 0;
    virtual bool RowSelectPersistent() const = 0;
    // The disjunct selection's flag of a row (its real index with RowSelectPersistent) or column.
    virtual bool RowSelected(int ARow) const = 0;
    virtual bool ColSelected(int ACol) const = 0;

    // ---- Notices and the owner's print events ---------------------------------------------------
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;
    // Whether the owner chooses the pages (OnPrintStart is assigned).
    virtual bool HasPrintStart() const = 0;
    virtual void PrintStart(int NrOfPages, int& FromPage, int& ToPage) = 0;
    virtual void PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize) = 0;
    // True NewPage breaks the page before ARow.
    virtual void PrintNewPage(int ARow, bool& NewPage) = 0;
    virtual void PrintPageDone(plat::TCanvas& Canvas, int LastRow, int LastRowOffset, int LastPage, int PageXSize,
                               int PageYSize) = 0;
    virtual void PrintCancel(int PageNr, bool& Cancel) = 0;
    virtual void PrintSetColumnWidth(int ACol, int& Width) = 0;
    virtual void PrintSetRowHeight(int ARow, int& Height) = 0;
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
