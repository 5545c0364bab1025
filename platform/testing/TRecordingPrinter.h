#pragma once

#include "platform/graphics/TPrinter.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

namespace plat::testing {

class TRecordingCanvas;

// A printer for tests that draws on no device: its pages are recording canvases, and the job is
// logged. The page is given in device pixels as the portrait page (by default A4 at 300 dots per
// inch, 2480 x 3508 px); landscape swaps width and height. The canvas is one object for the whole
// job as on a device, so pen, brush, font and mapping mode carry over to the next page; each page
// starts with a blank image and an empty call log.
//
// Events() reads "BeginDoc(<title>)", "NewPage", "EndDoc" and "Abort", one entry per call that
// did something. The log, the pages and the last page's image stay until the next BeginDoc.
class TRecordingPrinter : public TPrinter {
public:
    explicit TRecordingPrinter(int PageWidthPx = 2480, int PageHeightPx = 3508, int Dpi = 300);
    ~TRecordingPrinter() override;

    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    void NewPage() override;
    TPrinterOrientation Orientation() const override { return FOrientation; }
    // Applies to the next job, as on a device.
    void SetOrientation(TPrinterOrientation Value) override { FOrientation = Value; }
    int PageWidth() const override;
    int PageHeight() const override;
    int XDpi() const override { return FDpi; }
    int YDpi() const override { return FDpi; }
    TCanvas& Canvas() override;

    // The recorded calls of each page of the last job, the page being drawn included.
    std::vector<std::vector<std::string>> Pages() const;
    const std::vector<std::string>& Events() const { return FEvents; }
    // The title the last job started with.
    const std::string& JobTitle() const { return FJobTitle; }
    // What the page being drawn shows, or the last page after the job; empty before any job.
    const QImage& PageImage() const;

private:
    int FPortraitWidthPx;
    int FPortraitHeightPx;
    int FDpi;
    TPrinterOrientation FOrientation = poPortrait;
    TPrinterOrientation FJobOrientation = poPortrait;
    std::unique_ptr<TRecordingCanvas> FCanvas;
    std::vector<std::vector<std::string>> FFinishedPages;
    std::vector<std::string> FEvents;
    std::string FJobTitle;
};

// Makes a recording printer the program's printer (plat::Printer()) while it lives, then puts
// the previous one back.
class ScopedRecordingPrinter {
public:
    explicit ScopedRecordingPrinter(std::unique_ptr<TRecordingPrinter> Printer = std::make_unique<TRecordingPrinter>());
    ~ScopedRecordingPrinter();
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;

    TRecordingPrinter& Printer() { return *FPrinter; }

private:
    TRecordingPrinter* FPrinter;
    std::unique_ptr<TPrinter> FPrevious;
};

}  // namespace plat::testing
