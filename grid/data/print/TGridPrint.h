#pragma once

#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <memory>
#include <optional>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::grid {

class IPrintPainters;
class TPrintCellHost;
class TPrintHost;
class TPrintMeasures;
class TPrintPageHost;
enum class TPrintMode;
struct TPrintRun;

// The grid's print commands and print properties: printing a block of the grid on the printer,
// previewing one of its pages scaled into a rectangle of a canvas, and drawing its first page
// into any canvas. Each command counts the pages first (unless FastPrint), lets the owner choose
// the pages to print (OnPrintStart), then draws them; both passes share what they measure
// (TPrintMeasures), so they break the pages alike. The page layout is TPrintLayout's.
//
// Page sizes are in tenths of a millimetre: the printer's printable area for printing and for
// the preview (A4 when the printer tells no size), the drawing rectangle's for PrintDraw.
// Grid rectangles are shown columns and rows, inclusive; the part outside the grid is left
// out and a command on nothing of the grid does nothing.
//
// Errors: a failure while counting aborts the print job; one while drawing ends it (what was
// printed stays), puts the canvas's mapping mode back and goes on to the caller. A preview's
// failure still sends esExportDone and clears IsPrintPreview.
class TGridPrint {
public:
    TGridPrint(TPrintHost& AHost, TPrintCellHost& ACellHost, TPrintPageHost& APageHost);
    TGridPrint(TPrintHost& AHost, std::unique_ptr<IPrintPainters> APainters);
    ~TGridPrint();
    TGridPrint(const TGridPrint&) = delete;
    TGridPrint& operator=(const TGridPrint&) = delete;

    void Print();
    void PrintSelection();
    void PrintRect(const plat::TGridRect& GridRect);
    // Both print only the selected rows and columns (and the fixed ones with FixedCellsAlways).
    void PrintSelectedRows();
    void PrintSelectedCols();

    // Page PreviewPage scaled into DisplayRect (device pixels of Canvas).
    void PrintPreview(plat::TCanvas& Canvas, const plat::TRect& DisplayRect);
    void PrintPreviewRect(plat::TCanvas& Canvas, const plat::TRect& DisplayRect, const plat::TGridRect& GridRect);
    void PrintPreviewSelection(plat::TCanvas& Canvas, const plat::TRect& DisplayRect);
    void PrintPreviewSelectedRows(plat::TCanvas& Canvas, const plat::TRect& DisplayRect);
    void PrintPreviewSelectedCols(plat::TCanvas& Canvas, const plat::TRect& DisplayRect);

    // The first page laid out on a page of DrawRect's size (device pixels of Canvas) and drawn
    // there; no notices and no OnPrintStart.
    void PrintDraw(plat::TCanvas& Canvas, const plat::TRect& DrawRect);
    void PrintDrawRect(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TGridRect& GridRect);

    // A point size as a font height in tenths of a millimetre at the running print's font
    // scale (1 when none runs).
    int MapFontHeight(int PointSize) const;
    static int MapFontSize(int Height);

    bool GetFastPrint() const { return FFastPrint; }
    void SetFastPrint(bool Value) { FFastPrint = Value; }
    bool GetPrinterDriverFix() const { return FPrinterDriverFix; }
    void SetPrinterDriverFix(bool Value) { FPrinterDriverFix = Value; }
    // Writing sets the first and the last page to draw; reading gives the first.
    int GetPreviewPage() const { return FPrintPageFrom; }
    void SetPreviewPage(int Value);
    int GetPrintPageTo() const { return FPrintPageTo; }
    // Of the last command.
    int GetPrintNrOfPages() const { return FPrintPageNum; }
    plat::TRect GetPrintPageRect() const { return FPrintPageRect; }
    int GetPrintPageWidth() const { return FPrintPageWidth; }
    int GetPrintColStart() const { return FPrintColStart; }
    int GetPrintColEnd() const { return FPrintColEnd; }
    bool GetIsPrintPreview() const { return FIsPrintPreview; }
    // The run of the pass in progress; nullptr between commands.
    const TPrintRun* Running() const { return FRunning; }

private:
    std::optional<plat::TGridRect> ClipToGrid(const plat::TGridRect& GridRect) const;
    plat::TGridRect WholeGrid() const;
    plat::TGridRect SelectionRect() const;
    void PrintRange(const plat::TGridRect& GridRect, bool SelectedOnly);
    void PreviewRange(plat::TCanvas& Canvas, const plat::TRect& DisplayRect, const plat::TGridRect& GridRect,
                      bool SelectedOnly);
    void DrawRange(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TGridRect& GridRect);
    plat::TSize PrinterPageSize() const;
    plat::TSize PreviewPageSize() const;
    // One pass of the layout over Range; returns the pages laid out.
    int RunPages(const plat::TGridRect& Range, plat::TCanvas& Canvas, TPrintMode Mode, bool SelectedOnly,
                 int KnownPages, plat::TSize PageSize, TPrintMeasures& Measures);

    TPrintHost& FHost;
    std::unique_ptr<IPrintPainters> FPainters;
    const TPrintRun* FRunning = nullptr;
    bool FFastPrint = false;
    bool FPrinterDriverFix = false;
    bool FIsPrintPreview = false;
    int FPrintPageFrom = 1;
    int FPrintPageTo = 1;
    int FPrintPageNum = 0;
    plat::TRect FPrintPageRect;
    int FPrintPageWidth = 0;
    int FPrintColStart = 0;
    int FPrintColEnd = 0;
};

}  // namespace skelda::grid
