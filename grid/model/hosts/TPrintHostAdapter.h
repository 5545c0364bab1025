#pragma once

// How the grid answers printing (TPrintHost, grid/data/print/) beyond the answers several parts
// share (TGridAnswers.h).

#include "grid/data/print/TPrintHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "platform/graphics/TPrinter.h"

#include <string>

namespace skelda::grid {

class TPrintHostAdapter final : public TGridAnswers<TPrintHost> {
public:
    using TGridAnswers::TGridAnswers;

    int ScreenPixelsPerInch() const override;
    bool RowSelected(int ARow) const override { return FGrid.GetRowSelect(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.GetColSelect(ACol); }
    bool HasPrintStart() const override { return static_cast<bool>(FGrid.OnPrintStart); }
    void PrintStart(int NrOfPages, int& FromPage, int& ToPage) override;
    void PrintPage(plat::TCanvas& Canvas, int PageNr, int PageXSize, int PageYSize) override;
    void PrintNewPage(int ARow, bool& NewPage) override;
    void PrintPageDone(plat::TCanvas& Canvas, int LastRow, int LastRowOffset, int LastPage, int PageXSize,
                       int PageYSize) override;
    void PrintCancel(int PageNr, bool& Cancel) override;
    void PrintSetColumnWidth(int ACol, int& Width) override;
    void PrintSetRowHeight(int ARow, int& Height) override;
    void FitToPage(double& ScaleFactor, bool& Allow) override;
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
