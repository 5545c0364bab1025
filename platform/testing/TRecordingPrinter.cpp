/*
 * Fakes a print job over TRecordingCanvas. BeginDoc fixes the job's orientation and makes one
 * canvas sized to it, NewPage files the page's call log and blanks the image while keeping the
 * canvas, and EndDoc or Abort file the last page. Closed pages collect in FFinishedPages, and
 * Pages() adds the live one while printing. Each step calls the TPrinter base before it touches
 * the log.
 */
#include "platform/testing/TRecordingPrinter.h"

#include "platform/graphics/TCanvasBackend.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QImage>

namespace plat::testing {

TRecordingPrinter::TRecordingPrinter(int PageWidthPx, int PageHeightPx, int Dpi)
    : FPortraitWidthPx(PageWidthPx), FPortraitHeightPx(PageHeightPx), FDpi(Dpi)
{
    // Refused here, since BeginDoc builds the canvas image from these sizes.
    if (PageWidthPx <= 0 || PageHeightPx <= 0 || Dpi <= 0)
        throw EInvalidArgument("A printer's page and resolution must be positive");
}

TRecordingPrinter::~TRecordingPrinter() = default;

void TRecordingPrinter::BeginDoc()
{
    TPrinter::BeginDoc();
    // Frozen for the job: SetOrientation while printing changes only FOrientation, which PageWidth
    // and PageHeight ignore until the job ends.
    FJobOrientation = FOrientation;
    FJobTitle = Title();
    FEvents = {"BeginDoc(" + FJobTitle + ")"};
    FFinishedPages.clear();
    // Built after the freeze, so landscape gives the swapped page, 3508 x 2480 with the defaults.
    FCanvas = std::make_unique<TRecordingCanvas>(PageWidth(), PageHeight(), FDpi);
}

void TRecordingPrinter::EndDoc()
{
    TPrinter::EndDoc();
    FFinishedPages.push_back(FCanvas->Calls());
    FEvents.emplace_back("EndDoc");
}

void TRecordingPrinter::Abort()
{
    // Abort when idle does nothing, so Events() gains no entry.
    if (!Printing())
        return;
    TPrinter::Abort();
    FFinishedPages.push_back(FCanvas->Calls());
    FEvents.emplace_back("Abort");
}

void TRecordingPrinter::NewPage()
{
    TPrinter::NewPage();
    FFinishedPages.push_back(FCanvas->Calls());
    FCanvas->ClearCalls();
    FCanvas->Backend().Pixels()->fill(Qt::white);
    FEvents.emplace_back("NewPage");
}

int TRecordingPrinter::PageWidth() const
{
    const TPrinterOrientation orientation = Printing() ? FJobOrientation : FOrientation;
    return orientation == poLandscape ? FPortraitHeightPx : FPortraitWidthPx;
}

int TRecordingPrinter::PageHeight() const
{
    const TPrinterOrientation orientation = Printing() ? FJobOrientation : FOrientation;
    return orientation == poLandscape ? FPortraitWidthPx : FPortraitHeightPx;
}

TCanvas& TRecordingPrinter::Canvas()
{
    // Idle, it raises as every printer does.
    return Printing() ? *FCanvas : TPrinter::Canvas();
}

std::vector<std::vector<std::string>> TRecordingPrinter::Pages() const
{
    std::vector<std::vector<std::string>> pages = FFinishedPages;
    if (Printing())
        pages.push_back(FCanvas->Calls());
    return pages;
}

const QImage& TRecordingPrinter::PageImage() const
{
    static const QImage none;
    return FCanvas ? FCanvas->Image() : none;
}

ScopedRecordingPrinter::ScopedRecordingPrinter(std::unique_ptr<TRecordingPrinter> Printer) : FPrinter(Printer.get())
{
    if (!Printer)
        throw EInvalidArgument("No printer to install");
    FPrevious = SetPrinter(std::move(Printer));
}

ScopedRecordingPrinter::~ScopedRecordingPrinter()
{
    SetPrinter(std::move(FPrevious));
}

}  // namespace plat::testing
