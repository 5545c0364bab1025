/*
 * Paints a self-drawing windowed control. PaintWindow and WM_PRINTCLIENT both end in PaintOn.
 * PaintOn attaches the one canvas to the paint context, erases when asked, sets the brush to the
 * control's Color and calls the virtual Paint. Outside a paint, Canvas falls back to the last
 * double-buffered image, or to none when the control is not double buffered.
 */
#include "platform/controls/core/TCustomControl.h"

#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/PaintContext.h"

namespace plat {

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>()) {}

TCustomControl::~TCustomControl() = default;

TCanvas& TCustomControl::Canvas()
{
    // Only a canvas that no paint holds at the moment is pointed at the kept image, so a Paint
    // override that reads Canvas keeps drawing on the window.
    if (!FCanvas->Attached())
        FCanvas->SetIdleImage(LastPaint());
    return *FCanvas;
}

const TCanvas& TCustomControl::Canvas() const
{
    return *FCanvas;
}

void TCustomControl::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_PRINTCLIENT) {
        // Both conditions must hold: the caller asked for the client area and passed a context to
        // draw on. Any other WM_PRINTCLIENT is answered without painting.
        if ((static_cast<unsigned>(Message.LParam) & PRF_CLIENT) != 0 && Message.WParam != 0)
            PaintOn(*reinterpret_cast<TPaintContext*>(Message.WParam), false);
        return;
    }
    TWinControl::Dispatch(Message);
}

void TCustomControl::PaintWindow(TPaintContext& Context)
{
    PaintOn(Context, !GetControlStyle().Contains(csOpaque));
}

void TCustomControl::PaintOn(const TPaintContext& Context, bool Erase)
{
    TCanvasAttachment attached(*FCanvas, Context);
    FCanvas->Font().Assign(Font());
    // Erasing sends WM_ERASEBKGND, whose handlers may free this control; the reference tells
    // whether Paint may still run.
    const TControlRef<> alive(this);
    if (Erase)
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<TCanvas*>(FCanvas.get())));
    if (!alive)
        return;
    FCanvas->Brush().SetColor(GetColor());
    FCanvas->Brush().SetStyle(bsSolid);
    Paint();
}

void TCustomControl::Paint() {}

}  // namespace plat
