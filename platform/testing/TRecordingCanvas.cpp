/*
 * Gives TCanvas a backend that appends each recorded call to a string log and passes all drawing
 * to an image backend over its own white RGB32 image, so a test can read both the calls and the
 * pixels. TRecordingCanvas reaches that backend again by casting Backend() back to the recording
 * type.
 */
#include "platform/testing/TRecordingCanvas.h"

#include "platform/graphics/TCanvasBackend.h"

#include <QImage>

namespace plat::testing {

namespace {

class RecordingCanvasBackend final : public TCanvasBackend {
public:
    RecordingCanvasBackend(int widthPx, int heightPx, int pixelsPerInch)
        : FImage(widthPx, heightPx, QImage::Format_RGB32), FDrawing(MakeImageCanvasBackend(FImage)),
          FPixelsPerInch(pixelsPerInch)
    {
        // Filled at once, so any read before the first drawing finds a known white.
        FImage.fill(Qt::white);
    }

    QPainter* BeginPaint() override { return FDrawing->BeginPaint(); }
    void EndPaint() override { FDrawing->EndPaint(); }
    QImage* Pixels() override { return FDrawing->Pixels(); }
    TSize DeviceSize() const override { return FDrawing->DeviceSize(); }
    int PixelsPerInch() const override { return FPixelsPerInch; }
    bool IsRecording() const override { return true; }
    void Record(std::string call) override { FCalls.push_back(std::move(call)); }

    QImage FImage;
    std::unique_ptr<TCanvasBackend> FDrawing;
    int FPixelsPerInch;
    std::vector<std::string> FCalls;
};

RecordingCanvasBackend& RecordingOf(TCanvas& canvas)
{
    // Valid only for canvases whose backend was installed by TRecordingCanvas's constructor.
    return static_cast<RecordingCanvasBackend&>(canvas.Backend());
}

}  // namespace

TRecordingCanvas::TRecordingCanvas(int WidthPx, int HeightPx, int PixelsPerInch)
    : TCanvas(std::make_unique<RecordingCanvasBackend>(WidthPx, HeightPx, PixelsPerInch))
{
}

const std::vector<std::string>& TRecordingCanvas::Calls() const
{
    // The const_cast only reaches the non-const Backend(); the log itself is handed back
    // read-only.
    return RecordingOf(const_cast<TRecordingCanvas&>(*this)).FCalls;
}

std::vector<std::string> TRecordingCanvas::CallsOf(std::string_view routine) const
{
    std::vector<std::string> found;
    // The "(" makes the match exact: CallsOf("Fill") does not pick up "FillRect(0,0,10,10) ...".
    const std::string prefix = std::string(routine) + "(";
    for (const std::string& call : Calls())
        if (call.starts_with(prefix))
            found.push_back(call);
    return found;
}

void TRecordingCanvas::ClearCalls()
{
    RecordingOf(*this).FCalls.clear();
}

const QImage& TRecordingCanvas::Image() const
{
    return RecordingOf(const_cast<TRecordingCanvas&>(*this)).FImage;
}

}  // namespace plat::testing
