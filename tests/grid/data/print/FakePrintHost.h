#pragma once

#include "grid/data/print/TPrintHost.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/TRecordingCanvas.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// A grid of Cols x Rows display lines for the printing, with a printer that logs its calls
// ("BeginDoc", "NewPage", "EndDoc", "Abort") and the owner's page events ("Page 2") in Log.
// The printer's canvas may only be asked for while a job runs.
class FakePrintHost final : public TPrintHost {
public:
    const TPrintSettings& PrintSettings() const override { return Settings; }

    int ColCount() const override { return Cols; }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedColCount; }
    int FixedRows() const override { return FixedRowCount; }
    int FixedFooters() const override { return 0; }
    int RealColIndex(int ADisplCol) const override { return ADisplCol; }
    int RealRowIndex(int ADisplRow) const override { return ADisplRow; }
    int ColWidthPx(int ACol) const override { return ColWidthsPx.count(ACol) ? ColWidthsPx.at(ACol) : 64; }
    int RowHeightPx(int ARow) const override { return RowHeightsPx.count(ARow) ? RowHeightsPx.at(ARow) : 24; }
    plat::TPoint CellSpan(int ACol, int ARow) const override
    {
        const auto Found = Spans.find({ACol, ARow});
        return Found == Spans.end() ? plat::TPoint{} : Found->second;
    }
    int ScreenPixelsPerInch() const override { return 96; }

    plat::TGridRect Selection() const override { return Selected; }
    bool DisjunctRowSelect() const override { return !SelectedRows.empty(); }
    bool DisjunctColSelect() const override { return !SelectedCols.empty(); }
    bool RowSelectPersistent() const override { return false; }
    bool RowSelected(int ARow) const override { return SelectedRows.count(ARow) > 0; }
    bool ColSelected(int ACol) const override { return SelectedCols.count(ACol) > 0; }

    void ExportNotification(TGridExportState AState, int) override { Notices.push_back(AState); }
    bool HasPrintStart() const override { return static_cast<bool>(OnPrintStart); }
    void PrintStart(int NrOfPages, int& FromPage, int& ToPage) override { OnPrintStart(NrOfPages, FromPage, ToPage); }
    void PrintPage(plat::TCanvas&, int PageNr, int, int) override { Log.push_back("Page " + std::to_string(PageNr)); }
    void PrintNewPage(int ARow, bool& NewPage) override
    {
        if (OnPrintNewPage)
            OnPrintNewPage(ARow, NewPage);
    }
    void PrintPageDone(plat::TCanvas&, int, int, int LastPage, int, int) override
    {
        Log.push_back("Done " + std::to_string(LastPage));
    }
    void PrintCancel(int PageNr, bool& Cancel) override
    {
        if (OnPrintCancel)
            OnPrintCancel(PageNr, Cancel);
    }
    void PrintSetColumnWidth(int ACol, int& Width) override
    {
        if (OnPrintSetColumnWidth)
            OnPrintSetColumnWidth(ACol, Width);
    }
    void PrintSetRowHeight(int ARow, int& Height) override
    {
        ++RowHeightEvents[ARow];
        if (OnPrintSetRowHeight)
            OnPrintSetRowHeight(ARow, Height);
    }
    void FitToPage(double& ScaleFactor, bool& Allow) override
    {
        ++FitToPageEvents;
        if (OnFitToPage)
            OnFitToPage(ScaleFactor, Allow);
    }

    void PrinterBeginDoc() override
    {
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
        if (!Printing)
            throw plat::EInvalidOperation("Printer is not printing");
        return PrinterSheet;
    }

    TPrintSettings Settings;
    int Cols = 4;
    int Rows = 10;
    int FixedColCount = 0;
    int FixedRowCount = 0;
    std::map<int, int> ColWidthsPx;
    std::map<int, int> RowHeightsPx;
    std::map<std::pair<int, int>, plat::TPoint> Spans;
    plat::TGridRect Selected{};
    // Non-empty switches the disjunct selection of rows or columns on.
    std::set<int> SelectedRows;
    std::set<int> SelectedCols;

    std::function<void(int, int&, int&)> OnPrintStart;
    std::function<void(int, bool&)> OnPrintNewPage;
    std::function<void(int, bool&)> OnPrintCancel;
    std::function<void(int, int&)> OnPrintSetColumnWidth;
    std::function<void(int, int&)> OnPrintSetRowHeight;
    std::function<void(double&, bool&)> OnFitToPage;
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
    plat::testing::TRecordingCanvas PrinterSheet{16, 16};
};

}  // namespace skelda::grid::testing
