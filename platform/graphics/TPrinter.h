#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Types.h"

#include <memory>
#include <string>

class QPrinter;

namespace plat {

class TCanvas;

// A print job that cannot start, go on or end as asked.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

enum TPrinterOrientation { poPortrait, poLandscape };

// The program's printer: one print job at a time, page by page, drawn on Canvas in the printer's
// device pixels (or in the canvas's metric mapping mode). Over a QPrinter, so a CUPS printer or a
// PDF file takes the job and Qt's print and preview dialogs can set it up before a job starts.
//
// Model: BeginDoc opens the job and its first page; NewPage ends the page and opens the next;
// EndDoc finishes the job; Abort drops it (a PDF file being written is deleted). Title and
// Orientation apply to the next job. Page sizes are in device pixels of the printable area.
//
// Errors: BeginDoc while printing, or NewPage/EndDoc/Canvas while not, raise EPrinter; a device
// that cannot start a job raises EPrinter with the device's name and leaves the printer idle, as
// does one that cannot finish it at EndDoc. Abort while idle does nothing, so clean-up code may
// call it whether or not a job got going.
//
// Cost: the canvas exists only while a job runs; every page is handed to the device as it ends.
class TPrinter {
public:
    // Prints on the given device, which must outlive the printer.
    explicit TPrinter(QPrinter& Device);
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    virtual void BeginDoc();
    virtual void EndDoc();
    virtual void Abort();
    virtual void NewPage();
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }
    // 1 on the first page of a job.
    int PageNumber() const { return FPageNumber; }

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    virtual TPrinterOrientation Orientation() const;
    virtual void SetOrientation(TPrinterOrientation Value);

    // The printable area in device pixels, as the current orientation turns it.
    virtual int PageWidth() const;
    virtual int PageHeight() const;
    // Device pixels per inch.
    virtual int XDpi() const;
    virtual int YDpi() const;

    // The turn of landscape pages in degrees as the device reports it: 90, 270 or 0. Devices
    // that do not say are taken to turn by 270.
    int OrientationAngle() const { return FOrientationAngle; }
    void SetOrientationAngle(int Degrees) { FOrientationAngle = Degrees; }

    // Valid while a job runs; raises EPrinter otherwise.
    virtual TCanvas& Canvas();

protected:
    // For printers of the tests that draw on no device: the base keeps the job's state and
    // raises for calls out of turn; the derived printer supplies pages, sizes and canvas.
    TPrinter();
    bool FPrinting = false;
    bool FAborted = false;
    int FPageNumber = 0;

private:
    struct TJob;
    void DropJob();
    QPrinter* FDevice = nullptr;
    std::unique_ptr<TJob> FJob;
    std::string FTitle;
    int FOrientationAngle = 270;
};

// The printer the program prints on; made on first use over the system's default printer (a PDF
// file when none is set up). SetPrinter replaces it and returns the previous one.
TPrinter& Printer();
std::unique_ptr<TPrinter> SetPrinter(std::unique_ptr<TPrinter> Value);

// A printer whose jobs go to a PDF file of A4 pages at 1200 dots per inch; Abort deletes the file.
std::unique_ptr<TPrinter> MakePdfPrinter(const std::string& FileName);

}  // namespace plat
