/*
 * Declares the grid's side of TPrintHost: questions about sizes, resolution and selection, the
 * notifications and events a print run fires, and direct printer control. It takes its
 * constructors from TGridLinesAnswers and adds no fields, so grid and printer are read afresh on
 * each call.
 */
#pragma once

// How the grid answers printing (TPrintHost, grid/data/print/).

#include "grid/data/print/TPrintHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TPrintHostAdapter final : public TPrintHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    const TPrintSettings& PrintSettings() const override;
    int ColWidthPx(TShownCol ACol) const override;
    int RowHeightPx(TShownRow ARow) const override;
    int ScreenPixelsPerInch() const override;
    bool DisjunctRowSelect() const override;
    bool DisjunctColSelect() const override;
    bool RowSelected(TShownRow ARow) const override;
    bool ColSelected(TShownCol ACol) const override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    // Lets a caller know whether PrintStart would reach a handler, since PrintStart returns
    // nothing to say so.
    bool HasPrintStart() const override;
    // The int& and bool& parameters here and below are the handlers' outputs; the adapter never
    // writes them itself.
    void PrintStart(int NrOfPages, int& FromPage, int& ToPage) override;
    void PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize) override;
    void PrintNewPage(TShownRow ARow, bool& NewPage) override;
    void PrintPageDone(plat::TCanvas& Canvas, TShownRow ALastRow, int LastRowOffset, int LastPage, int PageXSize,
                       int PageYSize) override;
    void PrintCancel(int PageNr, bool& Cancel) override;
    void PrintSetColumnWidth(TShownCol ACol, int& Width) override;
    void PrintSetRowHeight(TShownRow ARow, int& Height) override;
    void FitToPage(double& ScaleFactor, bool& Allow) override;
    // The printer methods act on plat::Printer(), not on the grid.
    void PrinterBeginDoc() override;
    void PrinterEndDoc() override;
    void PrinterAbort() override;
    void PrinterNewPage() override;
    void SetPrinterTitle(const std::string& Title) override;
    TPrinterOrientation PrinterOrientation() const override;
    void SetPrinterOrientation(TPrinterOrientation Value) override;
    int PrinterPageWidthPx() const override;
    int PrinterPageHeightPx() const override;
    int PrinterXDpi() const override;
    int PrinterYDpi() const override;
    plat::TCanvas& PrinterCanvas() override;
};

}  // namespace skelda::grid
