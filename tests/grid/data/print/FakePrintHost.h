/*
 * Stands in for both the grid and its printer in the TGridPrint tests. Grid queries answer from
 * public fields: Cols, Rows, per-line pixel sizes defaulting to 64 by 24, and the disjunct
 * selection sets. Owner events run optional handlers and leave their values as passed when no
 * handler is set. Printer calls append to Log and flip Printing. PrinterBeginDoc throws while a
 * job runs and PrinterCanvas throws outside one, so a nested job or use of the canvas after EndDoc
 * or Abort shows up as an exception. Changing the orientation swaps the page's width and height.
 */
#pragma once

#include "grid/data/print/TPrintHost.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/TRecordingCanvas.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// A grid of Cols x Rows lines for the printing, none hidden, so that its columns and rows are the
// same in both spaces; its fixed lines, merged blocks and range selection are the lines'
// (TFakeGridLines: Fixed, Blocks, Sel). A printer logs its calls ("BeginDoc", "NewPage",
// "EndDoc", "Abort") and the owner's page events ("Page 2") in Log. The printer's canvas may
// only be asked for while a job runs.
class FakePrintHost final : public TPrintHost, public TFakeGridLines {
public:
    // Sel is reset to its empty value, so no range is selected until a test sets one.
    FakePrintHost() : TFakeGridLines(0, 0, 0, 0) { Sel = {}; }

    const TPrintSettings& PrintSettings() const override { return Settings; }

    // The counts are Cols and Rows, which the tests set.
    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return Cols; }
    int TotalRowCount() const override { return Rows; }
    int NumHiddenColumns() const override { return 0; }
    int NumHiddenRows() const override { return 0; }
    int ColWidthPx(TShownCol ACol) const override
    {
        // A column without an entry in ColWidthsPx is 64 pixels wide. For example, with {2: 100},
        // column 2 is 100 and column 3 is 64.
        return ColWidthsPx.count(ACol.Index()) ? ColWidthsPx.at(ACol.Index()) : 64;
    }
    int RowHeightPx(TShownRow ARow) const override
    {
        return RowHeightsPx.count(ARow.Index()) ? RowHeightsPx.at(ARow.Index()) : 24;
    }
    int ScreenPixelsPerInch() const override { return 96; }

    bool DisjunctRowSelect() const override { return !SelectedRows.empty(); }
    bool DisjunctColSelect() const override { return !SelectedCols.empty(); }
    bool RowSelected(TShownRow ARow) const override { return SelectedRows.count(ARow.Index()) > 0; }
    bool ColSelected(TShownCol ACol) const override { return SelectedCols.count(ACol.Index()) > 0; }

    // Keeps every state in order, so a test can check that the first is esExportStart and whether
    // esExportDone ever came; the count argument is dropped.
    void ExportNotification(TGridExportState AState, int) override { Notices.push_back(AState); }
    bool HasPrintStart() const override { return static_cast<bool>(OnPrintStart); }
    // Invoked without a check: this is only valid when HasPrintStart, that is a set OnPrintStart,
    // is true.
    void PrintStart(int NrOfPages, int& FromPage, int& ToPage) override { OnPrintStart(NrOfPages, FromPage, ToPage); }
    void PrintPage(plat::TCanvas&, int PageNr, int, int) override { Log.push_back("Page " + std::to_string(PageNr)); }
    void PrintNewPage(TShownRow ARow, bool& NewPage) override
    {
        if (OnPrintNewPage)
            OnPrintNewPage(ARow.Index(), NewPage);
    }
    void PrintPageDone(plat::TCanvas&, TShownRow, int, int LastPage, int, int) override
    {
        Log.push_back("Done " + std::to_string(LastPage));
    }
    void PrintCancel(int PageNr, bool& Cancel) override
    {
        if (OnPrintCancel)
            OnPrintCancel(PageNr, Cancel);
    }
    void PrintSetColumnWidth(TShownCol ACol, int& Width) override
    {
        if (OnPrintSetColumnWidth)
            OnPrintSetColumnWidth(ACol.Index(), Width);
    }
    void PrintSetRowHeight(TShownRow ARow, int& Height) override
    {
        // Counts every height request per shown row, even with no handler, so a test can see how
        // often a row was sized.
        ++RowHeightEvents[ARow.Index()];
        if (OnPrintSetRowHeight)
            OnPrintSetRowHeight(ARow.Index(), Height);
    }
    void FitToPage(double& ScaleFactor, bool& Allow) override
    {
        // Counted like the row heights, whether or not OnFitToPage is set.
        ++FitToPageEvents;
        if (OnFitToPage)
            OnFitToPage(ScaleFactor, Allow);
    }

    void PrinterBeginDoc() override
    {
        // A second BeginDoc before EndDoc or Abort throws instead of silently restarting the job.
        if (Printing)
            throw plat::EInvalidOperation("Printing in progress");
        Printing = true;
        Log.push_back("BeginDoc");
    }
    void PrinterEndDoc() override
    {
        Printing = false;
        Log.push_back("EndDoc");
    }
    void PrinterAbort() override
    {
        Printing = false;
        Log.push_back("Abort");
    }
    void PrinterNewPage() override { Log.push_back("NewPage"); }
    void SetPrinterTitle(const std::string& Title) override { JobTitle = Title; }
    TPrinterOrientation PrinterOrientation() const override { return Orientation; }
    void SetPrinterOrientation(TPrinterOrientation Value) override
    {
        // Swapping only on a real change keeps the page size right. Setting landscape twice turns
        // 2100 x 2970 into 2970 x 2100 once, not back again.
        if (Value != Orientation)
            std::swap(PageWidthPx, PageHeightPx);
        Orientation = Value;
    }
    int PrinterPageWidthPx() const override { return PageWidthPx; }
    int PrinterPageHeightPx() const override { return PageHeightPx; }
    int PrinterXDpi() const override { return Dpi; }
    int PrinterYDpi() const override { return Dpi; }
    plat::TCanvas& PrinterCanvas() override
    {
        // Outside a job the canvas is refused, so any drawing outside BeginDoc and EndDoc fails
        // loudly.
        if (!Printing)
            throw plat::EInvalidOperation("Printer is not printing");
        return PrinterSheet;
    }

    TPrintSettings Settings;
    int Cols = 4;
    int Rows = 10;
    std::map<int, int> ColWidthsPx;
    std::map<int, int> RowHeightsPx;
    // Non-empty switches the disjunct selection of rows or columns on.
    std::set<int> SelectedRows;
    std::set<int> SelectedCols;

    std::function<void(int, int&, int&)> OnPrintStart;
    std::function<void(int, bool&)> OnPrintNewPage;
    std::function<void(int, bool&)> OnPrintCancel;
    std::function<void(int, int&)> OnPrintSetColumnWidth;
    std::function<void(int, int&)> OnPrintSetRowHeight;
    std::function<void(double&, bool&)> OnFitToPage;
    // How many times each shown row's print height was asked for, keyed by row index.
    std::map<int, int> RowHeightEvents;
    int FitToPageEvents = 0;
    std::vector<TGridExportState> Notices;
    std::vector<std::string> Log;

    // A4 portrait at one pixel per tenth of a millimetre.
    int Dpi = 254;
    int PageWidthPx = 2100;
    int PageHeightPx = 2970;
    TPrinterOrientation Orientation = poPortrait;
    bool Printing = false;
    std::string JobTitle;
    // The canvas handed out during a job; tests read its map mode after the job ends.
    plat::testing::TRecordingCanvas PrinterSheet{16, 16};
};

}  // namespace skelda::grid::testing
