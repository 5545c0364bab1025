#include "platform/graphics/TPrinter.h"

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include <optional>
#include <utility>

namespace plat {

namespace {

const char* const kPrintingMessage = "Printing in progress";
const char* const kNotPrintingMessage = "Printing not in progress";

// How an error names the device: the printer's queue, else the file it writes.
std::string DeviceName(const QPrinter& device)
{
    if (!device.printerName().isEmpty())
        return device.printerName().toStdString();
    if (!device.outputFileName().isEmpty())
        return device.outputFileName().toStdString();
    return "(no printer set up)";
}

QPageLayout::Orientation ToQt(TPrinterOrientation value)
{
    return value == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRect PrintableAreaPx(const QPrinter& device)
{
    return device.pageLayout().paintRectPixels(device.resolution());
}

}  // namespace

struct TPrinter::TJob {
    QPainter Painter;
    std::unique_ptr<TCanvas> Canvas;
    // Set while a job runs; the device takes it when the job is over, so the job's pages keep
    // the size its canvas was made for.
    std::optional<TPrinterOrientation> NextOrientation;
};

TPrinter::TPrinter(QPrinter& Device) : FDevice(&Device) {}

TPrinter::TPrinter() = default;

TPrinter::~TPrinter()
{
    // An unfinished job is incomplete output: drop it rather than print half of it.
    if (FJob)
        DropJob();
}

void TPrinter::BeginDoc()
{
    if (FPrinting)
        throw EPrinter(kPrintingMessage);
    if (FDevice) {
        FDevice->setDocName(QString::fromStdString(FTitle));
        auto job = std::make_unique<TJob>();
        if (!job->Painter.begin(FDevice))
            throw EPrinter("Cannot print on \"" + DeviceName(*FDevice) + "\"");
        job->Canvas = std::make_unique<TCanvas>(MakePrinterCanvasBackend(job->Painter, *FDevice));
        FJob = std::move(job);
    }
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
}

void TPrinter::EndDoc()
{
    if (!FPrinting)
        throw EPrinter(kNotPrintingMessage);
    FPrinting = false;
    FPageNumber = 0;
    if (!FJob)
        return;
    std::unique_ptr<TJob> job = std::move(FJob);
    job->Canvas.reset();
    const bool written = job->Painter.end();
    if (job->NextOrientation)
        FDevice->setPageOrientation(ToQt(*job->NextOrientation));
    if (!written)
        throw EPrinter("The print job on \"" + DeviceName(*FDevice) + "\" could not be finished");
}

void TPrinter::Abort()
{
    if (!FPrinting)
        return;
    FPrinting = false;
    FAborted = true;
    FPageNumber = 0;
    if (FJob)
        DropJob();
}

void TPrinter::DropJob()
{
    std::unique_ptr<TJob> job = std::move(FJob);
    FDevice->abort();
    job->Canvas.reset();
    job->Painter.end();
    if (job->NextOrientation)
        FDevice->setPageOrientation(ToQt(*job->NextOrientation));
    // A PDF writer has written (and truncated) its file by now; what is left is no document.
    if (FDevice->outputFormat() == QPrinter::PdfFormat && !FDevice->outputFileName().isEmpty())
        QFile::remove(FDevice->outputFileName());
}

void TPrinter::NewPage()
{
    if (!FPrinting)
        throw EPrinter(kNotPrintingMessage);
    if (FJob && !FDevice->newPage())
        throw EPrinter("Cannot start a new page on \"" + DeviceName(*FDevice) + "\"");
    ++FPageNumber;
}

TPrinterOrientation TPrinter::Orientation() const
{
    if (FJob && FJob->NextOrientation)
        return *FJob->NextOrientation;
    if (!FDevice)
        return poPortrait;
    return FDevice->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation Value)
{
    if (FJob)
        FJob->NextOrientation = Value;
    else if (FDevice)
        FDevice->setPageOrientation(ToQt(Value));
}

int TPrinter::PageWidth() const
{
    return FDevice ? PrintableAreaPx(*FDevice).width() : 0;
}

int TPrinter::PageHeight() const
{
    return FDevice ? PrintableAreaPx(*FDevice).height() : 0;
}

int TPrinter::XDpi() const
{
    return FDevice ? FDevice->resolution() : 0;
}

int TPrinter::YDpi() const
{
    return XDpi();
}

TCanvas& TPrinter::Canvas()
{
    if (!FJob)
        throw EPrinter(kNotPrintingMessage);
    return *FJob->Canvas;
}

namespace {

// A printer with a device of its own; the device is made before the printer and goes after it.
struct TOwnedDevice {
    explicit TOwnedDevice(std::unique_ptr<QPrinter> Device) : FOwnedDevice(std::move(Device)) {}
    std::unique_ptr<QPrinter> FOwnedDevice;
};

class TDevicePrinter final : private TOwnedDevice, public TPrinter {
public:
    explicit TDevicePrinter(std::unique_ptr<QPrinter> Device)
        : TOwnedDevice(std::move(Device)), TPrinter(*FOwnedDevice)
    {
    }
};

// Without a printer set up, Qt's default device is a PDF writer with no file; the job goes to a
// file in the user's documents instead of failing.
std::unique_ptr<TPrinter> MakeSystemPrinter()
{
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (device->outputFormat() == QPrinter::PdfFormat && device->outputFileName().isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        QString name = QCoreApplication::applicationName();
        if (name.isEmpty())
            name = QStringLiteral("print");
        device->setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    }
    return std::make_unique<TDevicePrinter>(std::move(device));
}

std::unique_ptr<TPrinter>& ProgramPrinter()
{
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

// The printer's device must go before the application object it belongs to, not with the
// program's static objects after it.
void ReleaseWithApplication()
{
    static bool registered = false;
    if (registered || !QCoreApplication::instance())
        return;
    registered = true;
    qAddPostRoutine([] {
        ProgramPrinter().reset();
        registered = false;
    });
}

}  // namespace

TPrinter& Printer()
{
    std::unique_ptr<TPrinter>& printer = ProgramPrinter();
    if (!printer) {
        printer = MakeSystemPrinter();
        ReleaseWithApplication();
    }
    return *printer;
}

std::unique_ptr<TPrinter> SetPrinter(std::unique_ptr<TPrinter> Value)
{
    if (Value)
        ReleaseWithApplication();
    return std::exchange(ProgramPrinter(), std::move(Value));
}

std::unique_ptr<TPrinter> MakePdfPrinter(const std::string& FileName)
{
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(QString::fromStdString(FileName));
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setResolution(1200);
    return std::make_unique<TDevicePrinter>(std::move(device));
}

}  // namespace plat
