/*
 * Makes a top-level widget layered by hanging a surface object under it that filters its paint
 * events. In picture mode the surface clears the widget to transparent and draws the last picture
 * at one constant opacity; in own-painting mode the control paints itself and the opacity goes to
 * the whole window; a fresh surface paints nothing. Turning the style on also gives the widget a
 * translucent background, remaking its native window when one exists.
 */
#include "platform/controls/core/LayeredWindow.h"

#include "platform/controls/core/TWinControl.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace plat {

namespace {

// What makes a widget a layered window: it lives as the widget's child, so the look goes with
// the window, and paints the window in place of the control while it holds a picture.
class TLayeredSurface final : public QObject {
public:
    // As the widget's child, the surface is deleted with it and is found again by scanning the
    // widget's children.
    explicit TLayeredSurface(QWidget* Widget) : QObject(Widget), FWidget(Widget)
    {
        Widget->installEventFilter(this);
    }

    enum TMode { lmNothing, lmPicture, lmOwnPainting };
    TMode Mode = lmNothing;
    QImage Picture;
    std::uint8_t ConstantAlpha = 255;
    bool PerPixelAlpha = true;

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Paint events pass through untouched in own-painting mode, so the control draws itself.
        if (Watched != FWidget || Event->type() != QEvent::Paint || Mode == lmOwnPainting)
            return false;
        QPainter painter(FWidget);
        // Source mode replaces pixels, so the old content is wiped to full transparency rather
        // than blended over.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(FWidget->rect(), Qt::transparent);
        if (Mode == lmPicture) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(ConstantAlpha / 255.0);
            painter.drawImage(0, 0, Picture);
        }
        // Returning true stops the widget's own painting in both the picture mode and the empty
        // mode.
        return true;
    }

private:
    QWidget* FWidget;
};

TLayeredSurface* SurfaceOf(const QWidget* Widget)
{
    for (QObject* child : Widget->children())
        if (auto* surface = dynamic_cast<TLayeredSurface*>(child))
            return surface;
    return nullptr;
}

TLayeredSurface* SurfaceOf(TWinControl& Window)
{
    return Window.HandleAllocated() ? SurfaceOf(Window.Handle()) : nullptr;
}

// A native window gets its alpha channel when it is made: one made before is made again.
void GiveAlphaChannel(QWidget* Widget, bool On)
{
    if (Widget->testAttribute(Qt::WA_TranslucentBackground) == On)
        return;
    QWindow* native = Widget->windowHandle();
    // Only a widget whose platform window already exists is hidden and has that window destroyed,
    // so showing it again builds one with the new alpha setting.
    const bool remake = native && native->handle();
    const bool visible = Widget->isVisible();
    if (remake) {
        Widget->hide();
        native->destroy();
    }
    Widget->setAttribute(Qt::WA_TranslucentBackground, On);
    if (remake && visible)
        Widget->show();
}

}  // namespace

void SetWindowLayered(TWinControl& Window, bool Layered)
{
    if (Window.GetParent())
        return;
    QWidget* widget = Window.Handle();
    TLayeredSurface* surface = SurfaceOf(widget);
    if (Layered && !surface)
        surface = new TLayeredSurface(widget);
    else if (!Layered && surface)
        delete surface;
    GiveAlphaChannel(widget, Layered);
    // Clears any opacity a former SetLayeredWindowAttributes gave.
    widget->setWindowOpacity(1.0);
    widget->update();
}

bool IsWindowLayered(TWinControl& Window)
{
    return SurfaceOf(Window) != nullptr;
}

bool UpdateLayeredWindow(TWinControl& Window, const TPoint* Destination, const TBitmap& Source,
                         const TBlendFunction& Blend, std::uint32_t Flags)
{
    TLayeredSurface* surface = SurfaceOf(Window);
    if (!surface || Source.GetPixelFormat() != pf32bit || (Flags & ULW_COLORKEY))
        return false;
    // Per-pixel alpha needs ULW_ALPHA, no ULW_OPAQUE and AC_SRC_ALPHA; ULW_ALPHA | ULW_OPAQUE, for
    // example, gives an RGB32 copy whose alpha bytes are ignored.
    const bool perPixel = (Flags & ULW_ALPHA) && !(Flags & ULW_OPAQUE) && Blend.AlphaFormat == AC_SRC_ALPHA;
    // The bitmap's bytes are B, G, R, A in memory: Qt's 32-bit layout.
    const QImage& pixels = Source.Image();
    QImage picture(pixels.width(), pixels.height(), perPixel ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Rows are copied one by one, width × 4 bytes each, since the two images' row strides need not
    // match.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(picture.scanLine(y), Source.ScanLine(y), static_cast<std::size_t>(pixels.width()) * 4);
    surface->Picture = std::move(picture);
    // Without ULW_ALPHA the constant alpha is 255, whatever Blend holds.
    surface->ConstantAlpha = (Flags & ULW_ALPHA) ? Blend.SourceConstantAlpha : 255;
    surface->PerPixelAlpha = perPixel;
    surface->Mode = TLayeredSurface::lmPicture;
    // The constant alpha is applied by the painter, so the window's own opacity goes back to 1.
    Window.Handle()->setWindowOpacity(1.0);
    const TPoint at = Destination ? *Destination : TPoint{Window.GetLeft(), Window.GetTop()};
    Window.SetBounds(at.X, at.Y, Source.GetWidth(), Source.GetHeight());
    Window.Handle()->update();
    return true;
}

bool SetLayeredWindowAttributes(TWinControl& Window, TColor, std::uint8_t Alpha, std::uint32_t Flags)
{
    TLayeredSurface* surface = SurfaceOf(Window);
    if (!surface || (Flags & LWA_COLORKEY))
        return false;
    surface->Mode = TLayeredSurface::lmOwnPainting;
    surface->Picture = QImage();
    // LWA_ALPHA with Alpha 128 gives an opacity of about 0.5; without it the window is fully
    // opaque.
    Window.Handle()->setWindowOpacity((Flags & LWA_ALPHA) ? Alpha / 255.0 : 1.0);
    Window.Handle()->update();
    return true;
}

std::unique_ptr<TLayeredLook> GetLayeredLook(TWinControl& Window)
{
    const TLayeredSurface* surface = SurfaceOf(Window);
    if (!surface || surface->Mode != TLayeredSurface::lmPicture)
        return nullptr;
    auto look = std::make_unique<TLayeredLook>();
    look->Picture = std::make_unique<TBitmap>();
    // The bytes as given, premultiplied, in the bitmap's B, G, R, A order.
    QImage bytes = surface->Picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Relabelled, not converted: the bytes stay premultiplied while the bitmap receives them as
    // plain ARGB32.
    bytes.reinterpretAsFormat(QImage::Format_ARGB32);
    look->Picture->LoadFromImage(std::move(bytes));
    look->ConstantAlpha = surface->ConstantAlpha;
    look->PerPixelAlpha = surface->PerPixelAlpha;
    return look;
}

}  // namespace plat
