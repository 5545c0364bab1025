/*
 * Runs the grid's print, preview and draw commands. Each command clips the requested block to the
 * grid, then calls RunPages once per pass: a counting pass (skipped with FastPrint) and a drawing
 * pass. Both passes share one TPrintMeasures, so they break pages alike. RunPages fills a
 * TPrintRun with the canvas, mode and page, builds the cell and page-frame painters for it and
 * hands them to TPrintLayout. While a pass runs, FRunning points at that run so MapFontHeight sees
 * its font scale; the last pass's page rectangle and column span are kept for the getters.
 */
#include "grid/data/print/TGridPrint.h"

#include "grid/data/print/TPreviewSurface.h"
#include "grid/data/print/TPrintCells.h"
#include "grid/data/print/TPrintHost.h"
#include "grid/data/print/TPrintLayout.h"
#include "grid/data/print/TPrintMeasures.h"
#include "grid/data/print/TPrintPageFrame.h"
#include "grid/data/print/TPrintPainters.h"
#include "grid/data/print/TPrintRun.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace skelda::grid {

namespace {

// The fallback page in tenths of a millimetre (A4, 210 by 297 mm), used when the printer reports
// no usable size.
constexpr plat::TSize A4Portrait{2100, 2970};
// Used for ScreenToPrint when the host reports a screen resolution of zero or less.
constexpr int AssumedScreenDpi = 96;

// Puts the canvas's mapping mode back as the command found it, also on failure.
class TMapModeScope {
public:
    // Switches to MM_LOMETRIC and keeps the mode SetMapMode returns as the one to restore.
    explicit TMapModeScope(plat::TCanvas& ACanvas)
        : FCanvas(ACanvas)
        , FSaved(ACanvas.SetMapMode(plat::MM_LOMETRIC))
    {
    }
    ~TMapModeScope() { FCanvas.SetMapMode(FSaved); }
    TMapModeScope(const TMapModeScope&) = delete;
    TMapModeScope& operator=(const TMapModeScope&) = delete;

private:
    plat::TCanvas& FCanvas;
    int FSaved;
};

// Pixels at Dpi to tenths of a millimetre, rounded: 4960 pixels at 600 dpi is 254 / 600 * 4960 ≈
// 2099.7, so 2100.
int TenthsMm(int Pixels, int Dpi)
{
    return static_cast<int>(std::lround(TenthsMmPerInch / Dpi * Pixels));
}

}  // namespace

TGridPrint::TGridPrint(TPrintHost& AHost, TPrintCellHost& ACellHost, TPrintPageHost& APageHost)
    : TGridPrint(AHost, std::make_unique<TGridPrintPainters>(ACellHost, APageHost))
{
}

TGridPrint::TGridPrint(TPrintHost& AHost, std::unique_ptr<IPrintPainters> APainters)
    : FHost(AHost)
    , FPainters(std::move(APainters))
{
}

TGridPrint::~TGridPrint() = default;

void TGridPrint::SetPreviewPage(int Value)
{
    FPrintPageFrom = Value;
    FPrintPageTo = Value;
}

// FRunning is null outside a pass, so the scale falls back to 1.0 then.
int TGridPrint::MapFontHeight(int PointSize) const
{
    return grid::MapFontHeight(PointSize, FRunning ? FRunning->FontScale : 1.0);
}

int TGridPrint::MapFontSize(int Height)
{
    return grid::MapFontSize(Height);
}

// ---- Ranges ------------------------------------------------------------------------------------

plat::TGridRect TGridPrint::WholeGrid() const
{
    return {0, 0, FHost.ColCount() - 1, FHost.RowCount() - 1};
}

plat::TGridRect TGridPrint::SelectionRect() const
{
    return FHost.Selection();
}

// The corners are ordered first, so a reversed block works, then clamped to the grid. For example,
// Left 5 and Right 2 on a 4-column grid give 2..3. A block wholly outside, or an empty grid where
// ColCount - 1 is -1, gives nullopt.
std::optional<plat::TGridRect> TGridPrint::ClipToGrid(const plat::TGridRect& GridRect) const
{
    plat::TGridRect Clipped;
    Clipped.Left = std::max(std::min(GridRect.Left, GridRect.Right), 0);
    Clipped.Top = std::max(std::min(GridRect.Top, GridRect.Bottom), 0);
    Clipped.Right = std::min(std::max(GridRect.Left, GridRect.Right), FHost.ColCount() - 1);
    Clipped.Bottom = std::min(std::max(GridRect.Top, GridRect.Bottom), FHost.RowCount() - 1);
    if (Clipped.Right < Clipped.Left || Clipped.Bottom < Clipped.Top)
        return std::nullopt;
    return Clipped;
}

// ---- Pages -------------------------------------------------------------------------------------

plat::TSize TGridPrint::PrinterPageSize() const
{
    const int WidthPx = FHost.PrinterPageWidthPx();
    const int HeightPx = FHost.PrinterPageHeightPx();
    const int XDpi = FHost.PrinterXDpi();
    const int YDpi = FHost.PrinterYDpi();
    // Any measure of zero or less means the printer gave nothing usable; A4 is used instead, with
    // its sides swapped for landscape.
    if (WidthPx <= 0 || HeightPx <= 0 || XDpi <= 0 || YDpi <= 0)
        return FHost.PrinterOrientation() == poLandscape ? plat::TSize{A4Portrait.cy, A4Portrait.cx} : A4Portrait;
    return {TenthsMm(WidthPx, XDpi), TenthsMm(HeightPx, YDpi)};
}

// The page the printer would print on: printing turns the printer to the settings' orientation
// first, which swaps the printable area's sides.
plat::TSize TGridPrint::PreviewPageSize() const
{
    const TPrintSettings& Settings = FHost.PrintSettings();
    plat::TSize Page = PrinterPageSize();
    // Sides are swapped only when the settings override the orientation and it differs from the
    // printer's current one, which is the turn PrintRange makes before it measures.
    if (!Settings.GetUseDefaultOrientation() && FHost.PrinterOrientation() != Settings.GetOrientation())
        std::swap(Page.cx, Page.cy);
    return Page;
}

int TGridPrint::RunPages(const plat::TGridRect& Range, plat::TCanvas& Canvas, TPrintMode Mode, bool SelectedOnly,
                         int KnownPages, plat::TSize PageSize, TPrintMeasures& Measures)
{
    TPrintRun Run;
    Run.Canvas = &Canvas;
    Run.Mode = Mode;
    Run.SelectedOnly = SelectedOnly;
    Run.KnownPages = KnownPages;
    const int ScreenDpi = FHost.ScreenPixelsPerInch();
    // Canvas resolution over screen resolution, for example 600 / 96 = 6.25; 1.0 when the screen
    // dpi is unknown.
    Run.ResFactor = ScreenDpi > 0 ? static_cast<double>(Canvas.Backend().PixelsPerInch()) / ScreenDpi : 1.0;
    // Tenths of a millimetre per screen pixel, about 2.65 at 96 dpi.
    Run.ScreenToPrint = TenthsMmPerInch / (ScreenDpi > 0 ? ScreenDpi : AssumedScreenDpi);
    Run.PageWidth = PageSize.cx;
    // Negative because metric y grows upward: the page runs from 0 down to -height.
    Run.PageBottom = -PageSize.cy;
    Run.PageFrom = FPrintPageFrom;
    Run.PageTo = FPrintPageTo;

    TPrintLayout Layout(FHost, Run, Measures);
    // The painters are made per pass, bound to this Run and Layout, and destroyed when the call
    // returns.
    const std::unique_ptr<IPrintCells> Cells = FPainters->MakeCells(Run, Layout);
    const std::unique_ptr<IPrintPageFrame> Frame = FPainters->MakePageFrame(Run);
    // FRunning points at the local Run only while PrintPages runs. It is cleared on both the
    // normal and the exception path, so it never outlives Run.
    FRunning = &Run;
    int Pages = 0;
    try {
        Pages = Layout.PrintPages(Range, *Cells, *Frame);
    } catch (...) {
        FRunning = nullptr;
        throw;
    }
    FRunning = nullptr;
    // These are overwritten by every pass, so after a command they describe its last pass.
    FPrintPageRect = {0, 0, Run.PageWidth, Run.PageBottom};
    FPrintPageWidth = Layout.PrintPageWidth();
    FPrintColStart = Layout.PrintColStart().Index();
    FPrintColEnd = Layout.PrintColEnd().Index();
    return Pages;
}

// ---- Printing ----------------------------------------------------------------------------------

void TGridPrint::Print()
{
    PrintRange(WholeGrid(), false);
}

void TGridPrint::PrintSelection()
{
    PrintRange(SelectionRect(), false);
}

void TGridPrint::PrintRect(const plat::TGridRect& GridRect)
{
    PrintRange(GridRect, false);
}

// The whole grid is passed; SelectedOnly makes the layout keep only the selected rows and columns.
void TGridPrint::PrintSelectedRows()
{
    PrintRange(WholeGrid(), true);
}

void TGridPrint::PrintSelectedCols()
{
    PrintRange(WholeGrid(), true);
}

void TGridPrint::PrintRange(const plat::TGridRect& GridRect, bool SelectedOnly)
{
    const std::optional<plat::TGridRect> Range = ClipToGrid(GridRect);
    if (!Range)
        return;
    const TPrintSettings& Settings = FHost.PrintSettings();
    FHost.ExportNotification(esExportStart, -1);
    // The orientation is set before PrinterPageSize, so the measured printable area belongs to the
    // turned page.
    if (!Settings.GetUseDefaultOrientation())
        FHost.SetPrinterOrientation(Settings.GetOrientation());
    const plat::TSize Page = PrinterPageSize();
    FHost.SetPrinterTitle(Settings.GetJobName());
    FHost.PrinterBeginDoc();

    TPrintMeasures Measures;
    // With no counting pass the count is unknown, so the range is open up to INT_MAX and the
    // drawing pass ends on the last page itself.
    int Pages = std::numeric_limits<int>::max();
    if (!FFastPrint) {
        try {
            plat::TCanvas& Canvas = FHost.PrinterCanvas();
            TMapModeScope Metric(Canvas);
            // The counting pass measures on the printer canvas inside an open job, so its measures
            // match the drawing pass. A failure aborts the job before rethrowing.
            Pages = RunPages(*Range, Canvas, TPrintMode::CountPrint, SelectedOnly, -1, Page, Measures);
        } catch (...) {
            FHost.PrinterAbort();
            throw;
        }
    }
    FPrintPageFrom = 1;
    FPrintPageTo = Pages;
    FPrintPageNum = Pages;
    if (FHost.HasPrintStart()) {
        // The owner chooses with no job open; a job of the chosen pages starts afresh.
        FHost.PrinterAbort();
        int From = FPrintPageFrom;
        int To = FPrintPageTo;
        FHost.PrintStart(Pages, From, To);
        // A choice with From below 1 or To before From ends the command here; the counting job was
        // already aborted above.
        if (From < 1 || To < From)
            return;
        FPrintPageFrom = From;
        FPrintPageTo = To;
        FHost.PrinterBeginDoc();
    }
    // The last chosen page stands as the count while drawing runs; the pass's own result replaces
    // it afterwards.
    FPrintPageNum = FPrintPageTo;
    try {
        plat::TCanvas& Canvas = FHost.PrinterCanvas();
        TMapModeScope Metric(Canvas);
        // The drawing ends with the last page printed, which also tells the count a fast print
        // did not know beforehand.
        const int Known = FFastPrint ? -1 : Pages;
        FPrintPageNum = RunPages(*Range, Canvas, TPrintMode::DrawPrint, SelectedOnly, Known, Page, Measures);
    } catch (...) {
        // On failure the job is ended, not aborted, so pages already sent stay printed.
        FHost.PrinterEndDoc();
        throw;
    }
    FHost.PrinterEndDoc();
    FHost.ExportNotification(esExportDone, -1);
}

// ---- Preview -----------------------------------------------------------------------------------

void TGridPrint::PrintPreview(plat::TCanvas& Canvas, const plat::TRect& DisplayRect)
{
    PreviewRange(Canvas, DisplayRect, WholeGrid(), false);
}

void TGridPrint::PrintPreviewRect(plat::TCanvas& Canvas, const plat::TRect& DisplayRect,
                                  const plat::TGridRect& GridRect)
{
    PreviewRange(Canvas, DisplayRect, GridRect, false);
}

void TGridPrint::PrintPreviewSelection(plat::TCanvas& Canvas, const plat::TRect& DisplayRect)
{
    PreviewRange(Canvas, DisplayRect, SelectionRect(), false);
}

void TGridPrint::PrintPreviewSelectedRows(plat::TCanvas& Canvas, const plat::TRect& DisplayRect)
{
    PreviewRange(Canvas, DisplayRect, WholeGrid(), true);
}

void TGridPrint::PrintPreviewSelectedCols(plat::TCanvas& Canvas, const plat::TRect& DisplayRect)
{
    PreviewRange(Canvas, DisplayRect, WholeGrid(), true);
}

void TGridPrint::PreviewRange(plat::TCanvas& Canvas, const plat::TRect& DisplayRect, const plat::TGridRect& GridRect,
                              bool SelectedOnly)
{
    const std::optional<plat::TGridRect> Range = ClipToGrid(GridRect);
    if (!Range)
        return;
    FHost.ExportNotification(esExportStart, -1);
    // True across both passes and cleared on both the normal and the failure path.
    FIsPrintPreview = true;
    try {
        const plat::TSize Page = PreviewPageSize();
        TPrintMeasures Measures;
        // With FastPrint there is no count: Pages stays 1 and FPrintPageNum keeps its previous
        // value.
        int Pages = 1;
        if (!FFastPrint) {
            TMapModeScope Metric(Canvas);
            Pages = RunPages(*Range, Canvas, TPrintMode::CountPreview, SelectedOnly, -1, Page, Measures);
            FPrintPageNum = Pages;
        }
        // The owner's choice only decides whether to draw: the page drawn is PreviewPage.
        int From = 1;
        int To = Pages;
        if (FHost.HasPrintStart())
            FHost.PrintStart(Pages, From, To);
        // A preview page beyond the counted ones has nothing to draw.
        const bool PageExists = FFastPrint || FPrintPageFrom <= Pages;
        if (From > 0 && To >= From && PageExists && !DisplayRect.IsEmpty()) {
            // The page is drawn off-screen at a resolution that fits DisplayRect, then put onto
            // Canvas.
            TPreviewSurface Surface(Page, DisplayRect);
            RunPages(*Range, Surface.Canvas(), TPrintMode::DrawPreview, SelectedOnly, FFastPrint ? -1 : Pages, Page,
                     Measures);
            Surface.PutOn(Canvas);
        }
    } catch (...) {
        FIsPrintPreview = false;
        FHost.ExportNotification(esExportDone, -1);
        throw;
    }
    FIsPrintPreview = false;
    FHost.ExportNotification(esExportDone, -1);
}

// ---- Drawing into a canvas ---------------------------------------------------------------------

void TGridPrint::PrintDraw(plat::TCanvas& Canvas, const plat::TRect& DrawRect)
{
    DrawRange(Canvas, DrawRect, WholeGrid());
}

void TGridPrint::PrintDrawRect(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TGridRect& GridRect)
{
    DrawRange(Canvas, DrawRect, GridRect);
}

void TGridPrint::DrawRange(plat::TCanvas& Canvas, const plat::TRect& DrawRect, const plat::TGridRect& GridRect)
{
    const std::optional<plat::TGridRect> Range = ClipToGrid(GridRect);
    if (!Range || DrawRect.IsEmpty())
        return;
    FPrintPageFrom = 1;
    FPrintPageTo = 1;
    FPrintPageNum = 1;
    // Page size is the rectangle's pixels at the canvas's resolution: 960 pixels at 96 dpi is 2540
    // tenths of a millimetre.
    const int Dpi = Canvas.Backend().PixelsPerInch();
    const plat::TSize Page{TenthsMm(DrawRect.Width(), Dpi), TenthsMm(DrawRect.Height(), Dpi)};
    // SaveDC and RestoreDC bracket the origin, mapping and clip changes, so the caller's canvas
    // state comes back on both paths.
    const int Saved = Canvas.SaveDC();
    try {
        // The page's top-left corner is the rectangle's; nothing is drawn outside it.
        Canvas.SetViewportOrg({DrawRect.Left, DrawRect.Top});
        Canvas.SetMapMode(plat::MM_LOMETRIC);
        // The clip is in metric units, so the page spans y from 0 down to -Page.cy.
        Canvas.IntersectClipRect({0, 0, Page.cx, -Page.cy});
        TPrintMeasures Measures;
        // A single drawing pass with a known count of 1 and no selection filter.
        RunPages(*Range, Canvas, TPrintMode::DrawPrint, false, 1, Page, Measures);
    } catch (...) {
        Canvas.RestoreDC(Saved);
        throw;
    }
    Canvas.RestoreDC(Saved);
}

}  // namespace skelda::grid
